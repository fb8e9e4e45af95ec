# `remove` against every object that keeps a pointer to what it deletes, under the sanitizers: an
# element another element works through (a copy's source) stays, with a message; the others
# forget what left (parameters, recorders, the removal recorder, limit curves), leave with it
# (element loads), look it up again by tag (regions), or keep their own copy (a pattern's series);
# and the sensitivity computation refuses a model changed since the analysis last set itself up.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc linearStatic {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0
    algorithm Linear; integrator LoadControl 1.0; analysis Static
}

# --- a copy repeats its source: the source stays while the copy is there. A copy has no state of
# its own: node 4 takes the source's stiffness EA/L = 100, so u4 = P / 100 = 0.01.
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0; node 5 0.0; node 6 1.0
fix 1 1; fix 3 1; fix 5 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element genericCopy 2 -node 3 4 -src 1
element genericCopy 3 -node 5 6 -src 2
foreach {tag user} {1 2 2 3} {
    set why [checkError [list remove element $tag] "the source $tag of a copy is not removed"]
    checkEqual $why "WARNING Domain::removeElement - element $tag is still used by element $user\
        (GenericCopy), not removed\nWARNING remove element $tag - another element still works through it: remove that one\
        first" "the refusal names the copy that uses element $tag"
}
checkEqual [getEleTags] "1 2 3 " "every element kept"
timeSeries Linear 1; pattern Plain 1 1 { load 4 1.0 }
linearStatic
checkEqual [analyze 1] 0 "the model with its copies solves"
checkClose [nodeDisp 4 1] 0.01 1e-12 "u4 = P / (EA/L) through the copy"
# the copies first, then the source
remove element 3; remove element 2; remove element 1
checkEqual [getEleTags] "" "each goes once nothing works through it"
wipe

# --- an element's loads leave with it: the removal names them, and an element added again under
# the tag takes none, until it is given a load of its own. A cantilever of EI = 1e4, L = 10 under
# w = 1: v = w L^4 / (8 EI). (The tolerances here and below: a linear solve of a few dofs, exact to
# rounding.)
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 10.0 0.0; node 3 10.0 0.0; fix 1 1 1 1
geomTransf Linear 1
uniaxialMaterial Elastic 1 1000.0
element elasticBeamColumn 1 1 2 1.0 1.0e4 1.0 1
element zeroLength 2 2 3 -mat 1 -dir 1
fix 3 1 1 1
timeSeries Constant 1; pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.0 }
linearStatic
logFile removal.log
remove element 1
logFile rest.log
set f [open removal.log]; set said [read $f]; close $f
checkEqual $said "WARNING remove element 1 - its elemental loads are removed with it: load 0 of pattern 1\n" \
    "the removal names the load it takes"
fix 2 1 1 1
checkEqual [analyze 1] 0 "a step with the beam gone"
foreach dof {1 2 3} { remove sp 2 $dof }
element elasticBeamColumn 1 1 2 1.0 1.0e4 1.0 1
checkEqual [analyze 1] 0 "the beam added again"
checkClose [nodeDisp 2 2] 0.0 1e-10 "the new beam takes no load of the one removed"
pattern Plain 2 1 { eleLoad -ele 1 -type -beamUniform -1.0 }
checkEqual [analyze 1] 0 "the new beam loaded"
checkClose [nodeDisp 2 2] [expr {-1.0 * 10.0**4 / (8.0 * 1.0e4)}] 1e-10 "the new beam takes a load given to it"

# --- recorders drop the responses of what left; their columns read 0 from then on
node 9 5.0 0.0
recorder Element -file beam.out -ele 1 localForce
recorder Node -file free.out -node 9 -dof 1 disp
record
remove element 1
remove element 2
remove node 9
fix 2 1 1 1
checkEqual [analyze 1] 0 "recorded step after the removals"
remove recorders
set f [open beam.out]; set rows [split [string trim [read $f]] "\n"]; close $f
checkEqual [llength $rows] 2 "a row a step"
check {[lindex $rows 0 1] != 0.0} "the beam's force before the removal"
checkNumbers [lindex $rows 1] {0 0 0 0 0 0} "zeros once the beam left"
file delete beam.out free.out

# --- a region keeps tags: its elements are looked up when it is used, by a recorder at its first
# record, which names the element the region lists and the model no longer holds
element elasticBeamColumn 1 1 2 1.0 1.0e4 1.0 1
element zeroLength 2 2 3 -mat 1 -dir 1
region 4 -ele 1 2
remove element 2
set tag [recorder Element -file region.out -region 4 localForce]
logFile first.log
checkEqual [analyze 1] 0 "a recorder over a region naming a removed element"
logFile rest.log
set f [open first.log]; set said [read $f]; close $f
check {[string match "*WARNING recorder $tag (Element) - element 2 does not exist at its first record*" $said]} \
    "the recorder names the element the region lists ($said)"
remove recorders
set f [open region.out]; set rows [split [string trim [read $f]] "\n"]; close $f
checkEqual [llength [lindex $rows 0]] 6 "the six local forces of element 1 alone"
file delete region.out
wipe

# --- parameters forget the objects that leave; an update that would reach nothing is refused, as
# parameter and addToParameter refuse a parameter of nothing
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0; node 5 2.0; fix 1 1; fix 3 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element truss 2 3 4 1.0 1
parameter 1 element 2 E
parameter 2 element 1 E
addToParameter 2 element 2 E
parameter 3 node 5 disp 1
parameter 4 5.0
remove element 2
remove node 5
foreach {tag} {1 3} {
    set why [checkError [list updateParameter $tag 7.0] "parameter $tag reaches nothing"]
    check {[string match "*updateParameter $tag -- the parameter reaches no object of the model*" $why]} \
        "the refusal says why ($why)"
}
checkClose [getParamValue 1] 0.0 0.0 "the refused update left the value (0: none was given)"
updateParameter 2 150.0
fix 4 1
timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
linearStatic
checkEqual [analyze 1] 0 "truss 1 with its updated E"
checkClose [nodeDisp 2 1] [expr {1.0 / 150.0}] 1e-12 "u = P L / (E A) with E = 150"
updateParameter 4 6.0
checkClose [getParamValue 4] 6.0 0.0 "a parameter given no object holds its value"
wipe

# --- the sensitivity computation forms from the analysis model: refused once the model changed,
# done again after a step. du/dE = -P L / (E^2 A).
reliability
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0; fix 1 1; fix 3 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
element truss 2 3 4 1.0 1
timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0; load 4 1.0 }
parameter 1 element 1 E
linearStatic
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
checkEqual [analyze 1] 0 "the two trusses"
computeGradients
checkClose [sensNodeDisp 2 1 1] [expr {-1.0 / 100.0**2}] 1e-12 "du/dE = -P L / (E^2 A)"
remove element 2
remove loadPattern 1
set why [checkError computeGradients "computeGradients with truss 2 deleted"]
check {[string match "*the model has changed since the analysis last set itself up*" $why]} "it says why ($why)"
timeSeries Linear 2; pattern Plain 2 2 { load 2 1.0 }
remove timeSeries 2
fix 4 1
checkEqual [analyze 1] 0 "a step on the changed model (the pattern keeps its own series)"
computeGradients
# the second step is at pseudo-time 2: P = 2 on the linear series
checkClose [sensNodeDisp 2 1 1] [expr {-2.0 / 100.0**2}] 1e-12 "du/dE after the step"
wipe
wipeReliability

# --- the removal recorder: a listed element removed by a command takes the recorder's handles
# with it (the element added again under its tag is another one, which it does not watch); a
# source of a copy is not removed by it either. The cantilever (L = 2, tip load P = step) reaches
# the strain 0.05 of its base section at step 5 (collapse_strain.tcl).
proc cantilever {} {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 -1.0 0.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20 0; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
cantilever
recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05
checkEqual [analyze 1] 0 "first step, the recorder watching"
remove element 1
element forceBeamColumn 1 1 2 1 Lobatto 1 3
checkEqual [analyze 6] 0 "past the strain of removal, the new element 1 is not the one watched"
checkEqual [getEleTags] "1 " "the element added again stays"
wipe
cantilever
node 3 0.0 0.0; node 4 2.0 0.0; fix 3 1 1 1; fix 4 1 1 1
element genericCopy 2 -node 3 4 -src 1
recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05
checkEqual [analyze 6] 0 "past the strain of removal with a copy of the watched element"
checkEqual [getEleTags] "1 2 " "the source of the copy stays"
wipe

# --- a limit curve looks its column up at each check: the column removed, the check fails with a
# message; added again, the curve watches the new one.
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 100; node 3 0 100
fix 1 1 1 1; fix 3 0 0 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 144 1e4 1e4 1
uniaxialMaterial Elastic 2 1e6
limitCurve Shear 1 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2
uniaxialMaterial LimitState 20 60 0.2 90 1.0 100 3.0 -60 -0.2 -90 -1.0 -100 -3.0 1 1 0 0 0 1 2
element zeroLength 2 2 3 -mat 20 2 -dir 1 2
timeSeries Linear 1
pattern Plain 1 1 {load 3 1 0 0}
system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-10 20 0; algorithm Newton
integrator DisplacementControl 3 1 0.1; analysis Static
checkEqual [analyze 2] 0 "the curve watching column 1"
remove element 1
fix 2 1 0 0
catch {analyze 1}
element elasticBeamColumn 1 1 2 144 1e4 1e4 1
remove sp 2 1
checkEqual [analyze 2] 0 "the curve watching the new column 1"
wipe

# --- a joint's own constraints removed by command: the joint, removed afterwards, deletes only
# what the model still holds
model basic -ndm 2 -ndf 3
node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
uniaxialMaterial Elastic 5 1e4
element Joint2D 1 1 2 3 4 100 5 0
remove mp 1
remove element 1
check {[lsearch [getNodeTags] 100] < 0} "the joint took its internal node"
wipe

# --- a random variable removed from the reliability model: the parameter that stands for it still reads it
reliability
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
randomVariable 1 normal -mean 200 -stdv 20
parameter 1 randomVariable 1 element 1 E
remove randomVariable 1
checkClose [getParamValue 1] 200.0 1e-12 "the parameter reads the variable it stands for"
updateParameter 1 210.0
wipe
wipeReliability

# --- a drawing recorder is the viewer the drawing commands act on: once removed, they draw nothing
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 1; fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 1.0 1.0 1.0 1
recorder display first 0 0 64 64
recorder display second 0 0 64 64
vup 1 0 0
remove recorders
foreach command {{vup 0 1 0} {prp 0 0 1} {display 1 0 1}} {
    checkEqual [catch $command] 0 "$command without a viewer"
}
wipe

puts "bad_remove_holders: every object that points at what remove deletes was left sound"
