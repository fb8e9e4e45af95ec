# Reliability and sensitivity.

# g = x1 x2 - 1000, x1 ~ N(40, 5), x2 ~ N(50, 2.5): HLRF needs 4 steps at the default tolerances.
# With -maxNumIter 2 the search stops unconverged: the report says "No convergence!" and
# runFORMAnalysis fails. The reference search reports the second point as the design point ("Design
# point found!") and FORM returns success.
deviation form-iteration-limit {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 40 -stdv 5
    randomVariable 2 normal -mean 50 -stdv 2.5
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) * $par(2) - 1000.0}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 2
    checkError {runFORMAnalysis form.out} "a search stopped at its iteration limit"
    set f [open form.out]; set text [read $f]; close $f
    check {[string first "No convergence!" $text] >= 0} "the report says so"
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out
    # the converged index against the golden-section design point of the curve
    checkClose [betaFORM 1] 3.915787 1e-3 "beta at the default tolerances"
}

# The random-vibration analyzer runs the reliability transient analysis once for every trial and
# gradient (the only runs of it a script starts: analyze does not drive it): those runs write no
# "step i" lines, which the reference writes every 100 steps (2 per 150-step run here, 6,416 in the
# random-vibration example). The oscillator of the example, 150 pulses of 0.01 s, the design point
# of u(1.5) = 0.01.
deviation analyzer-runs-quiet {
    set omega [expr {4.0 * acos(-1.0)}]
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
    element zeroLength 1 1 2 -mat 1 -dir 1
    rayleigh [expr {0.2 * $omega}] 0.0 0.0 0.0
    reliability
    for {set j 1} {$j <= 150} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
    for {set j 1} {$j <= 150} {incr j} {
        parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]
    }
    performanceFunction 1 "0.01 - \${u_2_1}"
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 150 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
    findDesignPoint StepSearch -maxNumIter 20
    set said [written {randomvibrationanalysis rv.out -startanalysis 1.5 -starttime 1.5 -endtime 1.5 -interval 1 \
                           -initialpoint 0 -firstpassage 0}]
    check {[file size rv.out] > 0} "the analysis wrote its report"
    check {[string first "Design point found!" $said] >= 0} "the design point was searched: $said"
    checkEqual [regexp -all -line {^step [0-9]+$} $said] 0 "no step lines in the analyzer's runs"
}

# A node-coordinate parameter of dispBeamColumnWithSensitivity: the derivative is formed (the
# L-frame example prints it beside its hand value), so the reference's notice "fatal: ... random
# node may not work!", written at every call while the run goes on, is not written.
deviation sensitivity-node-notice {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10.0
    fix 1 1 1 1
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    parameter 1 node 2 coord 2
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set said [written {analyze 1}]
    check {[string first "fatal" $said] < 0} "no notice: $said"
    # u = P H^3 / (3 EI): du/dH = P H^2 / EI = 0.1; the element's cubic interpolation is exact
    checkClose [sensNodeDisp 2 1 1] 0.1 1e-9 "du/dH"
}

# The default transformation of a reliability command is made with the notice "Assume all RV's
# are independent"; the reference's second notice "Need theProbabilityTransformation before ..." is
# left out, since it reads as a refusal in a command that goes on.
deviation default-transformation-notice {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    set said [written {findDesignPoint StepSearch -maxNumIter 50}]
    check {[string first "Assume all RV's are independent" $said] >= 0} "the notice: $said"
    check {[string first "Need theProbabilityTransformation" $said] < 0} "not the other: $said"
    runFORMAnalysis form.out
    checkClose [betaFORM 1] [expr {100.0 / sqrt(1300.0)}] 1e-6 "the run goes on"
}

# Steel01's sensitivity at a step without strain change: a bar past yield (fy 60, E 29000, b 0.02,
# A 2, L 100, P 150): u = L (fy/E + (P/A - fy)/(b E)), so du/dfy = L (1/E - 1/(b E)), and steps that
# add no load keep it. The reference's branch test takes a
# fiber held on its bound for elastic while the tangent is the hardening one, and every held step
# moves the sensitivity.
deviation steel01-held-step {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 100.0 0
    fix 1 1 1; fix 2 0 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    element truss 1 1 2 2.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 150.0 0 }
    parameter 1 element 1 fy
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 10] 0 "the bar past yield"
    set expected [expr {100.0 * (1.0 / 29000.0 - 1.0 / (0.02 * 29000.0))}]
    checkClose [sensNodeDisp 2 1 1] $expected 1e-9 "du/dfy past yield"
    integrator LoadControl 0.0
    checkEqual [analyze 3] 0 "three held steps"
    checkClose [sensNodeDisp 2 1 1] $expected 1e-9 "du/dfy after the held steps"
}

# sensSectionForce of the sensitivity beam-column answers its sections' derivatives (the reference's
# response gradient answers -1 for them, so the command gives 0). Cantilever L = 10 under a tip load
# P that is the parameter: the fixed-end moment P L has dM/dP = L.
deviation sensitivity-section-force {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10.0 0
    fix 1 1 1 1
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
    parameter 1 loadPattern 1 loadAtNode 2 2
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the step"
    # the section nearest the fixed end sits at the first Lobatto point, x = 0: M = P (L - x)
    checkClose [expr {abs([sensSectionForce 1 1 2 1])}] 10.0 1e-9 "|dM/dP| at the fixed end"
}

# Impossible reliability input is refused with its reason: a standard deviation of 0, an implicit
# gradient without a function evaluator to differentiate (the reference builds both; the first
# divides by zero, the second dereferences nothing in the first search).
deviation reliability-input-refused {
    model basic -ndm 1 -ndf 1
    reliability
    set why [checkError {randomVariable 1 normal -mean 0.0 -stdv 0.0} "a standard deviation of 0"]
    check {[string match "*positive standard deviation*" $why]} "the reason: $why"
    set why [checkError {gradientEvaluator Implicit} "no function evaluator"]
    check {[string match "*Need FunctionEvaluator*" $why]} "the reason: $why"
    randomVariable 1 normal -mean 0.0 -stdv 1.0
}
