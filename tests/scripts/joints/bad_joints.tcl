# Bad joint input: each command fails with its message and a Tcl error, adds no element and leaves
# no internal node or constraint behind; wipe and remove element take a joint's internal node away.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc checkCases {cases} {
    set tags [getEleTags]
    set nodes [getNodeTags]
    foreach case $cases {
        lassign $case command expected
        set before [string length [logText]]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded, expected an error"
        }
        set written [string range [logText] $before end]
        check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
        checkEqual [getEleTags] $tags "'$command' added no element"
        checkEqual [getNodeTags] $nodes "'$command' left no node behind"
    }
}
proc solveOnce {} {
    system UmfPack; numberer RCM; constraints Transformation
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- Joint2D
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0; node 5 -1 0.1; node 6 0 -1; node 50 7 7
model basic -ndm 2 -ndf 2
node 7 0 1
model basic -ndm 2 -ndf 3
uniaxialMaterial Elastic 5 1e4
damageModel ParkAng 1 0.1 0.1 1.0
checkCases {
    {{element Joint2D 1 1 2 3 4 100 5}                   "WARNING incorrect number of arguments\n"}
    {{element Joint2D 1 1 2 3 4 100 5 0 1 2 3}           "WARNING incorrect number of arguments\n"}
    {{element Joint2D x 1 2 3 4 100 5 0}                 "WARNING invalid Joint2D eleTag"}
    {{element Joint2D 1 1 y 3 4 100 5 0}                 "WARNING invalid jNode\n"}
    {{element Joint2D 1 1 2 3 4 c 5 0}                   "WARNING invalid tag for center node\n"}
    {{element Joint2D 1 1 2 3 4 50 5 0}                  "WARNING element Joint2D 1: a node with tag 50 already exists"}
    {{element Joint2D 1 1 2 3 4 100 m 0}                 "WARNING invalid matID\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 9 0}                 "WARNING element Joint2D 1: no uniaxial material with tag 9 exists"}
    {{element Joint2D 1 1 2 3 4 100 5 yes}               "WARNING invalid largeDisp\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 5 0.5}               "WARNING invalid largeDisp\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 0 x 0 0 5 0}         "WARNING invalid material ID for spring J\n"}
    {{element Joint2D 1 1 2 3 4 100 0 9 0 0 5 0}         "WARNING element Joint2D 1: no uniaxial material with tag 9 exists"}
    {{element Joint2D 1 1 2 3 4 100 5 0 -dmg 1}          "WARNING incorrect command line\n"}
    {{element Joint2D 1 1 2 3 4 100 5 0 -damage x}       "WARNING invalid damageID\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 5 0 -damage 9}       "WARNING element Joint2D 1: no damage model with tag 9 exists"}
    {{element Joint2D 1 1 2 3 4 100 5 0 -damage 0}       "WARNING element Joint2D 1: no damage model with tag 0 exists"}
    {{element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damage 0 1 0 0 9} "WARNING element Joint2D 1: no damage model with tag 9 exists"}
    {{element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damage 0 5 0 0 1} "WARNING element Joint2D 1: no damage model with tag 5 exists"}
    {{element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damage 0 y 0 0 1} "WARNING invalid damage model ID for spring J\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damage 0 1 0 0 z} "WARNING invalid panel DmgID\nJoint2D element: 1"}
    {{element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damages 0 1 0 0 1} "WARNING incorrect command line\n"}
    {{element Joint2D 1 1 2 3 4 100 5 0 -damage 1 2}     "WARNING incorrect number of arguments\n"}
    {{element Joint2D 1 1 2 3 99 100 5 0 -damage 1}      "WARNING element Joint2D 1: no node with tag 99 exists"}
    {{element Joint2D 1 1 2 3 5 100 5 0}                 "WARNING Joint2D::(): can not construct a paralelogram over external nodes\n"}
    {{element Joint2D 1 1 2 6 4 100 5 0}                 "WARNING Joint2D::(): zero length\n"}
    {{element Joint2D 1 1 2 7 4 100 5 0}                 "WARNING Joint2D::Joint2D: has incorrect degrees of freedom"}
    {{element Joint2D 1 1 2 3 99 100 5 0}                "WARNING element Joint2D 1: no node with tag 99 exists"}
}
check {[lsearch [getNodeTags] 100] < 0} "no internal node 100 after the refused joints"

# a joint that is made, then removed: its internal node and constraints go with it; the model still solves
element Joint2D 1 1 2 3 4 100 5 0
check {[lsearch [getNodeTags] 100] >= 0} "the joint made node 100"
checkCases {
    {{element Joint2D 1 1 2 3 4 101 5 0}                 "already exists"}
}
check {[lsearch [getNodeTags] 101] < 0} "a joint refused by the Domain leaves no node 101"
remove element 1
check {[lsearch [getNodeTags] 100] < 0} "remove element takes the internal node away"
# joints holding damage-model copies: removed, and left to wipe
element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -damage 0 1 0 0 1
checkEqual [llength [eleResponse 1 damage]] 5 "a joint with damage models answers damage"
remove element 1
element Joint2D 2 1 2 3 4 100 5 0 -damage 1
wipe
checkEqual [getNodeTags] "" "wipe leaves no node"

# made, solved, removed, made again: the same answer, nothing of the first joint left over
model basic -ndm 2 -ndf 3
node 10 0 -3; node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
fix 10 1 1 1
geomTransf Linear 1
element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
uniaxialMaterial Elastic 5 1e4
element Joint2D 1 1 2 3 4 100 5 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 -1 0 }
checkEqual [solveOnce] 0 "the first joint solves"
set first [nodeDisp 2 2]
remove element 1
element Joint2D 1 1 2 3 4 100 5 0
checkEqual [solveOnce] 0 "the joint made again under the same tags solves"
# the second step doubles the load factor; the new joint's springs read the total deformation
checkClose [nodeDisp 2 2] [expr {2.0 * $first}] 1e-14 "twice the first answer at load factor 2"
wipe
checkEqual [getNodeTags] "" "wipe leaves no node"

# --- Joint3D
model basic -ndm 2 -ndf 3
uniaxialMaterial Elastic 5 1e4
checkCases {
    {{element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0}         "WARNING -- model dimensions and/or nodal DOF not compatible with Joint3D element\n"}
}
wipe
model basic -ndm 3 -ndf 6
node 1 -1 0 0; node 2 1 0 0; node 3 0 -1 0; node 4 0 1 0; node 5 0 0 -1; node 6 0 0 1; node 7 0 0.1 1
uniaxialMaterial Elastic 5 1e4
checkCases {
    {{element Joint3D 1 1 2 3 4 5 6 100 5 5 0}           "WARNING incorrect number of arguments\n"}
    {{element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0 -damage 1 2 3} "WARNING Joint3D -damage: the damage-model form is not supported"}
    {{element Joint3D 1 1 2 3 4 5 6 100 5 x 5 0}         "WARNING invalid material ID for spring Y\n"}
    {{element Joint3D 1 1 2 3 4 5 6 100 5 5 9 0}         "WARNING element Joint3D 1: no uniaxial material with tag 9 exists"}
    {{element Joint3D 1 1 2 3 4 5 6 100 5 5 5 big}       "WARNING invalid largeDisp\nJoint3D element: 1"}
    {{element Joint3D 1 1 2 3 4 5 7 100 5 5 5 0}         "WARNING Joint3D::(): can not construct a shear block over external nodes\n"}
    {{element Joint3D 1 1 2 3 4 5 5 100 5 5 5 0}         "WARNING Joint3D::(): zero length\n"}
    {{element Joint3D 1 1 2 3 4 5 6 1 5 5 5 0}           "WARNING element Joint3D 1: a node with tag 1 already exists"}
}
element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0
check {[lsearch [getNodeTags] 100] >= 0} "Joint3D made node 100"
remove element 1
check {[lsearch [getNodeTags] 100] < 0} "remove element takes the Joint3D internal node away"
element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0
wipe

# --- beamColumnJoint
model basic -ndm 2 -ndf 2
checkCases {
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 8}    "WARNING NDM = 2 and NDF = 2is imcompatible with available frame elements"}
}
wipe
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0; node 5 0 -1
uniaxialMaterial Elastic 7 1e4
checkCases {
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7}      "WARNING insufficient arguments\n"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 7 1.0} "WARNING insufficient arguments\n"}
    {{element beamColumnJoint x 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 7}    "WARNING invalid beamColumnJoint eleTag"}
    {{element beamColumnJoint 1 1 2 3 n 7 7 7 7 7 7 7 7 7 7 7 7 7}    "WARNING invalid Node 4\nbeamColumnJoint Element: 1"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 m}    "WARNING invalid Material Tag 13\n"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 0}    "WARNING invalid Material Tag 13\n"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 0 7 7 7 7 7 7 7 7 7 7}    "WARNING invalid Material Tag 3\n"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 9}    "WARNING element beamColumnJoint 1: no uniaxial material with tag 9 exists"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 7 1.0 w} "WARNING invalid factor for width\n"}
    {{element beamColumnJoint 1 1 2 5 4 7 7 7 7 7 7 7 7 7 7 7 7 7}    "ERROR : BeamColumnJoint::setDomain -- length or width not correct, division by zero occurs"}
    {{element beamColumnJoint 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 7 0.0 1.0} "ERROR : BeamColumnJoint::setDomain -- length or width not correct, division by zero occurs"}
    {{element beamColumnJoint 1 1 2 3 99 7 7 7 7 7 7 7 7 7 7 7 7 7}   "WARNING element beamColumnJoint 1: no node with tag 99 exists"}
}

# --- ElasticTubularJoint
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 1; node 3 0 0
model basic -ndm 2 -ndf 2
node 4 0 2
model basic -ndm 2 -ndf 3
checkCases {
    {{element ElasticTubularJoint x 1 2 0.5 90 2e8 1.0 0.025 0}   "\n WARNING invalid ElasticTubularJoint Tag"}
    {{element ElasticTubularJoint 1 1 2 0.5 90 2e8 1.0 0.025}     "\n WARNING invalid  chord angle for ElasticTubularJoint 1"}
    {{element ElasticTubularJoint 1 1 2 0.5 ang 2e8 1.0 0.025 0}  "\n WARNING invalid  brace_angle for ElasticTubularJoint 1"}
    {{element ElasticTubularJoint 1 1 3 0.5 90 2e8 1.0 0.025 0}   " has zero length"}
    {{element ElasticTubularJoint 1 1 4 0.5 90 2e8 1.0 0.025 0}   "3 dof required at each nodes"}
}
checkEqual [getEleTags] "" "no element was added"
