# The joint elements case by case: the internal node a joint makes, the panel that is no
# parallelogram, a member end without a spring, the spring numbers of responses and parameters, the
# plastic rotation of a spring without initial stiffness, damage on one spring only, and the space
# joint's responses and forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile run.log
proc logText {} { set f [open run.log]; set t [read $f]; close $f; return $t }
proc staticStep {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- the plane joint I (0, -1), J (1, 0), K (0, 1), L (-1, 0): node 100 at (0, 0) with 4 dofs
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0; node 5 -1 0.1
uniaxialMaterial Elastic 5 1e4
uniaxialMaterial ElasticPPGap 6 1000 100 0.01
element Joint2D 1 1 2 3 4 100 5 0
checkNumbers [nodeCoord 100] {0.0 0.0} "the internal node at the panel's centre"
checkEqual [llength [nodeDisp 100]] 4 "four dofs"
# L moved to (-1, 0.1): the midpoints differ by 0.05, no parallelogram, the element is not added
catch {element Joint2D 2 1 2 3 5 101 5 0}
set log [logText]
check {[string first "can not construct a paralelogram over external nodes" $log] >= 0} "the parallelogram message"
check {[string first "WARNING could not add element to the domain\n" $log] >= 0} "and the refusal: $log"
checkEqual [getEleTags] "1 " "only the first joint"

# --- the 14-word form with matI 0, a spring at J: node I has a fixed end, so it turns with the
# internal node's fourth dof (the other rotation than its bar's, 0-based 3), in the frame of
# joint_panels.tcl (column below I, beam from J to a tip load); a panel of a gap law (initial
# tangent 0) has "plasticRotation" 0
wipe
model basic -ndm 2 -ndf 3
node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
fix 10 1 1 1
geomTransf Linear 1
element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
uniaxialMaterial Elastic 5 1e4
uniaxialMaterial Elastic 6 5e3
uniaxialMaterial ElasticPPGap 8 1000 100 0.01
element Joint2D 1 1 2 3 4 100 0 6 0 0 5 0
timeSeries Linear 1
pattern Plain 1 1 { load 20 0 -10 0 }
checkEqual [staticStep] 0 "the frame with a beam-end spring"
checkClose [nodeDisp 1 3] [nodeDisp 100 4] 1e-15 "fixed end I turns with the internal node's dof 3 (0-based)"
check {abs([nodeDisp 1 3]) > 1e-6} "it turns"
element Joint2D 2 1 2 3 4 101 0 6 0 6 8 0
checkNumbers [eleResponse 2 plasticRotation] {0.0 0.0 0.0 0.0 0.0} "a spring without initial stiffness: 0"

# --- spring numbers: responses count from 1, parameters from 0 ("material 0 E" is spring I). The
# frame is statically determinate: spring I carries the column's top moment 10 x 2.25 = 22.5 whatever
# its stiffness, and deforms by 22.5 / E
wipe
model basic -ndm 2 -ndf 3
node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
fix 10 1 1 1
geomTransf Linear 1
element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
uniaxialMaterial Elastic 5 1e4
uniaxialMaterial Elastic 7 2e3
element Joint2D 1 1 2 3 4 100 7 0 0 0 5 0
timeSeries Linear 1
pattern Plain 1 1 { load 20 0 -10 0 }
checkEqual [staticStep] 0 "the frame with a spring at I"
checkClose [expr {abs([lindex [eleResponse 1 material 1 stress] 0])}] 22.5 1e-8 "material 1: spring I"
checkClose [expr {abs([lindex [eleResponse 1 spring 5 stress] 0])}] 20.0 1e-8 "spring 5: the panel, P Lb"
checkError {eleResponse 1 spring 6 stress} "no spring 6"
checkError {eleResponse 1 material} "material alone"
checkError {eleResponse 1 material 2 stress} "spring J is absent"
checkClose [expr {abs([lindex [eleResponse 1 deformation] 0])}] [expr {22.5 / 2e3}] 1e-10 "spring I: M / E"
parameter 1 element 1 material 0 E
updateParameter 1 1e3
checkEqual [staticStep] 0 "spring I softened through material 0"
checkClose [expr {abs([lindex [eleResponse 1 deformation] 0])}] [expr {45.0 / 1e3}] 1e-10 "load factor 2: M / E' of spring I"
checkError {parameter 2 element 1 material 1 E} "material 1 is spring J, which is absent"

# --- the space joint I (-1,0,0) J (1,0,0) K (0,-1,0) L (0,1,0) M (0,0,-1) N (0,0,1): node 200 at the
# centre with 9 dofs; "moments" and "forces" are its words, "-moment", "-force" and "damage" are not;
# N moved to (0, 0.1, 1) gives no block
wipe
model basic -ndm 3 -ndf 6
node 1 -1 0 0; node 2 1 0 0; node 3 0 -1 0; node 4 0 1 0; node 5 0 0 -1; node 6 0 0 1; node 7 0 0.1 1
uniaxialMaterial Elastic 5 1e4
element Joint3D 1 1 2 3 4 5 6 200 5 5 5 0
checkNumbers [nodeCoord 200] {0.0 0.0 0.0} "the internal node at the block's centre"
checkEqual [llength [nodeDisp 200]] 9 "nine dofs"
foreach word {moments forces} { checkEqual [llength [eleResponse 1 $word]] 3 "$word: three values" }
foreach word {-moment -force damage} { checkError "eleResponse 1 $word" "no response to $word" }
catch {element Joint3D 2 1 2 3 4 5 7 201 5 5 5 0}
set log [logText]
check {[string first "can not construct a shear block over external nodes" $log] >= 0} "the block message"
check {[regexp {shear block over external nodes.*\nWARNING could not add element to the domain} $log]} \
    "and the refusal: $log"
checkEqual [getEleTags] "1 " "only the first joint"

# --- a plane joint's record holds its springs, not its damage models: a save of a joint that holds
# one is refused before anything is written, naming it; the joint without one saves and restores
wipe
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
uniaxialMaterial Elastic 5 1e4
damageModel ParkAng 1 0.1 0.1 1.0
element Joint2D 1 1 2 3 4 100 5 0 -damage 1
foreach f [glob -nocomplain damaged.*] { file delete $f }
database File damaged
set why [checkError {save 1} "a joint with a damage model"]
check {[string match "*damage*" $why]} "the reason names the damage model: $why"
checkEqual [glob -nocomplain damaged.*] {} "nothing written"
wipe
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
uniaxialMaterial Elastic 5 1e4
element Joint2D 1 1 2 3 4 100 5 0
foreach f [glob -nocomplain kept.*] { file delete $f }
database File kept
save 1
wipe
model basic -ndm 2 -ndf 3
database File kept
restore 1
checkEqual [getEleTags] "1 " "the joint restored"
checkClose [lindex [eleResponse 1 spring 5 stress] 0] 0.0 1e-15 "its panel spring came back"

# --- beamColumnJoint: thirteen material tags and no factor, or two factors, build; one or three
# factors give the usage; models of 2 dimensions and 6 dofs, or 3 and 3, are refused
wipe
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
uniaxialMaterial Elastic 7 1e4
set mats [lrepeat 13 7]
element beamColumnJoint 1 1 2 3 4 {*}$mats
element beamColumnJoint 2 1 2 3 4 {*}$mats 1.5 0.5
foreach extra {{1.0} {1.0 1.0 1.0}} {
    set why [checkError "element beamColumnJoint 3 1 2 3 4 $mats $extra" "factors: $extra"]
    check {[string match "*WARNING insufficient arguments*ElementHeightFactor? ElementWidthFactor?*" $why]} "the usage: $why"
}
checkEqual [getEleTags] "1 2 " "the two good joints"
foreach {ndm ndf} {2 6 3 3} {
    wipe
    model basic -ndm $ndm -ndf $ndf
    uniaxialMaterial Elastic 7 1e4
    set why [checkError "element beamColumnJoint 1 1 2 3 4 $mats" "ndm $ndm, ndf $ndf"]
    check {[string match "*NDM = $ndm and NDF = $ndf*" $why]} "the model's dimensions: $why"
}

# --- beamColumnJoint in space: "externalDisplacement" gives 24 values, "deformation" 4; joint nodes
# of 3 dofs in a 6-dof model are refused
wipe
model basic -ndm 3 -ndf 6
node 1 0 -1 0; node 2 1 0 0; node 3 0 1 0; node 4 -1 0 0
uniaxialMaterial Elastic 7 1e4
element beamColumnJoint 1 1 2 3 4 {*}$mats
checkEqual [llength [eleResponse 1 externalDisplacement]] 24 "24 external displacements"
checkEqual [llength [eleResponse 1 deformation]] 4 "4 joint deformations"
wipe
model basic -ndm 3 -ndf 3
node 1 0 -1 0; node 2 1 0 0; node 3 0 1 0; node 4 -1 0 0
model basic -ndm 3 -ndf 6
uniaxialMaterial Elastic 7 1e4
set why [checkError "element beamColumnJoint 1 1 2 3 4 $mats" "3-dof joint nodes"]
check {[string match "*number of DOF associated with the node incorrect*" $why]} "its reason: $why"
checkEqual [getEleTags] "" "nothing added"
