# Replacing the pieces of a built search never frees what the search uses: the SQP object in
# four roles, then the HLRF direction over it; the step rule, the transformation, the
# evaluator and the sensitivity algorithm replaced under a built search; and the refusals
# that leave a role empty.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 10 0
fix 1 1 1 1
geomTransf Linear 1
section Elastic 1 29000 1.0 1.0
element dispBeamColumnWithSensitivity 1 1 2 5 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 10 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0
analysis Static
reliability
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
parameter 10 node 2 disp 2
performanceFunction 1 {0.2 - $par(10)}
set beta 2.791439

checkError {stepSizeRule Armijo} "Armijo without an evaluator"
checkError {searchDirection GradientProjection} "gradient projection without a step rule"
checkError {hessianApproximation SQP_BFGS} "Hessian without an SQP direction"
checkError {meritFunctionCheck SQP} "SQP merit check without an SQP direction"
checkError {meritFunctionCheck AdkZhang -multi 0.5} "multiplier below one"
checkError {meritFunctionCheck AdkZhang -factor} "missing factor"
checkError {searchDirection PolakHe -gamma} "missing gamma"
checkError {searchDirection SQP -c_bar big} "unreadable c_bar"
checkError {rootFinding Secant} "root finding without an evaluator"
functionEvaluator Tcl -command {analyze 1}
checkError {rootFinding Secant -tol} "missing tolerance"
checkError {rootFinding Bisection} "unknown root finder"
checkError {stepSizeRule Armijo -initial 1.0} "short -initial"
checkError {stepSizeRule Armijo -sphere 50 0.1} "short -sphere"
checkError {gradientEvaluator Implicit -x -y} "four words"
gradientEvaluator Implicit

# The SQP object in four roles, then replaced by HLRF: the old search keeps it.
searchDirection SQP
meritFunctionCheck SQP -factor 0.3
hessianApproximation SQP_BFGS
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
searchDirection iHLRF
checkError {stepSizeRule Armijo} "the merit check left with the SQP object"
runFORMAnalysis sqp.out
checkClose [betaFORM 1] $beta 1e-5 "the old search keeps its SQP direction"

# Pieces replaced under a built search.
stepSizeRule Fixed
searchDirection iHLRF
findDesignPoint StepSearch
stepSizeRule Fixed -stepSize 0.5
probabilityTransformation Nataf
functionEvaluator Tcl -command {error "the new evaluator is not used by the old search"}
sensitivityAlgorithm -computeByCommand
runFORMAnalysis hlrf.out
checkClose [betaFORM 1] $beta 1e-5 "the old search keeps its pieces"
checkError {findDesignPoint StepSearch; runFORMAnalysis new.out} "a new search uses the failing evaluator"
checkError {runSORMAnalysis s.out} "SORM without a curvature finder"
checkError {gammaFORM 1 7} "gammaFORM of an unknown variable"
checkError {alphaFORM 1} "alphaFORM with one tag"
checkError {betaFORM x} "unreadable lsf tag"

wipeReliability
reliability
checkError {updateParameter 1 30000} "a former random-variable parameter"
checkError {updateParameter 2 12} "a former random-variable parameter"
updateParameter 10 0.0
