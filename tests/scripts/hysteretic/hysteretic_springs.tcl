# The hysteretic laws inside a zeroLength spring driven by displacement control, one step per
# strain of the material histories: the spring force equals the law's stress at every step, and
# the loop area summed from the recorded force and displacement (steps at the vertices) equals
# the hand value.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Drives a spring of the material through the displacements; returns the forces.
proc drive {material displacements} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    uniaxialMaterial {*}$material
    element zeroLength 1 1 2 -mat [lindex $material 1] -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 1.0}
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-12 30
    algorithm Newton
    integrator DisplacementControl 2 1 0.0
    analysis Static
    set forces {}
    set u 0.0
    foreach target $displacements {
        integrator DisplacementControl 2 1 [expr {$target - $u}]
        check {[analyze 1] == 0} "$material: step to $target"
        set u [nodeDisp 2 1]
        checkClose $u $target 1e-12 "$material: displacement"
        lappend forces [lindex [eleResponse 1 force] 1]
    }
    return $forces
}

# name, material, displacements, forces (the histories of hysteretic_laws.tcl)
set cases {
    {"Hysteretic" {Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0}
        {0.02 0.01 -0.002 -0.02 -0.01 0.0 0.01 0.03 0.0 -0.03}
        {15.0 5.0 -6.0 -15.0 -5.0 4.0259740260 10.1474820144 17.5 -7.0175438596 -17.5}}
    {"LimitState" {LimitState 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0}
        {0.02 0.01 -0.002 -0.02 -0.01 0.0 0.01 0.03 0.0 -0.03}
        {15.0 5.0 -4.0 -15.0 -5.0 2.3664122137 7.0992366412 17.5 -4.4034090909 -17.5}}
    {"SelfCentering" {SelfCentering 1 1000.0 100.0 10.0 0.5 0.03 0.05 10.0}
        {0.02 0.03 0.04 0.05 0.055 0.04 0.0}
        {11.0 12.0 12.0 12.0 62.0 6.5 -11.0}}
    {"TARN" {TARN 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1}
        {0.5 1.0 0.5 0.0 -0.5 -1.0 -0.5 0.0 0.5 1.0 1.5}
        {1.3153475300 2.3236200741 0.5236200741 -0.5 -1.3153475300 -2.3236200741 -0.5236200741 0.5 0.515
         2.0771645509 3.1006735279}}
    {"Pinching4" {Pinching4 1 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy}
        {0.004 0.002 -0.004 -0.002 0.004 0.008 0.0 -0.008}
        {13.75 -1.1948825804 -13.6125 1.1595670368 13.2 16.128 -2.7130686199 -16.128}}
    {"ShearPanel" {ShearPanel 1 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 12.5}
        {0.004 0.002 -0.004 -0.002 0.004 0.008}
        {13.75 -1.2073608618 -13.75 1.1139606903 12.7363031915 15.5614468085}}
}
foreach c $cases {
    lassign $c name material displacements expected
    set forces [drive $material $displacements]
    foreach f $forces e $expected u $displacements {
        checkClose $f $e 1e-9 "$name spring force at $u"
    }
}

# Loop area of the closed cycle from the first displacement back to it: trapezoids of the
# recorded force over the displacement steps.
proc loopArea {displacements forces} {
    set area 0.0
    for {set i 1} {$i < [llength $displacements]} {incr i} {
        set du [expr {[lindex $displacements $i] - [lindex $displacements [expr {$i - 1}]]}]
        set area [expr {$area + 0.5 * ([lindex $forces $i] + [lindex $forces [expr {$i - 1}]]) * $du}]
    }
    return $area
}

# E1: Hysteretic with pinch 1 1 and no damage, second cycle 0.02, 0.005, -0.02, -0.005, 0.02:
# a parallelogram of area 2 F (a - F/E1) = 2 15 (0.02 - 0.015) = 0.15.
set cycle {0.02 0.005 -0.02 -0.005 0.02}
set u [concat $cycle [lrange $cycle 1 end]]
set f [drive {Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 1 1 0 0 0} $u]
checkClose [loopArea [lrange $u 4 end] [lrange $f 4 end]] 0.15 1e-9 "E1 Hysteretic loop area"

# E3: SelfCentering first cycle 0.01, 0.02, 0.015, 0.005, 0 and its mirror:
# 2 beta F (1 - k2/k1)(a - uA) = 2 0.5 10 0.9 0.01 = 0.09.
set u {0.0 0.01 0.02 0.015 0.005 0.0 -0.01 -0.02 -0.015 -0.005 0.0}
set f [drive {SelfCentering 1 1000.0 100.0 10.0 0.5} [lrange $u 1 end]]
checkClose [loopArea $u [linsert $f 0 0.0]] 0.09 1e-9 "E3 SelfCentering loop area"

# E2: Bilin cycles on the hardening lines (targets on them, steps at the vertices):
# 4 My (1 - As)(a - thetaY) = 0.396 at +/-0.02 and 0.792 at +/-0.03.
set bilin {Bilin 1 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
set u {0.02 0.0 -0.02 0.0 0.02 0.0 -0.02 0.0 0.02}
set f [drive $bilin $u]
checkClose [loopArea [lrange $u 4 end] [lrange $f 4 end]] 0.396 1e-9 "E2 Bilin loop area at 0.02"
set u {0.03 0.01 -0.03 -0.01 0.03 0.01 -0.03 -0.01 0.03}
set f [drive $bilin $u]
checkClose [loopArea [lrange $u 4 end] [lrange $f 4 end]] 0.792 1e-9 "E2 Bilin loop area at 0.03"
