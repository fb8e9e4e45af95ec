# FORM on a finite-element limit state: a cantilever of length 10 (elastic section, I = 1) with
# random E ~ N(29000, 2900) and tip load P ~ N(10, 2), g = 0.2 - tip deflection PL^3/(3EI).
# The surface 0.2 E = 333.33 P is linear, so beta = (5800 - 3333.33)/sqrt(580^2 + 666.67^2).
# Forward differences step the two random variables, 3 (1 + 2) analyses per point (the response
# parameter reads the model and is not stepped); direct differentiation
# (the Implicit evaluator) costs one analysis per step.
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
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
reliability
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
parameter 10 node 2 disp 2
performanceFunction 1 {0.2 - $par(10)}
set nAna 0
functionEvaluator Tcl -command {incr nAna; analyze 1}
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
runFORMAnalysis form.out
checkEqual $nAna 15 "analyses of the five points of four HLRF steps with forward differences"
checkClose [betaFORM 1] 2.791439 1e-5 "R4 beta"
set f [open form.out]; set text [read $f]; close $f
regexp {value at start point: \.+ (\S+)} $text -> g0
checkClose $g0 0.0850575 1e-6 "g at the means"
regexp {Number of steps: \.+ (\d+)} $text -> steps
checkEqual $steps 4 "HLRF steps"
# forward differences in E run 5e-4 low, which moves alpha by about 2e-4
checkClose [alphaFORM 1 1] -0.656365 1e-3 "alpha of E"
checkClose [alphaFORM 1 2] 0.754443 1e-3 "alpha of P"

# Direct differentiation: the same design point with one analysis per point.
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
gradientEvaluator Implicit
findDesignPoint StepSearch
set nAna 0
runFORMAnalysis form.out
checkClose [betaFORM 1] 2.791439 1e-5 "R4 beta by direct differentiation"
checkEqual $nAna 5 "one analysis per point"
checkClose [alphaFORM 1 1] -0.656365 1e-5 "exact alpha of E"
checkClose [alphaFORM 1 2] 0.754443 1e-5 "exact alpha of P"

# A random capacity read directly by the expression keeps its explicit derivative.
wipeReliability
reliability
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
randomVariable 3 normal -mean 0.2 -stdv 0.02
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
parameter 3 randomVariable 3
# the response parameter 10 stays in the model across wipeReliability
performanceFunction 1 {$par(3) - $par(10)}
functionEvaluator Tcl -command {analyze 1}
gradientEvaluator Implicit
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
findDesignPoint StepSearch
runFORMAnalysis ddm.out
set betaDDM [betaFORM 1]
gradientEvaluator FiniteDifference
findDesignPoint StepSearch
runFORMAnalysis fd.out
checkClose $betaDDM [betaFORM 1] 1e-4 "random capacity: direct differentiation against finite differences"
check {[betaFORM 1] > 2.0 && [betaFORM 1] < 2.79} "the random capacity lowers beta"
