# A displacement filter has no response at its own pulse's step (h(0) = 0), so the TELS of a
# design point cannot be solved for: the point is stored with its beta and a zero impulse
# response, after a warning, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

buildWhiteNoiseSdof 30 20 0.01 {} {standardDisplacement 0.5 0.1}
randomvibrationanalysis rv.out -startanalysis 0.2 -starttime 0.2 -endtime 0.2 -interval 0.1 \
    -initialpoint 0 -firstpassage 0 -binary dp.bin
set f [open dp.bin rb]; set data [read $f]; close $f
binary scan $data @[expr {16 + 20}]i iresult
binary scan $data @[expr {16 + 24 + 8}]q beta
binary scan $data @[expr {16 + 24 + 56 + 3 * 8 * 30}]q30 hfunc
checkEqual $iresult 1 "the design point was found"
check {$beta > 0.0} "beta $beta stored"
check {[lsort -unique $hfunc] eq {0.0}} "zero impulse response for a zero pivot"
