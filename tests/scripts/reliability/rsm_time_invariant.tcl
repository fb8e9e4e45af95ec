# Response-surface simulation around a known design point, on expression limit states with
# standard normal x (so u = x):
#   case A  g = 3 - x2 + 0.1 x1^2           u* = (0, 3), beta = 3, kappa = 0.2,
#           pf = int phi(s) Phi(-3 - 0.1 s^2) ds = 1.043599e-3
#   case C  g = case A + 0.1 (x2 - 3) x1     same u*, H = [[0.2, 0.1], [0.1, 0]]
# On the axes (axis 0 along u*, axis 1 along x1) case C is -t and 0.1 t^2, on the plane
# -x + 0.1 y^2 + 0.1 x y: polynomials that five points on [-2, 2] reproduce exactly, so the
# surface is g itself and the estimate is that of importance sampling on g.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }
proc readLines {name} { set f [open $name]; set t [read $f]; close $f; return [split [string trimright $t "\n"] "\n"] }
proc summary {name} {
    set pf {}; set cov {}
    foreach line [readLines $name] {
        regexp {^failure prob:(\S+)} $line -> pf
        regexp {^COV:(\S+)} $line -> cov
    }
    return [list $pf $cov]
}

# Every evaluation of g appends its point, so the test sees where the analysis looked.
set points {}
proc g {x1 x2 cross} {
    global points
    lappend points [list $x1 $x2]
    return [expr {3.0 - $x2 + 0.1 * $x1 * $x1 + $cross * ($x2 - 3.0) * $x1}]
}

proc buildModel {cross {script {}}} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 "\[g \$par(1) \$par(2) $cross\]"
    gradPerformanceFunction 1 1 "0.2 * \$par(1) + $cross * (\$par(2) - 3.0)"
    gradPerformanceFunction 1 2 "-1.0 + $cross * \$par(1)"
    if {$script eq {}} { functionEvaluator Tcl } else { functionEvaluator Tcl -command $script }
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
    randomNumberGenerator CStdLib
}
writeFile dp.txt "0.0 3.0"
set PhiM3 1.3498980316e-3
set exactA 1.043599e-3

# --- case A, five points on [-2, 2] on every axis, both designs -------------------------------
# Evaluations: the Hessian's 3 gradients (the derivative expressions need no extra g), then
# 4 points on each axis (the design point itself is never analysed) and, bivariate, the 16 grid
# points off the axes.
set results {}
foreach {design nFit} {UnivariateDecomposition 11 BivariateDecomposition 27} {
    buildModel 0.0
    set points {}
    runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output rsm.out -surfaceDesign $design \
        -tarCOV 0.005 -gridInfo {-1 -2 2 5}
    checkEqual [llength $points] $nFit "$design: limit-state evaluations"
    lassign [summary rsm.out] pf cov
    check {$cov <= 0.005} "$design: target c.o.v. reached ($cov)"
    check {abs($pf - $exactA) <= 3.0 * $cov * $exactA} "$design: pf $pf within 3 c.o.v. of $exactA"
    lappend results $pf
    # the report: one line per sample, then the summary
    set lines [readLines rsm.out]
    check {[string match "k:1,  Pf: *" [lindex $lines 0]]} "$design: first sample line"
    check {[string match "failure prob:*" [lindex $lines end-1]]} "$design: summary after the samples"
}
checkClose [lindex $results 0] [lindex $results 1] 1e-9 "uni and bi agree where the surface is exact"

# The points of the bivariate run in their order: Hessian (perturbation 1e-3: u1 = 0 steps 1e-5,
# u2 = 3 steps 3e-3), axis 0 along u*, axis 1 upwards then downwards from the origin, the grid.
set expected {{0 3} {1e-5 3} {0 3.003}
              {0 1} {0 2} {0 4} {0 5}
              {1 3} {2 3} {-1 3} {-2 3}}
set axisSign [expr {[lindex $points 7 0] > 0 ? 1.0 : -1.0}]
set k 0
foreach p $expected {
    lassign [lindex $points $k] a b
    lassign $p ea eb
    if {$k >= 7} { set ea [expr {$axisSign * $ea}] }
    check {abs($a - $ea) < 1e-12 && abs($b - $eb) < 1e-12} "evaluation $k at ($a, $b), expected ($ea, $eb)"
    incr k
}
set grid [lrange $points 11 end]
foreach x {-2 -1 1 2} {
    foreach y {-2 -1 1 2} {
        set hit 0
        foreach p $grid { if {abs([lindex $p 0] - $y) < 1e-12 && abs([lindex $p 1] - 3 - $x) < 1e-12} { incr hit } }
        checkEqual $hit 1 "grid point (x, y) = ($x, $y) evaluated once"
    }
}

# --- the Hessian file: a re-run reads it and skips the Hessian's evaluations ------------------
file delete -force h.txt normOfGradientInStandardNormalSpace__.out hessian_restart_.out
buildModel 0.0
set points {}
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output first.out -tarCOV 0.005 \
    -gridInfo {-1 -2 2 5} -saveHessian h.txt
checkEqual [llength $points] 11 "first run with -saveHessian"
checkEqual [llength [readLines h.txt]] 4 "the Hessian file: 4 numbers, one a line"
checkClose [lindex [readLines h.txt] 0] 0.2 1e-9 "H11 of case A"
set points {}
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output second.out -tarCOV 0.005 \
    -gridInfo {-1 -2 2 5} -saveHessian h.txt
checkEqual [llength $points] 8 "re-run: the axis points only"
checkEqual [summary second.out] [summary first.out] "same pf and c.o.v. from the saved Hessian"

# --- case C: coefficient files of the default rule (11 points on [-1, 1]) ---------------------
buildModel 0.1
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output c.out -surfaceDesign BivariateDecomposition \
    -numSimulation 50
set coefficients {}
foreach line [readLines Bivariate_coefficient_recorder.out] {
    if {[regexp {^coefficients(\d+),(\d+):(\S+)} $line -> p q v]} { dict set coefficients $p,$q $v }
}
checkEqual [dict size $coefficients] 121 "one 11 x 11 coefficient matrix"
dict for {pq v} $coefficients {
    switch $pq {
        9,10 { checkClose $v -1.0 1e-9 "x coefficient" }
        10,8 { checkClose $v 0.1 1e-9 "y^2 coefficient" }
        9,9 { checkClose [expr {abs($v)}] 0.1 1e-9 "x y coefficient (up to the axis's sign)" }
        default { check {abs($v) < 1e-9} "coefficient $pq = $v should vanish" }
    }
}
# univariate: axis 0 -t, axis 1 0.1 t^2, highest power first (10 ... 0)
buildModel 0.1
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output c.out -numSimulation 50
set axis -1; set power 0; set nonzero {}
foreach line [readLines univariate_coefficient_recorder.out] {
    if {[regexp {^coefficients\[(\d+)\]} $line -> axis]} { set power 11; continue }
    incr power -1
    if {abs($line) > 1e-9} { lappend nonzero [list $axis $power [format %.9f $line]] }
}
checkEqual $nonzero {{0 1 -1.000000000} {1 2 0.100000000}} "univariate axis polynomials"

# --- a failed analysis at x = (1, 4) on the grid, and at (+-2, 3) on axis 1 -------------------
set fail {if {abs($par(1) - 1.0) < 1e-9 && abs($par(2) - 4.0) < 1e-9} { error "no convergence" }}
buildModel 0.1 $fail
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output res.txt -surfaceDesign BivariateDecomposition \
    -tarCOV 0.02 -gridInfo {-1 -2 2 5}
set before {}; set after {}; set stage before
foreach line [readLines res-vis1.txt] {
    if {[string match "*After correction*" $line]} { set stage after; continue }
    if {[llength $line] == 3} { lassign $line x y v; if {$x == 1 && abs($y) == 1} { lappend $stage [list $y $v] } }
}
set failedBefore 0
foreach p $before { if {[lindex $p 1] < -1e19} { incr failedBefore } }
checkEqual $failedBefore 1 "one grid point failed before the correction"
foreach p $after {
    lassign $p y v
    check {$v > -1e19} "corrected grid value at (1, $y)"
}
set ok 0
foreach p $after { if {abs([lindex $p 1] + 0.8) < 1e-9} { incr ok } }
check {$ok >= 1} "the failed point interpolated between x = 0 and x = 2 to -0.8"
set pfFailed [lindex [summary res.txt] 0]
buildModel 0.1
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output res.txt -surfaceDesign BivariateDecomposition \
    -tarCOV 0.02 -gridInfo {-1 -2 2 5}
checkClose $pfFailed [lindex [summary res.txt] 0] 1e-12 "the corrected fit is still exact"

# axis 1 fails at t = +-2: extrapolating 0 and 0.1 to 0.2 lands on the safe side, stored -1e-14
set fail {if {abs(abs($par(1)) - 2.0) < 1e-9 && abs($par(2) - 3.0) < 1e-9} { error "no convergence" }}
buildModel 0.0 $fail
runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output res.out -tarCOV 0.05 -gridInfo {-1 -2 2 5}
set values {}; set inAxis1 0
foreach line [readLines axis_recorder.out] {
    if {[string match "*1th axis*" $line]} { set inAxis1 1 }
    if {$inAxis1 && [regexp {^jth value  is: (\S+)} $line -> v]} { lappend values $v }
}
checkEqual [llength $values] 5 "axis 1 values"
checkEqual [lindex $values 2] -1e-14 "failed point above the origin forced to the failure side"
checkEqual [lindex $values 4] -1e-14 "failed point below the origin forced to the failure side"

# --- bad input: refused before anything runs --------------------------------------------------
buildModel 0.0
set points {}
foreach {words what} {
    {-designPt dp.txt -ndir 2 -output r.out} "-ndir above nrv - 1"
    {-designPt dp.txt -ndir 0 -output r.out} "-ndir 0"
    {-designPt dp.txt -output r.out -tarCOV 0} "-tarCOV 0"
    {-designPt dp.txt -output r.out -numSimulation 0} "-numSimulation 0"
    {-designPt dp.txt -output r.out -surfaceDesign Kriging} "unknown design"
    {-designPt dp.txt -output r.out -simulation MonteCarlo} "unknown simulation"
    {-designPt dp.txt -output r.out -experimentalPointRule GaussHermite} "unknown rule"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 1}} "a rule of one point"
    {-designPt dp.txt -output r.out -gridInfo {-1 2 -2 5}} "lower above upper"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 x}} "a grid word that is no number"
    {-output r.out} "no design point"
    {-designPt dp.txt} "no output"
    {-designPt missing.txt -output r.out} "unreadable design-point file"
    {-designPt dp.txt -output} "option without value"
    {-designPt dp.txt -output r.out -saveHessian short.txt} "short Hessian file"
    {-designPt dp.txt -output averyveryverylongname.out.txt} "output name past its field"
} {
    writeFile short.txt "1 2 3"
    checkError [linsert $words 0 runDP_RSM_SimTimeInvariantAnalysis] $what
}
checkEqual [llength $points] 0 "no evaluation by a refused command"
writeFile one.txt "0.0"
checkError {runDP_RSM_SimTimeInvariantAnalysis -designPt one.txt -output r.out} "design-point file with one number"

# --- case B+: three variables, two principal planes -------------------------------------------
# x1 ~ N(0, 1), x2 ~ N(10, 2), x3 ~ N(5, 0.5), u = (x - mu)/sigma, e = (0, 0.6, 0.8),
# t2 = (0, 0.8, -0.6): g = 3 - e.u + 0.1 u1^2 + 0.05 (t2.u)^2, u* = 3e, x* = (0, 13.6, 6.2);
# g is separable along e, t1 = (1, 0, 0) and t2, so the univariate surface is exact:
# pf = 9.018698e-4.
catch wipeReliability
wipe
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 10 -stdv 2
randomVariable 3 normal -mean 5 -stdv 0.5
parameter 1 randomVariable 1
parameter 2 randomVariable 2
parameter 3 randomVariable 3
set u2 {(($par(2) - 10.0) / 2.0)}
set u3 {(($par(3) - 5.0) / 0.5)}
set s "(0.8 * $u2 - 0.6 * $u3)"
performanceFunction 1 "3.0 - 0.6 * $u2 - 0.8 * $u3 + 0.1 * \$par(1) * \$par(1) + 0.05 * $s * $s"
gradPerformanceFunction 1 1 {0.2 * $par(1)}
gradPerformanceFunction 1 2 "(-0.6 + 0.08 * $s) / 2.0"
gradPerformanceFunction 1 3 "(-0.8 - 0.06 * $s) / 0.5"
functionEvaluator Tcl
gradientEvaluator FiniteDifference
probabilityTransformation AllIndependent
randomNumberGenerator CStdLib
writeFile dpb.txt "0.0 13.6 6.2"
runDP_RSM_SimTimeInvariantAnalysis -designPt dpb.txt -ndir 2 -output b.out -tarCOV 0.01 -gridInfo {-1 -2 2 5}
lassign [summary b.out] pf cov
set exactB 9.018698e-4
check {abs($pf - $exactB) <= 3.0 * $cov * $exactB} "case B+: pf $pf within 3 c.o.v. ($cov) of $exactB"
# the two principal axes in order of curvature magnitude: 0.2 along x1, then 0.1 along t2
set curvatures {}
foreach line [readLines axis_recorder.out] { if {[regexp {^the (\d)th curvature:(\S+)} $line -> i k]} { lappend curvatures $k } }
checkClose [lindex $curvatures 1] 0.2 1e-6 "first principal curvature"
checkClose [lindex $curvatures 2] 0.1 1e-6 "second principal curvature"
