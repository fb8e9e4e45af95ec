# FOSM's report on its boundary cases, with R ~ N(200, 20), S ~ N(100, 30): no limit state (the
# correlation section alone, with its only-one line), one limit state (its block and that line),
# two tagged 3 and 7 (one pair line, 3 before 7; the second block in scientific notation), and
# correlated variables (the cross term). By hand: g3 = R - S has mean 100, stdv sqrt(1300) =
# 36.0555, importance (20, -30)/sqrt(1300); g7 = 2R + S has mean 500, stdv sqrt(1600 + 900) = 50,
# importance (0.8, 0.6); cov(g3, g7) = 2 400 - 900 = -100, so the correlation is -0.0554700.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {file} {
    set f [open $file]; set t [read $f]; close $f
    return [split $t "\n"]
}
proc build {limitStates {rho 0}} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    if {$rho != 0} { correlate 1 2 $rho }
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    foreach {tag expression} $limitStates { performanceFunction $tag $expression }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
}
set rule [string repeat "#" 71]
set box "#[string repeat { } 69]#"
set onlyOne "#  Only one limit-state function!                                     #"
set correlationSection [list $rule \
    "#  RESPONSE CORRELATION COEFFICIENTS                                  #" $box]

build {}
runFOSMAnalysis none.out
checkEqual [readLines none.out] [concat $correlationSection [list $onlyOne $box $rule {} {} {}]] "no limit state"

build {1 {$par(1) - $par(2)}}
runFOSMAnalysis one.out
set lines [readLines one.out]
checkEqual [llength $lines] [expr {13 + 8 + 1}] "one block and the section"
checkEqual [lrange $lines 13 end] [concat $correlationSection [list $onlyOne $box $rule {} {} {}]] "one limit state"
checkEqual [lindex $lines 3] "#  Estimated mean: .................................... 100           #" "the first block in general notation"

build {3 {$par(1) - $par(2)} 7 {2.0 * $par(1) + $par(2)}}
runFOSMAnalysis two.out
set lines [readLines two.out]
foreach line $lines {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "width of '$line'" }
}
checkEqual [lindex $lines 1] "#  FOSM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   3             #" "first header"
checkEqual [lindex $lines 14] "#  FOSM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   7             #" "second header"
checkEqual [lindex $lines 16] "#  Estimated mean: .................................... 5.00000e+02   #" "the second block's mean in scientific notation"
checkEqual [lindex $lines 17] "#  Estimated standard deviation: ...................... 5.00000e+01   #" "and its stdv"
# importance: signs of stdv dg/dx, Euclidean norm 1
foreach {row tag sign value} {7 1 { } 5.547e-01  8 2 - 8.321e-01  20 1 { } 8.000e-01  21 2 { } 6.000e-01} {
    checkEqual [lindex $lines $row] [format "#       %-3d              %s%-11s                                 #" $tag $sign $value] "importance row $row"
}
set pairs [lsearch -all -inline -regexp $lines {^#    \d}]
checkEqual $pairs [list "#    3      7       -0.0554700                                        #"] "one pair line, 3 before 7"

# Correlated (rho 0.5): var(R - S) = 400 + 900 - 2 0.5 20 30 = 700
build {1 {$par(1) - $par(2)}} 0.5
runFOSMAnalysis rho.out
regexp {Estimated standard deviation: \.+ (\S+)} [join [readLines rho.out]] -> stdv
checkClose $stdv [expr {sqrt(700.0)}] 1e-4 "the cross term of the correlation"
