# Response statistics of plain sampling at the means, R ~ N(200, 20), S ~ N(100, 30):
#   g1 = R - S: mean 100, stdv sqrt(1300) = 36.056; g2 = R: mean 200, stdv 20;
#   g3 = S - R: mean -100 (a negative mean still gets its statistics);
#   corr(g1, g2) = 20/36.056 = 0.5547, corr(g1, g3) = -1.
# Saving the limit-state values writes one line per sample.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc reportValues {file label} {
    set f [open $file]; set text [read $f]; close $f
    set out {}
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { lappend out $v }
    }
    return $out
}
proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 200 -stdv 20 -startPoint 150
randomVariable 2 normal -mean 100 -stdv 30 -startPoint 150
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) - $par(2)}
performanceFunction 2 {$par(1)}
performanceFunction 3 {$par(2) - $par(1)}
functionEvaluator Tcl
randomNumberGenerator CStdLib

runImportanceSamplingAnalysis st.out -type responseStatistics -maxNum 5000 -targetCOV 1e-6
lassign [reportValues st.out "Estimated mean"] m1 m2 m3
lassign [reportValues st.out "Estimated standard deviation"] s1 s2 s3
# standard errors of the means: 0.51, 0.28; of the deviations about 1 %
checkClose $m1 100.0 0.03 "mean of R - S"
checkClose $m2 200.0 0.01 "mean of R"
checkClose $m3 -100.0 0.03 "mean of S - R"
checkClose $s1 36.056 0.05 "stdv of R - S"
checkClose $s2 20.0 0.05 "stdv of R"
checkClose $s3 $s1 1e-4 "S - R has the spread of R - S"
set text [readFile st.out]
check {[regexp {#    1      2       ( 0\.\d+)} $text -> c12]} "correlation row 1 2"
checkClose $c12 0.5547 0.04 "corr(R - S, R)"
check {[regexp {#    1      3       (-\d\.\d+)} $text -> c13]} "correlation row 1 3"
checkClose $c13 -1.0 1e-6 "corr(R - S, S - R) = -1"
foreach line [split $text "\n"] {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "frame width: '$line'" }
}

# one limit state: the correlation block says so
remove performanceFunction 2
remove performanceFunction 3
runImportanceSamplingAnalysis one.out -type responseStatistics -maxNum 10
check {[string first "Only one limit-state function!" [readFile one.out]] >= 0} "one-function correlation block"

# saved values: one line per sample, at least two samples, each g = R - S at that sample
runImportanceSamplingAnalysis g.out -type saveGvalues -maxNum 7
set lines [split [string trim [readFile g.out]] "\n"]
checkEqual [llength $lines] 7 "seven lines"
foreach line $lines {
    checkEqual [llength $line] 1 "one value per line"
    check {[string is double -strict [lindex $line 0]]} "a number: $line"
}
runImportanceSamplingAnalysis g2.out -type saveGvalues -maxNum 0
checkEqual [llength [split [string trim [readFile g2.out]] "\n"]] 2 "maxNum 0 still takes two samples"

# the word rules of the command
foreach {words what} {
    {f.out -variance 2 -type responseStatistics} "variance 2 with response statistics"
    {f.out -type responseStatistics -variance 2} "response statistics with variance 2"
    {f.out -type responseStatistics -print 2} "restart with response statistics"
    {f.out -maxNum} "three words"
    {f.out -type nothing} "unknown type"
    {f.out -variance abc} "variance not a number"
    {f.out -targetCOV abc} "targetCOV not a number"
    {f.out -print abc} "print not an integer"
    {f.out -maxNum 1.5} "maxNum not an integer"
    {f.out -foo 1} "unknown option"
} {
    check {[catch {runImportanceSamplingAnalysis {*}$words}] == 1} "refused: $what"
}
# saved values accept another variance
runImportanceSamplingAnalysis ok.out -type saveGvalues -variance 2 -maxNum 3
checkEqual [llength [split [string trim [readFile ok.out]] "\n"]] 3 "saveGvalues with variance 2"

# --- samples whose analysis fails: the analysis refuses R > 210 (probability 1 - Phi(0.5))
functionEvaluator Tcl -command {if {$par(1) > 210.0} {error "no convergence"}}
# response statistics leave them out: E[R - S | R <= 210] = 200 - 20 phi(0.5)/Phi(0.5) - 100 = 89.817
runImportanceSamplingAnalysis cut.out -type responseStatistics -maxNum 4000 -targetCOV 1e-6
checkClose [lindex [reportValues cut.out "Estimated mean"] 0] 89.817 0.01 "mean over the converged samples"
# saved values have a line for each converged sample only (plain sampling from the means)
startPoint Mean
runImportanceSamplingAnalysis cutg.out -type saveGvalues -maxNum 400
set values [string trim [readFile cutg.out]]
check {[llength $values] > 240 && [llength $values] < 315} "about 69 % of 400 lines ([llength $values])"
# the failure probability counts them as failures: P(R > 210) + P(R - S < 0, R <= 210) = 0.3085 + 0.0028
runImportanceSamplingAnalysis cutp.out -maxNum 20000 -targetCOV 1e-6
set f [open cutp.out]; set t [read $f]; close $f
regexp {pf_sim: \.+ (\S+)} $t -> p
checkClose $p 0.3113 0.012 "failed analyses count as failures"
