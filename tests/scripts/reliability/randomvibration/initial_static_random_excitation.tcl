# The random-vibration analysis after an initial static analysis on a model whose excitation is
# random: the static run takes the random excitation out of the model while it runs and puts it
# back, and the pulses' parameters keep it. With a static load of zero the design point at 4 s is
# the one of the analysis without the static run (beta 2.822923 from the Newmark recurrence).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set betas {}
foreach static {0 1} {
    buildWhiteNoiseSdof 400 400 0.01
    if {$static} {
        timeSeries Constant 2
        pattern Plain 2 2 { load 2 0.0 }
        initialstaticanalysis -selectLoad -loads 2 -nstep 1
        analyzer -definedabove -initialstatic -step 400 -delta $dt
        functionEvaluator Analyzer
        gradientEvaluator FiniteDifference
        findDesignPoint StepSearch -maxNumIter 20
    }
    file delete -force rv.bin
    randomvibrationanalysis rv.out -startanalysis 4 -starttime 4 -endtime 5 -interval 1 \
        -initialpoint 0 -firstpassage 0 -binary rv.bin
    lappend betas [lindex [designFileDoubles rv.bin [expr {16 + 24 + 8}] 1] 0]
}
lassign $betas plain static
checkClose $plain 2.822923 1e-6 "beta at 4 s without the static run"
checkClose $static $plain 1e-9 "a zero static load leaves the design point unchanged"
puts "initial_static_random_excitation: beta $plain with and without the static run"
