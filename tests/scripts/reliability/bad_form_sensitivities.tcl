# FORM's reliability sensitivities (-relSens 1) need the derivatives of every distribution by its
# mean and standard deviation. A variable of a distribution that gives none (type 2 largest and
# type 3 smallest value, Laplace, Pareto) makes the analysis refuse, naming the variable and its
# distribution, where the report showed delta = eta = 0; without -relSens the same model runs.
# A distribution that gives them (type 1 largest value) is differentiated under the independent
# transformation, which gave zeros for every type but the normal, lognormal and uniform ones.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

proc build {type words} {
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 $type {*}$words
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - 40.0 * $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-10 -e2 1e-10 -print 0
    findDesignPoint StepSearch -maxNumIter 50
}

foreach {type params word} {
    type2LargestValue  {1.0 6.0}      TYPE2LARGESTVALUE
    type3SmallestValue {1.0 3.0 2.5}  TYPE3SMALLESTVALUE
    laplace            {1.0 0.5}      LAPLACE
    pareto             {6.0 1.0}      PARETO
} {
    build $type [list -parameters {*}$params]
    set before [string length [logText]]
    check {[catch {runFORMAnalysis form.out -relSens 1}] == 1} "$type: -relSens 1 is refused"
    set written [string range [logText] $before end]
    check {[string first "random variable 2 ($word) gives no derivatives" $written] >= 0} \
        "$type: the message names the variable and its distribution (wrote: $written)"
    check {[string first "FORM Analysis is running" $written] < 0} "$type: nothing was analysed"
    check {[catch {runFORMAnalysis form.out}] == 0} "$type: the analysis without sensitivities runs"
}

# A type 1 largest value variable under the independent transformation: delta_2 = sigma_2
# dbeta/dmean_2 and eta_2 = sigma_2 dbeta/dstdv_2 against central differences of the reliability
# index (the report prints five decimals)
proc indexAt {mean stdv} {
    build type1LargestValue [list -mean $mean -stdv $stdv]
    runFORMAnalysis form.out -relSens 1
    return [betaFORM 1]
}
set m 4.0; set s 2.0
indexAt $m $s
set f [open form.out]; set lines [split [read $f] "\n"]; close $f
set row [regexp -all -inline {\S+} [lindex [lsearch -all -inline -regexp $lines {^#  2 }] 0]]
set h [expr {1e-4 * $s}]
set dbdm [expr {([indexAt [expr {$m + $h}] $s] - [indexAt [expr {$m - $h}] $s]) / (2 * $h)}]
set dbds [expr {([indexAt $m [expr {$s + $h}]] - [indexAt $m [expr {$s - $h}]]) / (2 * $h)}]
checkClose [lindex $row 6] [expr {$s * $dbdm}] [expr {1e-4 * abs($s * $dbdm)}] "type 1 delta against the index's differences"
checkClose [lindex $row 7] [expr {$s * $dbds}] [expr {1e-4 * abs($s * $dbds)}] "type 1 eta against the index's differences"
