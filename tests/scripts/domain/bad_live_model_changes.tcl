source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The model changes under a live analysis: the next step works on the new model.
# Two springs k = 100 in parallel between a fixed node and a node loaded by P = 10 (constant):
# u = P / 2k = 0.05; with one spring removed u = P / k = 0.1.

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1 1
fix 2 0 1 1
element extSpring 1 1 2 100.0 0.0 3
element extSpring 2 1 2 100.0 0.0 3
pattern Plain 1 Constant {
    load 2 10.0 0.0 0.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "two springs"
checkClose [nodeDisp 2 1] 0.05 1e-12 "u = P / 2k"

# a node still used by the springs, the supports or the load stays in the model
checkError {remove node 2} "node 2 is in use"
checkEqual [getNodeTags] "1 2 " "both nodes kept"

remove element 2
checkEqual [analyze 1] 0 "one spring"
checkClose [nodeDisp 2 1] 0.1 1e-12 "u = P / k after the removal"
reactions
checkClose [nodeReaction 1 1] -10.0 1e-10 "the support carries the load"

# a wiped and rebuilt model of the same size is analysed afresh, not with the old numbering
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
node 3 2.0 0.0
fix 1 1 1 1
fix 2 0 1 1
fix 3 0 1 1
element extSpring 1 1 2 100.0 0.0 3
element extSpring 2 2 3 100.0 0.0 3
pattern Plain 1 Constant {
    load 3 10.0 0.0 0.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "springs in series"
checkClose [nodeDisp 3 1] 0.2 1e-12 "u3 = 2 P / k"
checkClose [nodeDisp 2 1] 0.1 1e-12 "u2 = P / k"
