# FORM and FOSM on limit states whose first-order answers are exact: R - S with normal R and S
# (independent and correlated), and ln R - ln S with lognormal R and S. The report, the
# betaFORM/alphaFORM/gammaFORM arrays and the FOSM moments are checked against hand results.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# The value after the dotted label of a report line.
proc reportValue {file label} {
    set f [open $file]
    set text [read $f]
    close $f
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0} {
            regexp {\.\.+ (\S+)} $line -> v
            return $v
        }
    }
    error "no line '$label' in $file"
}

proc reportRow {file tag} {
    set f [open $file]
    set text [read $f]
    close $f
    foreach line [split $text "\n"] {
        if {[regexp "^#  $tag +(.*)#\$" $line -> rest]} {
            return [regexp -all -inline {\S+} $rest]
        }
    }
    error "no row $tag in $file"
}

proc buildR1 {rho} {
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    if {$rho != 0} { correlate 1 2 $rho; probabilityTransformation Nataf }
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 50
}

# R1: beta = 100 / sqrt(1300)
buildR1 0
# the results are in the report and the queries; the command's own result is empty, not the
# last limit-state value of the search
checkEqual [runFORMAnalysis form.out -relSens 1] "" "runFORMAnalysis leaves no stray result"
checkClose [betaFORM 1] 2.773501 1e-6 "R1 beta"
checkClose [alphaFORM 1 1] -0.554700 1e-6 "R1 alpha 1"
checkClose [alphaFORM 1 2] 0.832050 1e-6 "R1 alpha 2"
checkClose [gammaFORM 1 1] -0.554700 1e-6 "R1 gamma 1"
checkClose [gammaFORM 1 2] 0.832050 1e-6 "R1 gamma 2"
checkClose [reportValue form.out "Reliability index beta"] 2.7735 1e-5 "report beta"
checkClose [reportValue form.out "probability of failure, pf1"] 2.77283e-03 1e-8 "report pf1"
checkEqual [reportValue form.out "Number of steps"] 1 "one HLRF step on a linear surface"
checkEqual [reportValue form.out "Number of g-function evaluations"] 6 "2 + 2*2 evaluations"
checkClose [reportValue form.out "value at start point"] 100 1e-9 "g at the means"
# x*, u*, alpha, gamma, delta = -alpha, eta = -beta alpha^2
set row1 [reportRow form.out 1]
set row2 [reportRow form.out 2]
foreach {got want what} [list \
        [lindex $row1 0] 169.2308 "x1*" [lindex $row1 1] -1.538462 "u1*" \
        [lindex $row2 0] 169.2308 "x2*" [lindex $row2 1] 2.307692 "u2*" \
        [lindex $row1 4] 0.554700 "delta 1" [lindex $row2 4] -0.832050 "delta 2" \
        [lindex $row1 5] -0.853385 "eta 1" [lindex $row2 5] -1.920116 "eta 2"] {
    checkClose $got $want 2e-3 "R1 report $what"
}
# every framed line is 71 characters
set f [open form.out]; set lines [split [read $f] "\n"]; close $f
foreach line $lines {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "frame width: '$line'" }
}
check {[string first "No convergence!" [join $lines]] < 0} "a converged search has no failure lines"

checkEqual [runFOSMAnalysis fosm.out] "" "runFOSMAnalysis leaves no stray result"
checkClose [reportValue fosm.out "Estimated mean"] 100 1e-9 "FOSM mean"
checkClose [reportValue fosm.out "Estimated standard deviation"] 36.0555 1e-4 "FOSM stdv"
set f [open fosm.out]; set fosmLines [split [read $f] "\n"]; close $f
foreach line $fosmLines {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "FOSM frame width: '$line'" }
}
# importance sigma dg/dx: (0.554700, -0.832050), the opposite sign of alpha
set rows [lsearch -all -inline -regexp $fosmLines {^#       [12] }]
checkClose [lindex $rows 0 2] 0.5547 1e-3 "FOSM importance of R"
checkClose [lindex [regexp -inline -- {-\S+} [lindex $rows 1]] 0] -0.8321 1e-3 "FOSM importance of S"

# R1 with rho = 0.5 under Nataf: beta = 100 / sqrt(700)
buildR1 0.5
runFORMAnalysis form.out
checkClose [betaFORM 1] 3.779645 1e-6 "correlated beta"
checkClose [reportValue form.out "probability of failure, pf1"] 7.85262e-05 1e-9 "correlated pf1"
runFOSMAnalysis fosm.out
checkClose [reportValue fosm.out "Estimated standard deviation"] 26.4575 1e-4 "correlated FOSM stdv"

# R2: lognormal R and S, g = ln R - ln S
wipe
wipeReliability
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 lognormal -mean 200 -stdv 20
randomVariable 2 lognormal -mean 100 -stdv 30
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {log($par(1)) - log($par(2))}
# exact derivatives: forward differences of the logarithms would move alpha by 4e-5
gradPerformanceFunction 1 1 {1.0 / $par(1)}
gradPerformanceFunction 1 2 {-1.0 / $par(2)}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
findDesignPoint StepSearch
runFORMAnalysis form.out
checkClose [betaFORM 1] 2.358562 1e-6 "R2 beta"
checkClose [alphaFORM 1 1] -0.321732 1e-6 "R2 alpha 1"
checkClose [alphaFORM 1 2] 0.946831 1e-6 "R2 alpha 2"
checkClose [reportValue form.out "probability of failure, pf1"] 9.17295e-03 1e-8 "R2 pf1"
set row1 [reportRow form.out 1]
checkClose [lindex $row1 0] 184.500 1e-3 "R2 R*"
checkClose [lindex [reportRow form.out 2] 0] 184.500 1e-3 "R2 S*"
runFOSMAnalysis fosm.out
checkClose [reportValue fosm.out "Estimated mean"] 0.693147 1e-5 "R2 FOSM mean ln 2"
checkClose [reportValue fosm.out "Estimated standard deviation"] 0.316228 1e-3 "R2 FOSM stdv"

# The limit states read the global par whatever the frame the analysis is run from: R1 run
# inside a procedure gives the same beta.
proc formInsideAProcedure {} {
    buildR1 0
    runFORMAnalysis form_proc.out
    return [betaFORM 1]
}
checkClose [formInsideAProcedure] 2.773501 1e-6 "R1 beta from inside a procedure"
