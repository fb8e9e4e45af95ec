source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# An element routine from an extension library in a static analysis: a spring k = 100 between a
# fixed node and a loaded node, P = 10: u = P / k = 0.1, and the support reaction balances P.

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1 1
fix 2 0 1 1
element extSpring 1 1 2 100.0 2.0 3
timeSeries Linear 1
pattern Plain 1 1 {
    load 2 10.0 0.0 0.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "the step converges"
checkClose [nodeDisp 2 1] 0.1 1e-12 "u = P / k"
checkClose [eleForce 1 4] 10.0 1e-10 "spring force at node 2 = k u"
reactions
checkClose [nodeReaction 1 1] -10.0 1e-10 "the support reaction balances the load"
wipe
checkEqual [getEleTags] "" "wipe after an analysis"
