# A soil spring driven by an absurd displacement or load refuses the trial: the step fails
# promptly with the spring's message and commits nothing, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

source [file join $env(TREMVALE_TEST_LIB) bounded_run.tcl]

# Runs a script in its own process; returns its output. The run must end within 60 s of CPU time
# (it needs well under one): a sub-step loop without end would use them up, however fast or busy
# the machine. A run still waiting after 600 s is ended too.
proc runBounded {name text} {
    global env
    set f [open $name w]
    puts $f $text
    close $f
    set code NONE
    if {[catch {exec {*}[boundedCommand 60 600 $env(TREMVALE) $name] 2>@1} out options]} {
        set code [dict get $options -errorcode]
    }
    set outcome [boundedOutcome $code]
    set why [string map {cpu "still running after 60 s of CPU time" wall "still waiting after 600 s"} $outcome]
    check {$outcome eq ""} "$name ends promptly: $why:\n$out"
    return $out
}

# A zero-length spring whose free node is pushed 1e8 by a single-point constraint: one case
# per spring class (the second-generation and liquefaction forms share the sub-step loop).
set springs {
    {PySimple1 "1 1 100.0 0.01 0.3"}
    {PySimple2 "1 2 100.0 0.01 0.3"}
    {TzSimple1 "1 1 50.0 0.005"}
    {TzSimple2 "1 2 50.0 0.005"}
    {QzSimple1 "1 1 500.0 0.02"}
    {QzSimple2 "1 2 500.0 0.02"}
    {PyLiq1    "1 1 100.0 0.01 0.3 0.0 10.0 -timeSeries 9"}
    {TzLiq1    "1 1 50.0 0.005 0.0 -timeSeries 9"}
}
foreach row $springs {
    lassign $row type args
    set out [runBounded pushed_$type.tcl "
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 0.0
fix 1 1
timeSeries Path 9 -time {0 10} -values {100 100}
uniaxialMaterial $type $args
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 1e8 }
constraints Transformation; numberer Plain; system BandGeneral
test NormDispIncr 1e-8 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
puts \"analyze: \[analyze 1\]\"
puts \"committed: \[nodeDisp 2 1\] \[getTime\]\"
puts script-done
"]
    set class [expr {$type eq "PyLiq1" ? "PySimple1" : $type}]
    foreach text [list "$class\::setTrialStrain - trial displacement 1e+08 refused" "analyze: -3" "script-done"] {
        check {[string first $text $out] >= 0} "$type: '$text' in:\n$out"
    }
    check {[regexp {committed:\s+(\S+)\s+(\S+)} $out -> disp time] && $disp == 0.0 && $time == 0.0} \
        "$type: nothing committed:\n$out"
}

# The laterally loaded pile example with a head load of 2147483647: both analyses fail their
# first step with the springs' refusal, and the script reaches its end.
set f [open [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples laterally_loaded_pile.tcl]]]
set example [read $f]
close $f
set loaded [string map {"load 1 1.0 0.0 0.0" "load 1 2147483647 0.0 0.0"} $example]
check {$loaded ne $example} "the example's head load is found"
set out [runBounded pile_2147483647.tcl "$loaded\nputs script-done"]
foreach text {"PySimple1::setTrialStrain - trial displacement" "head displacement (model) 0 "
              "step 1 did not converge" "script-done"} {
    check {[string first $text $out] >= 0} "pile: '$text' in:\n$out"
}
