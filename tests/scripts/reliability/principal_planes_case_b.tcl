# Principal planes of a quadratic limit state at its design point:
# x1 ~ N(0, 1), x2 ~ N(10, 2), x3 ~ N(5, 0.5), u = (x - mean) / stdv, e = (0, 0.6, 0.8),
# t1 = (1, 0, 0), t2 = (0, 0.8, -0.6), g = 3 - e.u + 0.1 (t1.u)^2 - 0.05 (t2.u)^2, u* = 3e.
# The curvatures are 0.2 along t1 and -0.1 along t2, the rotation is R = [t1; t2; e], and in
# the plane u = u* + a t + b e the limit state is g = -b + (kappa / 2) a^2.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set evaluations 0
proc counted {} { incr ::evaluations; return 0.0 }

proc buildModel {{withGradients 1}} {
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
    set u1 {$par(1)}
    set u2 {(($par(2) - 10.0) / 2.0)}
    set u3 {(($par(3) - 5.0) / 0.5)}
    set t2 "(0.8 * $u2 - 0.6 * $u3)"
    performanceFunction 1 "\[counted\] + 3.0 - 0.6 * $u2 - 0.8 * $u3 + 0.1 * $u1 * $u1 - 0.05 * $t2 * $t2"
    if {$withGradients} {
        gradPerformanceFunction 1 1 "0.2 * $u1"
        gradPerformanceFunction 1 2 "(-0.6 - 0.08 * $t2) / 2.0"
        gradPerformanceFunction 1 3 "(-0.8 + 0.06 * $t2) / 0.5"
    }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
}
proc numbers {file} {
    set f [open $file]; set text [read $f]; close $f
    return [regexp -all -inline {\S+} $text]
}
# every line "a   b   g" of a plane file against g = -b + k a^2 / 2
proc checkPlane {file kappa rows cols msg} {
    set f [open $file]; set lines [split [string trim [read $f]] "\n"]; close $f
    checkEqual [llength $lines] [expr {$rows * $cols}] "$msg: lines"
    foreach line $lines {
        lassign [regexp -all -inline {\S+} $line] a b g
        checkClose $g [expr {-$b + 0.5 * $kappa * $a * $a}] 2e-5 "$msg at ($a, $b)"
    }
}
set f [open dp.txt w]; puts $f "0 13.6 6.2"; close $f
set grid {0 -1 1 5 1 -2 2 5 2 -2 2 5}

buildModel
file delete h.txt
runMultiDimVisualPrinPlane -designPt dp.txt -ndir 2 -output grid.txt -gridInfo $grid -saveHessian h.txt
# Hessian: u* and two columns (the first coordinate is 0: its column too) = 4; the centre line
# b = -1, -0.5, 0.5, 1 = 4; each plane 4 columns a != 0 by 5 rows = 20.
checkEqual $evaluations [expr {4 + 4 + 2 * 20}] "evaluations"
checkPlane grid1.txt 0.2 5 5 "plane 1"
checkPlane grid2.txt -0.1 5 5 "plane 2"
set R [numbers debug.out]
set expectedR {1 0 0 0 0.8 -0.6 0 0.6 0.8}
checkEqual [llength $R] 9 "rotation entries"
foreach r $R x $expectedR { checkClose $r $x 1e-12 "rotation" }

# the curvatures of largest magnitude first, directions up to sign
set f [open axis_recorder.out]; set text [read $f]; close $f
check {[regexp {the 1th curvature:(\S+)\nthe 1th direction:\n(\S+)\n(\S+)\n(\S+)} $text -> k1 d11 d12 d13]} "plane 1 block"
check {[regexp {the 2th curvature:(\S+)\nthe 2th direction:\n(\S+)\n(\S+)\n(\S+)} $text -> k2 d21 d22 d23]} "plane 2 block"
checkClose $k1 0.2 1e-6 "first curvature"
checkClose $k2 -0.1 1e-6 "second curvature"
checkClose [expr {abs($d11)}] 1.0 1e-6 "first direction t1"
checkClose [expr {$d12 * $d12 + $d13 * $d13}] 0.0 1e-10 "first direction t1"
checkClose [expr {abs($d22)}] 0.8 1e-6 "second direction t2"
checkClose [expr {$d22 * $d23}] -0.48 1e-6 "second direction t2"

# The saved Hessian (16 digits, 9 numbers) gives the same curvatures without its evaluations.
checkEqual [llength [numbers h.txt]] 9 "saved Hessian entries"
set evaluations 0
runMultiDimVisualPrinPlane -designPt dp.txt -ndir 2 -output grid -gridInfo $grid -saveHessian h.txt
checkEqual $evaluations 44 "evaluations with the saved Hessian"
checkPlane grid1.out 0.2 5 5 "plane 1 again"
checkPlane grid2.out -0.1 5 5 "plane 2 again"

# Defaults (one plane, 10 x 10 points on [-2, 2]) and the time-variant second file, equal to g
# away from the design point; -ndir beyond nrv - 1 is reset.
runMultiDimVisualPrinPlane -designPt dp.txt -ndir 5 -output tv.txt -timeVariant
checkPlane tv1.txt 0.2 10 10 "plane 1, default grid"
checkPlane tv_dt1.txt 0.2 10 10 "plane 1, second function"
check {[file exists tv2.txt]} "reset to two planes"

# Finite-difference gradients: the Hessian is still exact, but the norm 1.000168128 that
# divides it is not, so the curvatures are 0.199966380 and -0.099983194.
buildModel 0
runMultiDimVisualPrinPlane -designPt dp.txt -ndir 2 -output fd.txt -gridInfo $grid
set f [open axis_recorder.out]; set text [read $f]; close $f
regexp {the 1th curvature:(\S+)} $text -> k1
regexp {the 2th curvature:(\S+)} $text -> k2
checkClose $k1 0.199966380 2e-6 "first curvature, finite differences"
checkClose $k2 -0.099983194 2e-6 "second curvature, finite differences"

# -gridInfo 0 -1 1 5 1 -3 3 7: the second axis of every plane has 5 points on [-1, 1] (b), plane
# 1's first axis 7 on [-3, 3] (a).
runMultiDimVisualPrinPlane -designPt dp.txt -ndir 1 -output axes.txt -gridInfo {0 -1 1 5 1 -3 3 7} -saveHessian h.txt
set as {}; set bs {}
foreach line [split [string trim [read [set f [open axes1.txt]]]] "\n"] {
    lassign [regexp -all -inline {\S+} $line] a b g
    if {[lsearch -exact -real $as $a] < 0} { lappend as $a }
    if {[lsearch -exact -real $bs $b] < 0} { lappend bs $b }
}
close $f
checkEqual [llength $as] 7 "seven points of the first axis"
checkEqual [llength $bs] 5 "five points of the second axis"
foreach a [lsort -real $as] e {-3 -2 -1 0 1 2 3} { checkClose $a $e 1e-12 "first axis on \[-3, 3\]" }
foreach b [lsort -real $bs] e {-1 -0.5 0 0.5 1} { checkClose $b $e 1e-12 "second axis on \[-1, 1\]" }
