# Three-storey shear building under a synthetic ground motion.
#
#   4  m  --+        storey height h = 120 in, each storey one column (E = 29000 ksi, I = 1000 in4)
#   3  m  --+        fixed against rotation at every floor (rigid floors) and axially rigid (vertical
#   2  m  --+        DOF fixed): every storey is a spring of k = 12 E I / h^3, every floor a mass m
#   1 ----   base    (m = 0.5 kip-s2/in).
#
# Closed form: for n equal storeys, omega_j^2 = 4 (k/m) sin^2((2j-1) pi / (2(2n+1))), j = 1..n.
# The script prints the periods from `eigen` next to the closed form (they agree to the 7 digits
# that `eigen` returns).
# Damping: Rayleigh, 5 % in modes 1 and 2 (a0 = 2 xi w1 w2/(w1+w2), a1 = 2 xi/(w1+w2)); mode 3
# then has xi3 = a0/(2 w3) + a1 w3 / 2 (printed).
# Ground motion: synthetic, ag(t) = 0.3 g sin(2 pi t / 0.5) exp(-t) written to ground.acc (dt = 0.01,
# 400 values), applied by UniformExcitation in dof 1, Newmark average acceleration with dt = 0.01.
# Because Rayleigh damping is classical and Newmark is linear, the FE response equals the sum of three
# modal Newmark SDOF responses; the script computes that sum itself and prints the largest difference
# of the roof displacement (round-off, ~1e-12 in).
# Recorders: roof.out (time + floor displacements, 400 rows), drift.out (storey-1 drift, 400 rows),
# env.out (min / max / absmax of floor displacements: 3 rows), roofacc.out / roofabsacc.out (relative and
# absolute roof acceleration: absolute = relative + ground), drifts.out and envdrift.out (the three
# storey drifts and their min / max / absmax).
#
# Expected output (any system):
#   T1 = 0.7034711 s   (closed form 0.7034711 s)   ARPACK 0.7034711 s
#   T2 = 0.2510659 s   (closed form 0.2510659 s)   ARPACK 0.2510659 s
#   T3 = 0.1737430 s   (closed form 0.1737430 s)
#   Rayleigh a0 = 0.658244  a1 = 0.00294484  -> mode-3 damping 0.0623
#   peak roof displacement 2.574439 in; largest difference from modal Newmark 2.11e-13 in
#
# Usage: tremvale shear_building.tcl [system words...]   e.g.  tremvale shear_building.tcl UmfPack
# `set xi 0.0` before sourcing runs it undamped (then the base reaction equals the sum of m a_abs).
# The globals periods, closedPeriods, roofHistory, modalRoof are left for the tests that source it.

if {![info exists soeChoice]} {
    set soeChoice [expr {$argc > 0 ? $argv : "BandGeneral"}]
}

wipe
model basic -ndm 2 -ndf 3
set h 120.0; set E 29000.0; set I 1000.0; set m 0.5; set nSt 3
set g 386.09
set k [expr {12.0*$E*$I/$h**3}]
set pi [expr {acos(-1.0)}]

node 1 0.0 0.0
fix 1 1 1 1
geomTransf Linear 1
for {set i 1} {$i <= $nSt} {incr i} {
    node [expr {$i+1}] 0.0 [expr {$i*$h}] -mass $m 0.0 0.0
    fix [expr {$i+1}] 0 1 1
    element elasticBeamColumn $i $i [expr {$i+1}] 100.0 $E $I 1
}

# --- periods: modes 1-2 by ARPACK (band system), then all three by the dense LAPACK solver. An eigen
# system, once made, stays with the analysis (later solver words are ignored), so wipeAnalysis first.
# `eigen` returns the eigenvalues in full (each reads back as the double the solver gave).
set wClosed {}; set closedPeriods {}
for {set j 1} {$j <= $nSt} {incr j} {
    set w [expr {2.0*sqrt($k/$m)*sin((2*$j-1)*$pi/(2.0*(2*$nSt+1)))}]
    lappend wClosed $w
    lappend closedPeriods [expr {2.0*$pi/$w}]
}
set arpackPeriods {}
foreach lam [eigen -genBandArpack 2] { lappend arpackPeriods [expr {2.0*$pi/sqrt($lam)}] }
wipeAnalysis
set periods {}
foreach lam [eigen -fullGenLapack 3] { lappend periods [expr {2.0*$pi/sqrt($lam)}] }
for {set j 0} {$j < $nSt} {incr j} {
    puts [format "T%d = %.7f s   (closed form %.7f s)%s" [expr {$j+1}] [lindex $periods $j] \
        [lindex $closedPeriods $j] [expr {$j < 2 ? [format "   ARPACK %.7f s" [lindex $arpackPeriods $j]] : ""}]]
}

# --- Rayleigh damping, 5 % in modes 1 and 2 (from the closed-form frequencies)
if {![info exists xi]} { set xi 0.05 }   ;# `set xi 0.0` before sourcing: undamped
lassign $wClosed w1 w2 w3
set a0 [expr {2.0*$xi*$w1*$w2/($w1+$w2)}]
set a1 [expr {2.0*$xi/($w1+$w2)}]
rayleigh $a0 0.0 0.0 $a1
set xis [list $xi $xi [expr {$a0/(2.0*$w3) + $a1*$w3/2.0}]]
puts [format "Rayleigh a0 = %.6f  a1 = %.8f  -> mode-3 damping %.4f" $a0 $a1 [lindex $xis 2]]

# --- synthetic ground motion (in g)
set dt 0.01; set nPts 400
set f [open ground.acc w]
set ag {}
for {set i 0} {$i < $nPts} {incr i} {
    set t [expr {$i*$dt}]
    set a [expr {0.3*sin(2.0*$pi*$t/0.5)*exp(-$t)}]
    lappend ag [expr {$a*$g}]
    puts $f [format %.12e $a]
}
close $f
timeSeries Path 1 -dt $dt -filePath ground.acc -factor $g
pattern UniformExcitation 1 1 -accel 1

recorder Node -file roof.out -time -node 2 3 4 -dof 1 disp
recorder Drift -file drift.out -iNode 1 -jNode 2 -dof 1 -perpDirn 2
recorder EnvelopeNode -file env.out -node 2 3 4 -dof 1 disp
# roof acceleration, relative and absolute (-timeSeries adds the ground acceleration of series 1)
recorder Node -file roofacc.out -node 4 -dof 1 accel
recorder Node -file roofabsacc.out -timeSeries 1 -node 4 -dof 1 accel
recorder EnvelopeDrift -file envdrift.out -iNode 1 2 3 -jNode 2 3 4 -dof 1 -perpDirn 2
recorder Drift -file drifts.out -iNode 1 2 3 -jNode 2 3 4 -dof 1 -perpDirn 2

constraints Plain
numberer RCM
system {*}$soeChoice
test NormDispIncr 1.0e-12 10
algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient

set roofHistory {}
for {set i 1} {$i <= $nPts} {incr i} {
    if {[analyze 1 $dt] != 0} { error "transient step $i failed" }
    lappend roofHistory [nodeDisp 4 1]
}

# --- modal superposition with the same Newmark rule, mode by mode (relative displacements)
# participation Gamma = phi' M r / phi' M phi.
set modalRoof [lrepeat $nPts 0.0]
for {set j 1} {$j <= $nSt} {incr j} {
    # closed-form mode shape: phi_i = sin(i (2j-1) pi / (2n+1)), floor i = 1..n
    set phi {}
    for {set fl 1} {$fl <= $nSt} {incr fl} { lappend phi [expr {sin($fl*(2*$j-1)*$pi/(2.0*$nSt+1))}] }
    set mm 0.0; set L 0.0
    foreach p $phi { set mm [expr {$mm + $m*$p*$p}]; set L [expr {$L + $m*$p}] }
    set Gamma [expr {$L/$mm}]
    set w [lindex $wClosed [expr {$j-1}]]; set z [lindex $xis [expr {$j-1}]]
    # Newmark (gamma 1/2, beta 1/4) on q'' + 2 z w q' + w^2 q = -Gamma ag
    set q 0.0; set v 0.0; set a 0.0
    set kh [expr {$w*$w + 2.0*$z*$w*2.0/$dt + 4.0/($dt*$dt)}]
    for {set i 1} {$i <= $nPts} {incr i} {
        set t [expr {$i*$dt}]
        set gi [expr {$i < $nPts ? [lindex $ag $i] : 0.0}]
        set p [expr {-$Gamma*$gi + (4.0/($dt*$dt)*$q + 4.0/$dt*$v + $a) + 2.0*$z*$w*(2.0/$dt*$q + $v)}]
        set qn [expr {$p/$kh}]
        set vn [expr {2.0/$dt*($qn - $q) - $v}]
        set an [expr {4.0/($dt*$dt)*($qn - $q) - 4.0/$dt*$v - $a}]
        set q $qn; set v $vn; set a $an
        lset modalRoof [expr {$i-1}] [expr {[lindex $modalRoof [expr {$i-1}]] + [lindex $phi 2]*$q}]
    }
}
set maxDiff 0.0; set peakRoof 0.0
foreach u $roofHistory um $modalRoof {
    set maxDiff [expr {max($maxDiff, abs($u - $um))}]
    set peakRoof [expr {max($peakRoof, abs($u))}]
}
puts [format "peak roof displacement %.6f in; largest difference from modal Newmark %.2e in" $peakRoof $maxDiff]
remove recorders
