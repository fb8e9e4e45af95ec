# Tabulating the limit-state function over grids.
# V1: x1 ~ N(10, 2), x2 ~ N(5, 1), g = x1 - x2^2 / 4, in x space over x1 = 8..12 and
# x2 = 3..7, and in u space along u2 = -2..2 (x1 at its mean), with the convergence columns.
# V2: x1, x2 ~ N(0, 1), g = 3 - x2 + 0.1 x1^2: the distance along u2 from (a, 0) to the surface
# is 3 + 0.1 a^2 (the secant is exact once within a step).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc lines {file} {
    set f [open $file]; set text [string trim [read $f]]; close $f
    set out {}
    foreach line [split $text "\n"] { lappend out [regexp -all -inline {\S+} $line] }
    return $out
}
proc checkRow {row expected tol msg} {
    checkEqual [llength $row] [llength $expected] "$msg: entries"
    foreach v $row e $expected { checkClose $v $e $tol $msg }
}

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 10 -stdv 2
randomVariable 2 normal -mean 5 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) - $par(2) * $par(2) / 4.0}
gradPerformanceFunction 1 1 {1.0}
gradPerformanceFunction 1 2 {-$par(2) / 2.0}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
meritFunctionCheck AdkZhang
reliabilityConvergenceCheck Standard -print 0

# u space first: its base point is the image of the variables' current values (the means).
runGFunVizAnalysis u.txt -space Y -funSurf function -coords1 2 -2 2 5 -convResults c.txt
set rows [lines u.txt]
checkEqual [llength $rows] 5 "one row per point of one axis"
set values {}
foreach r $rows { checkEqual [llength $r] 1 "one column"; lappend values [lindex $r 0] }
checkRow $values {7.75 6 3.75 1 -2.25} 1e-12 "g along u2"
# a line of zeros before every point (each row has one), then g, |u|, merit and 2 criteria
set conv [lines c.txt]
checkEqual [llength $conv] 10 "convergence lines"
foreach k {0 1 2 3 4} norm {2 1 0 1 2} g {7.75 6 3.75 1 -2.25} {
    checkRow [lindex $conv [expr {2 * $k}]] {0 0 0 0 0} 0 "zero line $k"
    set line [lindex $conv [expr {2 * $k + 1}]]
    checkEqual [llength $line] 5 "convergence columns"
    checkClose [lindex $line 0] $g 1e-12 "g column"
    checkClose [lindex $line 1] $norm 1e-12 "|u| column"
    # the first g is the scale of the first criterion, |g / g_first|
    checkClose [lindex $line 3] [expr {abs($g / 7.75)}] 1e-12 "first criterion"
}

runGFunVizAnalysis g.txt -space X -funSurf function -coords2 1 8 12 5 2 3 7 6
# two axes: a line of zeros before the first point of every row (5 rows of 6 points)
runGFunVizAnalysis g2.txt -space X -funSurf function -coords2 1 8 12 5 2 3 7 6 -convResults c2.txt
set conv [lines c2.txt]
checkEqual [llength $conv] [expr {5 * 7}] "a zero line and six points per row"
for {set k 0} {$k < 35} {incr k} {
    set zero [expr {[lindex $conv $k] eq {0.00000000000000e+00 0.00000000000000e+00 0.00000000000000e+00 0.00000000000000e+00 0.00000000000000e+00}}]
    checkEqual $zero [expr {$k % 7 == 0}] "zero lines of two axes, line $k"
}
set rows [lines g.txt]
checkEqual [llength $rows] 5 "rows of the first axis"
for {set i 0} {$i < 5} {incr i} {
    set expected {}
    for {set j 0} {$j < 6} {incr j} {
        set x1 [expr {8.0 + $i}]; set x2 [expr {3.0 + 0.8 * $j}]
        lappend expected [expr {$x1 - $x2 * $x2 / 4.0}]
    }
    checkRow [lindex $rows $i] $expected 1e-5 "row $i"
}
checkRow [lindex $rows 0] {5.75 4.39 2.71 0.71 -1.61 -4.25} 1e-12 "row 1 by hand"

# A polyline of three points, 3 points per segment: the shared point ends one line and starts
# the next.
set f [open p.txt w]; puts $f "8 3\n10 5\n12 3"; close $f
runGFunVizAnalysis p.txt.out -space X -funSurf function -file p.txt 3
set rows [lines p.txt.out]
checkRow [lindex $rows 0] {5.75 5 3.75} 1e-12 "first segment"
checkRow [lindex $rows 1] {3.75 7 9.75} 1e-12 "second segment"
# a polyline: a line of zeros before the first point of every segment
runGFunVizAnalysis p2.txt.out -space X -funSurf function -file p.txt 3 -convResults c3.txt
set conv [lines c3.txt]
checkEqual [llength $conv] 8 "a zero line and three points per segment"
foreach k {0 4} { checkRow [lindex $conv $k] {0 0 0 0 0} 0 "zero line $k of the polyline" }
checkClose [lindex $conv 1 0] 5.75 1e-12 "first point of the first segment"
checkClose [lindex $conv 5 0] 3.75 1e-12 "first point of the second segment"

wipeReliability
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {3.0 - $par(2) + 0.1 * $par(1) * $par(1)}
functionEvaluator Tcl
rootFinding Secant
runGFunVizAnalysis s.txt -space Y -funSurf surface -dir rv 2 -coords1 1 -2 2 5
set values {}
foreach r [lines s.txt] { lappend values [lindex $r 0] }
checkRow $values {3.4 3.1 3 3.1 3.4} 1e-4 "distance to the parabola along u2"
# the same direction from a file, and a point above the surface: the distance is negative
set f [open d.txt w]; puts $f "0 2"; close $f
runGFunVizAnalysis s2.txt -space X -funSurf surface -dir file d.txt -coords1 2 4 5 2
set values {}
foreach r [lines s2.txt] { lappend values [lindex $r 0] }
checkRow $values {-1 -2} 1e-4 "surface behind the point"
