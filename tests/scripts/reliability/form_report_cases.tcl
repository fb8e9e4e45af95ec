# FORM's report on its boundary cases: no limit state at all, two limit states (two blocks, each
# closed by two empty lines, RELIABILITY_lsf left at the second), -relSens 2 (no sensitivities),
# a failed search (a whole block after the two failure lines) and beta 0 (pf1 = 0.5). The model
# is R - S with R ~ N(200, 20) and S ~ N(100, 30): beta = 100 / sqrt(1300).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readText {file} {
    set f [open $file]; set t [read $f]; close $f
    return $t
}
proc logSince {mark} {
    return [string range [readText run.log] $mark end]
}
proc build {limitStates} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    foreach {tag expression} $limitStates { performanceFunction $tag $expression }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
}
logFile run.log

# No limit state: an empty report, and only the start and completion lines.
build {}
set mark [string length [readText run.log]]
runFORMAnalysis none.out
checkEqual [readText none.out] "" "no limit state: the report is empty"
checkEqual [logSince $mark] "FORM Analysis is running ... \nFORMAnalysis completed.\n" "no limit state: the two lines"

# Two limit states (tags 3 and 7): two blocks of 17 lines, each ending with two empty lines.
build {3 {$par(1) - $par(2)} 7 {$par(1) - $par(2) - 50.0}}
runFORMAnalysis two.out -relSens 2
checkEqual $RELIABILITY_lsf 7 "RELIABILITY_lsf ends at the second tag"
set text [readText two.out]
set lines [split $text "\n"]
set rule [string repeat "#" 71]
checkEqual [llength $lines] [expr {2 * 17 + 1}] "two blocks of 15 framed and 2 empty lines"
foreach start {0 17} tag {3 7} {
    checkEqual [lindex $lines $start] $rule "block of $tag opens with the rule"
    check {[regexp "^#  FORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER $tag +#\$" [lindex $lines [expr {$start + 1}]]]} "header of $tag"
    checkEqual [lindex $lines [expr {$start + 14}]] $rule "block of $tag closes with the rule"
    checkEqual [lindex $lines [expr {$start + 15}]][lindex $lines [expr {$start + 16}]] "" "two empty lines after $tag"
}
# -relSens 2 is not 1: the dashes of no sensitivities
foreach line [split $text "\n"] {
    if {[regexp {^#  [12]  } $line]} {
        check {[string match "*    -        -       #" $line]} "dashes for -relSens 2: '$line'"
    }
}
checkClose [betaFORM 3] [expr {100 / sqrt(1300.0)}] 1e-6 "beta of tag 3"
checkClose [betaFORM 7] [expr {50 / sqrt(1300.0)}] 1e-6 "beta of tag 7"

# A failed search (one iteration from the means) still gives a whole block: the header, the
# empty framed line, the two failure lines, then the values of the start point.
build {1 {$par(1) - $par(2)}}
findDesignPoint StepSearch -maxNumIter 1
checkError {runFORMAnalysis failed.out} "a search stopped at its limit fails FORM"
set lines [split [readText failed.out] "\n"]
checkEqual [llength $lines] 20 "17 framed lines and the two empty ones"
checkEqual [lindex $lines 3] "#  No convergence!                                                    #" "failure line 1"
checkEqual [lindex $lines 4] "#  Results shown for last iteration of analysis                       #" "failure line 2"
check {[string match "*value at start point: ......... 100 *" [lindex $lines 5]]} "then the start value: [lindex $lines 5]"
checkEqual [lindex $lines 16]|[lindex $lines 17]|[lindex $lines 18] "[string repeat # 71]||" "the rule and the two empty lines"

# beta 0: g = R - 200 vanishes at the means, the start point is the design point: pf1 = 0.5.
build {1 {$par(1) - 200.0}}
runFORMAnalysis zero.out
checkClose [betaFORM 1] 0.0 1e-12 "beta 0"
check {[string match "*probability of failure, pf1: ............ 5.00000e-01   #*" [readText zero.out]]} "pf1 0.5"

# Every search direction and step-size rule finds the design point of the linear R - S:
# beta = 100 / sqrt(1300), u* = beta alpha with alpha = (-20, 30) / sqrt(1300).
foreach {direction rule} {
    iHLRF                {stepSizeRule Fixed}
    GradientProjection   {stepSizeRule Fixed}
    PolakHe              {meritFunctionCheck PolakHe -factor 0.5; stepSizeRule Fixed}
    SQP                  {hessianApproximation SQP_BFGS; stepSizeRule Fixed}
    iHLRF                {meritFunctionCheck AdkZhang; stepSizeRule Armijo}
} {
    build {1 {$par(1) - $par(2)}}
    rootFinding Secant
    searchDirection $direction
    eval $rule
    findDesignPoint StepSearch -maxNumIter 60
    runFORMAnalysis dir.out
    checkClose [betaFORM 1] [expr {100 / sqrt(1300.0)}] 1e-6 "beta by $direction, $rule"
    checkClose [alphaFORM 1 1] [expr {-20 / sqrt(1300.0)}] 1e-6 "alpha 1 by $direction, $rule"
}
