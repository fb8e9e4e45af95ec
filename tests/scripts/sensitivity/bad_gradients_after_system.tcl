# computeGradients after a `system` command given after the last step: the new system of equations
# holds no equations until the next step sizes it, so the command is refused with the reason (for
# every kind of system), and after a step on it gives the derivatives again. The same inside a FORM
# by direct differentiation whose model script ends with a `system` command: the gradient is
# refused, FORM fails with the reason and the program goes on. Without a sensitivity algorithm
# (none made, or removed by wipeAnalysis) nothing would be computed: refused too.
# A bar of E 100, A 1, L 1 under P = lambda: du/dE = -P L / (E^2 A), -1e-4 after one step of load
# control and -2e-4 after two.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc buildBar {} {
    catch wipeReliability
    wipe
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    parameter 1 element 1 E
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeByCommand
}

# a linear solve of one dof: rounding only
foreach type {BandGeneral BandSPD ProfileSPD SparseGeneral SparseSYM UmfPack FullGeneral} {
    buildBar
    checkEqual [analyze 1] 0 "$type: the first step"
    computeGradients
    checkClose [sensNodeDisp 2 1 1] -1e-4 1e-12 "$type: du/dE after one step"
    system $type
    set why [checkError computeGradients "$type: computeGradients on a system not yet sized"]
    check {[string match "*system of equations was replaced*analyze a step first*" $why]} "$type: the reason: $why"
    checkEqual [analyze 1] 0 "$type: a step on the new system"
    computeGradients
    checkClose [sensNodeDisp 2 1 1] -2e-4 1e-12 "$type: du/dE after the second step"
}

# FORM by direct differentiation, E ~ N(100, 10), g = 0.0125 - u: the model script leaves a new
# system behind it, so the gradient at the start point cannot be formed.
buildBar
randomVariable 1 normal -mean 100.0 -stdv 10.0
catch { remove parameter 1 }
parameter 1 randomVariable 1 element 1 E
parameter 2 node 2 disp 1
performanceFunction 1 {0.0125 - $par(2)}
sensitivityAlgorithm -computeByCommand
functionEvaluator Tcl -command {reset; analyze 1; system BandGeneral}
gradientEvaluator Implicit
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -e1 1e-9 -e2 1e-9 -print 0
findDesignPoint StepSearch -maxNumIter 20
checkError {runFORMAnalysis form.out} "FORM on gradients that cannot be formed"
checkError {betaFORM 1} "no index"
# the same model script without the new system: u = 1/E, so g = 0 at E = 80, beta = 2
functionEvaluator Tcl -command {reset; analyze 1}
gradientEvaluator Implicit
findDesignPoint StepSearch -maxNumIter 20
runFORMAnalysis form.out
checkClose [betaFORM 1] 2.0 1e-6 "beta by direct differentiation"

buildBar
checkEqual [analyze 1] 0 "a step"
wipeAnalysis
set why [checkError computeGradients "computeGradients after wipeAnalysis"]
check {[string match "*no sensitivity algorithm*" $why]} "the reason: $why"
