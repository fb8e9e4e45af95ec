# A transient analysis of a model with no mass anywhere has no inertia forces: each step gives the
# static response to the loads at its time (a spring k = 100 under P = 10 t moves u = P / k = 0.1 t).
# The analysis says so once, whatever the number of analyze commands; a model with mass, or with
# damping (whose forces depend on the rate), is not reported.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile massless.log
proc logText {} { set f [open massless.log]; set t [read $f]; close $f; return $t }
proc written {body} {
    set before [string length [logText]]
    uplevel 1 $body
    return [string range [logText] $before end]
}
set notice "WARNING transient analysis - the model has no mass"

proc spring {mass damping} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    if {$mass} { node 2 0.0 -mass 1.0 } else { node 2 0.0 }
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh 1
    if {$damping} { rayleigh 0.0 0.01 0.0 0.0 }
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}

spring 0 0
set text [written {
    checkEqual [analyze 3 0.1] 0 "three steps"
    checkEqual [analyze 2 0.1] 0 "two more"
}]
checkEqual [regexp -all "WARNING transient analysis - the model has no mass" $text] 1 "one notice: '$text'"
check {[string first "the response is static" $text] >= 0} "the notice says what follows: '$text'"
# one division: rounding only
checkClose [nodeDisp 2 1] [expr {10.0 * 0.5 / 100.0}] 1e-14 "u = P(t) / k at t = 0.5: the static response"

foreach {mass damping} {1 0 0 1} {
    spring $mass $damping
    set text [written { checkEqual [analyze 3 0.1] 0 "mass $mass, damping $damping: three steps" }]
    check {[string first $notice $text] < 0} "mass $mass, damping $damping: no notice: '$text'"
}
