# Time-variant response-surface simulation: beside g the axes carry G2, equal to g except at
# the design point, where g is taken as 0 and G2 is g evaluated there. With the design point
# off the surface, g = 3 - x2 + 0.1 x1^2 at u* = (0, 2.9) is 0.1, so every axis's origin line
# reads G = 0, G2 = 0.1.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }
proc readLines {name} { set f [open $name]; set t [read $f]; close $f; return [split [string trimright $t "\n"] "\n"] }

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {3.0 - $par(2) + 0.1 * $par(1) * $par(1)}
gradPerformanceFunction 1 1 {0.2 * $par(1)}
gradPerformanceFunction 1 2 {-1.0}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
probabilityTransformation AllIndependent
randomNumberGenerator CStdLib
writeFile dp.txt "0.0 2.9"

# the usage lines: both durations are needed and non-zero
checkError {runDP_RSM_SimTimeVariantAnalysis} "no options"
checkError {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -littleDt 0.01} "no impulse interval"
checkError {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -littleDt 0.01 -ImpulseInterval 0} \
    "a zero impulse interval"
checkError {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -littleDt 0.01 -ImpulseInterval 0.02 \
    -surfaceDesign Kriging} "unknown design"

foreach design {UnivariateDecomposition BivariateDecomposition} {
    runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -ndir 1 -surfaceDesign $design \
        -gridInfo {-1 -2 2 5} -littleDt 0.01 -ImpulseInterval 0.02 -tarCOV 0.05 -numSimulation 20000
    set origins 0
    foreach line [readLines axis_recorder.out] {
        if {[regexp {^jth value  is: (\S+),   (\S+) $} $line -> G G2] && $G == 0} {
            checkClose $G2 0.1 1e-12 "$design: G2 at the design point"
            incr origins
        }
    }
    checkEqual $origins 2 "$design: one origin line per axis"
    set pf {}
    foreach line [readLines tv.out] { regexp {^failure prob:(\S+)} $line -> pf }
    check {$pf > 0.0 && $pf < 1.0} "$design: out-crossing probability $pf"
    if {$design eq "BivariateDecomposition"} {
        # the plane file of a time-variant run holds G and G2 before the correction
        set first [lindex [readLines tv-vis1.out] 0]
        checkEqual [llength $first] 4 "x y G G2 per grid point"
    } else {
        set text [join [readLines univariate_coefficient_recorder.out] "\n"]
        check {[string first "coefficients_2\[1\]" $text] >= 0} "the G2 coefficients are recorded"
    }
}
