# Recorders find the nodes, elements and patterns they name at their first record, so a script may
# define them before the model. A cantilever of two elastic beams (EI 1000, storeys of 3) under a tip
# load of 1 per step, recorded by every node, element, drift and pattern type: defined before the
# model they write the files of the same recorders defined after it, to the last digit. What a
# recorder names and cannot find at its first record has no columns (the other columns keep their
# order) and is named there once: a node, an element, a pair of a drift recorder, a pattern (whose
# factor reads 0).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} {
    set f [open $name r]; set text [read $f]; close $f
    return $text
}
proc cantilever {} {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 3.0; node 3 0.0 6.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1.0 1000.0 1.0 1
    element elasticBeamColumn 2 2 3 1.0 1000.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 0.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear; integrator LoadControl 1.0; analysis Static
}
proc recorders {run} {
    recorder Node -file $run.node.out -time -node 2 3 -dof 1 3 disp
    recorder EnvelopeNode -file $run.envnode.out -node 3 -dof 1 disp
    recorder Element -file $run.ele.out -time -ele 1 2 force
    recorder EnvelopeElement -file $run.envele.out -ele 2 force
    recorder Drift -file $run.drift.out -time -iNode 1 2 -jNode 2 3 -dof 1 -perpDirn 2
    recorder EnvelopeDrift -file $run.envdrift.out -iNode 1 -jNode 3 -dof 1 -perpDirn 2
    recorder Pattern $run.pattern.out -time 1
}
set outputs {node envnode ele envele drift envdrift pattern}

wipe
logFile [file join [pwd] first.log]
recorders first
cantilever
checkEqual [analyze 3] 0 "recorders first: analysed"
wipe
recorders after
cantilever
checkEqual [analyze 3] 0 "recorders after: analysed"
wipe
logFile [file join [pwd] rest.log]
checkEqual [string first WARNING [readFile first.log]] -1 "nothing to name: [readFile first.log]"
foreach name $outputs {
    set first [readFile first.$name.out]
    check {[string length [string trim $first]] > 0} "first.$name.out holds rows"
    checkEqual $first [readFile after.$name.out] "the $name recorder defined before the model"
}
# the tip under P = t: u3 = P 6^3 / 3EI = 0.072 t, the storey drifts (u2 - 0)/3 and (u3 - u2)/3,
# u2 = P 3^2 (3 x 6 - 3) / 6EI = 0.0225 t
set rows [split [string trim [readFile first.drift.out]] \n]
checkEqual [llength $rows] 3 "a drift row per step"
foreach row $rows {
    lassign $row t d1 d2
    checkClose $d1 [expr {0.0225 * $t / 3.0}] 1e-12 "lower drift at $t"
    checkClose $d2 [expr {(0.072 - 0.0225) * $t / 3.0}] 1e-12 "upper drift at $t"
}

# Named at the first record, once, and left without columns: node 9, element 5, the pair (2, 9) and
# the pair (1, 4) of one level, dof 4 of nodes of three, pattern 7.
wipe
logFile [file join [pwd] missing.log]
set node [recorder Node -file m.node.out -time -node 9 3 -dof 1 disp]
set ele [recorder Element -file m.ele.out -ele 5 2 force]
set drift [recorder Drift -file m.drift.out -iNode 2 1 1 -jNode 9 4 2 -dof 1 -perpDirn 2]
set dof [recorder Node -file m.dof.out -node 3 -dof 4 disp]
set factor [recorder Pattern m.pattern.out 7]
cantilever
node 4 5.0 0.0; fix 4 1 1 1
checkEqual [analyze 2] 0 "missing ones: analysed"
wipe
logFile [file join [pwd] rest.log]
set said [readFile missing.log]
foreach {tag what} [list \
    $node "(Node) - node 9 does not exist at its first record: it has no columns" \
    $ele "(Element) - element 5 does not exist at its first record: it has no columns" \
    $drift "(Drift) - the pair of nodes 2 and 9 has no column: node 9 does not exist" \
    $drift "(Drift) - the pair of nodes 1 and 4 has no column: nodes 1 and 4 are not apart along perpDirn 2" \
    $dof "(Node) - dof 4 is not a dof of any recorded node: its columns hold no response" \
    $factor "(Pattern) - load pattern 7 does not exist at its first record: its factor reads 0"] {
    checkEqual [regexp -all [string map {( \\( ) \\) . \\.} "WARNING recorder $tag $what"] $said] 1 \
        "recorder $tag said once: $what (said: $said)"
}
set rows [split [string trim [readFile m.node.out]] \n]
checkEqual [llength [lindex $rows 1]] 2 "the node recorder: time and node 3"
checkClose [lindex $rows 1 1] 0.144 1e-12 "node 3 in the second step"
set rows [split [string trim [readFile m.ele.out]] \n]
checkEqual [llength [lindex $rows 0]] 6 "the element recorder: the forces of element 2 alone"
checkClose [lindex $rows 0 3] 1.0 1e-12 "element 2: its force at node 3 balances the tip load"
set rows [split [string trim [readFile m.drift.out]] \n]
checkEqual [llength [lindex $rows 1]] 1 "the drift recorder: the pair (1, 2) alone"
checkClose [lindex $rows 1 0] [expr {0.0225 * 2 / 3.0}] 1e-12 "the drift of (1, 2) in the second step"
checkEqual [string trim [readFile m.dof.out]] "0\n0" "dof 4: its column holds no response"
checkEqual [readFile m.pattern.out] "0 \n0 \n" "pattern 7: its factor reads 0"
