# The principal axes of the response-surface simulation on quadratic limit states of five
# standard normal variables, g = 3 - x5 + sum k_i x_i^2 / 2 (i = 1..4), design point (0, 0, 0, 0, 3),
# curvatures k_i: the two of largest magnitude are kept in order; a grid description whose first
# group is axis -1 gives every axis its points and later groups override single axes; a failed
# analysis at the first point of axis 0 stops the analysis with its text; the plane files of a
# report name without an extension.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
proc readText {f} { set h [open $f]; set t [read $h]; close $h; return $t }

proc build {kappas {command {}}} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    foreach t {1 2 3 4 5} { randomVariable $t normal -mean 0 -stdv 1; parameter $t randomVariable $t }
    set g {3.0 - $par(5)}
    foreach t {1 2 3 4} k $kappas { append g " + 0.5 * $k * \$par($t) * \$par($t)" }
    performanceFunction 1 $g
    foreach t {1 2 3 4} k $kappas { gradPerformanceFunction 1 $t "$k * \$par($t)" }
    gradPerformanceFunction 1 5 {-1.0}
    if {$command eq {}} { functionEvaluator Tcl } else { functionEvaluator Tcl -command $command }
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
    randomNumberGenerator CStdLib
    set f [open dp.txt w]; puts $f "0 0 0 0 3"; close $f
}
proc curvatures {} {
    return [regexp -all -inline {the [12]th curvature:(\S+)} [readText axis_recorder.out]]
}

set sizes {}
foreach {kappas kept} {{-3 -1 0.5 2} {-3 2} {-3 -2.5 -2 -1} {-3 -2.5}} {
    build $kappas
    runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 2 -output res.txt -numSimulation 20 \
        -gridInfo {-1 -1 1 3 0 -2 2 5}
    lassign [curvatures] - k1 - k2
    checkNumbers [list $k1 $k2] $kept "the two curvatures of largest magnitude of $kappas"
    # the coefficient file is written anew by every fit
    lappend sizes [llength [split [string trim [readText univariate_coefficient_recorder.out]] "\n"]]
}
checkEqual [lindex $sizes 0] [lindex $sizes 1] "the second fit's coefficients replace the first's (as many lines)"
# the grid: axis 0 has its own 5 points, axes 1 and 2 the 3 of the group -1
set text [readText axis_recorder.out]
foreach axis {0 1 2} count {5 3 3} {
    set from [string first "========${axis}th axis: =======" $text]
    set to [string first "========[expr {$axis + 1}]th axis: =======" $text]
    if {$to < 0} { set to [string length $text] }
    checkEqual [regexp -all {j is: } [string range $text $from $to]] $count "points of axis $axis"
}

# the plane files of "res": res-vis1.out
build {0.2 0 0 0}
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output res -surfaceDesign BivariateDecomposition \
    -numSimulation 20 -gridInfo {-1 -2 2 5}
check {[file exists res-vis1.out]} "res-vis1.out"

# the first point of axis 0 (u5 = 1) cannot be analysed
build {0.2 0 0 0} {if {$par(5) < 1.5} {error "no convergence"}}
set why [checkError {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output f.txt -numSimulation 20 \
    -gridInfo {-1 -2 2 5}} "a failed first point of axis 0"]
check {[string match "*you may decrease the grid bound..*" $why]} "the text: $why"
