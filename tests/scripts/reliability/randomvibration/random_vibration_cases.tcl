# The random-vibration analysis on its boundary cases, on the white-noise SDOF of 20 pulses:
# the header-only analysis kinds, the start step, the split of a linear limit state (and the log
# of its coefficients), the fragility levels and the numbering of the points, nu = 0, a point
# whose search fails (a zero column of the TELS), and the refusals that end the analysis.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
proc readText {f} { set h [open $f]; set t [read $h]; close $h; return $t }
# the point lines of a result file: {lsf threshold step time beta pf nu ...}
proc pointLines {file} {
    set rows {}
    foreach line [split [readText $file] "\n"] {
        if {[regexp {^\s+\d+\s+-?\d\.\d+e[-+]\d+\s+\d+\s} $line]} { lappend rows [regexp -all -inline {\S+} $line] }
    }
    return $rows
}
set window {-startanalysis 0.1 -starttime 0.1 -endtime 0.1 -interval 0.05 -initialpoint 0 -firstpassage 0}
set hash [string repeat "#" 59]

# Analysis kinds 0 and 4 write the header and the time points alone; TELs.txt is made empty.
# A start of the analysis at 12 s with steps of 0.01 is step 1200.
buildWhiteNoiseSdof 20 10 0.01
crossingrateanalyzer
foreach kind {0 4} {
    randomvibrationanalysis kind$kind.out -designpoint $kind {*}$window
    set text [readText kind$kind.out]
    check {[string first "Design Point Analysis" $text] < 0 && [string first "Read Design Point" $text] < 0} "kind $kind: no analysis: $text"
    check {[string first "designpoint................$kind\n" $text] >= 0} "kind $kind in the header"
    check {[regexp {seq\.\s+step\s+time\n\s+0\s+10\s+0\.1\n(\s+\d+\s+\d+\s+\S+\n)*$} $text]} "kind $kind ends with the time points: $text"
    checkEqual [file size TELs.txt] 0 "kind $kind: TELs.txt empty"
}
randomvibrationanalysis start12.out -designpoint 0 -startanalysis 12 -initialpoint 0 -firstpassage 0
check {[string first "StartSteps.................1200\n" [readText start12.out]] >= 0} "12 s of 0.01: step 1200"
# a start of 0.004 s is step 0, which a design-point analysis cannot take
logFile refusals.log
checkError {randomvibrationanalysis start0.out -startanalysis 0.004 -initialpoint 0 -firstpassage 0} "step 0"
check {[string first " Either of MirrorImageBuilder or StartTime\n is required for Stationary Analysis\n" [readText refusals.log]] >= 0} "the start-time message"

# A braced response that is not a displacement (ud_2_1) is no linear limit state.
buildWhiteNoiseSdof 20 10 0.01 {0.15 - ${ud_2_1}}
checkError {randomvibrationanalysis ud.out {*}$window} "ud_2_1"
check {[string first "Performance Fucntion need to be \na linear function of disp to apply \ninitial shape analysys \nskip initial shape for this lsf \n" [readText refusals.log]] >= 0} "the four lines"
logFile rest.log

# 0.15 - u(2) + 0.5 u(1): the constant 0.15 and the coefficients -1 of node 2 and 0.5 of node 1,
# their rows one after the other on one line of the log
buildWhiteNoiseSdof 20 10 0.01 {0.15 - ${u_2_1} + 0.5 * ${u_1_1}}
randomvibrationanalysis split.out {*}$window -print
set log [readText OutCrossingBak.txt]
check {[string first "Performance Function Constant............    1.50000e-01\n" $log] >= 0} "the constant: $log"
check {[string first "\n         2         1   -1.00000e+00         1         1    5.00000e-01" $log] >= 0} "the two rows on one line: $log"
set rows [pointLines split.out]
checkEqual [llength $rows] 1 "fragility defaults: one level"
checkClose [lindex $rows 0 1] 0.15 1e-12 "the threshold is the constant term"

# Three limit states of two levels (1 and 1.5): points 1 to 6, limit state by limit state, each
# with nu = 0. Limit state 2 names u(2) twice: its coefficient is the whole -1, so its points are
# those of limit state 1. Limit state 3 has no displacement: its searches fail (zero gradient) and
# its TELS columns are 0.
buildWhiteNoiseSdof 20 10 0.01 {0.01 - ${u_2_1}} {whitenoise 1.0} \
    {2 {0.01 - 0.5 * ${u_2_1} - 0.5 * ${u_2_1}} 3 {0.01 + 0.0 * ${u_2_1}}}
logFile six.log
randomvibrationanalysis six.out {*}$window -fragility 1 0.5 2 -binary six.bin
logFile rest.log
# each point's search and store are marked on the error stream, "check--1" to "check--5"
set said [readText six.log]
checkEqual [regexp -all {check--1\n} $said] 6 "the first mark of six points"
checkEqual [regexp -all {check--2\ncheck--3\ncheck--4\ncheck--5\n} $said] 6 "the other marks of six points"
set rows [pointLines six.out]
checkEqual [llength $rows] 6 "six points"
foreach row $rows lsf {1 1 2 2 3 3} threshold {0.01 0.015 0.01 0.015 0.01 0.015} {
    checkEqual [lindex $row 0] $lsf "limit state of the point"
    checkClose [lindex $row 1] $threshold 1e-12 "threshold of the point"
    checkEqual [expr {[lindex $row 6] == 0.0}] 1 "nu of the point is 0"
}
# beta of a linear response: threshold / sigma of u at step 10 (the test's recurrence)
set sum 0.0
foreach v [newmarkPulseResponse 10] { set sum [expr {$sum + $v * $v}] }
foreach k {0 1 2 3} level {0.01 0.015 0.01 0.015} {
    checkClose [expr {[lindex $rows $k 4] / ($level / sqrt($sum))}] 1.0 1e-5 "beta of point [expr {$k + 1}]"
}
checkEqual [lindex $rows 4 12] -1 "the failed search's flag"
set tels [readText TELs.txt]
set block [string range $tels [string first "TELS for Lsf3" $tels] end]
set entries {}
foreach line [split $block "\n"] {
    if {[regexp {^\s+\d+\s+\S+\s+(\S+)\s+(\S+)$} $line -> a b]} { lappend entries $a $b }
}
checkEqual [llength $entries] 40 "two columns of 20 lags"
foreach v $entries { checkEqual [expr {$v == 0.0}] 1 "zero TELS of a failed search" }
set block1 [string range $tels [string first "TELS for Lsf1" $tels] [string first "TELS for Lsf2" $tels]]
check {[regexp {\n\s+0\s+0\.00e\+00\s+(-?\d\.\d+e[-+]\d+)} $block1 -> first] && $first != 0.0} "limit state 1 has its TELS"
