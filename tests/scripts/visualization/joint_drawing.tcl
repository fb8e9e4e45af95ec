# Joints drawn off-screen: the coloured pixels against the projection of the deformed geometry
# computed here from the nodal displacements, P = X + f u.
#   Joint2D: the axes I-K and J-L and the parallelogram they span (a = P_I - P_K, b = P_J - P_L,
#     corners P_K - b/2, + a, + a + b, + b);
#   beamColumnJoint (plane): the panel through the four side midpoints (V = p2 - p4, U = p1 - p3,
#     corners p1 -+ V/2 and p4 - U/2, + V);
#   Joint3D: the three axes and the box P_I +- b/2 +- c/2, P_J +- b/2 +- c/2;
#   ElasticTubularJoint: one line between its ends;
#   beamColumnJoint in a space model: nothing, and the viewer's refusal message.
# The frames around the joints (beam columns) draw their chords too.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) frame_drawing.tcl]

set f 25.0

# P = X + f u of a node, in the plane or in space
proc at {n {dims 2}} {
    global f
    set p {}
    for {set k 0} {$k < $dims} {incr k} {
        lappend p [expr {[lindex [nodeCoord $n] $k] + $f * [nodeDisp $n [expr {$k + 1}]]}]
    }
    return [concat $p [lrepeat [expr {3 - $dims}] 0.0]]
}
proc add {p q} { lmap a $p b $q {expr {$a + $b}} }
proc sub {p q} { lmap a $p b $q {expr {$a - $b}} }
proc scale {s p} { lmap a $p {expr {$s * $a}} }
proc chord {i j {dims 2}} { list [at $i $dims] [at $j $dims] }

# renders the model into file.BMP and returns the image
proc shoot {file {mode 1}} {
    global f
    display $mode 0 $f
    saveImage -file $file
    return [bmpRead $file.BMP]
}

# the plane frame around the joint nodes 1 (0,-0.3), 2 (0.25,0), 3 (0,0.3), 4 (-0.25,0)
proc planeFrame {joint} {
    wipe
    model basic -ndm 2 -ndf 3
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
    fix 10 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    uniaxialMaterial Elastic 5 1e4
    uniaxialMaterial Elastic 7 1e10
    eval $joint
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0 -10 0 }
    system UmfPack; numberer RCM; constraints Transformation
    test NormDispIncr 1e-10 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    recorder display Joint 0 0 300 300 -wipe
    fdView {0.1 0 0} {0 0 1} {0 1 0} 0.6 300 300
    checkEqual [analyze 1] 0 "$joint: solved"
}

# --- Joint2D (I 1, J 2, K 3, L 4)
planeFrame {element Joint2D 1 1 2 3 4 100 5 0}
check {abs([nodeDisp 100 4] - [nodeDisp 100 3]) > 1e-3} "the panel distorts"
set a [sub [at 1] [at 3]]
set b [sub [at 2] [at 4]]
set c1 [sub [at 3] [scale 0.5 $b]]
set c2 [add $c1 $a]
set c3 [add $c2 $b]
set c4 [add $c1 $b]
set panel [list [chord 1 3] [chord 2 4] [list $c1 $c2] [list $c2 $c3] [list $c3 $c4] [list $c4 $c1]]
set frame [list [chord 10 1] [chord 2 20]]
set img [shoot joint2d]
fdCheckAgreement "Joint2D panel" [fdColoured $img] [concat $panel $frame]
# the undeformed panel corner (-0.25, -0.3) is left white: the drawing follows the displacements
lassign [fdPixel {-0.25 -0.3}] x y
check {[bmpWhiteAround $img [expr {int($x)}] [expr {int($y)}]]} "Joint2D: undeformed corner white"

# --- beamColumnJoint in the plane: rigid components, panel component 1e4 (nodes 1 to 4)
planeFrame {element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5}
set V [sub [at 2] [at 4]]
set U [sub [at 1] [at 3]]
set c1 [sub [at 1] [scale 0.5 $V]]
set c2 [add $c1 $V]
set c3 [sub [at 4] [scale 0.5 $U]]
set c4 [add $c3 $V]
set panel [list [list $c1 $c2] [list $c2 $c4] [list $c4 $c3] [list $c3 $c1]]
fdCheckAgreement "beamColumnJoint panel" [fdColoured [shoot bcj2d]] [concat $panel $frame]

# --- ElasticTubularJoint: brace end 1 (0, 0) to 2 (0.5, 0.5), node 2 pushed along the chord normal
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0.5 0.5
fix 1 1 1 1
element ElasticTubularJoint 1 1 2 0.2 45 2e5 0.4 0.01 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 -1 0 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
recorder display Tube 0 0 200 200 -wipe
fdView {0.25 0.25 0} {0 0 1} {0 1 0} 0.5 200 200
analyze 1
check {abs([nodeDisp 2 2]) * $f > 0.02} "the tubular joint deflects visibly"
fdCheckAgreement "ElasticTubularJoint" [fdColoured [shoot tube]] [list [chord 1 2]]

# --- Joint3D in space, seen obliquely so that the block shows as a box
wipe
model basic -ndm 3 -ndf 6
node 10 0 -3.3 0; node 20 2.25 0 0
node 1 -0.25 0 0; node 2 0.25 0 0; node 3 0 -0.3 0; node 4 0 0.3 0; node 5 0 0 -0.2; node 6 0 0 0.2
fix 10 1 1 1 1 1 1
geomTransf Linear 1 0 0 1
element elasticBeamColumn 11 10 3 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
element elasticBeamColumn 12 2 20 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
uniaxialMaterial Elastic 5 1e4
element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0
timeSeries Linear 1
pattern Plain 1 1 { load 20 0 -10 0 0 0 0 }
system UmfPack; numberer RCM; constraints Transformation
test NormDispIncr 1e-14 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
recorder display Block 0 0 300 300 -wipe
fdView {0 0 0} {1 0.7 2} {0 1 0} 0.7 300 300
checkEqual [analyze 1] 0 "Joint3D: solved"
set b [sub [at 4 3] [at 3 3]]
set c [sub [at 6 3] [at 5 3]]
set box {}
foreach e {1 2} {
    set face {}
    foreach {sb sc} {-0.5 -0.5 0.5 -0.5 0.5 0.5 -0.5 0.5} {
        lappend face [add [at $e 3] [add [scale $sb $b] [scale $sc $c]]]
    }
    lappend faces $face
    foreach q {0 1 2 3} { lappend box [list [lindex $face $q] [lindex $face [expr {($q + 1) % 4}]]] }
}
foreach q {0 1 2 3} { lappend box [list [lindex $faces 0 $q] [lindex $faces 1 $q]] }
set axes [list [chord 1 2 3] [chord 3 4 3] [chord 5 6 3]]
set frame3 [list [chord 10 3 3] [chord 2 20 3]]
checkEqual [llength $box] 12 "Joint3D: twelve box edges"
fdCheckAgreement "Joint3D block" [fdColoured [shoot joint3d]] [concat $axes $box $frame3]

# --- beamColumnJoint in a space model draws nothing and the viewer names it
wipe
model basic -ndm 3 -ndf 6
node 1 0 -0.3 0; node 2 0.25 0 0; node 3 0 0.3 0; node 4 -0.25 0 0
uniaxialMaterial Elastic 7 1e10
element beamColumnJoint 7 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 7
recorder display Space 0 0 200 200 -wipe
fdView {0 0 0} {0 0 1} {0 1 0} 0.5 200 200
logFile refused.log
display 1 0 1.0
saveImage -file bcj3d
logFile /dev/null
set fh [open refused.log]; set log [read $fh]; close $fh
check {[string first "Renderer::displayModel() - Element: \n7 failed to display itself\n" $log] >= 0} \
    "the spatial beamColumnJoint is reported: $log"
checkEqual [dict size [fdColoured [bmpRead bcj3d.BMP]]] 0 "the spatial beamColumnJoint draws nothing"
