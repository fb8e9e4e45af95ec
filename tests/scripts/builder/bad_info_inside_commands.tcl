# A message names the line of the script its command stands on, and a design variable's name is
# checked against the script's variables. The program reads both from the interpreter without
# evaluating `info`: a script that wraps, renames or traces `info` runs none of its code inside a
# command (here it would wipe the model or replace the builder under the running command), and
# the messages still name the line.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 1.0 0.0; node 3 0.0 0.0
fix 1 1 1 1; fix 3 0 1 1
uniaxialMaterial Elastic 1 10.0
section Elastic 1 200.0 10.0 100.0
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 100.0 1
element zeroLength 2 1 3 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 10
algorithm Newton; integrator LoadControl 0.1; analysis Static
optimization

# Commands that pass over a word (naming its line), a refusal that names its line, and a design
# variable whose name is taken.
set commands {
    {analyze 1 extra}
    {element zeroLength 3 1 3 -mat 1 -dir 2 -junk 5}
    {section Elastic 5 200.0 10.0 100.0 extra}
    {nodeDisp 2 2 extra}
    {element truss 4 1 2 1.0 7}
}
set taken 1
# The script's `info` counts its calls and tries to pull the model away from under the command.
proc pullAway {args} {
    incr ::calls
    catch wipe
    catch {model basic -ndm 1}
}
proc runCommands {form} {
    set ::calls 0
    foreach command $::commands {
        catch $command
    }
    set refused [catch {designVariable 1 -name taken -startPt 2.0} message]
    checkEqual $::calls 0 "$form: the script's info ran inside no command"
    checkEqual $refused 1 "$form: a design variable's name already in use is refused: $message"
    check {[string match "*already in system*" $message]} "$form: the variable was found: $message"
    checkNumbers [getNodeTags] {1 2 3} "$form: the model is whole"
    checkEqual [analyze 1] 0 "$form: the analysis runs"
}

trace add execution info enter pullAway
runCommands "a trace on info"
trace remove execution info enter pullAway

rename info builtinInfo
proc info {args} { pullAway; uplevel 1 [list builtinInfo {*}$args] }
runCommands "a wrapper of info"
rename info {}
rename builtinInfo info

# In a script of its own the messages still name the line, with `info` wrapped.
set child [file join [pwd] wrapped.tcl]
set f [open $child w]
puts $f {rename info builtinInfo
proc info {args} { catch wipe; uplevel 1 [list builtinInfo {*}$args] }
model basic -ndm 1 -ndf 1
node 1 0.0 -junk
proc inside {} {
    node 2 0.0 -junk
}
inside
catch {analyze 1}}
close $f
set out [exec $env(TREMVALE) $child 2>@1]
foreach {node line} {1 4 2 6} {
    check {[string match "*WARNING node $node: word -junk is not an option of node, skipped (wrapped.tcl line $line)*" $out]} \
        "node $node: the message names line $line: $out"
}
check {[string match "*WARNING No Analysis type has been specified (wrapped.tcl line 9)*" $out]} \
    "analyze: the message names line 9: $out"
