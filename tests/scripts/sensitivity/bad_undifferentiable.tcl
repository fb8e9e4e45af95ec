# A parameter direct differentiation cannot follow is refused, with a message naming the object,
# and nothing is added: by parameter and addToParameter while a sensitivity algorithm exists, by
# sensitivityAlgorithm otherwise, and by the computation itself when damping that follows the
# tangent appears after the algorithm was made. Covers the reaches beyond an object's own laws:
# node coordinates, element loads, stiffness-proportional damping and material stages.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log
reliability

# Commands that must fail with the text in the log, leaving the parameters as they were.
proc refused {cases} {
    foreach case $cases {
        lassign $case command expected
        set tags [getParamTags]
        set before [string length [logText]]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded, expected a refusal"
        }
        set written [string range [logText] $before end]
        check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
        checkEqual [getParamTags] $tags "'$command' added no parameter"
    }
}

proc analysisPieces {} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 0.5
    analysis Static
    sensitivityIntegrator -static
}

# Two zeroLength springs in series, the second of a law without derivatives.
model basic -ndm 1 -ndf 1
node 1 0; node 2 0; node 3 0
fix 1 1
uniaxialMaterial Elastic 1 100.0
uniaxialMaterial Steel02 2 6.0 1000.0 0.05
element zeroLength 1 1 2 -mat 1 -dir 1
element zeroLength 2 2 3 -mat 2 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 1.0 }
parameter 1 element 1 E
analysisPieces
sensitivityAlgorithm -computeAtEachStep
refused {
    {{parameter 2 element 2 fy}       "WARNING parameter 2 -- fy of the ZeroLength 2 cannot be differentiated: the ZeroLength 2 has nothing that answers to \"fy\"; nothing is added while a sensitivity algorithm is defined"}
    {{addToParameter 1 element 2 fy}  "WARNING addToParameter 1 -- E of the ZeroLength 1; fy of the ZeroLength 2 cannot be differentiated"}
}
# the refused addition left parameter 1 as it was: the run goes on and its derivative is -F/k^2
check {[analyze 2] == 0} "the run after the refusals"
checkClose [expr {[sensNodeDisp 3 1 1] * 1e4}] -1.0 1e-12 "du3/dk1 = -F/k^2"
# without an algorithm the same words are still refused: no object answers to them (a parameter
# whose object answers without a derivative is refused by the algorithm: the quad and the material
# stage below)
remove sensitivityAlgorithm
refused {
    {{parameter 2 element 2 fy}  "WARNING parameter 2 -- the ZeroLength 2 has nothing that answers to \"fy\"; no parameter is made"}
}
checkError computeGradients "no algorithm was made"

# A node coordinate reaching an element that does not differentiate its geometry, and an element
# load reaching one that does not differentiate its loads; the force-based member does both.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0; node 3 200 0
fix 1 1 1 1; fix 3 1 1 1
section Elastic 1 29000.0 20.0 1000.0
geomTransf Linear 1
element dispBeamColumn 1 1 2 4 1 1
element forceBeamColumn 2 2 3 1 Lobatto 1 4
timeSeries Linear 1
pattern Plain 1 1 {
    load 2 0 -10.0 0
    eleLoad -ele 1 -type -beamUniform -0.1
    eleLoad -ele 2 -type -beamUniform -0.1
}
analysisPieces
parameter 1 loadPattern 1 elementLoad 2 wy
parameter 2 node 3 coord 1
sensitivityAlgorithm -computeAtEachStep
refused {
    {{parameter 3 loadPattern 1 elementLoad 1 wy}  "the DispBeamColumn2d 1 does not differentiate the element loads it takes"}
    {{parameter 3 node 2 coord 1}                  "the DispBeamColumn2d 1 takes an element load, whose derivative by the coordinates of node 2 is not formed"}
}
check {[analyze 2] == 0} "the frame runs with the parameters it took"
check {[sensNodeDisp 2 2 1] != 0.0 && [sensNodeDisp 2 2 2] != 0.0} "the force-based member gives both derivatives"

# a solid that does not differentiate its geometry
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
fix 1 1 1; fix 4 1 1
nDMaterial ElasticIsotropic 1 1000.0 0.3
element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 1.0 0 }
analysisPieces
parameter 1 node 3 coord 1
refused {
    {{sensitivityAlgorithm -computeAtEachStep}  "the FourNodeQuadWithSensitivity 1 does not differentiate by the coordinates of its node 3"}
}

# Stiffness-proportional damping follows the tangent, whose derivative no element forms: refused
# when the parameter is given, and by the computation when it is switched on afterwards.
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 1 -mass 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1 -doRayleigh 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
parameter 1 element 1 E
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator NewmarkWithSensitivity 0.5 0.25
analysis Transient
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
check {[analyze 1 0.01] == 0} "undamped steps are differentiated"
rayleigh 0.0 0.01 0.0 0.0
set before [string length [logText]]
check {[analyze 1 0.01] < 0} "a step whose damping follows the tangent is not differentiated"
check {[string first "the Truss 1 has stiffness-proportional damping" [string range [logText] $before end]] >= 0} \
    "the computation names the damped element"
rayleigh 0.0 0.0 0.0 0.0
check {[analyze 1 0.01] == 0} "without that damping the steps go on"
rayleigh 0.0 0.01 0.0 0.0
refused {
    {{parameter 2 element 1 A}  "the Truss 1 has stiffness-proportional damping, whose derivative is not formed"}
}

# A material stage switches models: it has no derivative.
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
fix 1 1 1; fix 2 1 1
nDMaterial PressureIndependMultiYield 1 2 1.8 9.0e4 2.2e5 30.0 0.1
element quad 1 1 2 3 4 1.0 PlaneStrain 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 1.0 0 }
updateMaterialStage -material 1 -stage 0
analysisPieces
refused {
    {{sensitivityAlgorithm -computeAtEachStep}  "a material stage switches between models and has no derivative"}
}
