# Yield-surface sections through the section tester: E 1000, A 10, I 50 (EA 1e4, EI 5e4), Orbison
# Mp 100, Py 200, linear hardening Kp 12500 on the moment axis. Hand-derived:
#   kappa 0.002 reaches Mp; 0.006 gives 100 + 4e-3 * EI Kp / (EI + Kp) = 140 (tangent 10000);
#   back to 0.003 gives -10 (inside); on to -0.004 reverse-yields at
#   isotropic   -140 (kappa 0.0004), then -140 - 10000 * 0.0044 = -184
#   kinematic   -60  (kappa 0.002),  then -60 - 10000 * 0.006  = -120
#   peak        -100 (kappa 0.0012), then -100 - 10000 * 0.0052 = -152
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc M {} { lindex [stressSection] 1 }
proc N {} { lindex [stressSection] 0 }

model sectionTest
plasticMaterial multiLinearKp 1 0 1 12500 12500
plasticMaterial multiLinearKp 2 0 0.004 12500 0
ysEvolutionModel isotropic2D01 1 0.1 1 1
ysEvolutionModel kinematic2D01 2 0.1 1 1 0.0
ysEvolutionModel peakOriented2D01 3 0.1 1 1
ysEvolutionModel null 4 1.0 1.0
ysEvolutionModel isotropic2D01 5 0.1 2 2
foreach t {1 2 3 4 5} { yieldSurface_BC Orbison2D $t 100 200 $t }

foreach {tag name reverse} {1 isotropic -184 2 kinematic -120 3 peak -152} {
    section YS_Section2D01 $tag 1000 10 50 $tag
    sectionTest $tag
    strainSection 0 0.002
    checkClose [M] 100 1e-9 "$name: yield moment"
    strainSection 0 0.006
    checkClose [M] 140 1e-6 "$name: hardened moment"
    checkClose [lindex [tangSection] 3] 10000 1e-9 "$name: elasto-plastic tangent"
    checkClose [N] 0 1e-9 "$name: no axial force"
    strainSection 0 0.003
    checkClose [M] -10 1e-6 "$name: elastic unloading"
    checkClose [lindex [tangSection] 3] 5e4 1e-12 "$name: elastic tangent inside"
    strainSection 0 -0.004
    checkClose [M] $reverse 1e-5 "$name: reverse yield"
}

# a law that saturates after 0.004 of plastic rotation: M tends to 100 + 12500 * 0.004 / 2 = 125.
# Once saturated, a force point lands exactly on the surface: the translation to it is none, found
# without a search (no "Unable to converge", no NaN in the diagnostics)
section YS_Section2D01 5 1000 10 50 5
sectionTest 5
logFile saturated.log
for {set i 1} {$i <= 1000} {incr i} { strainSection 0 [expr {0.00002 * $i}] }
logFile other.log
checkClose [M] 125 3e-3 "saturated moment"
checkClose [lindex [tangSection] 3] 0 1e-9 "saturated: perfectly plastic tangent"
set f [open saturated.log]; set said [read $f]; close $f
check {[string first "Unable to converge" $said] < 0 && ![regexp -nocase {nan} $said]} \
    "the saturated run converges its searches: [string range $said 0 400]"

# Normality with a fixed surface: from a committed point on the surface, a deformation increment
# along the gradient is all plastic (no force change) and the tangent annihilates the gradient.
proc gradient {N M} {
    set x [expr {$M / 100.0}]
    set y [expr {-$N / 200.0}]
    set gy [expr {(2.3 * $y - 0.9 * pow($y, 5) + 7.34 * $x * $x * $y) / 200.0}]
    set gx [expr {(2 * $x + 7.34 * $x * $y * $y) / 100.0}]
    return [list [expr {-$gy}] $gx]
}
section YS_Section2D01 6 1000 10 50 4 1
sectionTest 6
strainSection -0.01 0
strainSection -0.01 0.0013
set n0 [N]
set m0 [M]
set x [expr {$m0 / 100.0}]
set y [expr {-$n0 / 200.0}]
checkClose [expr {$x * $x + 1.15 * $y * $y - 0.15 * pow($y, 6) + 3.67 * $x * $x * $y * $y - 1}] 0 1e-6 "on the surface"
lassign [gradient $n0 $m0] gN gM
set t 0.05
strainSection [expr {-0.01 + $t * $gN}] [expr {0.0013 + $t * $gM}]
checkClose [N] $n0 1e-9 "plastic flow along the gradient: N unchanged"
checkClose [M] $m0 1e-9 "plastic flow along the gradient: M unchanged"
lassign [tangSection] k00 k01 k10 k11
checkClose [expr {$k00 * $gN + $k01 * $gM}] 0 1e-9 "tangent times gradient, axial"
checkClose [expr {$k10 * $gN + $k11 * $gM}] 0 1e-9 "tangent times gradient, moment"
checkClose $k01 $k10 1e-12 "symmetric tangent"

# algo 0: elastic tangent, the force returned at constant axial force
section YS_Section2D01 7 1000 10 50 4 0
sectionTest 7
strainSection -0.01 0
strainSection -0.01 0.0013
set n0 [N]
set e0 -0.009
strainSection $e0 0.0016
checkClose [N] [expr {$n0 + 1e4 * 0.001}] 1e-9 "algo 0 keeps the predicted axial force"
checkClose [lindex [tangSection] 3] 5e4 1e-12 "algo 0 keeps the elastic tangent"

# degrading section: after 0.0032 of plastic rotation of 0.01 allowed, EI is 68 %
section YS_Section2d02 8 1000 10 50 0.01 1
sectionTest 8
strainSection 0 0.002
strainSection 0 0.006
strainSection 0 0.005
checkClose [lindex [tangSection] 3] [expr {5e4 * 0.68}] 1e-6 "degraded elastic tangent"
checkClose [M] [expr {140 - 0.001 * 5e4 * 0.68}] 1e-6 "degraded unloading"

# Shape capacities through the tester (algo 0: after the first crossing the force returns at the
# axial force it is given): ElTawil2D (Mbal 100 at Nbal -300, Ny 1000, -800) gives
# 100 (1 - 0.5^1.6) = 67.0123 at N = -650 and 100 (1 - 0.5^1.9) = 73.2057 at N = +250;
# Attalla2D with unit capacities 0.573160 at N = -0.5.
yieldSurface_BC ElTawil2D 20 100 300 1000 -800 4
yieldSurface_BC Attalla2D 21 1.0 1.0 4
proc capacityAt {secTag N kappa} {
    sectionTest $secTag
    strainSection 0 $kappa
    # a second step puts the axial force at N from the committed state
    set e0 [expr {($N - [N]) / 1e4}]
    strainSection $e0 [expr {2 * $kappa}]
    checkClose [N] $N 1e-9 "section $secTag: axial force"
    return [M]
}
section YS_Section2D01 20 1000 10 50 20 0
section YS_Section2D01 21 1000 10 50 21 0
checkClose [capacityAt 20 -650.0 0.003] [expr {100 * (1 - pow(0.5, 1.6))}] 1e-5 "ElTawil2D at N = -650"
checkClose [capacityAt 20 250.0 0.003] [expr {100 * (1 - pow(0.5, 1.9))}] 1e-5 "ElTawil2D at N = +250"
checkClose [capacityAt 21 -0.5 0.0001] 0.573160 1e-5 "Attalla2D at N = -0.5"
