# Node-to-surface contact with a multiplier: surface (-2,-1,0) (2,-1,0) (2,1,0) (-2,1,0) fixed, slave 5
# at (0.4, 0.3, 0) (natural coordinates (0.2, 0.3), g = diag(4, 1)), multiplier node 6, and a fixed
# control node 7 at the slave tied by x and y springs of 500 and a z spring of 1. ContactMaterial3D
# mu 0.3, G 2000: under 50, mu N = 15; the tangential force is G times the physical slide, so with the
# springs in series k_eff = 400 and sliding starts at 15 along x and along y alike.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc surfaceModel {{dof 1}} {
    wipe
    model basic -ndm 3 -ndf 3
    node 1 -2 -1 0; node 2 2 -1 0; node 3 2 1 0; node 4 -2 1 0
    node 5 0.4 0.3 0; node 6 0 0 0; node 7 0.4 0.3 0
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    # the control node moves along dof and is held in the other directions
    fix 7 {*}[expr {$dof == 1 ? {0 1 1} : {1 0 1}}]
    # step 1 (t = 1) is empty, the normal load is on from t = 2; the control node is moved from t = 2
    nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    element SimpleContact3D 1 1 2 3 4 5 6 1 1e-6 1e-6
    element zeroLength 2 7 5 -mat 9 9 8 -dir 1 2 3
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    timeSeries Path 1 -time {0 1 2 100} -values {0 0 1 1}
    pattern Plain 1 1 { load 5 0 0 -50 }
    timeSeries Path 2 -time {0 2 100} -values {0 0 98}
    pattern Plain 2 2 "sp 7 $dof 1.0"
    integrator LoadControl 1.0; analysis Static
}
proc steps {n du dof} {
    integrator LoadControl $du
    set out {}
    for {set i 1} {$i <= $n} {incr i} {
        checkEqual [analyze 1] 0 "step $i of $du"
        set d [nodeDisp 7 $dof]
        set H [lindex [eleResponse 1 frictionforce] [expr {$dof - 1}]]
        checkClose $H [expr {500.0 * ($d - [nodeDisp 5 $dof])}] 1e-8 "friction balances the spring"
        lappend out $d $H
    }
    return $out
}

foreach dof {1 2} {
    surfaceModel $dof
    # a new element starts open: the first step is carried by the z spring alone, its commit closes
    # the contact, and the next step puts the load on the multiplier
    checkEqual [analyze 1] 0 "open first step"
    checkClose [nodeDisp 6 1] 0.0 1e-12 "open first step: lambda = 0"
    checkEqual [analyze 1] 0 "contact step"
    checkClose [nodeDisp 6 1] 50.0 1e-9 "lambda = load"
    check {abs([nodeDisp 5 3]) < 1e-10} "the slave is back on the surface"
    foreach f [eleResponse 1 force] want {0 0 50} { checkClose $f $want 1e-9 "contact force (0, 0, 50)" }
    set push [steps 16 0.0025 $dof]
    foreach {k d H} {10 0.025 10.0  15 0.0375 15.0  16 0.04 15.0} {
        checkClose [lindex $push [expr {2 * $k - 2}]] $d 1e-12 "dof $dof: d"
        checkClose [lindex $push [expr {2 * $k - 1}]] $H 1e-7 "dof $dof: H at d = $d"
    }
    checkClose [nodeDisp 6 1] 50.0 1e-9 "dof $dof: sliding keeps lambda"
}

# --- a tensile multiplier releases at the next commit; open, lambda returns to 0
surfaceModel
analyze 2
timeSeries Constant 3
pattern Plain 3 3 { load 5 0 0 100 }
checkEqual [analyze 1] 0 "pull step"
checkClose [nodeDisp 6 1] -50.0 1e-9 "the pull step holds: lambda = -50"
checkEqual [analyze 1] 0 "released step"
checkClose [nodeDisp 6 1] 0.0 1e-12 "released: lambda = 0"
checkClose [nodeDisp 5 3] 50.0 1e-9 "released: the z spring takes the net 50"
