# A 20 m clay column under gravity and a base shaking, in plane strain.
#
#   10 quad elements of 2 m x 2 m (thickness 1), PressureIndependMultiYield clay: rho 2.0 t/m3,
#   G 6.0e4 kPa, K 1.8e5 kPa, cohesion 100 kPa, peak shear strain 0.1, 15 surfaces.
#   The base is fixed; the two nodes at every depth are tied in both directions (equalDOF), so the
#   column deforms in one dimension (no lateral strain: the K0 state under gravity).
#
# 1. Gravity in stage 0 (elastic): body force -rho g per unit volume. Linear elements give the exact
#    vertical stress at each element centre, sigma_v = -rho g d, and sigma_h = nu/(1 - nu) sigma_v.
# 2. The first shear mode of the elastic column, T1 = 4 H / Vs with Vs = sqrt(G / rho), against
#    `eigen` on the mesh (lumped mass: a little longer).
# 3. updateMaterialStage switches the clay plastic and a 2 Hz sine base acceleration of 0.3 g acts for
#    2 s (Newmark average acceleration, dt = 0.005, 2 % Rayleigh damping on the committed stiffness).
#    The peak shear stress at the base stays below the simple-shear strength 2 c / sqrt(3) (the K0
#    deviator takes part of the strength); the peak surface displacement relative to the base is printed.
#
# Expected output (rounded):
#   depth  sigma_v  (hand)   sigma_h  (hand)
#    1.0   -19.62 (  -19.62)   -10.56 (  -10.56)
#    ...
#   19.0  -372.78 ( -372.78)  -200.73 ( -200.73)
#   T1 = 0.4624 s (4H/Vs = 0.4619 s)
#   peak base shear stress 95.02 kPa (simple-shear strength 2c/sqrt(3) = 115.47 kPa)
#   peak surface displacement relative to the base 0.0809 m
#
# Usage: tremvale soil_column.tcl
# The globals gravityRows (depth, sigma_v, hand, sigma_h, hand), T1, T1hand, peakTau, strength,
# peakU and completedSteps are left for the test that sources it.

wipe
model basic -ndm 2 -ndf 2
set g 9.81; set rho 2.0; set G 6.0e4; set K 1.8e5; set c 100.0
set nEle 10; set h 2.0; set H [expr {$nEle*$h}]
set pi [expr {acos(-1.0)}]

nDMaterial PressureIndependMultiYield 1 2 $rho $G $K $c 0.1 0.0 100.0 0.0 15
for {set j 0} {$j <= $nEle} {incr j} {
    node [expr {2*$j + 1}] 0.0 [expr {$j*$h}]
    node [expr {2*$j + 2}] $h [expr {$j*$h}]
    if {$j == 0} {
        fix 1 1 1; fix 2 1 1
    } else {
        equalDOF [expr {2*$j + 1}] [expr {2*$j + 2}] 1 2
    }
}
for {set j 1} {$j <= $nEle} {incr j} {
    set a [expr {2*$j - 1}]
    # quad tag i j k l thickness type material pressure rho b1 b2 (rho 0: the material's)
    element quad $j $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 PlaneStrain 1 0.0 0.0 0.0 [expr {-$rho*$g}]
}

# --- 1. gravity, elastic stage (the body force acts in full in every step)
constraints Transformation; numberer RCM; system BandGeneral
test NormDispIncr 1e-10 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
analyze 1
set nu [expr {(3*$K - 2*$G)/(2*(3*$K + $G))}]
puts "depth  sigma_v  (hand)   sigma_h  (hand)"
set gravityRows {}
for {set j $nEle} {$j >= 1} {incr j -1} {
    set d [expr {$H - ($j - 0.5)*$h}]
    set s [eleResponse $j stresses]
    set sv [expr {-$rho*$g*$d}]
    set row [list $d [lindex $s 1] $sv [lindex $s 0] [expr {$nu/(1 - $nu)*$sv}]]
    lappend gravityRows $row
    puts [format "%5.1f %8.2f (%8.2f) %8.2f (%8.2f)" {*}$row]
}

# --- 2. the first shear mode
set Vs [expr {sqrt($G/$rho)}]
set lambda [lindex [eigen -fullGenLapack 1] 0]
set T1 [expr {2*$pi/sqrt($lambda)}]; set T1hand [expr {4*$H/$Vs}]
puts [format "T1 = %.4f s (4H/Vs = %.4f s)" $T1 $T1hand]

# --- 3. plastic stage and base shaking
updateMaterialStage -material 1 -stage 1
wipeAnalysis
setTime 0.0
set w1 [expr {2*$pi/(4*$H/$Vs)}]
rayleigh 0.0 0.0 0.0 [expr {2*0.02/$w1}]
timeSeries Sine 2 0.0 2.0 0.5 -factor [expr {0.3*$g}]
pattern UniformExcitation 2 1 -accel 2
constraints Transformation; numberer RCM; system BandGeneral
test NormDispIncr 1e-8 30; algorithm Newton
integrator Newmark 0.5 0.25; analysis Transient
set peakTau 0.0; set peakU 0.0; set completedSteps 0
for {set step 1} {$step <= 600} {incr step} {
    if {[analyze 1 0.005] != 0} { puts "step $step failed"; break }
    incr completedSteps
    set tau [expr {abs([lindex [eleResponse 1 stresses] 2])}]
    if {$tau > $peakTau} { set peakTau $tau }
    set u [expr {abs([nodeDisp [expr {2*$nEle + 1}] 1])}]
    if {$u > $peakU} { set peakU $u }
}
set strength [expr {2*$c/sqrt(3.0)}]
puts [format "peak base shear stress %.2f kPa (simple-shear strength 2c/sqrt(3) = %.2f kPa)" $peakTau $strength]
puts [format "peak surface displacement relative to the base %.4f m" $peakU]
