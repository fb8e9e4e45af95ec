source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# A 2-D model (ndm 2, ndf 3) built from the node, mass and constraint commands and read back
# through the query commands.

model basic -ndm 2 -ndf 3

# Bounding box: the box starts at the origin, so ymin stays 0 and z stays 0.
node 1 1.0 2.0
node 2 -3.0 5.0
checkNumbers [nodeBounds] {-3 0 0 1 5 0} "bounds"
check {[string range [nodeBounds] end-1 end] eq "  "} "each bound is followed by two blanks"

set y [nodeCoord 2 y]
checkNumbers $y 5.0 "y of node 2"
checkEqual [nodeCoord 2 2] $y "dim 2 is y"
checkNumbers [nodeCoord 2] {-3.0 5.0} "both coordinates"
checkError {nodeCoord 2 w} "unknown dim word"
checkError {nodeCoord 2 z} "a 2-D node has no z"
checkError {nodeCoord 99} "missing node"

# Mass on the diagonal, from -mass and from the mass command.
node 3 0.0 0.0 -mass 1.0 2.0 3.0
checkNumbers [nodeMass 3 2] 2.0 "mass from -mass"
checkNumbers [nodeMass 1 1] 0.0 "no mass given"
mass 1 10.0 10.0 0.5
checkNumbers [nodeMass 1 3] 0.5 "mass command"
checkError {nodeMass 3 4} "dof out of range"
checkError {nodeMass 3 0} "dof out of range"
checkError {nodeMass 99 1} "missing node"

# -disp and -vel give the node's initial (committed) displacement and velocity, which the
# queries read.
node 5 1.0 2.0 -disp 0.1 0.2 0.3 -vel 1 2 3
set d [nodeDisp 5 2]
checkEqual $d "0.2 " "a single displacement is blank-ended"
checkEqual [nodeVel 5 2] "2.0" "a single velocity is not"
checkNumbers [nodeDisp 5] {0.1 0.2 0.3} "three values"
checkEqual [nodeDisp 5 0] [nodeDisp 5] "dof 0 gives all"
checkEqual [nodeDisp 5 -2] [nodeDisp 5] "a negative dof gives all"
checkError {nodeDisp 5 4} "dof too large"
checkError {nodeVel 5 4} "dof too large"
checkClose [nodeVel 5 3] 3.0 0.0 "committed velocity"
checkClose [nodeAccel 5 1] 0.0 0.0 "committed acceleration"
checkError {nodeDisp 99} "missing node"
checkClose [nodeResponse 5 1 4] 0.0 0.0 "step increment (trial minus committed) kind 4: none at the start"
checkError {nodeResponse 5 1 7} "no kind 7"
checkError {nodeResponse 5 0 1} "dof 0"
checkError {nodeEigenvector 5 1} "no eigen analysis yet"
checkEqual [getNodeTags] "1 2 3 5 " "node tags"
checkEqual [getEleTags] "" "no elements"

# fixX/fixY/fixZ: nodes within the tolerance of the coordinate.
node 10 4.0 0.0
node 11 4.0 0.0005
node 12 4.0 0.002
fixY 0.0 1 1 0 -tol 1e-3
fix 2 1 0 1
fixX -3.0 0 0 1 -tolerance 100.0
# fixY: nodes 1? no (y 2), 3 (y 0), 10, 11 -> 3 nodes x 2 dofs; fix 2: 2; fixX -3.0: node 2 dof 3 = 1
print -file model.out
set f [open model.out]; set text [read $f]; close $f
check {[string match "*SP_Constraints: numConstraints: 9*" $text]} "nine single-point constraints in the printed model"

# sp needs a pattern; equalDOF ties dofs 1 and 3 of node 11 to node 10.
checkError {sp 3 2 0.01} "no current pattern"
equalDOF 10 11 1 3
print -file mp.out
set f [open mp.out]; set text [read $f]; close $f
check {[string match "*MP_Constraints: numConstraints: 1*" $text]} "one multi-point constraint"
rigidLink bar 1 5
rigidLink -beam 2 12
checkError {rigidLink Beam 1 2} "link types are case-sensitive"
checkError {rigidLink bar 1 99} "a missing node adds no link"
# A rigid diaphragm needs 3-D nodes with 6 dofs: nothing is added and the command fails.
checkError {rigidDiaphragm 3 1 2 3} "diaphragm in 2-D"
checkError {mp 1 2 3} "mp is not implemented"
print -file mp2.out
set f [open mp2.out]; set text [read $f]; close $f
check {[string match "*MP_Constraints: numConstraints: 3*" $text]} "equalDOF and two rigid links"

# print node 1 2 to a file appends those two nodes only.
print nodes.out node 1 2
print nodes.out -node flag 0 3
set f [open nodes.out]; set text [read $f]; close $f
check {[regexp {Node: 1\n} $text] && [regexp {Node: 2\n} $text] && [regexp {Node: 3\n} $text]} "nodes 1 2 3 printed"
check {![regexp {Node: 5\n} $text]} "node 5 not printed"
checkError {print node flag} "flag without its value"
checkError {print node 1 x} "a tag that is not a number"
