# An analysis keeps the pieces it was built with: the evaluator's model script of the analyses that
# form second derivatives or tabulate the limit state (the finite-difference Hessian, the principal
# planes, the response-surface runs, the visualization) replaces every tool piece (transformation,
# function and gradient evaluators, convergence and merit checks, root finder) at each evaluation,
# which lets the command set's own go, and the run goes on with its own to the right result.
# g = x1 x2 - 20, x1 ~ N(10, 1), x2 ~ N(5, 1): u = x - mean, so g = (10 + u1)(5 + u2) - 20 and the
# u-space Hessian is [[0 1] [1 0]] everywhere.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }
proc readNumbers {name} { set f [open $name]; set text [read $f]; close $f; return [regexp -all -inline {\S+} $text] }

set replacements 0
set kind 0
proc replacePieces {} {
    incr ::replacements
    # Nataf and the all-independent transformation agree on independent normals; each build lets
    # the one before go
    probabilityTransformation [lindex {Nataf AllIndependent} [expr {[incr ::kind] % 2}]]
    functionEvaluator Tcl -command replacePieces
    gradientEvaluator FiniteDifference
    reliabilityConvergenceCheck Standard -print 0
    meritFunctionCheck AdkZhang
    rootFinding Secant
}

proc buildModel {} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 10 -stdv 1
    randomVariable 2 normal -mean 5 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) * $par(2) - 20.0}
    functionEvaluator Tcl -command replacePieces
    gradientEvaluator FiniteDifference
    probabilityTransformation Nataf
    reliabilityConvergenceCheck Standard -print 0
    meritFunctionCheck AdkZhang
    rootFinding Secant
    randomNumberGenerator CStdLib
    set ::replacements 0
}
# a point near the surface, x1 x2 = 20
writeFile dp.txt "6.0 3.4"

# Forward differences of a bilinear g are exact up to the rounding of g / perturbation^2: with
# g ~ 20 and a step of 1e-5 the entries hold to some 1e-4.
buildModel
computeHessian -FDM -designPoint dp.txt -file h.out
check {$replacements > 4} "the script ran at every evaluation: $replacements"
set H [readNumbers h.out]
foreach got $H want {0 1 1 0} { checkClose $got $want 1e-4 "the u-space Hessian $H" }

buildModel
runMultiDimVisualPrinPlane -designPt dp.txt -output pp.txt -gridInfo {0 -1 1 3}
check {$replacements > 4} "the principal planes ran the script: $replacements"

foreach run {
    {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output rsm.out -gridInfo {-1 -2 2 3} -numSimulation 20}
    {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -ndir 1 -output rsmtv.out -gridInfo {-1 -2 2 3} -numSimulation 20
        -littleDt 0.01 -ImpulseInterval 0.02}
} {
    buildModel
    uplevel #0 [list {*}$run]
    check {$replacements > 4} "[lindex $run 0] ran the script: $replacements"
}

# The distance from the means along u2 to g = 0 is exact: (10 + u1)(5 + u2) = 20 at u2 = 20 / (10 + u1) - 5,
# found by the root finder the run was built with; the convergence columns use its checks.
buildModel
runGFunVizAnalysis s.txt -space Y -funSurf surface -dir rv 2 -coords1 1 -2 2 3 -convResults c.txt
check {$replacements > 4} "the visualization ran the script: $replacements"
foreach got [readNumbers s.txt] u1 {-2 0 2} {
    checkClose [expr {abs($got)}] [expr {abs(20.0 / (10.0 + $u1) - 5.0)}] 1e-3 "the distance to the surface at u1 = $u1"
}
