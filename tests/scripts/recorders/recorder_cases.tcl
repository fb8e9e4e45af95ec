# The recorder commands case by case: the tags they return, the rows and descriptions of the node,
# element and pattern recorders for the word lists the commands take, the drift recorder's counted
# dof and direction, and the removal recorder's masses, loads and log.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc writtenBy {command} {
    set before [string length [logText]]
    uplevel #0 $command
    return [string range [logText] $before end]
}
proc readLines {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}
proc fileText {name} {
    set f [open $name r]; set text [read $f]; close $f
    return $text
}
proc responseTypes {xml} {
    set names {}
    foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
    return $names
}
proc checkList {actual expected tol msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: count ($actual)"
    foreach a $actual e $expected { checkClose $a $e $tol $msg }
}

# ---- tags: the first recorder of the run is 0, and wipe does not reset the count ------------------------
checkEqual [recorder Node -file first.out -node 1 -dof 1 disp] 0 "the first recorder of a run"
wipe
checkEqual [recorder Node -file second.out -node 1 -dof 1 disp] 1 "after wipe the numbering goes on"
wipe

# ---- node recorder ---------------------------------------------------------------------------------
# two springs in x (k 100 and 50) from node 1 (fixed) over node 2 to node 3, a load 10 at node 3,
# steps of 0.5: u2 = 10 lambda / 100, u3 = u2 + 10 lambda / 50; the y dofs fixed at every node;
# after the two steps an eigen analysis and one more record
proc springs {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 2 0
    fix 1 1 1; fix 2 0 1; fix 3 0 1
    mass 3 1.0 1.0
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 50.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    timeSeries Linear 1
    timeSeries Constant 2 -factor 0.5
    pattern Plain 1 1 { load 3 10.0 0.0 }
}
proc staticSteps {n} {
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 0.5; algorithm Linear; analysis Static
    checkEqual [analyze $n] 0 "the springs"
}
springs
set tag [recorder Node -file order.out -time -node 2 3 -dof 1 2 disp]
checkEqual $tag 2 "the words of the command return the next tag"
recorder Node -xml order.xml -time -node 2 3 -dof 1 2 disp
recorder Node -file series.out -timeSeries 2 -node 3 -dof 1 3 disp
recorder Node -file mode2.out -node 3 -dof 1 eigen2
recorder Node -file react.out -node 1 -dof 1 reaction
recorder Node -xml rayleigh.xml -node 1 -dof 1 2 rayleighForces
set w [writtenBy {recorder Node -file assumed.out -time -node 3 -dof 1}]
check {[string first "WARNING: No response type specified for node recorder, will assume you meant -disp\n" $w] >= 0} \
    "seven words, no response: the warning ($w)"
set w [writtenBy {recorder Node -database res -node 3 -dof 1 disp}]
check {[string first "WARNING recorder Node .. -database <fileName> - NO CURRENT DATABASE, results to File instead\n" $w] >= 0} \
    "-database without a database: the warning ($w)"
recorder Element -file forces.out -time -ele 1 3 force
recorder Element -file all.out -time -ele all force
recorder Element -file a.out -xml -ele 1 force
recorder Pattern factor.out -time 1
recorder Pattern bare.out 1
recorder Pattern missing.out 9
staticSteps 1
# the pattern file is flushed after every line: it can be read while the model lives
checkEqual [readLines factor.out] {{0.5 0.5 }} "the pattern line of the first step, read at once"
staticSteps 1
eigen -fullGenLapack 1
record
wipe
set u2 {0.05 0.1}
set u3 {0.15 0.3}
foreach row [lrange [readLines order.out] 0 1] t {0.5 1.0} a $u2 b $u3 {
    checkList $row [list $t $a 0 $b 0] 1e-12 "time, then node 2 dofs 1 and 2, then node 3"
}
set xml [fileText order.xml]
checkEqual [responseTypes $xml] {D1 D2 D1 D2} "the labels: the position in the dof list"
check {[string first "<TimeOutput" $xml] < 0} "a recorder never sent writes no TimeOutput"
# the series factor 0.5 is added to every displacement column, the dof beyond the node's too
foreach row [lrange [readLines series.out] 0 1] b $u3 { checkList $row [list [expr {$b + 0.5}] 0.5] 1e-12 "series term" }
# one mode held: the eigen2 column keeps its value (0)
foreach row [readLines mode2.out] { checkList $row {0} 0 "eigen2 with one mode" }
# the reactions are computed before they are read
foreach row [lrange [readLines react.out] 0 1] b {5.0 10.0} { checkList $row [list [expr {-$b}]] 1e-12 "reaction of node 1" }
checkEqual [responseTypes [fileText rayleigh.xml]] {Unknown1 Unknown2} "rayleighForces labels"
foreach row [lrange [readLines assumed.out] 0 1] t {0.5 1.0} b $u3 { checkList $row [list $t $b] 1e-12 "displacements assumed" }
foreach row [lrange [readLines res] 0 1] b $u3 { checkList $row [list $b] 1e-12 "the data file named res" }
# element 3 does not exist: the forces of element 1 after the time; every element of -ele all
foreach row [lrange [readLines forces.out] 0 1] t {0.5 1.0} {
    checkList $row [list $t [expr {-10.0 * $t}] 0 [expr {10.0 * $t}] 0] 1e-12 "element 1 alone"
}
foreach row [lrange [readLines all.out] 0 1] t {0.5 1.0} {
    set f [expr {10.0 * $t}]
    checkList $row [list $t -$f 0 $f 0 -$f 0 $f 0] 1e-12 "every element"
}
check {[string first {<ElementOutput eleType="Truss" eleTag="1"} [fileText a.out]] >= 0} "-file a.out -xml: XML in a.out"
checkEqual [lrange [readLines factor.out] 0 1] {{0.5 0.5 } {1 1 }} "the time and the factor, each followed by a blank"
checkEqual [lrange [readLines bare.out] 0 1] {{0.5 } {1 }} "the factor alone, followed by a blank"
checkEqual [lrange [readLines missing.out] 0 1] {{0 } {0 }} "a pattern that does not exist reads 0"

# thirty elements recorded without a list: thirty handles
springs
for {set e 3} {$e <= 30} {incr e} { element truss $e 1 2 1.0 1 }
recorder Element -file thirty.out -ele all axialForce
recorder EnvelopeElement -file thirtyEnvelope.out -ele all axialForce
staticSteps 1
wipe
checkEqual [llength [lindex [readLines thirty.out] 0]] 30 "thirty elements, thirty values"
checkEqual [llength [readLines thirtyEnvelope.out]] 3 "the envelope's three rows"
checkEqual [llength [lindex [readLines thirtyEnvelope.out] 1]] 30 "thirty envelope values"

# algorithmRecorder without an algorithm: success, nothing made
springs
set before [llength [getEleTags]]
checkEqual [catch {algorithmRecorder Node -file alg.out -node 3 -dof 1 disp} result] 0 "algorithmRecorder succeeds"
checkEqual $result "" "and makes no recorder"
check {![file exists alg.out]} "no file"

# the pattern recorder on reset: the file starts again, the next commit writes its first line
set rec [recorder Pattern restart.out -time 1]
staticSteps 2
reset
checkEqual [fileText restart.out] "" "reset empties the file"
checkEqual [analyze 1] 0 "a step after reset"
checkEqual [readLines restart.out] {{0.5 0.5 }} "the first line again"
wipe

# ---- drift: dof and direction counted from 1 -----------------------------------------------------------
# nodes along x 4 apart: -dof 2 -perpDirn 1 measures the y displacements over the x distance
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 4 0
fix 1 1 1; fix 2 1 0
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element zeroLength 2 1 2 -mat 1 -dir 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 0.0 2.0 }
recorder Drift -file drift.out -iNode 1 -jNode 2 -dof 2 -perpDirn 1
recorder Drift -xml drift.xml -iNode 1 -jNode 2 -dof 2 -perpDirn 1
staticSteps 1
wipe
checkList [lindex [readLines drift.out] 0] [list [expr {0.01 / 4.0}]] 1e-15 "drift (v2 - v1) / 4"
check {[regexp {<DriftOutput node1="1" node2="2" perpDirn="0" lengthPerpDirn="4"} [fileText drift.xml]]} \
    "the direction passed from 0 ([fileText drift.xml])"

# ---- removal: masses, loads and the log -------------------------------------------------------------
# three columns from node 1 (fixed) to node 2 in parallel: two fiber cantilevers (1 and 3) that the
# strain criterion takes out at the first commit, and an elastic one (5) that stays. The masses
# given after element 1 cover it alone: element 3 changes no mass and adds no weight. Element 1's
# weight 10 x 2 (gravity 10 along y, pattern 2) goes half to each of its nodes, and node 2 loses
# half its mass 2 from each diagonal entry: 3 - 1 = 2.
proc columns {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 2.0
    fix 1 1 1 1
    mass 2 3.0 3.0 3.0
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    element forceBeamColumn 3 1 2 1 Lobatto 1 3
    element elasticBeamColumn 5 1 2 1.0 1000.0 1.0 1
    timeSeries Linear 1
    timeSeries Constant 2
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    pattern Plain 2 2 {}
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
columns
recorder Collapse -ele 1 -mass 2.0 -ele 3 -sec 1 -crit maxStrain 1e-9 -g 10.0 2 2 -file removal.log
set w [writtenBy {analyze 1}]
checkEqual [lsort -integer [getEleTags]] {5} "the two fiber columns are removed"
foreach dof {1 2 3} { checkClose [nodeMass 2 $dof] 2.0 1e-15 "node 2 loses the mass of element 1 only (dof $dof)" }
checkEqual [analyze 1] 0 "a step on the elastic column"
reactions
# the loads 10 x 2 / 2 = 10 along +y at nodes 1 and 2 (element 3's would double them)
checkClose [nodeReaction 1 2] -20.0 1e-9 "the weight of element 1 alone"
checkEqual [lsort [readLines removal.log]] {{1 Elem 1} {1 Elem 3}} "the log"
# what was removed stays removed over a reset, and the log keeps saying so
reset
checkEqual [lsort [readLines removal.log]] {{1 Elem 1} {1 Elem 3}} "the log after reset"
checkEqual [lsort -integer [getEleTags]] {5} "the removed columns stay out"

# -slave -ele 5 1: element 5 is the secondary element, 1 the listed one; once 1 has gone, 5 goes with
# it (listed, the elastic column 5, which has no fiber strains, would never go), 3 stays
columns
recorder Collapse -slave -ele 5 1 -sec 1 -crit maxStrain 1e-9
checkEqual [analyze 1] 0 "the step that removes element 1"
checkEqual [lsort -integer [getEleTags]] {3} "element 1 and its secondary element 5 are gone"

# the drift recorder's lists of different sizes: the message lists both
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 1; node 3 0 2
set why [checkError {recorder Drift -file d.out -iNode 1 2 -jNode 3} "lists of 2 and 1"]
checkEqual $why "WARNING recorder Drift - the number of iNodes and jNodes must be the same 1 2 \n 3" "the message with both lists"

# an element with an element load in two patterns: one line for each load removed
columns
timeSeries Constant 3
pattern Plain 3 3 { eleLoad -ele 1 -type -beamUniform -0.001 }
pattern Plain 4 3 { eleLoad -ele 1 -type -beamUniform -0.001 }
recorder Collapse -ele 1 -sec 1 -crit maxStrain 1e-9
set w [writtenBy {analyze 1}]
checkEqual [regexp -all {RemoveRecorder::elimElem\(\) -3 removing  eleLoad\n} $w] 2 "two loads, two lines ($w)"
wipe
puts "recorder cases: all hold"
