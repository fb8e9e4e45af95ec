# An out-crossing analysis whose design-point searches fail has no rate to report: the command
# fails, naming the limit state and the times of the failed searches, whatever made them fail (a
# limit state of zero gradient, one that raises an error, a removed pattern, parameter or variable),
# and fails without any limit state. The white-noise oscillator of five pulses, read at steps 3 to 5.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set run {runOutCrossingAnalysis oc.out -results 3 5 1 1 -littleDt 0.001 -Koo}

# the sound case: every time point has its rate
buildWhiteNoiseSdof 5 5 0.001
eval $run
set f [open oc.out]; set report [read $f]; close $f
check {[string first "did not converge" $report] < 0} "every search converged"
checkEqual [regexp -all -line {^#  0\.0[345] } $report] 3 "a row for each time point"

foreach {what expression change} {
    "a limit state of zero gradient" {0.001 - 0.0 * ${u_2_1}} {}
    "a limit state that raises an error" {0.001 - ${u_2_1} + $nosuch} {}
    "a removed pattern" {} {remove loadPattern 1}
    "a removed parameter" {} {remove parameter 3}
    "a removed random variable" {} {remove randomVariable 3}
} {
    buildWhiteNoiseSdof 5 5 0.001 $expression
    eval $change
    set why [checkError $run $what]
    check {[string match "*no design point for limit-state function 1 at 0.03 0.04 0.05*" $why]} \
        "$what: the limit state and the times: $why"
}

# the two-search rate fails the same way
buildWhiteNoiseSdof 5 5 0.001 {0.001 - 0.0 * ${u_2_1}}
set why [checkError {runOutCrossingAnalysis oc.out -results 3 5 1 1 -littleDt 0.01 -twoSearches} "two searches"]
check {[string match "*limit-state function 1 at 0.03 0.04 0.05*" $why]} "two searches: $why"

buildWhiteNoiseSdof 5 5 0.001
remove performanceFunction 1
set why [checkError $run "no limit state"]
check {[string match "*no limit-state function*" $why]} "no limit state: $why"
