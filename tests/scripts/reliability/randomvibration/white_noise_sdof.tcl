# The random-vibration analysis of the white-noise SDOF at 4 s (400 pulses active of 1000):
# beta and the tail-equivalent impulse response against the test's own Newmark recurrence,
# beta against the continuous b / sigma_x and the first TELS peak against the continuous
# impulse response -exp(-zeta omega t) sin(omega_d t) / omega_d.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set numPulses 1000
set b 0.01
buildWhiteNoiseSdof $numPulses 400 $b
# the numbers are in the files: the command answers nothing (no value of its last evaluation)
checkEqual [randomvibrationanalysis rv.out -startanalysis 4 -starttime 4 -endtime 10 -interval 1 \
    -initialpoint 0 -firstpassage 0 -binary designpoints.bin] "" "the analysis's result"

# beta = b / |h| over the 400 lags up to 4 s
set h [newmarkPulseResponse 400]
set sum 0.0
foreach v $h { set sum [expr {$sum + $v * $v}] }
set betaExact [expr {$b / sqrt($sum)}]
checkClose $betaExact 2.822923 1e-6 "recurrence beta (hand value)"

# the file: 4 ints, 6 int and 7 double arrays of one point, then x, u, alpha, hfunc of 1000
set beta [lindex [designFileDoubles designpoints.bin [expr {16 + 24 + 8}] 1] 0]
checkClose [expr {$beta / $betaExact}] 1.0 1e-6 "beta at 4 s against the recurrence"
set sigmaX [expr {sqrt($dt / (4.0 * $zeta * pow($omega, 3)))}]
check {abs($beta / ($b / $sigmaX) - 1.0) < 0.005} "beta $beta within 0.5 % of b/sigma_x [expr {$b / $sigmaX}]"
set pf [lindex [designFileDoubles designpoints.bin [expr {16 + 24 + 16}] 1] 0]
checkClose $pf 2.379403e-3 1e-8 "pf at 4 s"
check {[file size designpoints.bin] == 16 + 80 + 32 * $numPulses} "design-point file size"

set offset [expr {16 + 24 + 56 + 3 * 8 * $numPulses}]
set hfunc [designFileDoubles designpoints.bin $offset $numPulses]
set worst 0.0
set peak 0.0
for {set m 0} {$m < 400} {incr m} {
    set expected [expr {[lindex $h $m] / $dt}]
    set err [expr {abs([lindex $hfunc $m] - $expected)}]
    if {$err > $worst} { set worst $err }
    if {abs($expected) > abs($peak)} { set peak $expected }
}
check {$worst <= 1e-6 * abs($peak)} "TELS against the recurrence: worst difference $worst of peak $peak"
for {set m 400} {$m < $numPulses} {incr m} {
    if {[lindex $hfunc $m] != 0.0} { error "TELS entry $m beyond the active pulses is [lindex $hfunc $m]" }
}

# first peak of the TELS (first local extremum) against the continuous impulse response
set wd [expr {$omega * sqrt(1.0 - $zeta * $zeta)}]
set m 1
while {abs([lindex $hfunc [expr {$m + 1}]]) > abs([lindex $hfunc $m])} { incr m }
set tPeak [expr {atan(sqrt(1.0 - $zeta * $zeta) / $zeta) / $wd}]
set hPeak [expr {-exp(-$zeta * $omega * $tPeak) * sin($wd * $tPeak) / $wd}]
check {abs([lindex $hfunc $m] / $hPeak - 1.0) < 0.005} "first TELS peak [lindex $hfunc $m] against $hPeak"

# the report and the TELS file carry the point
set f [open rv.out]; set report [read $f]; close $f
check {[string first "Design Point Analysis" $report] >= 0} "report heading"
check {[string first "StartSteps.................400" $report] >= 0} "report StartSteps"
set f [open TELs.txt]; set tels [read $f]; close $f
check {[string first "TELS for Lsf1" $tels] >= 0} "TELS block"
