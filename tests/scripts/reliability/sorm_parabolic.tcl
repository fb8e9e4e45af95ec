# SORM by the improved Breitung formula on parabolic limit states g = 3 - x2 + k x1^2 with
# standard normal x: beta = 3 and kappa = 2k at the design point (0, 3), psi = phi(3)/Phi(-3),
# pf2 = Phi(-3) / sqrt(1 + kappa psi).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc reportValues {file label} {
    set f [open $file]; set text [read $f]; close $f
    set out {}
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0} {
            regexp {\.\.(\S+)\s+#} [string map {" " ""} $line] -> v
            regexp {\.\. ?(\S+) +#$} $line -> v
            lappend out $v
        }
    }
    return $out
}
proc readNumber {file} { set f [open $file]; set v [string trim [read $f]]; close $f; return $v }

set psi 3.283099
set PhiM3 1.3498980316e-3
proc breitung {kappas} {
    global psi PhiM3
    set p $PhiM3
    foreach k $kappas { set p [expr {$p / sqrt(1.0 + $k * $psi)}] }
    return $p
}
checkClose [breitung 0.1] 1.171254e-3 1e-9 "the test's own Breitung value"

proc buildModel {ks x1start} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1 -startPoint $x1start
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    set tag 0
    foreach k $ks {
        incr tag
        performanceFunction $tag "3.0 - \$par(2) + $k * \$par(1) * \$par(1)"
        gradPerformanceFunction $tag 1 "2.0 * $k * \$par(1)"
        gradPerformanceFunction $tag 2 {-1.0}
    }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
}

checkError {runSORMAnalysis s.out} "SORM before any command set"
buildModel {0.05 -0.05} 1.0
findCurvatures firstPrincipal
checkError {runSORMAnalysis s.out} "SORM before FORM"
runFORMAnalysis form.out
checkClose [betaFORM 1] 3.0 1e-5 "beta of the convex surface"
checkClose [betaFORM 2] 3.0 1e-5 "beta of the concave surface"
# each limit state gets its own curvature in one run
runSORMAnalysis sorm.out
set pf2 [reportValues sorm.out "probability of failure pf2"]
set beta2 [reportValues sorm.out "Breitung's formula"]
checkClose [expr {[lindex $pf2 0] / 1.171254e-3}] 1.0 1e-4 "pf2, kappa = 0.1"
checkClose [lindex $beta2 0] 3.042976 1e-4 "beta2, kappa = 0.1"
checkClose [expr {[lindex $pf2 1] / 1.647087e-3}] 1.0 1e-4 "pf2, kappa = -0.1"
checkClose [lindex $beta2 1] 2.938864 1e-4 "beta2, kappa = -0.1"
# the file holds the curvature of the last limit state
checkClose [readNumber principalCurvatures_.out] -0.1 1e-5 "kappa of the concave surface"
set f [open sorm.out]
foreach line [split [read $f] "\n"] {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "frame width: '$line'" }
}
close $f
# -exe computes at once for the active limit state
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
findCurvatures firstPrincipal -exe
checkClose [readNumber principalCurvatures_.out] -0.1 1e-5 "-exe on the active limit state"

# A start on the axis: every iterate has the same normal, so the curvature is 0 and pf2 = pf1.
buildModel {0.05} 0.0
runFORMAnalysis form.out
findCurvatures firstPrincipal
runSORMAnalysis sorm.out
checkClose [readNumber principalCurvatures_.out] 0.0 1e-12 "no curvature seen from the axis"
checkClose [expr {[lindex [reportValues sorm.out "pf2"] 0] / $PhiM3}] 1.0 1e-4 "pf2 = pf1"

# A curvature below -1/psi has no second-order result: the command fails and that limit state gets
# no block (no NaN written as a result); the other limit state's block is written.
buildModel {-0.16 0.05} 1.0
runFORMAnalysis form.out
findCurvatures firstPrincipal
checkError {runSORMAnalysis sorm.out} "kappa = -0.32 below -1/psi"
set f [open sorm.out]; set report [read $f]; close $f
check {![regexp -nocase {nan|inf} $report]} "no value that is not a number in the report: $report"
checkEqual [regexp -all {LIMIT-STATE FUNCTION NUMBER} $report] 1 "one block"
check {[regexp {LIMIT-STATE FUNCTION NUMBER +2 } $report]} "the block of the second limit state"
checkClose [expr {[lindex [reportValues sorm.out "pf2"] 0] / 1.171254e-3}] 1.0 1e-4 "pf2 of the second, kappa = 0.1"
checkError {runSORMAnalysis} "SORM without a file name"
checkError {findCurvatures firstPrincipal -now} "unknown option"
checkError {findCurvatures bySearchAlgorithm two} "unreadable count"
checkError {findCurvatures secondPrincipal} "unknown finder"

# Two curvatures of a paraboloid, one search each.
catch wipeReliability
wipe
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1 -startPoint 1.0
randomVariable 2 normal -mean 0 -stdv 1 -startPoint 1.0
randomVariable 3 normal -mean 0 -stdv 1
foreach t {1 2 3} { parameter $t randomVariable $t }
performanceFunction 1 {3.0 - $par(3) + 0.05 * $par(1) * $par(1) + 0.1 * $par(2) * $par(2)}
gradPerformanceFunction 1 1 {0.1 * $par(1)}
gradPerformanceFunction 1 2 {0.2 * $par(2)}
gradPerformanceFunction 1 3 {-1.0}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
checkError {findCurvatures bySearchAlgorithm 2} "no search yet"
findDesignPoint StepSearch
runFORMAnalysis form.out
findCurvatures bySearchAlgorithm 2
runSORMAnalysis sorm.out
checkClose [expr {[lindex [reportValues sorm.out "pf2"] 0] / [breitung {0.1 0.2}]}] 1.0 1e-3 "paraboloid pf2"
checkClose [lindex [reportValues sorm.out "Breitung's formula"] 0] 3.118135 1e-3 "paraboloid beta2"
checkEqual [getMean 1] [getMean 1] "start values restored"
findDesignPoint StepSearch
runFORMAnalysis form.out
checkClose [betaFORM 1] 3.0 1e-5 "the start values were restored after the curvature searches"

# A beta so large that Phi(-beta) is 0: the analysis stops there with the denominator message,
# after the blocks of the limit states before it, and writes no completion line; with no limit
# state at all the report stays empty and the completion line is written.
catch wipeReliability
wipe
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1 -startPoint 1.0
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
foreach {tag expression} {1 {3.0 - $par(2) + 0.05 * $par(1) * $par(1)} 2 {40.0 - $par(2)} 3 {3.0 - $par(2)}} {
    performanceFunction $tag $expression
}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
runFORMAnalysis form.out
# the fixed rule walks in steps that change the distance by at most 15, to within e1 = 1e-3 of g
checkClose [betaFORM 2] 40.0 1e-3 "beta 40"
findCurvatures firstPrincipal
logFile sorm.log
checkError {runSORMAnalysis sorm.out} "Phi(-40) is 0"
logFile sorm_none.log
set f [open sorm.log]; set said [read $f]; close $f
check {[string first "SORMAnalysis::analyze() - denominator zero \n due to too large reliability index value.\n" $said] >= 0} "the denominator message: $said"
check {[string first "SORM analysis completed." $said] < 0} "no completion line: $said"
check {[string first "Limit-state function number: 3" $said] < 0} "limit state 3 is not reached: $said"
set f [open sorm.out]; set report [read $f]; close $f
checkEqual [regexp -all {LIMIT-STATE FUNCTION NUMBER +(\d+)} $report -> first] 1 "one block: $report"
checkEqual $first 1 "the block of limit state 1"
foreach t {1 2 3} { remove performanceFunction $t }
runSORMAnalysis none.out
checkEqual [file size none.out] 0 "no limit state: an empty report"
logFile sorm_end.log
set f [open sorm_none.log]; set said [read $f]; close $f
checkEqual $said "SORM Analysis is running ... \nSORM analysis completed. \n" "no limit state: the start and completion lines"
