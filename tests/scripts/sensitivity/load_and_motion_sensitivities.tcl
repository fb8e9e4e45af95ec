# Derivatives by the applied loads: a load that is the parameter, and a random-process pulse that
# drives a Plain pattern or a ground motion, in static and Newmark analyses. One spring k = 16 pi^2
# to a node of mass 1, one step, each a linear solve of one equation (rounding only):
#   pulse x = 2.5 in {DiscretizedRandomProcess 0.5 2.0 ...} at 0.01: factor 0.5 + 2 x = 5.5,
#     d factor / dx = 2;
#   Newmark 1/2, 1/4, dt 0.01: (k + 40000) u = p, so (k + 40000) du/dx = 2 (Plain, load 1) or
#     -2 (ground acceleration on the mass 1);
#   static: k u = p, so k du/dx = 2 or -2;
#   a load P = 1 that is the parameter, applied in a step of 0.5 of a linear series:
#     u = 0.5 P / k, du/dP = 0.5 / k.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set k [expr {16.0 * acos(-1.0) * acos(-1.0)}]

proc spring {} {
    global k
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; fix 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
}

proc pieces {analysisType} {
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    if {$analysisType eq "static"} {
        integrator LoadControl 0.01
        analysis Static
        sensitivityIntegrator -static
    } else {
        integrator NewmarkWithSensitivity 0.5 0.25
        sensitivityIntegrator -definedAbove
        analysis Transient
    }
    sensitivityAlgorithm -computeAtEachStep
    if {$analysisType eq "static"} { analyze 1 } else { analyze 1 0.01 }
}

# pattern kind, analysis, the stiffness of the solve, sign of the load on the node
foreach {kind analysisType stiffness sign} [list \
    plain   transient [expr {$k + 40000.0}]  1.0 \
    uniform transient [expr {$k + 40000.0}] -1.0 \
    plain   static    $k                     1.0 \
    uniform static    $k                    -1.0 \
] {
    spring
    reliability
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    if {$kind eq "uniform"} {
        pattern UniformExcitation 1 1 -accel {DiscretizedRandomProcess 0.5 2.0 1}
    } else {
        pattern Plain 1 {DiscretizedRandomProcess 0.5 2.0 1} { load 2 1.0 }
    }
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.01
    updateParameter 1 2.5
    pieces $analysisType
    checkClose [expr {[nodeDisp 2 1] * $stiffness}] [expr {$sign * 5.5}] 1e-12 "$kind $analysisType: the response"
    checkClose [expr {[sensNodeDisp 2 1 1] * $stiffness}] [expr {$sign * 2.0}] 1e-12 "$kind $analysisType: its pulse derivative"
    wipeReliability
}

# the load as the parameter, applied with the factor 0.5 of its step
spring
reliability
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
parameter 1 loadPattern 1 loadAtNode 2 1
constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 0.5
analysis Static
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
analyze 1
checkClose [expr {[nodeDisp 2 1] * $k}] 0.5 1e-12 "half the load"
checkClose [expr {[sensNodeDisp 2 1 1] * $k}] 0.5 1e-12 "du/dP = 0.5 / k"
analyze 1
checkClose [expr {[sensNodeDisp 2 1 1] * $k}] 1.0 1e-12 "the whole load: du/dP = 1 / k"
