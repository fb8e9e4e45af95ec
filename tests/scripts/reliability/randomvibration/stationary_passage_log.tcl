# The log of the stationary first-passage analyzer (firstpassage -stationary -print) on the
# white-noise SDOF of 40 pulses, whose design point for u(0.1) = 0.005 is shifted along the pulse
# grid: the first constructed point, at the reference time, is the design point itself (its pulses
# in order, norm beta); the lists show every component of ten (time points up to 0.09 s: steps 0
# to 9) and every second one of twenty-five (up to 0.24 s).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

buildWhiteNoiseSdof 40 10 0.005
foseries -analysis 1 -maxsim 200 -interval 100 -seed 4
randomvibrationanalysis dp.out -startanalysis 0.1 -starttime 0.1 -endtime 0.1 -interval 0.1 -initialpoint 0 \
    -firstpassage 0 -binary dp.bin
crossingrateanalyzer
proc passageLog {endTime} {
    firstpassage -stationary -analysis 2 -twoside 1 -print
    randomvibrationanalysis fp.out -startanalysis 0.1 -starttime 0 -endtime $endTime -interval 0.03 -initialpoint 0 \
        -designpoint 2 -binary dp.bin
    set f [open StatFirstPassageAnalyzer.txt]; set text [read $f]; close $f
    return $text
}
# the lines of a block of the log after its heading
proc blockLines {text heading count} {
    set at [string first $heading $text]
    check {$at >= 0} "'$heading' in the log: $text"
    return [lrange [split [string range $text [expr {$at + [string length $heading]}] end] "\n"] 0 [expr {$count - 1}]]
}

set text [passageLog 0.09]
check {[string first " lastStep 9\n" $text] >= 0 && [string first " numComp 10\n" $text] >= 0} "ten components: $text"
set lines [blockLines $text "--- constructed points -----\n" 12]
checkEqual [regexp -all -inline {\S+} [lindex $lines 0]] {0 1 2 3 4 5 6 7 8 9} "components 0 to 9"
checkNumbers [regexp -all -inline {\S+} [lindex $lines 1]] {0.1 0.11 0.12 0.13 0.14 0.15 0.16 0.17 0.18 0.19} "their times"
# component 0 against the input pulses, and its norm beta
set pulses {}
foreach line [blockLines $text "   seq. ID     pulse time     coordinate\n" 10] { lappend pulses [lindex $line 2] }
set column {}
set norm 0.0
foreach line [lrange $lines 2 11] {
    set v [lindex $line 0]
    lappend column $v
    set norm [expr {$norm + $v * $v}]
}
checkEqual $column $pulses "component 0 is the design point's pulses"
regexp {beta0 (\S+)} $text -> beta0
checkClose [expr {sqrt($norm)}] $beta0 0.01 "component 0 has the norm beta (three digits of the log)"

set text [passageLog 0.24]
check {[string first " numComp 25\n" $text] >= 0} "twenty-five components"
foreach heading {"--- constructed points -----\n" "--- constructed alpha -----\n"} {
    set lines [blockLines $text $heading 1]
    checkEqual [regexp -all -inline {\S+} [lindex $lines 0]] {0 2 4 6 8 10 12 14 16 18 20 22 24} "every second of 25"
}
check {[string first "\nFO series simulation \n" $text] >= 0} "the simulation follows"
