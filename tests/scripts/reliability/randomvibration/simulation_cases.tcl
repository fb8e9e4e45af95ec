# The random-vibration simulations on their boundary cases, on the white-noise SDOF with a
# threshold of 1e-12 that every trial passes at its first step (two-sided): no trial at all;
# a stationary first crossing right at the end of the stationary phase (V = 0), counted from time
# point 0; two fragility levels at equal distance from the sampled amplitude (the lower one is
# sampled); 60 sampled crossings, of which the files keep 50.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
proc readText {f} { set h [open $f]; set t [read $h]; close $h; return $t }
# the rows {time-point p1 c1 p2 c2 ...} of the section after the heading
proc tableRows {text heading} {
    set at [string first $heading $text]
    check {$at >= 0} "'$heading' in: $text"
    set rows {}
    foreach line [lrange [split [string range $text $at end] "\n"] 1 end] {
        if {[regexp {^\s+(\d+)((\s+-?\d\.\d+e[-+]\d+)+)$} $line -> row values]} {
            lappend rows [concat $row [regexp -all -inline {\S+} $values]]
        } elseif {[llength $rows] > 0} {
            break
        }
    }
    return $rows
}

buildWhiteNoiseSdof 40 40 1e-12
# -maxsim 0: no trial, the tables as set up (estimates 0)
randomvibrationsimulation none.out -nonstationary -instantaneous 1 -starttime 0.05 -endtime 0.1 -interval 0.05 \
    -maxsim 0 -seed 3
set text [readText none.out]
check {[string first "----- result at simulation" $text] < 0} "no check of no trial"
checkEqual [tableRows $text "==== simulation results ====="] {{0 0.00000e+00 0.00000e+00} {1 0.00000e+00 0.00000e+00}} "the tables as set up"

# stationary, 60 trials: every one crosses at the first step after the stationary 0.1 s (V = 0),
# from time point 0 on; the levels 1 and 1e12 lie at equal distance from 500000000000.5, and the
# lower is sampled: 60 records of 2 x 20 steps, the first 50 in the files
randomvibrationsimulation st.out -stationary -firstpassage 1 -stationarytime 0.1 -starttime 0.05 -endtime 0.1 \
    -interval 0.05 -fragility 1 999999999999 2 -maxsim 60 -intervalsim 20 -twoside -seed 3 -sample 500000000000.5 0.2
set rows [tableRows [readText st.out] "==== simulation results ====="]
checkEqual [llength $rows] 3 "time points 0, 0.05 and 0.1 after the stationary phase"
foreach row $rows {
    checkEqual [expr {[lindex $row 1] == 1.0 && [lindex $row 3] == 0.0}] 1 "level 1 crossed from time point 0, level 1e12 never: $row"
}
checkEqual [file size work_outcross.bin] [expr {60 * 16 * 20}] "sixty records of the lower level"
foreach file {samplresp.txt samplexc.txt} {
    set lines [split [string trim [readText $file]] "\n"]
    checkEqual [llength $lines] 20 "$file: one line per step"
    checkEqual [llength [lindex $lines 0]] 50 "$file: fifty samples kept"
}
