# The four trusses case by case: the command forms and the class each builds, the unstrained
# reference of nodes displaced before the bar joins, sections of two axial entries, responses by
# word, member loads, stretching and the printed state.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc printed {tag} {
    file delete -force ele.out
    print ele.out -ele $tag
    set f [open ele.out]; set t [read $f]; close $f
    return $t
}
proc staticStep {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- command forms: five arguments (with option pairs in any order, an odd last word passed over)
# build the material forms, four the section forms
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0
uniaxialMaterial Elastic 1 100
section Uniaxial 1 1 P
foreach {command class} {
    {element truss 1 1 2 1.0 1}                                    "type: Truss "
    {element Truss 2 1 2 1.0 1 -doRayleigh 1 -rho 0.5}             "type: Truss "
    {element truss 3 1 2 1.0 1 -rho 0.5 -doRayleigh 1 extra}       "type: Truss "
    {element truss 4 1 2 1}                                        "type: TrussSection "
    {element corotTruss 5 1 2 1.0 1 -rho 0.5}                      "CorotTruss, tag: 5"
    {element corotTruss 6 1 2 1}                                   "CorotTrussSection, tag: 6"
} {
    eval $command
    set tag [lindex $command 2]
    check {[string first $class [printed $tag]] >= 0} "$command builds [string trim $class]"
}
check {[string match "*Mass/Length: 0.5*" [printed 3]]} "the later option pairs are read"

# --- responses by word: "localForce" is the truss's axial force, "localForces" the corotational
# truss's; the corotational section form takes neither
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 50
section Uniaxial 1 1 P
# a section of two axial entries: EA and N are the sums (EA = 150)
section Aggregator 2 1 P 2 P
element truss 1 1 2 1.0 1
element trussSection 2 1 2 2
element corotTruss 3 1 2 1.0 1
element corotTruss 4 1 2 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 0.5 }
checkEqual [staticStep] 0 "the stretch"
# u = 0.5 over L = 2: strain 0.25; the corotational bars' current length 2.5
checkClose [eleResponse 1 localForce] 25.0 1e-12 "truss localForce: the axial force"
checkError {eleResponse 1 localForces} "truss localForces"
checkClose [eleResponse 2 axialForce] [expr {150.0 * 0.25}] 1e-12 "two axial entries: N = (100 + 50) strain"
checkClose [eleResponse 3 localForces] 25.0 1e-12 "corotTruss localForces"
checkError {eleResponse 3 localForce} "corotTruss localForce"
checkError {eleResponse 4 localForce} "corotTrussSection localForce"
checkError {eleResponse 4 localForces} "corotTrussSection localForces"
checkClose [eleResponse 4 deformation] 0.5 1e-12 "corotTrussSection: Lo times the strain"
check {[string match "*Current Length: 2.5\n*" [printed 4]]} "the current length after the deformation response"
# section responses: a number and words pass the words, words alone pass themselves
checkClose [lindex [eleResponse 2 section 1 force] 0] [expr {100.0 * 0.25}] 1e-12 "section 1 force"
checkEqual [eleResponse 2 section force] [eleResponse 2 section 1 force] "section force"
# the printed unbalanced load of a horizontal bar has no y components
regexp {unbalanced load: (\S+) (\S+) (\S+) (\S+)} [printed 2] -> p1 p2 p3 p4
checkClose $p1 -37.5 1e-12 "unbalanced load x at node 1"
checkClose $p3 37.5 1e-12 "unbalanced load x at node 2"
checkClose [expr {abs($p2) + abs($p4)}] 0.0 0.0 "no y components"

# --- a stretch to twice the length: strain 1, N = E A; turned rigidly by 90 degrees: strain 0
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0
fix 1 1 1
uniaxialMaterial Elastic 1 100
element corotTruss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 2.0; sp 2 2 0.0 }
checkEqual [staticStep] 0 "twice the length"
checkClose [eleResponse 1 deformation] 2.0 1e-12 "Lo times the strain 1"
checkClose [eleResponse 1 axialForce] 100.0 1e-12 "N = E A"
loadConst -time 0.0
remove loadPattern 1
pattern Plain 2 1 { sp 2 1 -2.0; sp 2 2 2.0 }
checkEqual [staticStep] 0 "the rigid turn"
checkClose [eleResponse 1 axialForce] 0.0 1e-9 "turned rigidly: no force"

# --- a space bar in the plane of y and z (the second branch of the rotation), stretched along itself
# by 0.005 (L = 5): strain 0.001, N = 0.1; moved across it, it turns without strain to first order
wipe
model basic -ndm 3 -ndf 3
node 1 1 2 3; node 2 1 5 7
fix 1 1 1 1
uniaxialMaterial Elastic 1 100
element corotTruss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 0.0; sp 2 2 0.003; sp 2 3 0.004 }
checkEqual [staticStep] 0 "a bar in the y-z plane"
checkClose [eleResponse 1 axialForce] 0.1 1e-12 "N = E A (0.005 / 5)"
checkClose [eleResponse 1 deformation] 0.005 1e-12 "the elongation"

# --- a member load on a truss: its message at every application, the step goes on without it
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 100
element truss 1 1 2 1.0 1
logFile run.log
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform 1.0; load 2 1.0 0.0 }
checkEqual [staticStep] 0 "the step with a member load on a truss"
checkClose [nodeDisp 2 1] [expr {1.0 * 2.0 / 100.0}] 1e-12 "the nodal load alone"
set f [open run.log]; set log [read $f]; close $f
check {[string first "Truss::addLoad - load type unknown for truss with tag: 1\n" $log] >= 0} "the message: $log"

# --- nodes displaced before the bar joins: that position is unstrained, Print lists it, and a save
# and restore keeps it
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 100
element zeroLength 9 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 3.0 0.0 }
checkEqual [staticStep] 0 "node 2 displaced first"
checkClose [nodeDisp 2 1] 0.03 1e-12 "the spring alone"
element truss 1 1 2 1.0 1
checkClose [eleResponse 1 axialForce] 0.0 1e-15 "the displaced position is unstrained"
check {[string match "*initialDisplacements: 0.03 0  axial load*" [printed 1]]} "Print lists the initial displacements: [printed 1]"
loadConst -time 0.0
pattern Plain 2 1 { load 2 2.0 0.0 }
checkEqual [staticStep] 0 "more load"
# the truss, of the displaced length 2.03 (E A / L = 100 / 2.03), and the spring (100) share 2.0
set kb [expr {100.0 / 2.03}]
set u [expr {0.03 + 2.0 / ($kb + 100.0)}]
checkClose [nodeDisp 2 1] $u 1e-12 "both carry the new load"
set N [eleResponse 1 axialForce]
checkClose $N [expr {$kb * 2.0 / ($kb + 100.0)}] 1e-12 "the bar's share"
file delete -force {*}[glob -nocomplain bar.*]
database File bar
save 1
wipe
model basic -ndm 2 -ndf 2
database File bar
restore 1
checkClose [eleResponse 1 axialForce] $N 1e-15 "restored: the same force from the same reference"
check {[string match "*initialDisplacements: 0.03 0  axial load*" [printed 1]]} "restored: the initial displacements"
