# Typos on the 3-D steel frame of examples/steel_frame_3d.tcl: wrong tags, missing words and wrong
# options in the commands of that script, each inside catch. Every one must fail (a Tcl error), add
# nothing, and leave the frame as it was: afterwards the tags, the periods and a pushover step agree
# with a clean build.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples steel_frame_3d.tcl]]
set f [open $example r]; set text [read $f]; close $f
# the model-building part of the example (it ends where the script first evaluates it)
eval [string range $text 0 [expr {[string first "\neval \$buildFrame" $text] - 1}]]

proc cleanResults {} {
    global pi
    constraints Transformation
    set periods {}
    foreach lam [eigen -fullGenLapack 3] { lappend periods [expr {2.0*$pi/sqrt($lam)}] }
    wipeAnalysis
    pattern Plain 30 Linear { load 9 1.0 0.0 0.0 0.0 0.0 0.0 }
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1.0e-8 30
    algorithm Newton
    integrator DisplacementControl 9 1 0.0432
    analysis Static
    checkEqual [analyze 2] 0 "two pushover steps"
    set V [getLoadFactor 30]
    list [getEleTags] [getNodeTags] $periods $V
}

set colTransf Linear
eval $buildFrame
set reference [cleanResults]
wipe
eval $buildFrame
timeSeries Path 1 -dt 0.01 -values {0.0 1.0 0.0}

set typos {
    {element forceBeamColumn 21 1 5 99 Lobatto 1 5}
    {element forceBeamColumn 21 1 5 1 Lobatto 99 5}
    {element forceBeamColumn 21 1 5 1 Lobato 1 5}
    {element forceBeamColumn 21 1 55 1 Lobatto 1 5}
    {element forceBeamColumn 1 1 5 1 Lobatto 1 5}
    {element forceBeamColumn 21 1 5 1 Lobatto 1}
    {element forceBeamColumn 21 1 5 1 Lobatto 1 0}
    {element forceBeamColumn 21 1 5 2 Lobatto 1 5}
    {element elasticBeamColumn 21 5 6 100.0 29000 11200 1e6 1e6 2}
    {element elasticBeamColumn 21 5 6 100.0 29x00 11200 1e6 1e6 1e6 2}
    {element elasticBeamColumn 21 5 6 100.0 29000 11200 1e6 1e6 1e6 99}
    {geomTransf Linear 3}
    {geomTransf Linear 3 1 0}
    {geomTransf Corotatinal 3 1 0 0}
    {geomTransf Linear 1 1 0 0}
    {geomTransf Linear 3 1 0 0 -jntOffset 1 2}
    {rigidDiaphragm 3 99 5 6}
    {rigidDiaphragm 3 9 5 55}
    {rigidDiaphragm 4 9 5}
    {rigidDiaphragm 3 9 9}
    {rigidDiaphragm x 9 5}
    {section Fiber 5 -GJ {patch rect 1 2 2 -1 -1 1 1}}
    {section Fiber 5 {patch rect 99 2 2 -1 -1 1 1}}
    {section Fiber 5 {patch rec 1 2 2 -1 -1 1 1}}
    {section Fiber 5 {layer straight 1 3}}
    {section Fiber 5 {patch rect 1 2 2 -1 -1 1}}
    {section Fiber 1 {patch rect 1 2 2 -1 -1 1 1}}
    {section Fiber 5 -GJ abc {patch rect 1 2 2 -1 -1 1 1}}
    {uniaxialMaterial Steel02 2 50}
    {uniaxialMaterial Steel02 1 50 29000 0.01}
    {mass 99 1 1 0 0 0 1}
    {mass 9 1 2}
    {fix 9 1 1}
    {fix 99 1 1 1 1 1 1}
    {node 9 0 0 0}
    {node 20 0 0}
    {pattern UniformExcitation 5 7 -accel 1}
    {pattern UniformExcitation 5 0 -accel 1}
    {pattern UniformExcitation 5 1 -accel 99}
    {pattern UniformExcitation 5 1 -acel 1}
    {pattern UniformExcitation 5 1}
    {recorder Node -file x.out -node 9 -dof 1 dsp}
    {recorder EnvelopeNode -file z.out -node 9 -dof 1 dsp}
    {integrator DisplacementControl 99 1 0.1}
    {integrator DisplacementControl 9 7 0.1}
    {integrator DisplacementControl 9 1}
    {integrator Newmark 0.5}
    {integrator Newmark 0.5 abc}
    {eigen abc}
    {eigen -fullGenLapak 3}
    {nodeDisp 9 7}
    {nodeDisp 99 1}
    {nodeReaction 9 7}
    {eleResponse 99 force}
    {analyze abc}
    {timeSeries Path 3 -dt 0.01}
    {timeSeries Path 3 -dt -0.01 -values {1 2}}
    {timeSeries Path 3 -dt 0.01 -filePath nofile.acc}
    {constraints Transformaton}
    {test NormDispIncr abc 10}
    {algorithm Newtn}
    {numberer RC}
    {equalDOF 5 6 7}
    {equalDOF 99 6 1}
}
foreach typo $typos {
    check {[catch $typo] == 1} "a Tcl error from: $typo"
}
# the failed recorders made no files, and the failed patterns left nothing behind: the correct
# commands with the same tags work
check {![file exists x.out] && ![file exists z.out]} "no recorder files"
# a recorder finds its nodes and elements at its first record, which names the slips there
set dofSlip [recorder Node -file x7.out -node 9 -dof 7 disp]
set eleSlip [recorder Element -file y99.out -ele 99 globalForce]
logFile [file join [pwd] first.log]
record
logFile [file join [pwd] rest.log]
set f [open first.log]; set firstRecord [read $f]; close $f
foreach {tag said} [list $dofSlip "dof 7 is not a dof of any recorded node" \
                         $eleSlip "element 99 does not exist at its first record"] {
    check {[string first "WARNING recorder $tag (" $firstRecord] >= 0 && [string first $said $firstRecord] >= 0} \
        "the first record of recorder $tag says '$said' (said '$firstRecord')"
    remove recorder $tag
}
pattern UniformExcitation 5 1 -accel 1
remove loadPattern 5
remove timeSeries 1
set after [cleanResults]
checkEqual [lindex $after 0] [lindex $reference 0] "element tags unchanged"
checkEqual [lindex $after 1] [lindex $reference 1] "node tags unchanged"
foreach T [lindex $after 2] Tref [lindex $reference 2] {
    checkClose $T $Tref 1e-12 "period unchanged"
}
checkClose [lindex $after 3] [lindex $reference 3] 1e-10 "pushover load factor unchanged"
