source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Each case runs in a fresh program; the warning must appear on the error stream and the command
# must fail (the script catches it and prints OK).
proc run {body} {
    set f [file join [pwd] case.tcl]
    set ch [open $f w]
    puts $ch $body
    close $ch
    catch {exec $::env(TREMVALE) $f 2>@1} out
    return $out
}
proc expectFailure {setup cmd text} {
    set out [run "$setup\nif {\[catch {$cmd} msg\]} {puts \"FAILED_AS_EXPECTED \$msg\"}"]
    check {[string first FAILED_AS_EXPECTED $out] >= 0} "$cmd should fail: $out"
    check {[string first $text $out] >= 0} "$cmd should write '$text': $out"
}

set model "model basic -ndm 1 -ndf 1\nnode 1 0.0\nfix 1 1"

expectFailure "" {analysis} "WARNING need to specify an analysis type (Static, Transient)"
expectFailure "" {analysis Dynamic} "WARNING No Analysis type exists (Static Transient only)"
expectFailure $model {analyze 1} "WARNING No Analysis type has been specified"
# A wrong analysis type after a working one leaves no analysis behind.
expectFailure "$model\nanalysis Static\ncatch {analysis Foo}" {analyze 1} "WARNING No Analysis type has been specified"
expectFailure "$model\nanalysis Transient" {analyze 1} "WARNING transient analysis: analysis numIncr? deltaT?"
expectFailure "$model\nanalysis Static" {analyze} "WARNING static analysis: analysis numIncr?"
expectFailure "$model\nanalysis Static" {analyze many} "expected integer"
expectFailure "analysis Static" {analyze 1} "the model has no nodes"

expectFailure "" {constraints} "WARNING need to specify a constraint handler type"
expectFailure "" {constraints Penalty 1.0e12} "WARNING: need to specify alpha: handler Penalty alpha"
expectFailure "" {constraints Penalty 1.0e12 big} "expected floating-point number"
expectFailure "" {constraints Stiff} "WARNING No ConstraintHandler type exists (Plain, Penalty,"
expectFailure "" {numberer} "WARNING need to specify a Nemberer type"
expectFailure "" {numberer Fancy} "WARNING No Numberer type exists (Plain, RCM only)"
expectFailure "" {system} "WARNING need to specify a system type"
expectFailure "" {system Mystery} "no such system of equations"
expectFailure "" {system SparseSYM 0} "the ordering must be 1 or more"
expectFailure "" {system UmfPack -lValueFact 0} "-lValueFact must be 1 or more"
expectFailure "" {system UmfPack -lValueFact} "-lValueFact needs a value"

expectFailure "" {algorithm} "WARNING need to specify an Algorithm type"
expectFailure "" {algorithm Newton} "ERROR: No ConvergenceTest yet specified"
expectFailure "test NormUnbalance 1e-6 10" {algorithm Fast} "WARNING No EquiSolnAlgo type Fast exists"
expectFailure "test NormUnbalance 1e-6 10" {algorithm KrylovNewton -maxDim many} "-maxDim needs an integer"
expectFailure "test NormUnbalance 1e-6 10" {algorithm BFGS -count 0} "-count needs an integer"
expectFailure "test NormUnbalance 1e-6 10" {algorithm NewtonLineSearch -tol} "needs a value"
expectFailure "test NormUnbalance 1e-6 10" {algorithm NewtonLineSearch -tol x} "expected floating-point number"

expectFailure "" {test} "WARNING need to specify a ConvergenceTest Type type"
expectFailure "" {test NormUnbalance 1e-6} "ERROR: no numIter specified in test command"
expectFailure "" {test NormDispIncr 1e-8 0} "ERROR: no numIter specified in test command"
expectFailure "" {test NormDispIncr 0.0 10} "ERROR: no tolerance specified in test command"
expectFailure "" {test Tight 1e-6 10} "RelativeTotalNormDispIncr, FixedNumIter)"
expectFailure "" {testIter} "ERROR testIter - no convergence test!"
expectFailure "" {testNorms} "ERROR testNorms - no convergence test!"

expectFailure "" {integrator} "WARNING need to specify an Integrator type"
expectFailure "" {integrator Foo} "WARNING No Integrator type exists"
expectFailure "" {integrator LoadControl} "WARNING incorrect # args - integrator LoadControl dlam"
expectFailure "" {integrator Newmark 0.5} "WARNING - incorrect number of args want Newmark"
expectFailure "" {integrator Newmark 0.5 x} "WARNING - invalid args want Newmark"
expectFailure "" {integrator NewNewmarkWithSensitivity 0.5 x} "WARNING: Error in input to Newmark sensitivity integrator"

expectFailure $model {eigen} "WARNING want - eigen <type> numModes?"
expectFailure $model {eigen -fast 2} "eigen - unknown option specified -fast"
expectFailure $model {eigen -1} "WARNING eigen numModes?  - illegal numModes"
expectFailure "$model\nconstraints Lagrange\nanalysis Transient" {eigen 1} "Lagrange constraint handler"

expectFailure "" {loadConst -time x} "WARNING reading value - loadConst -time value"
expectFailure "" {setTime} "WARNING illegal command - time pseudoTime?"
expectFailure "" {build} "WARNING No ModelBuilder type has been specified"

# A test with an iteration limit and no tolerance is fine; FixedNumIter needs no tolerance.
set out [run "test FixedNumIter 5\nputs \[testIter\]"]
check {[string first "0" $out] >= 0} "testIter before any step: $out"
