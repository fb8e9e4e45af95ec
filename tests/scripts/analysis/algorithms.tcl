source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# An elastic-perfectly-plastic truss (E 100, yield strain 0.01: yield force 1.0) parallel to an
# elastic truss (E 50), P = 2: past yield 1 + 50 u = 2, u2 = 0.02.
# Newton: K0 = 150 gives u = 0.013333 with R = 1/3, then K = 50 gives 0.02 (2 iterations).
# Modified Newton keeps K0: R_k = (1/3)(2/3)^(k-1) needs 44 iterations for 1e-8.
proc plastic {algorithm {iterations 25}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    uniaxialMaterial ElasticPP 1 100.0 0.01
    uniaxialMaterial Elastic 2 50.0
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 2.0 }
    test NormUnbalance 1.0e-8 $iterations
    algorithm {*}$algorithm
    integrator LoadControl 1.0
    analysis Static
    return [analyze 1]
}

foreach algorithm {
    Newton {Newton -initialThenCurrent} RaphsonNewton BFGS {BFGS -count 5} Broyden
    NewtonLineSearch {NewtonLineSearch -type Bisection} {NewtonLineSearch -type Secant}
    {NewtonLineSearch -type RegulaFalsi -tol 0.1} {NewtonLineSearch -type LinearInterpolated}
    {NewtonLineSearch -type InitialInterpolated -maxEta 5.0}
    KrylovNewton {KrylovNewton -maxDim 6 -increment initial} SecantNewton PeriodicNewton
    {MillerNewton -increment current}
} {
    checkEqual [plastic $algorithm 60] 0 "analyze with $algorithm"
    checkClose [nodeDisp 2 1] 0.02 1e-9 "u2 with $algorithm"
}

checkEqual [plastic Newton] 0 "Newton"
checkEqual [testIter] 2 "Newton iterations"
set norms [testNorms]
checkEqual [llength $norms] 25 "norm history length"
checkClose [lindex $norms 0] [expr {1.0 / 3.0}] 1e-12 "first unbalance"
checkClose [lindex $norms 2] 0.0 0.0 "unused history entries are zero"

checkEqual [plastic RaphsonNewton] 0 "RaphsonNewton"
checkEqual [testIter] 2 "RaphsonNewton iterations"

# Modified Newton with 25 iterations fails: the step is reverted and nothing is committed.
checkEqual [plastic ModifiedNewton] -3 "ModifiedNewton within 25 iterations"
checkEqual [nodeDisp 2 1] [nodeDisp 1 1] "u2 reverted to the committed state"
checkNumbers [getTime] 0.0 "time reverted"
# A script can react to the failure: more iterations on the same analysis.
test NormUnbalance 1.0e-8 60
checkEqual [analyze 1] 0 "retry with 60 iterations"
checkEqual [testIter] 44 "ModifiedNewton iterations"
checkClose [nodeDisp 2 1] 0.02 1e-9 "u2 after the retry"

checkEqual [plastic Linear] 0 "Linear"
checkClose [nodeDisp 2 1] [expr {2.0 / 150.0}] 1e-12 "Linear takes one elastic step"

# Tests that stop after a fixed count accept whatever the state is.
wipe
plastic {Newton}
test FixedNumIter 3
checkEqual [analyze 1] 0 "fixed number of iterations"
checkEqual [testIter] 3 "FixedNumIter count"

# A test that gives up says so on one line, with the count; Newton names itself as it is spelt.
logFile failed.log
plastic Newton 1
logFile rest.log
set f [open failed.log r]; set failed [read $f]; close $f
check {[string first "WARNING: CTestNormUnbalance::test() - failed to converge after: 1 iterations\n" $failed] >= 0
       && [string first "NewtonRaphson::solveCurrentStep() -the ConvergenceTest object failed in test()" $failed] >= 0} \
    "the failure in two lines a user reads:\n$failed"
