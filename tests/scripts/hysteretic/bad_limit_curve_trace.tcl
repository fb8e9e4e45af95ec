# An axial limit curve sets the script variable fail_<element> each time its limit-state spring
# commits, inside analyze. A trace on that variable may call any command: those that would free
# the curve, the spring that owns it, the element it watches or the analysis are refused, naming
# analyze, and the analysis ends as it ends without the trace.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A zero-length spring at the foot of an elastic column: its limit-state law watches the column.
proc buildModel {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 0.0; node 3 0.0 10.0
    fix 1 1 1 1; fix 3 1 1 1
    uniaxialMaterial Elastic 99 10.0
    geomTransf Linear 1
    element elasticBeamColumn 9 2 3 10.0 1000.0 100.0 1
    limitCurve Axial 5 9 0.5 -0.1 0.2 2 2 2 3 1 2
    uniaxialMaterial LimitState 1 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0 5 2
    element zeroLength 1 1 2 -mat 1 99 99 -dir 1 2 6
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-10 20; algorithm Newton
    integrator DisplacementControl 2 1 0.01
    analysis Static
}
proc state {} { list [nodeDisp 2 1] [eleResponse 1 force] [eleResponse 9 force] [getTime] }

buildModel
checkEqual [analyze 3] 0 "the analysis without a trace"
set reference [state]
checkEqual $fail_9 0 "the intact curve set its variable"

# Each command the trace tries once, at the first commit.
set attempts {
    {remove element 1}
    {remove element 9}
    {remove node 2}
    {remove loadPattern 1}
    wipe
    wipeAnalysis
    {model basic -ndm 1}
    {analysis Static}
    {integrator LoadControl 0.1}
    {algorithm Linear}
    {test NormUnbalance 1e-6 5}
    {system FullGeneral}
    {numberer RCM}
    {constraints Transformation}
    {analyze 1}
    {eigen 1}
    initialize
}
set armed 0
set outcomes {}
proc attack {args} {
    if {!$::armed} return
    set ::armed 0
    foreach command $::attempts {
        set rc [catch {uplevel #0 $command} message]
        lappend ::outcomes $command $rc $message
    }
}

buildModel
unset -nocomplain fail_9
trace add variable fail_9 write attack
set armed 1
checkEqual [analyze 3] 0 "the analysis with the trace ends with its own result"
check {!$armed} "the trace ran inside analyze"
checkEqual [llength $outcomes] [expr {3 * [llength $attempts]}] "every command tried"
foreach {command rc message} $outcomes {
    checkEqual $rc 1 "'$command' refused"
    check {[string match "WARNING * - refused while analyze runs: *" $message]} "'$command' says why: $message"
}
# the refused commands changed nothing: the same steps to the same bits
checkEqual [state] $reference "the model and its analysis are as without the trace"
checkNumbers [eleNodes 1] {1 2} "the spring is still there"

# A file the trace sources runs its commands inside analyze all the same.
set f [open wipe_inside.tcl w]; puts $f {set ::sourced [catch wipe ::sourcedMessage]}; close $f
buildModel
trace add variable fail_9 write {apply {args { if {![info exists ::sourced]} { source wipe_inside.tcl } }}}
checkEqual [analyze 1] 0 "the analysis around the sourced file"
checkEqual $sourced 1 "wipe in the sourced file refused"
check {[string match "*refused while analyze runs*" $sourcedMessage]} "it names analyze: $sourcedMessage"
checkEqual [llength [getEleTags]] 2 "both elements are there"
