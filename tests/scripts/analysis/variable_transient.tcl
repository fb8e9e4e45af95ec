source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A model whose only node is fixed has no equations: every step converges at the first test, so
# the adaptive step grows by Jd / 1 = 2 each time: 0.01, then 0.02 (dtMax) five times. The last
# step is not cut to land on the target 0.1, so the time reaches 0.11.
model basic -ndm 1 -ndf 1
node 1 0.0
fix 1 1
mass 1 2.0
analysis VariableTransient
checkEqual [analyze 10 0.01 0.001 0.02 2] 0 "adaptive analyze"
checkClose [getTime] 0.11 1e-15 "time after the adaptive steps"
checkEqual [testIter] 1 "iterations of the last step"

# Four words run fixed steps with the variable-step driver.
setTime 0.0
checkEqual [analyze 10 0.01 0.001] 0 "fixed steps"
checkClose [getTime] 0.1 1e-15 "time after ten fixed steps"

# The adaptive form needs a variable-step analysis.
analysis Transient
checkError {analyze 10 0.01 0.001 0.02 2} "adaptive analyze on a fixed-step analysis"
checkEqual [analyze 2 0.05] 0 "fixed-step analysis"
checkClose [getTime] 0.2 1e-12 "time after two more steps"
