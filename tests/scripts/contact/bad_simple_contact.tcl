# Bad node-to-segment and node-to-surface contact input: each command fails with its message and a
# Tcl error, and nothing is added to the model (a refused element frees its material copy).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run_simple.log
proc logText {} {
    set f [open run_simple.log]; set t [read $f]; close $f
    return $t
}

model basic -ndm 2 -ndf 3
node 21 3 0
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0; node 3 0.5 0; node 4 0 0; node 5 0 0
nDMaterial ContactMaterial2D 1 0.3 2000.0 0.0 0.0
nDMaterial ElasticIsotropic 2 1000.0 0.25
element SimpleContact2D 100 1 2 3 4 1 1e-6 1e-6
checkCases {
    {{element SimpleContact2D 1 1 2 3 4 1 1e-6}          "Invalid #args,  want: element SimpleContact2D eleTag? iNode? jNode? slaveNode? lambdaNode? matTag? tolGap? tolForce?"}
    {{element SimpleContact2D 1 1 2 3 4 1 1e-6 1e-6 0}   "Invalid #args,  want: element SimpleContact2D"}
    {{element SimpleContact2D 1 1 2 x 4 1 1e-6 1e-6}     "WARNING invalid integer data: element SimpleContact2DElement"}
    {{element SimpleContact2D 1 1 2 3 4 1.5 1e-6 1e-6}    "WARNING invalid integer data: element SimpleContact2DElement"}
    {{element SimpleContact2D 1 1 2 3 4 1 1e-6 tol}      "WARNING invalid data: element SimpleContact2D 1"}
    {{element SimpleContact2D 1 1 2 3 4 7 1e-6 1e-6}     "WARNING element SimpleContact2D 1: no nDMaterial with tag 7 exists"}
    {{element SimpleContact2D 1 1 2 3 4 2 1e-6 1e-6}     "SimpleContact2D::SimpleContact2D - material needs to be of type Contact2D for ele: 1"}
    {{element SimpleContact2D 1 1 2 3 9 1 1e-6 1e-6}     "WARNING element SimpleContact2D 1: no node with tag 9 exists"}
    {{element SimpleContact2D 1 1 21 3 4 1 1e-6 1e-6}    "node 21 needs 2 dof"}
    {{element SimpleContact2D 1 1 5 3 4 1 1e-6 1e-6}     "SimpleContact2D::SimpleContact2D - node 1 and node 2 share same coordinates"}
    {{element SimpleContact2D 1 1 2 3 4 1 3.0 1e-6}      "SimpleContact2D::SimpleContact2D - node 1 and node 2 share same coordinates"}
    {{element SimpleContact2D 100 1 2 3 4 1 1e-6 1e-6}   "already exists"}
}
element SimpleContact2d 101 1 2 3 5 1 1e-6 1e-6
checkEqual [lsort -integer [getEleTags]] {100 101} "the lower-case spelling builds"

# --- node-to-surface contact
wipe
logFile run_simple.log
model basic -ndm 3 -ndf 6
node 31 0 0 0
model basic -ndm 3 -ndf 3
node 1 -2 -1 0; node 2 2 -1 0; node 3 2 1 0; node 4 -2 1 0; node 5 0.4 0.3 0; node 6 0 0 0
node 7 2 -1 0; node 8 -2 -1 0
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
nDMaterial ContactMaterial2D 2 0.3 2000.0 0.0 0.0
element SimpleContact3D 100 1 2 3 4 5 6 1 1e-6 1e-6
checkCases {
    {{element SimpleContact3D 1 1 2 3 4 5 6 1 1e-6}          "Invalid #args,  want: element SimpleContact3D eleTag? iNode? jNode? kNode? lNode? slaveNode? lambdaNode? matTag? tolGap? tolForce?"}
    {{element SimpleContact3D 1 1 2 3 4 5 6 1 1e-6 1e-6 1}   "Invalid #args,  want: element SimpleContact3D"}
    {{element SimpleContact3D 1 1 2 3 4 5 x 1 1e-6 1e-6}     "WARNING invalid integer data: element SimpleContact3DElement"}
    {{element SimpleContact3D 1 1 2 3 4 5 6 1 1e-6 big}      "WARNING invalid data: element SimpleContact3D 1"}
    {{element SimpleContact3D 1 1 2 3 4 5 6 9 1e-6 1e-6}     "WARNING element SimpleContact3D 1: no nDMaterial with tag 9 exists"}
    {{element SimpleContact3D 1 1 2 3 4 5 6 2 1e-6 1e-6}     "SimpleContact3D::SimpleContact3D - material needs to be of type Contact3D for ele: 1"}
    {{element SimpleContact3D 1 1 2 3 4 5 66 1 1e-6 1e-6}    "WARNING element SimpleContact3D 1: no node with tag 66 exists"}
    {{element SimpleContact3D 1 1 2 3 4 5 31 1 1e-6 1e-6}    "node 31 needs 3 dof"}
    {{element SimpleContact3D 1 1 8 3 4 5 6 1 1e-6 1e-6}     "SimpleContact3D::SimpleContact3D - node 1 and node 2 share same coordinates"}
    {{element SimpleContact3D 1 1 2 3 8 5 6 1 1e-6 1e-6}     "SimpleContact3D::SimpleContact3D - node 1 and node 4 share same coordinates"}
    {{element SimpleContact3D 1 1 2 2 1 5 6 1 1e-6 1e-6}     "SimpleContact3D::SimpleContact3D - node 2 and node 3 share same coordinates"}
}
element SimpleContact3d 101 1 2 3 4 5 6 1 1e-6 1e-6
checkEqual [lsort -integer [getEleTags]] {100 101} "the lower-case spelling builds"
file delete run_simple.log

# --- 2-D beam contact: beam ends of 3 DOFs, slave and multiplier of 2
wipe
logFile run_simple.log
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 2 0; node 7 0 0
model basic -ndm 2 -ndf 2
node 3 0.5 0.1; node 4 0 0; node 6 1.0 0.0
nDMaterial ContactMaterial2D 1 0.3 2000.0 0.0 0.0
nDMaterial ElasticIsotropic 2 1000.0 0.25
element BeamContact2D 100 1 2 3 4 1 0.2 1e-8 1e-8
checkCases {
    {{element BeamContact2D 1 1 2 3 4 1 0.2 1e-8}           "Invalid #args, want: element BeamContact2D eleTag? iNode? jNode? slaveNode? lambdaNode? matTag? width? gapTol? forceTol? <cSwitch>?"}
    {{element BeamContact2D 1 1 2 3 x 1 0.2 1e-8 1e-8}      "WARNING invalid integer data: element BeamContact2D"}
    {{element BeamContact2D 1 1 2 3 4 1 0.2 tol 1e-8}       "WARNING invalid data: element BeamContact2D 0.2"}
    {{element BeamContact2D 1 1 2 3 4 1 0.2 1e-8 1e-8 on}   "WARNING invalid initial contact flag: element BeamContact2D 1"}
    {{element BeamContact2D 1 1 2 3 4 1 0.2 1e-8 1e-8 0.5}  "WARNING invalid initial contact flag: element BeamContact2D 1"}
    {{element BeamContact2D 1 1 2 3 4 9 0.2 1e-8 1e-8}      "WARNING element BeamContact2D 1: no nDMaterial with tag 9 exists"}
    {{element BeamContact2D 1 1 2 3 4 2 0.2 1e-8 1e-8}      "BeamContact2D::BeamContact2D - material needs to be of type ContactMaterial2D for ele: 1"}
    {{element BeamContact2D 1 1 2 3 44 1 0.2 1e-8 1e-8}     "WARNING element BeamContact2D 1: no node with tag 44 exists"}
    {{element BeamContact2D 1 1 2 7 4 1 0.2 1e-8 1e-8}      "node 7 needs 2 dof"}
    {{element BeamContact2D 1 1 3 3 4 1 0.2 1e-8 1e-8}      "node 3 needs 3 dof"}
    {{element BeamContact2D 1 1 7 3 4 1 0.2 1e-8 1e-8}      "the beam ends 1 and 7 share the same coordinates"}
    {{element BeamContact2D 1 1 2 6 4 1 0.2 1e-8 1e-8}      "the slave node 6 lies on the beam axis"}
    {{element BeamContact2Dp 1 1 2 3 1 0.2}                 "Invalid #args, want: element BeamContact2Dp eleTag? iNode? jNode? slaveNode? matTag? width? penalty? <cSwitch>?"}
    {{element BeamContact2Dp 1 1 2 x 1 0.2 1e5}             "WARNING invalid integer data: element BeamContact2Dp"}
    {{element BeamContact2Dp 1 1 2 3 1 0.2 stiff}           "WARNING invalid data: element BeamContact2Dp 1"}
    {{element BeamContact2Dp 1 1 2 3 1 0.2 1e5 x}           "WARNING invalid initial contact flag: element BeamContact2Dp 1"}
    {{element BeamContact2Dp 1 1 2 3 9 0.2 1e5}             "WARNING element BeamContact2Dp 1: no nDMaterial with tag 9 exists"}
    {{element BeamContact2Dp 1 1 2 3 2 0.2 1e5}             "BeamContact2Dp::BeamContact2Dp - material needs to be of type ContactMaterial2D for ele: 1"}
    {{element BeamContact2Dp 1 1 2 7 1 0.2 1e5}             "node 7 needs 2 dof"}
    {{element BeamContact2Dp 1 1 7 3 1 0.2 1e5}             "the beam ends 1 and 7 share the same coordinates"}
    {{element BeamContact2Dp 1 1 2 6 1 0.2 1e5}             "the slave node 6 lies on the beam axis"}
}
element BeamContact2d 101 1 2 3 6 1 0.2 1e-8 1e-8 1
element BeamContact2dp 102 1 2 3 1 0.2 1e5 1
checkEqual [lsort -integer [getEleTags]] {100 101 102} "the lower-case spellings build"
# the penalty form prints its own three nodes
file delete -force print_contact2d.out
print print_contact2d.out -ele 102
set f [open print_contact2d.out]; set text [read $f]; close $f
file delete print_contact2d.out
checkEqual [string trimright $text "\n"] "BeamContact2Dp, element id:  102\n   Connected external nodes:  1 2 3 " \
    "print of the penalty beam contact"
file delete run_simple.log
