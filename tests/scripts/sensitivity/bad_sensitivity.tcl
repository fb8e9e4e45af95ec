# Bad input to the sensitivity commands: each gets its message and a Tcl error; then the pieces
# the sensitivity algorithm points to are replaced and wiped around it, with no stale use.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 100 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 29000
element truss 1 1 2 2.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10 0 }
parameter 1 element 1 E

checkCases {
    {{sensitivityAlgorithm}                     "ERROR: Wrong number of parameters to sensitivity algorithm."}
    {{sensitivityAlgorithm -computeAtEachStep}  "The command 'reliability' needs to be issued before "}
}
reliability
check {[catch reliability] == 1} "a second reliability fails"
checkCases {
    {{sensitivityAlgorithm -computeAtEachStep}  "The sensitivity integrator needs to be instantiated before "}
    {{sensitivityIntegrator}                    "WARNING: Invalid type of sensitivity integrator."}
    {{sensitivityIntegrator -dynamic}           "WARNING: Invalid type of sensitivity integrator."}
    {{sensitivityIntegrator -definedAbove}      "ERROR: No sensitivity integrator has been specified. "}
}
# computeGradients with no sensitivity algorithm would compute nothing: refused, with the reason
set why [checkError computeGradients "computeGradients without an algorithm"]
check {[string match "*no sensitivity algorithm*" $why]} "the reason: $why"

sensitivityIntegrator -static
checkCases {
    {{sensitivityAlgorithm -everyStep}          "Unknown sensitivity algorithm option: -everyStep"}
    {{sensNodeDisp x 1 1}                       "WARNING sensNodeDisp nodeTag? dof? paramTag? - could not read nodeTag? "}
    {{sensNodeVel 2 y 1}                        "WARNING sensNodeVel nodeTag? dof? paramTag? - could not read dof? "}
    {{sensNodeAccel 2 1 z}                      "WARNING sensNodeAccel nodeTag? dof? paramTag? - could not read paramTag? "}
    {{sensNodeDisp 9 1 1}                       "sensNodeDisp: node 9 not found"}
    {{sensNodeDisp 2 4 1}                       "sensNodeDisp: dof 4 out of range for node 2"}
    {{sensNodeDisp 2 0 1}                       "sensNodeDisp: dof 0 out of range for node 2"}
    {{sensNodeVel 2 1 7}                        "sensNodeVel: parameter 7 not found"}
    {{sensSectionForce 1 1 x 1}                 "WARNING sensSectionForce eleTag? secNum? dof? paramTag?- could not read dof? "}
    {{sensSectionForce 9 1 1 1}                 "WARNING sensSectionForce element with tag 9 not found in domain "}
    {{sensSectionForce 1 1 1 7}                 "sensSectionForce: parameter 7 not found"}
}
# too few words: the usage text is the result, nothing is logged
set before [string length [logText]]
checkEqual [checkError {sensNodeDisp 2 1} "sensNodeDisp with two words"] \
    "WARNING want - sensNodeDisp nodeTag? dof? paramTag?\n" "sensNodeDisp usage"
checkEqual [checkError {sensSectionForce 1 1 1} "sensSectionForce with three words"] \
    "WARNING want - sensSectionForce eleTag? secNum? dof? paramTag?\n" "sensSectionForce usage"
checkEqual [string length [logText]] $before "usage errors write nothing"
# an element without section derivatives is refused, not answered with 0.0; so are the element
# force query's bad words
checkCases {
    {{sensSectionForce 1 1 1 1}  "WARNING sensSectionForce - element 1 gives no derivative of the forces of section 1"}
    {{sensEleForce 1 x 1}        "WARNING sensEleForce eleTag? dof? paramTag? - could not read dof? "}
    {{sensEleForce 9 1 1}        "sensEleForce: element 9 not found"}
    {{sensEleForce 1 5 1}        "sensEleForce: dof 5 out of range for element 1"}
    {{sensEleForce 1 1 7}        "sensEleForce: parameter 7 not found"}
}
checkEqual [checkError {sensEleForce 1 1} "sensEleForce with two words"] \
    "WARNING want - sensEleForce eleTag? dof? paramTag?\n" "sensEleForce usage"

# The algorithm outlives the pieces it points to: replaced, rebuilt and wiped around it.
sensitivityAlgorithm -computeByCommand
checkError computeGradients "computeGradients before an analysis algorithm exists"
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 1.0
analysis Static
sensitivityAlgorithm -computeAtEachStep
algorithm Linear
system UmfPack
check {[analyze 1] == 0} "static step after the pieces were replaced"
set u [nodeDisp 2 1]
checkClose [sensNodeDisp 2 1 1] [expr {-$u / 29000.0}] 1e-12 "du/dE after the replacements"
analysis Transient
integrator Newmark 0.5 0.25
analysis Static
remove sensitivityAlgorithm
check {[analyze 1] == 0} "static step without the algorithm"
remove sensitivityAlgorithm
wipeAnalysis
checkError computeGradients "computeGradients after wipeAnalysis: no algorithm left"
checkError {sensitivityAlgorithm -computeAtEachStep} "the integrator went with wipeAnalysis"
sensitivityIntegrator -newstatic
sensitivityAlgorithm -computeByCommand
wipeReliability
reliability
wipe
checkError computeGradients "computeGradients after wipe"

# The Newmark sensitivity integrator: its words, and the slot it leaves when another scheme
# replaces it.
model basic -ndm 1 -ndf 1
node 1 0; node 2 1 -mass 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Constant 1
pattern Plain 1 1 { load 2 1.0 }
parameter 1 element 1 E
checkEqual [checkError {integrator NewmarkWithSensitivity 0.5} "one word"] \
    "WARNING integrator Newmark gamma beta <alphaM?  betaKcurrent?  betaKi? betaKlastCommitted?> <-assemble tag?> " \
    "NewmarkWithSensitivity usage"
checkCases {
    {{integrator NewmarkWithSensitivity 0.5 0.25 0 0 x 0}       "WARNING: Error in input to Newmark sensitivity integrator"}
    {{integrator NewmarkWithSensitivity 0.5 0.25 0 0 0 0 -a 1}  "WARNING: Error in input to Newmark sensitivity integrator"}
}
integrator NewmarkWithSensitivity 0.5 0.25
analysis Transient
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
checkCases {
    {{integrator NewNewmarkWithSensitivity 0.5 0.25}  "For the TransientAnalysis, the integrator must be "}
}
check {[analyze 2 0.01] == 0} "transient steps with sensitivities"
check {[sensNodeDisp 2 1 1] != 0.0} "the stiffness sensitivity was computed"
# a plain Newmark replaces the sensitivity scheme: the algorithm loses its integrator and says so
integrator Newmark 0.5 0.25
checkEqual [analyze 1 0.01] -5 "a step whose sensitivity integrator was replaced reverts"
checkCases {
    {{sensitivityIntegrator -definedAbove}      "ERROR: No sensitivity integrator has been specified. "}
}
system UmfPack
analysis Static
remove sensitivityAlgorithm
wipeAnalysis
checkError {sensitivityIntegrator -definedAbove} "the Newmark sensitivity integrator went with wipeAnalysis"
checkError computeGradients "nothing left to compute"
wipeReliability
