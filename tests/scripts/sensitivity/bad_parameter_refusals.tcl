# The parameter commands refuse what would leave a parameter reaching nothing, or a derivative of
# another state, with a Tcl error whose result is the reason, and leave the parameters as they
# were. An elastic bar (and a Steel02 bar held at both ends, whose law has no parameters):
# u = P L / (E A), du/dE = -P L / (E^2 A).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set L 100.0; set E 29000.0; set A 2.0; set P 10.0
model basic -ndm 1 -ndf 1
node 1 0; node 2 $L; node 3 $L
fix 1 1; fix 3 1
uniaxialMaterial Elastic 1 $E
uniaxialMaterial Steel02 2 60.0 $E 0.02
element truss 1 1 2 $A 1
element truss 2 1 3 $A 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 $P }
parameter 2 element 1 E
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.5
analysis Static
sensitivityIntegrator -static

# Each case: the command, the text its result must hold. The result names the command and the
# parameter tags are as they were.
proc refusals {cases} {
    foreach {command expected} $cases {
        set tags [getParamTags]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded with '$result', expected a refusal"
        }
        check {[string first $expected $result] >= 0} "'$command' gives '$expected' (result: $result)"
        check {[string first [lindex $command 0] $result] >= 0} "the result of '$command' names the command"
        checkEqual [getParamTags] $tags "'$command' leaves the parameter tags"
    }
}

refusals {
    {parameter 5 element 99 E}       "WARNING parameter 5: no element with tag 99 exists"
    {parameter 5 node 99 mass 1}     "WARNING parameter 5: no node with tag 99 exists"
    {parameter 5 loadPattern 99 x}   "WARNING parameter 5: no load pattern with tag 99 exists"
    {parameter 5 element 99}         "WARNING parameter 5: no element with tag 99 exists"
    {addToParameter 2 element 99 E}  "WARNING addToParameter 2: no element with tag 99 exists"
    {addToParameter 2 element 2 fy}  "WARNING addToParameter 2 -- the Truss 2 has nothing that answers to \"fy\"; nothing is added"
    {parameter 1 element 2 fy}       "WARNING parameter 1 -- the Truss 2 has nothing that answers to \"fy\"; no parameter is made"
    {remove parameter 77}            "WARNING remove parameter 77 - no parameter with that tag"
    {parameter x}                    "WARNING parameter -- invalid parameter tag x"
    {parameter 5 1.0e}               "WARNING parameter 5 -- invalid parameter value 1.0e"
    {updateParameter 9 1.5}          "WARNING updateParameter 9: no parameter with tag 9 exists"
}
# setParameter that would set nothing: the later derivative by E, a closed form of the E given, shows
# that none of them changed the bar
refusals {
    {setParameter -val 58000 -ele 1 e}        "WARNING setParameter -- the Truss 1 has nothing that answers to \"e\"; nothing is set"
    {setParameter -val 58000 -ele 1 2 e}      "none of the 2 elements chosen has anything that answers to \"e\""
    {setParameter -val 58000 -eleRange 5 9 E} "no element has a tag from 5 to 9, so \"E\" reaches nothing"
    {setParameter -val 58000 -elem 1 E}       "-elem is not an option of setParameter"
}
# a parameter removed once is gone: the second removal is refused
parameter 6
remove parameter 6
refusals {
    {remove parameter 6}             "WARNING remove parameter 6 - no parameter with that tag"
}

# Nothing was half-added: the algorithm takes the parameters there are (the refused fy never
# reached it), and parameter 2 reaches element 1 alone, so its derivative is the closed form.
sensitivityAlgorithm -computeAtEachStep
check {[analyze 2] == 0} "the bar after the refusals"
set dudE [expr {-$P * $L / ($E * $E * $A)}]
checkClose [sensNodeDisp 2 1 2] $dudE 1e-10 "du/dE after the refusals"
updateParameter 2 [expr {2 * $E}]
check {[analyze 2] == 0} "the bar with E doubled"
# at load factor 2: u = 2 P L / (2 E A)
checkClose [nodeDisp 2 1] [expr {2 * $P * $L / (2 * $E * $A)}] 1e-12 "updateParameter reached element 1 only"
updateParameter 2 $E

# The derivatives a removed algorithm left are those of the step of its removal: answered while
# the model stands there, refused once it has moved on, answered again under a new algorithm.
check {[analyze 1] == 0} "one more step"
set held [sensNodeDisp 2 1 2]
remove sensitivityAlgorithm
checkEqual [sensNodeDisp 2 1 2] $held "the derivative of the state of removal"
check {[analyze 1] == 0} "a step without an algorithm"
refusals {
    {sensNodeDisp 2 1 2}             "WARNING sensNodeDisp -- the sensitivity algorithm was removed at time"
    {sensNodeVel 2 1 2}              "not of the current one"
    {sensSectionForce 1 1 1 2}       "WARNING sensSectionForce -- the sensitivity algorithm was removed"
    {sensEleForce 1 1 2}             "WARNING sensEleForce -- the sensitivity algorithm was removed"
}
sensitivityAlgorithm -computeAtEachStep
check {[analyze 1] == 0} "a step under a new algorithm"
checkClose [sensNodeDisp 2 1 2] [expr {[getLoadFactor 1] * $dudE}] 1e-10 "du/dE under the new algorithm"
# a new model after wipe holds no stale derivatives
remove sensitivityAlgorithm
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 $L
fix 1 1
uniaxialMaterial Elastic 1 $E
element truss 1 1 2 $A 1
parameter 2 element 1 E
timeSeries Linear 1
pattern Plain 1 1 { load 2 $P }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 1.0
analysis Static
check {[analyze 1] == 0} "the new model"
checkNumbers [sensNodeDisp 2 1 2] 0.0 "no derivative was computed for the new model"
