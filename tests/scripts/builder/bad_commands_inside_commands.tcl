# A user's Tcl runs inside the program's commands: a pattern's or a section's body, a wrapper of a
# command a generator calls by name, a trace on a command the program deletes or on a variable it
# writes. That Tcl may call any command, but one that would delete or replace what the running
# command uses (the model, the analysis and its pieces, the reliability commands, a second
# analysis) is refused, naming the running command, and the running command ends with its own
# result. A file that `source` reads is the script's own: its commands are not inside `source`.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc buildModel {} {
    catch wipeReliability
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1; fix 4 1 1
    uniaxialMaterial Elastic 1 100.0
    nDMaterial ElasticIsotropic 2 1000.0 0.25
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    element truss 3 1 3 1.0 1
    element truss 4 4 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 10
    algorithm Newton; integrator LoadControl 0.5; analysis Static
    database File store
    reliability
    randomVariable 1 normal -mean 1.0 -stdv 0.1
}

set attempts {
    wipe
    wipeAnalysis
    {model basic -ndm 1}
    {remove node 4}
    {remove element 1}
    {remove loadPattern 1}
    {remove recorders}
    {analysis Static}
    {system BandGeneral}
    {numberer Plain}
    {constraints Plain}
    {algorithm Linear}
    {test NormUnbalance 1e-6 5}
    {integrator LoadControl 1.0}
    {analyze 1}
    {eigen 1}
    initialize
    wipeReliability
    {sensitivityAlgorithm -computeAtEachStep}
    {sensitivityIntegrator -static}
    computeGradients
    {restore 1}
    {runFORMAnalysis inner.out}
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

# Runs the body with the attack armed: it ran inside `running`, which ended with success, every
# command it tried was refused naming `running`, and the model is whole after it.
proc refusedInside {running body} {
    set ::outcomes {}
    set ::armed 1
    set rc [catch {uplevel 1 $body} message]
    checkEqual $rc 0 "$running ends with its own result: $message"
    check {!$::armed} "$running: the attack ran inside it"
    checkEqual [llength $::outcomes] [expr {3 * [llength $::attempts]}] "$running: every command tried"
    foreach {command rc message} $::outcomes {
        checkEqual $rc 1 "$running: '$command' refused"
        check {[string match "WARNING * - refused while $running runs: *" $message]} \
            "$running: '$command' says why: $message"
    }
}
proc modelIsWhole {running} {
    checkEqual [lsort -integer [getNodeTags]] {1 2 3 4} "$running: the nodes are there"
    check {[llength [getEleTags]] >= 4} "$running: the elements are there"
    checkNumbers [getRVTags] 1 "$running: the reliability model is there"
    checkEqual [analyze 1] 0 "$running: the analysis still runs"
}

# A pattern's body: the pattern is made with its load.
buildModel
refusedInside pattern { pattern Plain 2 1 { attack; load 2 0.0 1.0 } }
modelIsWhole pattern
checkClose [getLoadFactor 2] [getTime] 1e-15 "pattern: pattern 2 follows its series"

# A section's body: the section is made from its patches.
buildModel
refusedInside section { section Fiber 7 { attack; patch rect 1 2 2 -1 -1 1 1 } }
checkError {section Fiber 7 { patch rect 1 2 2 -1 -1 1 1 }} "section: section 7 was made"
modelIsWhole section

# A block generator calls `element` by name for each element; here it is the script's wrapper.
buildModel
rename element builtinElement
proc element {args} { attack; builtinElement {*}$args }
refusedInside block2D { block2D 1 1 10 10 quad {1 PlaneStrain 2} {1 0 0 2 1 0 3 1 1 4 0 1} }
rename element {}
rename builtinElement element
checkNumbers [eleNodes 10] {10 11 13 12} "block2D: the generated element"
remove element 10
foreach tag {10 11 12 13} { remove node $tag }
modelIsWhole block2D

# Variables the program writes: the units of defaultUnits, a design variable's start value.
buildModel
trace add variable ::m write attack
refusedInside defaultUnits { defaultUnits -force kN -length m -time sec }
trace remove variable ::m write attack
checkNumbers $m 1.0 "defaultUnits: the metre is the unit of length"
modelIsWhole defaultUnits
catch optimization
trace add variable ::depth write attack
refusedInside designVariable { designVariable 1 -name depth -startPt 2.5 }
checkNumbers $depth 2.5 "designVariable: the script variable holds the start value"
checkError {designVariable 1 -name other} "designVariable: design variable 1 was made"
modelIsWhole designVariable

# A trace on a command that wipeReliability deletes: the reliability commands go all the same.
buildModel
trace add command randomVariable delete attack
refusedInside wipeReliability wipeReliability
checkEqual [info commands getMean] "" "wipeReliability: the reliability commands are gone"
reliability
randomVariable 1 normal -mean 1.0 -stdv 0.1
modelIsWhole wipeReliability

# The same for a model command that model deletes as it replaces the builder: the new builder
# stands (one coordinate per node) and the model it replaces goes with its registries.
buildModel
trace add command node delete attack
refusedInside model { model basic -ndm 1 -ndf 1 }
node 10 5.0
checkNumbers [nodeCoord 10] 5.0 "model: the new builder makes nodes of one coordinate"
checkError {element truss 9 10 1 1.0 1} "model: the registries went with the old builder"

# A file sourced at the top level wipes as a script does.
buildModel
set f [open rebuild.tcl w]; puts $f "wipe\nmodel basic -ndm 1 -ndf 1\nnode 1 0.0"; close $f
source rebuild.tcl
checkNumbers [getNodeTags] 1 "source: the file's wipe emptied the model"
