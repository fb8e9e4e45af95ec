# analysis ReliabilityStatic / ReliabilityTransient: the refusals with their messages (a refused
# command stores no analysis), and the pieces a reliability analysis refers to replaced and wiped
# around it with no stale use (this script also runs under the address sanitizer).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

proc buildBar {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 100 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 29000
    element truss 1 1 2 2.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10 }
    parameter 1 element 1 E
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
}

buildBar
reliability
checkCases {
    {{analysis ReliabilityStatic}     "Fatal ! theStaticIntegrator must be defined before defining\nReliabilityStaticAnalysis by NewStaticSensitivity\n"}
    {{analysis ReliabilityTransient}  "Fatal ! theTransientIntegrator must be defined before defining\nReliabilityTransientAnalysis by NewNewmarkWithSensitivity\n"}
}
integrator LoadControl 0.5
checkCases {
    {{analysis ReliabilityStatic}     "Faltal SensitivityAlgorithm must be definde before defining \nReliabilityStaticAnalysis with computeateachstep\n"}
}
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
checkCases {
    {{analysis ReliabilityStatic}     "Faltal SensitivityAlgorithm must be definde before defining \nReliabilityStaticAnalysis with computeateachstep\n"}
}

# a good one; the ordinary drivers are gone, so analyze has nothing to run
sensitivityAlgorithm -computeAtEachStep
analysis Static
analysis ReliabilityStatic
set message [checkError {analyze 1} "analyze after analysis ReliabilityStatic"]
check {[string match "WARNING No Analysis type has been specified for analyze: analysis ReliabilityStatic is run by\
    the random-vibration command analyzer, not by analyze*" $message]} "analyze says what runs the analysis ($message)"
# the pieces it refers to are replaced one by one, each time after a rebuild of the analysis
foreach replace {
    {algorithm Linear} {system FullGeneral} {numberer RCM} {constraints Transformation}
    {test NormUnbalance 1e-10 10} {integrator LoadControl 0.25} {sensitivityIntegrator -newstatic}
    {remove sensitivityAlgorithm}
} {
    if {[catch {analysis ReliabilityStatic}]} {
        sensitivityAlgorithm -computeAtEachStep
        analysis ReliabilityStatic
    }
    eval $replace
}
wipeAnalysis
checkCases {
    {{analysis ReliabilityStatic}     "Fatal ! theStaticIntegrator must be defined before defining\n"}
}
checkError computeGradients "wipeAnalysis took the sensitivity algorithm"

# the transient kind: a Newmark sensitivity scheme, then a new one handed to the analysis
buildBar
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analysis ReliabilityTransient
integrator NewNewmarkWithSensitivity 0.5 0.25
integrator NewNewmarkWithSensitivity 0.5 0.25 0.0 0.0 0.0 0.0
algorithm ModifiedNewton
integrator NewNewmarkWithSensitivity 0.5 0.25
# an ordinary transient analysis refuses the history-carrying scheme
analysis Transient
checkCases {
    {{integrator NewNewmarkWithSensitivity 0.5 0.25}  "For the TransientAnalysis, the integrator must be \nNewmarkSensitivityIntegrator \n"}
}
# the replaced schemes left the algorithm without an integrator: that step is refused, not run
check {[analyze 1 0.01] == -5} "no sensitivity integrator after the replacements"
sensitivityIntegrator -definedAbove
check {[analyze 2 0.01] == 0} "the ordinary transient analysis runs"
check {[sensNodeDisp 2 1 1] < 0.0} "the stiffness parameter softens the bar"
wipeReliability
wipe
reliability
checkError computeGradients "computeGradients after the wipes has nothing to compute"
