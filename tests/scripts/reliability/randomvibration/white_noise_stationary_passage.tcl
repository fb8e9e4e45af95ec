# Stationary crude first-passage simulation of the white-noise SDOF: 4 s to reach the
# stationary state, then 10 s observed, two-sided threshold 3 sigma_x (sigma_x = 3.5425e-3).
# A crude simulation of the same Newmark recurrence (200000 trials) gives 0.2752; the
# simulation lies within 3 of its reported c.o.v., and its cells do not fall in time.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set b [expr {3.0 * 3.5425e-3}]
buildWhiteNoiseSdof 1400 1400 $b
randomvibrationsimulation st.out -stationary -firstpassage 1 -stationarytime 4.0 -starttime 5.0 -endtime 10.0 \
    -interval 5.0 -maxsim 1000 -intervalsim 500 -twoside -seed 3 -sample 1.0 10.0
set f [open st.out]; set report [read $f]; close $f
set at [string last "----- result at simulation" $report]
set rows {}
set stop [string first "==== simulation results" $report $at]
foreach line [split [string range $report $at $stop] "\n"] {
    if {[regexp {^\s*(\d+)\s+(\S+)\s+(\S+)$} $line -> row p cov]} { lappend rows $row $p $cov }
}
check {[llength $rows] == 9} "time points 0, 5 and 10 s after the stationary phase: $rows"
set previous 0.0
foreach {row p cov} $rows {
    check {$p >= $previous} "first passage does not fall in time"
    set previous $p
}
lassign [lrange $rows 6 8] row p cov
check {abs($p - 0.2752) <= 3.0 * $cov * $p} "first passage over 10 s: $p against 0.2752 (c.o.v. $cov)"
# the crossings of the sampled level within 10 s keep their histories, at most 50 columns
set f [open samplresp.txt]; set lines [split [string trim [read $f]] "\n"]; close $f
check {[llength $lines] == 1400} "one line per step"
set columns [llength [lindex $lines 0]]
check {$columns > 0 && $columns <= 50} "kept histories: $columns"
check {[file size work_outcross.bin] % (16 * 1400) == 0} "records of 2 x 1400 doubles"
