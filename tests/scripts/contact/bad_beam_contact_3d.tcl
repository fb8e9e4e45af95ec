# Bad 3-D beam contact input: each command fails with its message and a Tcl error, and nothing is
# added to the model (a refused element frees its material and transformation copies).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run_beam3d.log
proc logText {} {
    set f [open run_beam3d.log]; set t [read $f]; close $f
    return $t
}

model basic -ndm 3 -ndf 3
node 3 0.5 0.3 0.4; node 4 0 0 0; node 5 0 0 0; node 6 1.0 0 0; node 8 2 0 0
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 2 0 0; node 7 0 0 0; node 9 0.5 0.3 0.4
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
nDMaterial ContactMaterial2D 2 0.3 2000.0 0.0 0.0
geomTransf Linear 1 0 0 1
# the xz-plane vector along the beam: the transformation cannot initialise on it
geomTransf Linear 3 1 0 0
element BeamContact3D 100 1 2 3 4 0.5 1 1 1e-8 1e-8
checkCases {
    {{element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8}           "Invalid #args,  want: element BeamContact3D eleTag?  iNode? jNode? slaveNode? lambdaNode? radius? crdTransf? matTag? tolGap? tolF? <cSwitch>?"}
    {{element BeamContact3D 1 1 2 3 x 0.5 1 1 1e-8 1e-8}      "WARNING invalid integer data: element BeamContact3DElement"}
    {{element BeamContact3D 1 1 2 3 4 r 1 1 1e-8 1e-8}        "WARNING invalid data: element BeamContact3D 1"}
    {{element BeamContact3D 1 1 2 3 4 0.5 1.5 1 1e-8 1e-8}    "WARNING invalid integer data: element BeamContact3DElement1"}
    {{element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 tol}       "WARNING invalid data: element BeamContact3D 1"}
    {{element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8 0.5}  "WARNING invalid initial contact flag: element BeamContact3D 1"}
    {{element BeamContact3D 1 1 2 3 4 0.5 7 1 1e-8 1e-8}      "WARNING element BeamContact3D 1: no coordinate transformation with tag 7 exists"}
    {{element BeamContact3D 1 1 2 3 4 0.5 1 9 1e-8 1e-8}      "WARNING element BeamContact3D 1: no nDMaterial with tag 9 exists"}
    {{element BeamContact3D 1 1 2 3 4 0.5 1 2 1e-8 1e-8}      "BeamContact3D::BeamContact3D - material needs to be of type Contact3D for ele: 1"}
    {{element BeamContact3D 1 1 2 3 44 0.5 1 1 1e-8 1e-8}     "WARNING element BeamContact3D 1: no node with tag 44 exists"}
    {{element BeamContact3D 1 1 8 3 4 0.5 1 1 1e-8 1e-8}      "node 8 needs 6 dof"}
    {{element BeamContact3D 1 1 2 9 4 0.5 1 1 1e-8 1e-8}      "node 9 needs 3 dof"}
    {{element BeamContact3D 1 1 7 3 4 0.5 1 1 1e-8 1e-8}      "the beam ends 1 and 7 share the same coordinates"}
    {{element BeamContact3D 1 1 2 3 4 0.0 1 1 1e-8 1e-8}      "the radius 0 must be positive"}
    {{element BeamContact3D 1 1 2 3 4 0.5 3 1 1e-8 1e-8}      "BeamContact3D::setDomain(): Error initializing coordinate transformation"}
    {{element BeamContact3D 1 1 2 6 4 0.5 1 1 1e-8 1e-8}      "the slave node 6 lies on the beam centreline"}
    {{element BeamContact3D 100 1 2 3 5 0.5 1 1 1e-8 1e-8}    "already exists"}
    {{element BeamContact3Dp 1 1 2 3 0.5 1 1}                 "Invalid #args,  want: element BeamContact3Dp eleTag?  iNode? jNode? slaveNode? radius? crdTransf? matTag? penalty? <cSwitch>?"}
    {{element BeamContact3Dp 1 1 2 x 0.5 1 1 1e5}             "WARNING invalid integer data: element BeamContact3DpElement"}
    {{element BeamContact3Dp 1 1 2 3 0.5 1 1 stiff}           "WARNING invalid data: element BeamContact3Dp 1"}
    {{element BeamContact3Dp 1 1 2 3 0.5 1 1 1e5 x}           "WARNING invalid initial contact flag: element BeamContact3Dp 1"}
    {{element BeamContact3Dp 1 1 2 3 0.5 7 1 1e5}             "WARNING element BeamContact3Dp 1: no coordinate transformation with tag 7 exists"}
    {{element BeamContact3Dp 1 1 2 3 0.5 1 2 1e5}             "BeamContact3Dp::BeamContact3Dp - material needs to be of type Contact3D for ele: 1"}
    {{element BeamContact3Dp 1 1 2 9 0.5 1 1 1e5}             "node 9 needs 3 dof"}
    {{element BeamContact3Dp 1 1 2 3 -0.5 1 1 1e5}            "the radius -0.5 must be positive"}
    {{element BeamContact3Dp 1 1 2 3 0.5 3 1 1e5}             "BeamContact3Dp::setDomain(): Error initializing coordinate transformation"}
    {{element BeamContact3Dp 1 1 2 6 0.5 1 1 1e5}             "the slave node 6 lies on the beam centreline"}
}
element BeamContact3d 101 1 2 3 5 0.5 1 1 1e-8 1e-8 1
element BeamContact3dp 102 1 2 3 0.5 1 1 1e5 1
checkEqual [lsort -integer [getEleTags]] {100 101 102} "the lower-case spellings build"

# --- beam-end contact: iNode the beam end (6 DOFs), jNode fixes the axis; slave and multiplier 3 DOFs
checkCases {
    {{element BeamEndContact3D 1 2 1 3 4 0.5 1e-8}           "Invalid #args, want: element BeamEndContact3D eleTag? iNode? jNode? slaveNode? lambdaNode? radius? gapTol? forceTol <cFlag>?"}
    {{element BeamEndContact3D 1 2 1 x 4 0.5 1e-8 1e-8}      "WARNING invalid integer data: element BeamEndContact3D 1"}
    {{element BeamEndContact3D 1 2 1 3 4 0.5 tol 1e-8}       "WARNING invalid double data: element BeamEndContact3D 1"}
    {{element BeamEndContact3D 1 2 1 3 4 0.5 1e-8 1e-8 1.5}  "WARNING invalid initial contact flag: element BeamEndContact3D 1"}
    {{element BeamEndContact3D 1 2 1 3 44 0.5 1e-8 1e-8}     "WARNING element BeamEndContact3D 1: no node with tag 44 exists"}
    {{element BeamEndContact3D 1 8 1 3 4 0.5 1e-8 1e-8}      "node 8 needs 6 dof"}
    {{element BeamEndContact3D 1 2 1 9 4 0.5 1e-8 1e-8}      "node 9 needs 3 dof"}
    {{element BeamEndContact3D 1 2 55 3 4 0.5 1e-8 1e-8}     "WARNING element BeamEndContact3D 1: no node with tag 55 exists"}
    {{element BeamEndContact3D 1 1 7 3 4 0.5 1e-8 1e-8}      "jNode 7 does not fix a beam axis with iNode 1"}
    {{element BeamEndContact3Dp 1 2 1 3 0.5}                 "Invalid #args, want: element BeamEndContact3Dp eleTag? iNode? jNode? slaveNode? radius? penalty? <cFlag>?"}
    {{element BeamEndContact3Dp 1 2 1 3.5 0.5 1e6}           "WARNING invalid integer data: element BeamEndContact3Dp 1"}
    {{element BeamEndContact3Dp 1 2 1 3 0.5 stiff}           "WARNING invalid double data: element BeamEndContact3Dp 1"}
    {{element BeamEndContact3Dp 1 2 1 3 0.5 1e6 on}          "WARNING invalid initial contact flag: element BeamEndContact3Dp 1"}
    {{element BeamEndContact3Dp 1 2 1 9 0.5 1e6}             "node 9 needs 3 dof"}
    {{element BeamEndContact3Dp 1 2 55 3 0.5 1e6}            "WARNING element BeamEndContact3Dp 1: no node with tag 55 exists"}
    {{element BeamEndContact3Dp 1 2 2 3 0.5 1e6}             "jNode 2 does not fix a beam axis with iNode 2"}
}
element BeamEndContact3d 103 2 1 3 5 0.5 1e-8 1e-8 1
element BeamEndContact3dp 104 2 1 3 0.5 1e6
checkEqual [lsort -integer [getEleTags]] {100 101 102 103 104} "the beam-end forms build"
# the printout lists the element's own nodes, three for the penalty beam form, two for the beam end
foreach ele {102 104} want {"BeamContact3Dp, element id:  102\n   Connected external nodes:  1 2 3 "
                            "BeamEndContact3Dp, element id:  104\n   Connected external nodes:  2 3 "} {
    file delete -force print_contact.out
    print print_contact.out -ele $ele
    set f [open print_contact.out]; set text [read $f]; close $f
    file delete print_contact.out
    checkEqual [string trimright $text "\n"] [string trimright $want "\n"] "print of element $ele"
}

# a 2-D transformation has no 3-D copy
model basic -ndm 2 -ndf 3
geomTransf Linear 2
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
checkCases {
    {{element BeamContact3D 1 1 2 3 4 0.5 2 1 1e-8 1e-8}      "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"}
    {{element BeamContact3Dp 1 1 2 3 0.5 2 1 1e5}             "Error: BeamContact3d::BeamContact3d: could not create copy of coordinate transformation object"}
}
file delete run_beam3d.log
