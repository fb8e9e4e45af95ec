# A node against the end face of a 3-D beam: beam end 2 at the origin, far node 1 at (0,0,-1), so the
# face normal is (0,0,1); face radius 0.5; slave 3 on the face at (0.2, 0.1, 0) (multiplier node 4),
# tied to the fixed node 5 by x, y, z springs of 1000.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# form: lagrange or penalty (1e6); load: the slave's z load; rot: the imposed end rotation
proc endModel {form fz {rot {0 0 0}} {slaveX 0.2} {slaveFixXY 0}} {
    wipe
    model basic -ndm 3 -ndf 3
    node 3 $slaveX 0.1 0; node 4 0 0 0; node 5 $slaveX 0.1 0
    fix 5 1 1 1
    if {$form ne "lagrange"} { fix 4 1 1 1 }
    if {$slaveFixXY} { fix 3 1 1 0 }
    uniaxialMaterial Elastic 8 1000.0
    element zeroLength 2 5 3 -mat 8 8 8 -dir 1 2 3
    timeSeries Constant 1
    pattern Plain 1 1 "load 3 0 0 $fz"
    model basic -ndm 3 -ndf 6
    node 1 0 0 -1; node 2 0 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 0 0 0
    timeSeries Constant 2
    pattern Plain 2 2 "sp 2 4 [lindex $rot 0]; sp 2 5 [lindex $rot 1]; sp 2 6 [lindex $rot 2]"
    if {$form eq "lagrange"} {
        element BeamEndContact3D 1 2 1 3 4 0.5 1e-8 1e-8
    } else {
        element BeamEndContact3Dp 1 2 1 3 0.5 1e6
    }
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

# --- pressed: lambda = load with no penetration; the penalty form penetrates by load / (penalty + k)
endModel lagrange -50.0
checkEqual [analyze 1] 0 "pressed"
checkClose [nodeDisp 4 1] 50.0 1e-9 "lambda = load"
check {abs([nodeDisp 3 3]) < 1e-12} "no penetration"
foreach f [eleResponse 1 force] want {0 0 50} { checkClose $f $want 1e-9 "force on the slave" }
foreach f [eleResponse 1 masterforce] want {0 0 -50 0 0 0} { checkClose $f $want 1e-9 "force on the beam end" }
endModel penalty -50.0
checkEqual [analyze 1] 0 "penalty: pressed"
set u [expr {-50.0 / (1e6 + 1000.0)}]
checkClose [nodeDisp 3 3] $u 1e-14 "penalty: penetration"
checkClose [lindex [eleResponse 1 force] 2] [expr {-1e6 * $u}] 1e-8 "penalty: force on the slave"

# --- pulled: the multiplier form holds for the step and releases at the next commit; the penalty form
# opens within the step
endModel lagrange 50.0
checkEqual [analyze 1] 0 "pull"
checkClose [nodeDisp 4 1] -50.0 1e-9 "the pull is held: lambda = -50"
check {abs([nodeDisp 3 3]) < 1e-12} "held on the face"
checkEqual [analyze 1] 0 "released"
checkClose [nodeDisp 3 3] 0.05 1e-12 "released: the z spring alone"
checkClose [nodeDisp 4 1] 0.0 1e-12 "released: lambda = 0"
reset
checkEqual [analyze 1] 0 "pull after reset"
checkClose [nodeDisp 4 1] -50.0 1e-9 "after reset the contact starts closed and holds the pull again"
endModel penalty 50.0
checkEqual [analyze 1] 0 "penalty: pull"
checkClose [nodeDisp 3 3] 0.05 1e-12 "penalty: open within the step"
check {[testIter] <= 4} "penalty: at most 4 iterations"

# --- the face turns with the end rotation less its twist: the slave (held in x and y) is drawn onto
# the turned plane, (x_s - x_i) . n = 0 with n = rot(theta) (0,0,1), and a twist leaves n alone
# (held in z by the spring alone, so lambda n_z = 1000 u_z with n_z = cos of the transverse turn)
foreach {rot uz nz} [list {0 0.1 0} [expr {-0.2 * tan(0.1)}] [expr {cos(0.1)}] \
                          {0.1 0 0} [expr {0.1 * tan(0.1)}] [expr {cos(0.1)}] \
                          {0 0 0.3} 0.0 1.0] {
    endModel lagrange 0.0 $rot 0.2 1
    checkEqual [analyze 1] 0 "turned by $rot"
    checkClose [nodeDisp 3 3] $uz 1e-12 "slave on the face turned by $rot"
    checkClose [nodeDisp 4 1] [expr {1000.0 * $uz / $nz}] 1e-9 "lambda with the face turned by $rot"
}

# --- a slave whose projection falls outside the face starts open: it moves on its spring alone
endModel lagrange -5.0 {0 0 0} 0.6
checkEqual [analyze 1] 0 "outside the face"
checkClose [nodeDisp 3 3] -0.005 1e-12 "outside the face: no contact"
checkClose [nodeDisp 4 1] 0.0 1e-12 "outside the face: lambda = 0"

# --- a slave pushed along the beam axis onto the end face: far node 1 at (-1,0,0), beam end 2 at the
# origin (face normal (1,0,0)), slave 3 at (0, 0.2, 0) held in y and z and loaded by (-100, 0, 0).
# With the end held: lambda = 100 and no penetration; turned by theta_z = 0.01 the face takes the slave
# to u_x = -0.2 tan 0.01 with lambda = 100 / cos 0.01. With the end free on a bar of EA 1e4, L 1 the
# slave follows it to -100 / 1e4; the penalty form penetrates by 100 / 1e6.
proc axialModel {form thetaZ endFree} {
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0 0.2 0; node 4 0 0 0
    fix 3 0 1 1
    if {$form ne "lagrange"} { fix 4 1 1 1 }
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 -100 0 0 }
    model basic -ndm 3 -ndf 6
    node 1 -1 0 0; node 2 0 0 0
    fix 1 1 1 1 1 1 1
    if {$endFree} {
        fix 2 0 1 1 1 1 1
        geomTransf Linear 1 0 0 1
        element elasticBeamColumn 5 1 2 1.0 1e4 1e4 1.0 1.0 1.0 1
    } else {
        fix 2 1 1 1 1 1 0
        timeSeries Constant 2
        pattern Plain 2 2 "sp 2 6 $thetaZ"
    }
    if {$form eq "lagrange"} {
        element BeamEndContact3D 1 2 1 3 4 0.5 1e-10 1e-10
    } else {
        element BeamEndContact3Dp 1 2 1 3 0.5 1e6
    }
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
foreach {form thetaZ endFree ux lambda} [list \
        lagrange 0.0  0 0.0                          100.0 \
        lagrange 0.01 0 [expr {-0.2 * tan(0.01)}]    [expr {100.0 / cos(0.01)}] \
        lagrange 0.0  1 -0.01                        100.0 \
        penalty  0.0  0 -1e-4                        {}] {
    set label "$form, theta_z $thetaZ, end free $endFree"
    axialModel $form $thetaZ $endFree
    checkEqual [analyze 1] 0 "$label: pressed"
    checkClose [nodeDisp 3 1] $ux 1e-12 "$label: slave u_x"
    if {$lambda ne ""} { checkClose [nodeDisp 4 1] $lambda 1e-8 "$label: lambda" }
}
