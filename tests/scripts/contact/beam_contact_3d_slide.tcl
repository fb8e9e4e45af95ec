source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A slave node pressed by 20 onto a fixed beam of radius 0.5 (1 (0,0,0) - 2 (2,0,0), slave 3 on top at
# x = 0.5) and dragged along the axis through an x spring of 300 from node 5, whose motion is
# imposed. Nothing but friction holds the slave across the axis. ContactMaterial3D mu 0.3, G 1000:
# the stick stiffness along the axis is G (g1 = (0.5, 0, 0), M00 = 4), so the drag sees
# k = 300 G / (300 + G) until the friction reaches mu N = 6; then the slave slides with the drag.
set k [expr {300.0 * 1000.0 / 1300.0}]

proc beam3d {} {
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0.5 0.0 0.5; node 4 0 0 0; node 5 0.5 0.0 0.5
    fix 5 0 1 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 0.0 -20.0 }
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 2 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    nDMaterial ContactMaterial3D 1 0.3 1000.0 0.0 0.0
    geomTransf Linear 1 0 0 1
    uniaxialMaterial Elastic 9 300.0
    element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
    element zeroLength 2 5 3 -mat 9 -dir 1
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
}

proc beam2d {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1; fix 2 1 1 1
    model basic -ndm 2 -ndf 2
    node 3 0.5 0.5; node 4 0 0; node 5 0.5 0.5
    fix 5 0 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 -20.0 }
    nDMaterial ContactMaterial2D 1 0.3 1000.0 0.0 0.0
    uniaxialMaterial Elastic 9 300.0
    element BeamContact2D 1 1 2 3 4 1 1.0 1e-8 1e-8
    element zeroLength 2 5 3 -mat 9 -dir 1
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
}

# --- imposed drag of 0.004 a step: six steps stick, from the seventh on the slave slides
beam3d
timeSeries Linear 2
pattern Plain 2 2 { sp 5 1 1.0 }
integrator LoadControl 0.004; analysis Static
set last 0.0
for {set i 1} {$i <= 20} {incr i} {
    checkEqual [analyze 1] 0 "drag step $i"
    set d [expr {0.004 * $i}]
    set us [nodeDisp 3 1]
    set H [expr {300.0 * ($d - $us)}]
    checkClose [lindex [eleResponse 1 frictionforce] 0] $H 1e-8 "step $i: the friction force is the spring force"
    if {$i <= 6} {
        checkClose $H [expr {$k * $d}] 1e-9 "step $i sticks"
    } else {
        checkClose $H 6.0 1e-9 "step $i slides at mu N"
        if {$i > 7} { checkClose [expr {$us - $last}] 0.004 1e-9 "step $i: the slip grows with the drag" }
    }
    set last $us
    checkClose [nodeDisp 4 1] 20.0 1e-9 "step $i: lambda = N"
    check {abs([nodeDisp 3 2]) < 1e-12 && abs([nodeDisp 3 3]) < 1e-12} "step $i: on the surface, no drift across"
}
checkClose $last [expr {0.08 - 0.02}] 1e-9 "the slave lags the drag by mu N / 300"

# --- a force drag cannot pass mu N in a static analysis: at the limit the friction has no stiffness
# along the slip and nothing else holds the slave there, in 2-D as in 3-D. The step fails.
foreach model {beam3d beam2d} {
    $model
    timeSeries Linear 2
    if {$model eq "beam3d"} {
        pattern Plain 2 2 { load 5 1.0 0.0 0.0 }
    } else {
        pattern Plain 2 2 { load 5 1.0 0.0 }
    }
    integrator LoadControl 1.0; analysis Static
    for {set i 1} {$i <= 5} {incr i} { checkEqual [analyze 1] 0 "$model: force step $i below mu N" }
    checkClose [expr {300.0 * ([nodeDisp 5 1] - [nodeDisp 3 1])}] 5.0 1e-9 "$model: the spring carries the load"
    integrator LoadControl 2.0
    check {[analyze 1] < 0} "$model: a force beyond mu N has no static equilibrium"
}
