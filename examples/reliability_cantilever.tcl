# First-order reliability of a cantilever whose stiffness and tip load are random.
#
#   1 ================ 2   <- tip load P (upwards)      L = 10, I = 1 (elastic section)
#   fixed
#
# E ~ N(29000, 2900), P ~ N(10, 2). The tip deflection is delta = c P / E with c = L^3/(3I) =
# 333.333, and the limit state is g = 0.2 - delta (failure when the tip moves more than 0.2).
# The surface 0.2 E = c P is a plane in (E, P), so FORM is exact:
#   beta = (0.2 mu_E - c mu_P) / sqrt((0.2 sigma_E)^2 + (c sigma_P)^2) = 2.791439
#   pf1 = Phi(-beta) = 2.623709e-3
# The design point is searched twice: with forward differences (every gradient costs one
# analysis per parameter) and by direct differentiation (the gradient comes from the
# sensitivity solve of the analysis itself).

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
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
parameter 10 node 2 disp 2
performanceFunction 1 {0.2 - $par(10)}
set nAna 0
functionEvaluator Tcl -command {incr nAna; analyze 1}
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0

set c [expr {1000.0 / 3.0}]
set exact [expr {(0.2 * 29000 - $c * 10) / sqrt((0.2 * 2900) ** 2 + ($c * 2) ** 2)}]
foreach gradient {FiniteDifference Implicit} {
    gradientEvaluator $gradient
    findDesignPoint StepSearch
    set nAna 0
    runFORMAnalysis cantilever_form.out
    puts [format "%-16s beta = %.6f (closed form %.6f), %d analyses" $gradient [betaFORM 1] $exact $nAna]
}
puts [format "alpha: E %.5f, P %.5f" [alphaFORM 1 1] [alphaFORM 1 2]]
