# A solution UMFPACK cannot give: a cantilever chain of n elastic beams under a tip load has a
# condition of about n^4 (10^17 at n = 12,000, beyond a double), without a small pivot and with a
# residual at round-off, so neither the pivots' ratio nor the backward error sees it. The bound of
# the forward error does: the solve warns. A chain of 2,000 (condition 10^13) is solved to the
# closed form u = P L^3 / (3 E I) within its bound, without a word.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) .. shell data run.tcl]

proc chain {n} {
    return "
model basic -ndm 2 -ndf 3
for {set i 0} {\$i <= $n} {incr i} { node \$i \[expr {double(\$i)}\] 0.0 }
fix 0 1 1 1
geomTransf Linear 1
for {set i 1} {\$i <= $n} {incr i} { element elasticBeamColumn \$i \[expr {\$i - 1}\] \$i 10.0 29000.0 100.0 1 }
timeSeries Linear 1
pattern Plain 1 1 { load $n 0.0 1.0 0.0 }
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-8 10; algorithm Linear
integrator LoadControl 1.0; analysis Static
puts \[analyze 1\]
puts \[expr {\[nodeDisp $n 2\] / (double($n)**3 / (3 * 29000.0 * 100.0))}\]
"
}

writeFile long.tcl [chain 12000]
set r [runProgram long.tcl]
check {[string match "*WARNING UmfpackGenLinSolver::solve(void)- the solution cannot be trusted*" [dict get $r err]]} \
    "the long chain warns: [dict get $r err]"

writeFile short.tcl [chain 2000]
set r [runProgram short.tcl]
lassign [dict get $r out] code ratio
checkEqual $code 0 "the short chain"
# its error bound is about 5e-3 of the tip deflection: the answer is good to that
checkClose $ratio 1.0 1e-2 "the short chain's tip deflection over the closed form"
check {![string match "*WARNING*" [dict get $r err]]} "the short chain says nothing: [dict get $r err]"
