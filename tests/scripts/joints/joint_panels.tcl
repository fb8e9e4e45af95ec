# Beam-to-column subassembly with a joint panel, by hand (kN, m). Column from (0,-3.3) fixed to the
# joint face I (0,-0.3); panel I, J (0.25,0), K (0,0.3), L (-0.25,0); beam J to the tip (2.25,0);
# EI = 2e4, panel spring 1e4, tip load 10 down. Panel moment P Lb = 20, column top moment 22.5:
#   theta_I = theta_h = -22.5*3/2e4 = -0.003375, u_Ix = 22.5*9/4e4, u_Iy = -P*3/(EA) = -1.5e-5
#   gamma = theta_h - theta_v = 20/1e4 = 0.002  ->  theta_v = -0.005375
#   u_C = u_I - 0.3 theta_v (x), u_Jy = u_Cy + 0.25 theta_h, theta_J = theta_v
#   tip = u_Jy + 2 theta_J - P Lb^3/(3EI) = -0.01294208
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set EI 2e4
set thetaH -0.003375
set thetaV -0.005375
set uIx [expr {22.5 * 9.0 / (2.0 * $EI)}]
set uIy -1.5e-5
set uCx [expr {$uIx - 0.3 * $thetaV}]
set tipBeam [expr {-10.0 * 8.0 / (3.0 * $EI)}]
set tip [expr {$uIy + 0.25 * $thetaH + 2.0 * $thetaV + $tipBeam}]
checkClose $tip -0.01294208 1e-8 "hand value of the tip"

# the rigid (1e10) beamColumnJoint components leave round-off of 1e-12 in the increments
proc solve {{tol 1e-14}} {
    system UmfPack; numberer RCM; constraints Transformation
    test NormDispIncr $tol 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
# the plane frame around a panel element given as a command; the joint nodes 1-4
proc plane {joint {kP 1e4}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
    fix 10 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    uniaxialMaterial Elastic 5 $kP
    uniaxialMaterial Elastic 6 5e3
    uniaxialMaterial Elastic 7 1e10
    eval $joint
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0 -10 0 }
}

# --- Joint2D, fixed member ends: every node by hand
plane {element Joint2D 1 1 2 3 4 100 5 0}
checkEqual [solve] 0 "Joint2D: solved"
# {node dof value}
foreach {node dof want} [list \
    1 1 $uIx  1 2 $uIy  1 3 $thetaH \
    100 1 $uCx  100 2 $uIy  100 3 $thetaV  100 4 $thetaH \
    2 1 $uCx  2 2 [expr {$uIy + 0.25 * $thetaH}]  2 3 $thetaV \
    3 1 [expr {$uCx - 0.3 * $thetaV}]  3 2 $uIy  3 3 $thetaH \
    4 1 $uCx  4 2 [expr {$uIy - 0.25 * $thetaH}]  4 3 $thetaV \
    20 2 $tip  20 3 [expr {$thetaV - 10.0 * 4.0 / (2.0 * $EI)}]] {
    checkClose [nodeDisp $node $dof] $want 1e-10 "Joint2D: node $node dof $dof"
}
checkClose [nodeDisp 2 2] -0.00085875 1e-11 "Joint2D: beam end u_y"
set defo [eleResponse 1 deformation]
checkEqual [llength $defo] 5 "Joint2D: five deformations"
checkClose [lindex $defo 4] 0.002 1e-11 "Joint2D: panel distortion"
foreach i {0 1 2 3} { checkClose [lindex $defo $i] 0.0 1e-14 "Joint2D: fixed end $i does not deform" }
checkClose [lindex [eleResponse 1 moment] 4] 20.0 1e-8 "Joint2D: panel moment P Lb"
checkEqual [llength [eleResponse 1 node]] 4 "Joint2D: internal node response"
checkClose [lindex [eleResponse 1 node] 2] $thetaV 1e-10 "Joint2D: internal node rotation of I-K"
checkClose [lindex [eleResponse 1 size] 0] 0.6 1e-4 "Joint2D: joint height"
foreach v [eleResponse 1 plasticRotation] { checkClose $v 0.0 1e-14 "Joint2D: elastic springs have no plastic rotation" }
checkClose [lindex [eleResponse 1 spring 5 stress] 0] 20.0 1e-8 "Joint2D: panel spring through spring 5"
check {[catch {eleResponse 1 spring 6 stress} r] || $r eq ""} "Joint2D: no spring 6"

# --- beam-end spring (14-word form, matJ 5e3): spring J = theta_J - theta_v = -20/5e3
plane {element Joint2D 1 1 2 3 4 100 0 6 0 0 5 0}
checkEqual [solve] 0 "beam-end spring: solved"
checkClose [lindex [eleResponse 1 deformation] 1] -0.004 1e-11 "beam-end spring rotation"
checkClose [nodeDisp 20 2] [expr {$tip - 0.004 * 2.0}] 1e-10 "beam-end spring: tip"
checkClose [nodeDisp 20 2] -0.02094208 1e-8 "beam-end spring: tip by hand"

# --- stiff panel: the frame with rigid links
plane {element Joint2D 1 1 2 3 4 100 5 0} 1e10
checkEqual [solve] 0 "stiff panel: solved"
set stiffTip [nodeDisp 20 2]
checkClose $stiffTip -0.00894208 1e-7 "stiff panel: tip"
wipe
model basic -ndm 2 -ndf 3
node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 20 2.25 0; node 100 0 0
fix 10 1 1 1
geomTransf Linear 1
element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
rigidLink beam 100 1
rigidLink beam 100 2
timeSeries Linear 1
pattern Plain 1 1 { load 20 0 -10 0 }
checkEqual [solve] 0 "rigid links: solved"
checkClose [nodeDisp 20 2] $stiffTip 1e-7 "stiff panel equals the rigid-link frame"
checkClose [nodeDisp 20 2] -0.00894208 1e-8 "rigid links: tip by hand"

# --- beamColumnJoint in the plane: rigid components 1-12, the panel component 13 of 1e4
plane {element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5}
checkEqual [solve 1e-10] 0 "beamColumnJoint: solved"
checkClose [nodeDisp 20 2] $tip 1e-7 "beamColumnJoint: tip"
checkClose [expr {[nodeDisp 20 2] / $tip}] 1.0 1e-5 "beamColumnJoint: tip to 1e-5 relative"
set d [eleResponse 1 deformation]
checkEqual [llength $d] 4 "beamColumnJoint: four internal deformations"
checkClose [lindex $d 2] 0.002 1e-7 "beamColumnJoint: panel shear deformation"

# --- the spatial joints on the same frame in the x-y plane
proc space {joint} {
    wipe
    model basic -ndm 3 -ndf 6
    node 10 0 -3.3 0; node 20 2.25 0 0
    fix 10 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    uplevel #0 $joint
    element elasticBeamColumn 12 2 20 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0 -10 0 0 0 0 }
}
set joint3D {
    node 1 -0.25 0 0; node 2 0.25 0 0; node 3 0 -0.3 0; node 4 0 0.3 0; node 5 0 0 -0.2; node 6 0 0 0.2
    element elasticBeamColumn 11 10 3 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
    uniaxialMaterial Elastic 5 1e4
    element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0
}
space $joint3D
checkEqual [solve] 0 "Joint3D: solved"
checkClose [nodeDisp 20 2] $tip 1e-9 "Joint3D: tip"
set defo [eleResponse 1 deformation]
checkClose [lindex $defo 2] -0.002 1e-10 "Joint3D: spring Z = theta_v - theta_h"
checkClose [lindex $defo 0] 0.0 1e-14 "Joint3D: spring X"
checkClose [lindex $defo 1] 0.0 1e-14 "Joint3D: spring Y"
space {
    node 1 0 -0.3 0; node 2 0.25 0 0; node 3 0 0.3 0; node 4 -0.25 0 0
    # the joint is stiff in its plane only: the beam and the free joint nodes are held out of plane
    foreach n {2 3 4 20} { fix $n 0 0 1 1 1 0 }
    element elasticBeamColumn 11 10 1 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
    uniaxialMaterial Elastic 5 1e4
    uniaxialMaterial Elastic 7 1e10
    element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5
}
checkEqual [solve 1e-10] 0 "beamColumnJoint 3-D: solved"
checkClose [expr {[nodeDisp 20 2] / $tip}] 1.0 1e-5 "beamColumnJoint 3-D: tip"

# --- eigen with a unit mass at the tip: omega^2 = 10/0.01294208 (the tip stiffness) for every joint form
set omega2 [expr {10.0 / 0.01294208}]
foreach {kind joint} {
    plane {element Joint2D 1 1 2 3 4 100 5 0}
    plane {element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5}
} {
    $kind $joint
    mass 20 0 1.0 0
    solve 1e-10
    checkClose [lindex [eigen -fullGenLapack 1] 0] $omega2 1e-5 "eigen: $joint"
}
space $joint3D
mass 20 0 1.0 0 0 0 0
solve
checkClose [lindex [eigen -fullGenLapack 1] 0] $omega2 1e-5 "eigen: Joint3D"
