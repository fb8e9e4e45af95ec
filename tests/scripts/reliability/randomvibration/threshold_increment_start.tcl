# Two fragility levels on the linear white-noise SDOF: the threshold-increment builder scales
# the first design point by 1.5 after one trial analysis (a linear structure reaches the
# scaled response exactly), so the second search starts at its design point and ends after
# one gradient, with beta_2 = 1.5 beta_1 as for the threshold.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

buildWhiteNoiseSdof 100 100 0.01
initialpoint -threshold -eps 0.01 -maxdivide 10 -startpoint none
randomvibrationanalysis rv.out -startanalysis 1.0 -starttime 1 -endtime 1 -interval 1 -fragility 1 0.5 2 \
    -firstpassage 0 -binary dp.bin
set f [open dp.bin rb]; set data [read $f]; close $f
# ints: numSteps, Lsf, numAna, numAnaIncSens, numLinSearch, iresult (2 points each)
binary scan $data i4i2i2i2i2i2i2 counts steps lsf numAna numSens numLine iresult
binary scan $data @[expr {16 + 48}]q2q2 threshold beta
checkEqual $iresult {1 1} "both searches converged"
checkClose [lindex $threshold 1] 0.015 1e-12 "second threshold"
checkClose [expr {[lindex $beta 1] / [lindex $beta 0]}] 1.5 1e-6 "beta scales with the threshold"
checkEqual [lindex $numLine 1] 1 "one trial analysis for the second start point"
checkEqual [lindex $numSens 1] 1 "the second search starts at its design point"
checkEqual [lindex $numLine 0] 0 "no trial at the first level"

# refusals
foreach words {{-mirror} {-bogus} {-threshold -eps} {-threshold -eps x} {-threshold -maxdivide 1.5}
               {-threshold -startpoint mirror} {-threshold -startpoint some} {-threshold -startpoint}
               {-threshold -what}} {
    checkError [list initialpoint {*}$words] "initialpoint $words"
}
