source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The words of node, fix and eleLoad beyond bad_model_commands.tcl: -vel takes ndf values, a word
# between the coordinates and an option is passed over, any fixity other than 0 fixes its dof, and
# the messages of eleLoad's refusals.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
proc printed {} {
    file delete -force p.out
    print -file p.out
    set f [open p.out]; set t [read $f]; close $f
    return $t
}

model basic -ndm 2 -ndf 3
set said [written {node 2 1.0 2.0 -vel 0.1 0.2}]
check {$code == 1 && [string first "WARNING incorrect number of nodal vel terms\nnode: 2" $said] >= 0} "-vel with two of three: $said"
node 2 1.0 2.0 extra -vel 1.0 2.0 3.0
checkNumbers [nodeVel 2] {1.0 2.0 3.0} "the word before -vel is passed over, the velocity set"

node 5 0.0 0.0
fix 5 1 0 2
checkEqual [regexp -all -inline {Node: 5 DOF: \d} [printed]] {{Node: 5 DOF: 0} {Node: 5 DOF: 2}} "fixities 1 and 2 fix dofs 0 and 2"

geomTransf Linear 1
element elasticBeamColumn 1 2 5 1.0 1.0 1.0 1
timeSeries Linear 1
pattern Plain 1 1 {}
foreach {command text} {
    {eleLoad -ele 1 -type beamPoint 10.0 1.5} "WARNING eleLoad - invalid xDivL of 1.5 for beamPoint (valid range \[0.0, 1.0\]\n"
    {eleLoad -ele 1 2 3}                       "WARNING eleLoad - expecting -type option but got \n"
    {eleLoad -ele 1 -type -beamTemp 20.0 10.0 5.0} "WARNING eleLoad -beamTempLoad invalid number of temperature aguments"
} {
    set said [written $command]
    check {[string first $text $said] >= 0} "$command: $said"
}
check {[string match "*Elemental Loads: \n\n*" [printed]]} "no load was made: [printed]"
