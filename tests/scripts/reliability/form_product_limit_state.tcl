# FORM on the curved limit state g = x1 x2 - 1000 with x1 ~ N(40, 5), x2 ~ N(50, 2.5). The test
# finds the design point itself: the point of g = 0 nearest the origin of u-space, by golden
# section on |u|^2 along the curve, then checks beta, u* and the report against it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# On the curve, u2 follows from u1: (40 + 5 u1)(50 + 2.5 u2) = 1000.
proc distance2 {u1} {
    set x1 [expr {40.0 + 5.0 * $u1}]
    set u2 [expr {(1000.0 / $x1 - 50.0) / 2.5}]
    return [expr {$u1 * $u1 + $u2 * $u2}]
}
set a -7.0; set b -1.0
set r [expr {(sqrt(5.0) - 1.0) / 2.0}]
while {$b - $a > 1e-12} {
    set c [expr {$b - $r * ($b - $a)}]
    set d [expr {$a + $r * ($b - $a)}]
    if {[distance2 $c] < [distance2 $d]} { set b $d } else { set a $c }
}
set u1 [expr {($a + $b) / 2.0}]
set u2 [expr {(1000.0 / (40.0 + 5.0 * $u1) - 50.0) / 2.5}]
set beta [expr {sqrt([distance2 $u1])}]
checkClose $beta 3.915787 1e-6 "the golden-section design point"

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 40 -stdv 5
randomVariable 2 normal -mean 50 -stdv 2.5
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) * $par(2) - 1000.0}
gradPerformanceFunction 1 1 {$par(2)}
gradPerformanceFunction 1 2 {$par(1)}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed

# classic HLRF with exact gradients: 4 steps at the default tolerances, 6 at 1e-6
foreach {e1 e2 check steps} {1e-3 1e-3 Standard 4   1e-6 1e-6 Standard 6   1e-6 1e-10 OptimalityCondition -1} {
    reliabilityConvergenceCheck $check -e1 $e1 -e2 $e2 -print 0
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    set f [open form.out]; set text [read $f]; close $f
    regexp {Number of steps: \.+ (\d+)} $text -> n
    if {$steps >= 0} { checkEqual $n $steps "HLRF steps at $e1 $e2" }
    if {$e1 < 1e-3} {
        checkClose [betaFORM 1] $beta 1e-6 "beta with $check at $e1 $e2"
        checkClose [expr {[alphaFORM 1 1] * $beta}] $u1 1e-4 "u1* with $check"
        checkClose [expr {[alphaFORM 1 2] * $beta}] $u2 1e-4 "u2* with $check"
    } else {
        checkClose [betaFORM 1] $beta 1e-3 "beta at the default tolerances"
    }
}
checkClose [expr {40.0 + 5.0 * $u1}] 20.86942 1e-5 "x1*"

# Every search at tight tolerances reaches the same design point; steps with exact gradients.
reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
meritFunctionCheck AdkZhang
foreach {setup steps what} {
    {searchDirection iHLRF; stepSizeRule Fixed}                                     6  "HLRF"
    {searchDirection PolakHe; meritFunctionCheck PolakHe; stepSizeRule Fixed}       7  "Polak-He"
    {searchDirection SQP; meritFunctionCheck SQP; stepSizeRule Fixed}               16 "SQP with its own BFGS"
    {stepSizeRule Fixed; rootFinding Secant; searchDirection GradientProjection}    6  "gradient projection"
    {searchDirection iHLRF; meritFunctionCheck AdkZhang; stepSizeRule Armijo -initial 1.0 10} -1 "iHLRF with Armijo"
} {
    eval $setup
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    checkClose [betaFORM 1] $beta 1e-6 "$what beta"
    checkClose [expr {[alphaFORM 1 1] * $beta}] $u1 1e-4 "$what u1*"
    checkClose [expr {[alphaFORM 1 2] * $beta}] $u2 1e-4 "$what u2*"
    set f [open form.out]; set text [read $f]; close $f
    regexp {Number of steps: \.+ (\d+)} $text -> n
    if {$steps >= 0} { checkEqual $n $steps "$what steps" }
}

# Default Armijo shortens every step after the second: 20 iterations do not converge, the
# report says so and the command fails.
searchDirection iHLRF
meritFunctionCheck AdkZhang
stepSizeRule Armijo
findDesignPoint StepSearch -maxNumIter 20
checkError {runFORMAnalysis form.out} "stalled Armijo search"
set f [open form.out]; set text [read $f]; close $f
check {[string first "No convergence!" $text] >= 0} "the report marks the failed search"
check {[regexp {Reliability index beta: \.+ (\S+)} $text -> last]} "the report shows the last iterate"
# the report writes five significant digits
checkClose $last 3.91585 2e-5 "the last point of the stalled search"
checkError {betaFORM 1} "no index for the stalled search"

# FOSM: mean 1000, stdv sqrt(250^2 + 100^2)
runFOSMAnalysis fosm.out
set f [open fosm.out]; set text [read $f]; close $f
regexp {Estimated standard deviation: \.+ (\S+)} $text -> sd
checkClose $sd 269.258 1e-5 "FOSM stdv"
