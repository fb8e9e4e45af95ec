source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Nodal loads, elemental loads, single-point constraints and imposed motions in load patterns,
# read back from the printed patterns; the current pattern goes with its pattern.

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
proc printed {} {
    file delete -force p.out
    print -file p.out
    set f [open p.out]; set t [read $f]; close $f
    return $t
}
# The text of one load pattern as printed (up to the next pattern or the parameters).
proc patternText {tag} {
    set text [printed]
    set start [string first "Load Pattern: $tag\n" $text]
    check {$start >= 0} "pattern $tag printed"
    set rest [string range $text [expr {$start + 1}] end]
    set end [string first "Load Pattern: " $rest]
    if {$end < 0} { set end [string first "PARAMETERS:" $rest] }
    return [string range $rest 0 $end]
}

model basic -ndm 2 -ndf 3
for {set i 1} {$i <= 10} {incr i} {
    node $i [expr {$i - 1.0}] 0.0
}
for {set e 1} {$e <= 9} {incr e} {
    element extSpring $e $e [expr {$e + 1}] 100.0 1.0 3
}

# No pattern yet: loads need one named.
checkError {load 3 1.0 0.0 0.0} "no current pattern"
checkError {load 3 1.0 0.0 0.0 -pattern 2} "pattern 2 does not exist yet"
checkError {eleLoad -ele 1 -type -selfWeight} "no current pattern"
pattern Plain 2 Linear {}
pattern Plain 1 Linear {
    load 1 1.0 0.0 0.0
    load 2 0.0 -2.0 0.0 -const
}
# pattern 1 is now current; -pattern 2 reaches pattern 2 whatever the current one is.
load 3 1.0 0.0 0.0 -pattern 2
checkEqual [regexp -all {Nodal Load: } [patternText 1]] 2 "two loads in pattern 1"
checkEqual [regexp -all {Nodal Load: 3} [patternText 2]] 1 "the -pattern load in pattern 2"

# Elemental loads: the element list in command order, duplicates kept.
eleLoad -range 4 6 -ele 9 -type -selfWeight
set text [patternText 1]
set found {}
foreach {all tag} [regexp -all -inline {SelfWeight\.\.\.\s*element acted on: (\d+)} $text] {
    lappend found $tag
}
checkEqual $found {4 5 6 9} "loads for 4, 5, 6 and 9, in that order"
eleLoad -ele 1 2 -range 5 3 -type -beamUniform 1.0
checkEqual [regexp -all {Beam2dUniformLoad} [patternText 1]] 2 "an empty range adds nothing"
eleLoad -ele 3 -type beamPoint 10.0 0.25 -2.0
check {[string match "*Beam2dPointLoad - reference load : (10, -2) acting at : 0.25 relative to length*" [patternText 1]]} "point load"
eleLoad -ele 7 -type -beamTemp 20.0 10.0
check {[string match "*Beam2dTempLoad - reference load : 20 change in temp at top of node 1 : 10*" [patternText 1]]} "two temperatures"
set before [patternText 1]
checkError {eleLoad -ele 1 -type beamPoint 10.0 1.5} "xDivL outside 0 to 1"
checkError {eleLoad -ele 1 -type -beamTemp 20.0 10.0 5.0} "three temperatures"
checkError {eleLoad -ele 1 2 3} "no -type"
checkError {eleLoad -ele 1 -type} "no type word"
checkError {eleLoad -ele 1 -type -noSuchLoad} "unknown type"
checkError {eleLoad -ele 1 77 -type -selfWeight} "element 77 does not exist"
checkError {eleLoad -range 1 100000000 -type -selfWeight} "a range far beyond the elements"
checkError {eleLoad -range 1 x -type -selfWeight} "range end not a number"
checkEqual [patternText 1] $before "refused eleLoads add nothing"

# sp goes to the current pattern, or to the one named.
sp 4 2 0.01
sp 5 1 0.02 -const -pattern 2
check {[string match "*SP_Constraint: * Node: 4 DOF: 1 ref value: 0.01*" [patternText 1]]} "sp in the current pattern"
check {[string match "*Node: 5 DOF: 0 ref value: 0.02*" [patternText 2]]} "sp in pattern 2"
checkError {sp 4 2 0.01 -pattern 7} "no pattern 7"
checkError {sp 99 1 0.0} "no node 99"
checkError {sp 4 4 0.0} "dof 4 of a 3-dof node"
remove sp 5 1 2
check {![string match "*Node: 5 DOF: 0*" [patternText 2]]} "remove sp node dof pattern"

# Removing the current pattern leaves no current pattern.
remove loadPattern 1
check {[string first "Load Pattern: 1\n" [printed]] < 0} "pattern 1 removed"
checkError {load 1 1.0 0.0 0.0} "no current pattern once it is removed"
checkError {sp 4 2 0.01} "no current pattern for sp"
checkError {eleLoad -ele 1 -type -selfWeight} "no current pattern for eleLoad"
load 1 1.0 0.0 0.0 -pattern 2
pattern Plain 3 Linear {}
load 1 1.0 0.0 0.0
wipe
checkError {load 1 1.0 0.0 0.0} "wipe leaves no current pattern"

# Imposed motions belong to a multiple-support pattern.
node 1 0.0 0.0
node 2 1.0 0.0
checkError {imposedMotion 1 1 1} "no multi-support pattern"
pattern MultipleSupport 5 {
    groundMotion 1 Plain -disp Linear
    imposedMotion 1 1 1
    imposedSupportMotion 2 2 1 -other
    imposedMotion 2 1 1 -other extra
}
set text [printed]
check {[string match "*MultiSupportPattern  tag: 5*" $text]} "the multi-support pattern"
check {[string match "*ImposedMotionSP: * Node: 1 DOF: 0*" $text]} "plain form"
check {[string match "*ImposedMotionSP1: * Node: 2 DOF: 1*" $text]} "-other gives the alternative form"
check {[string match "*ImposedMotionSP: * Node: 2 DOF: 0*" $text]} "-other with a further word gives the plain form"
checkError {imposedMotion 1 1 1} "outside the pattern body"
# A motion the pattern does not hold (7; only 1 is defined) would leave the support standing still
# through the analysis: refused at the command, and its pattern with it.
logFile [file join [pwd] loads.log]
set said [checkError {pattern MultipleSupport 6 { groundMotion 1 Plain -disp Linear; imposedMotion 1 1 7 }} "motion 7"]
logFile [file join [pwd] loads_rest.log]
set f [open loads.log]; set said "$said [read $f]"; close $f
check {[string first "WARNING imposedMotion 1 1 7: no ground motion with tag 7 exists" $said] >= 0} "the reason: $said"
check {[string first "MultiSupportPattern  tag: 6" [printed]] < 0} "pattern 6 refused"

# Nodal load tags restart at 0 under a new builder; a pattern made under the previous builder still
# takes further loads, numbered after the ones it holds, and keeps those.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
timeSeries Linear 1
pattern Plain 1 1 { load 1 1.0 0.0 0.0; load 1 0.0 1.0 0.0 }
model basic -ndm 2 -ndf 3
load 1 0.0 0.0 1.0 -pattern 1
load 1 0.0 0.0 2.0 -pattern 1
set text [patternText 1]
checkEqual [regexp -all {Nodal Load: } $text] 4 "four loads in the older pattern"
foreach forces {{1 0 0} {0 1 0} {0 0 1} {0 0 2}} {
    check {[string first "load : $forces " $text] >= 0} "load $forces kept: $text"
}
