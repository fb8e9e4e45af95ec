source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# A 3-D model (ndm 3, ndf 6): a one-storey frame whose floor nodes are tied by a rigid
# diaphragm, base nodes fixed with fixZ, springs from the extension library, read back.

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
proc printedTo {file args} {
    file delete -force $file
    if {[llength $args] == 0} {
        print -file $file
    } else {
        print $file {*}$args
    }
    set f [open $file]; set t [read $f]; close $f
    return $t
}

model basic -ndm 3
# base at z = 0, floor at z = 3 (centre node 9 retained)
node 1 0.0 0.0 0.0
node 2 4.0 0.0 0.0
node 3 4.0 5.0 0.0
node 4 0.0 5.0 0.0
node 5 0.0 0.0 3.0 -mass 1 1 0 0 0 0
node 6 4.0 0.0 3.0 -mass 1 1 0 0 0 0
node 7 4.0 5.0 3.0 -mass 1 1 0 0 0 0
node 8 0.0 5.0 3.0 -mass 1 1 0 0 0 0
node 9 2.0 2.5 3.0 -mass 4 4 0 0 0 10
checkNumbers [nodeBounds] {0 0 0 4 5 3} "bounds"
checkClose [nodeCoord 7 z] 3.0 1e-15 "z of node 7"
checkNumbers [nodeMass 9 6] 10.0 "rotational mass"

fixZ 0.0 1 1 1 1 1 1
set text [printedTo all.out]
check {[string match "*SP_Constraints: numConstraints: 24*" $text]} "four base nodes x six dofs"

# The diaphragm perpendicular to z ties nodes 5-8 to node 9 (dofs 1, 2, 6).
rigidDiaphragm 3 9 5 6 7 8
set text [printedTo mp.out]
check {[string match "*MP_Constraints: numConstraints: 4*" $text]} "one constraint per floor node"
checkError {rigidDiaphragm 3 9 1} "node 1 is not in the floor plane"
check {[string match "*MP_Constraints: numConstraints: 4*" [printedTo mp.out]]} "the refused diaphragm added nothing"
rigidLink beam 9 5
equalDOF 1 2 1 2 3
check {[string match "*MP_Constraints: numConstraints: 6*" [printedTo mp.out]]} "rigid beam and equalDOF"

# Columns as axial springs (12 dofs each: 2 nodes x 6).
element extSpring 1 1 5 1000.0 0.0 6
element extSpring 2 2 6 1000.0 0.0 6
element extSpring 3 3 7 1000.0 0.0 6
element extSpring 4 4 8 1000.0 0.0 6
checkEqual [getEleTags] "1 2 3 4 " "four columns"
checkEqual [eleNodes 3] "3 7 " "column 3"
checkEqual [llength [eleForce 2]] 12 "twelve force entries"
set text [printedTo ele.out -ele 2 4]
checkEqual [regexp -all {WrapperElement tag: } $text] 2 "two elements printed"
check {[string first "WrapperElement tag: 4 Nodes: 4 8 " $text] >= 0} "element 4 and its nodes"
set text [printedTo ele2.out ele flag 1]
checkEqual [regexp -all {WrapperElement tag: } $text] 4 "all elements printed with a flag"

checkEqual [getNodeTags] "1 2 3 4 5 6 7 8 9 " "nine nodes"

# Loads in 3-D: six components per node; beam loads take their 3-D forms.
timeSeries Linear 1
pattern Plain 1 1 {
    load 9 10.0 0.0 0.0 0.0 0.0 5.0
    sp 9 3 0.0
    eleLoad -ele 1 2 -type -beamUniform 1.0 2.0
    eleLoad -ele 3 -type -beamPoint 1.0 2.0 0.5 3.0
}
checkError {load 9 1.0 2.0 3.0} "six forces in 3-D"
checkError {eleLoad -ele 1 -type -beamPoint 1.0 2.0} "3-D point load needs Py Pz xDivL"
checkError {eleLoad -ele 1 -type -beamTemp 10.0 5.0} "temperature loads are 2-D only"
set text [printedTo loads.out]
checkEqual [regexp -all {Beam3dUniformLoad} $text] 2 "3-D uniform loads on columns 1 and 2"
check {[string match "*Transverse (y): 1*Transverse (z): 2*Axial (x):      0*" $text]} "wy wz and the default wx"
check {[string match "*Beam3dPointLoad*Transverse (y): 1*Transverse (z): 2*Axial (x):      3*" $text]} "3-D point load"
check {[string match "*Nodal Load: 9 load : 10 0 0 0 0 5*" $text]} "six-component nodal load"
check {[string match "*Node: 9 DOF: 2 ref value: 0*" $text]} "sp on dof 3"
remove element 4
checkError {remove node 4} "node 4 is still fixed"
foreach dof {1 2 3 4 5 6} {
    remove sp 4 $dof
}
check {[string match "*SP_Constraints: numConstraints: 18*" [printedTo all.out]]} "node 4's fixities removed"
remove node 4
checkEqual [getEleTags] "1 2 3 " "element 4 removed"
checkEqual [getNodeTags] "1 2 3 5 6 7 8 9 " "node 4 removed once no element uses it"

# wipe, then the same model again in the same script.
wipe
checkEqual [getNodeTags] "" "empty after wipe"
checkEqual [getEleTags] "" "no elements after wipe"
node 1 0.0 0.0 0.0
node 5 0.0 0.0 3.0
element extSpring 1 1 5 1000.0 0.0 6
checkEqual [getEleTags] "1 " "rebuilt"
