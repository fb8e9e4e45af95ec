# Reliability and sensitivity.

deviationHelpers {
    # g = x1 x2 - 1000, x1 ~ N(40, 5), x2 ~ N(50, 2.5), and an HLRF search of fixed steps; the
    # transformation and the search's limit are left to the case
    proc productLimitState {} {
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
    }
}

# g = x1 x2 - 1000, x1 ~ N(40, 5), x2 ~ N(50, 2.5): HLRF needs 4 steps at the default tolerances.
# With -maxNumIter 2, and with -maxNumIter 1 (the start point alone, g = 1000 there), the search stops
# unconverged: the report says "No convergence!" and runFORMAnalysis fails. The reference search
# reports the last point as the design point ("Design point found!"; with a limit of 1, beta 0 and
# pf1 0.5) and FORM returns success. A limit of 1 succeeds where the start point passes the check.
deviation form-iteration-limit {
    productLimitState
    findDesignPoint StepSearch -maxNumIter 2
    checkError {runFORMAnalysis form.out} "a search stopped at its iteration limit"
    set f [open form.out]; set text [read $f]; close $f
    check {[string first "No convergence!" $text] >= 0} "the report says so"
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out
    # the converged index against the golden-section design point of the curve
    checkClose [betaFORM 1] 3.915787 1e-3 "beta at the default tolerances"
    findDesignPoint StepSearch -maxNumIter 1
    set said [written { set r [catch {runFORMAnalysis form.out}] }]
    check {$r} "a limit of one stops at the start point, which is not on the surface"
    check {[string first "Design point found!" $said] < 0} "no design point is announced: $said"
    set f [open form.out]; set text [read $f]; close $f
    check {[string first "No convergence!" $text] >= 0} "the report says so: $text"
    check {[regexp {value at start point: \.+ 1000 } $text]} "g = 1000 at the start point: $text"
    checkError {betaFORM 1} "no index is left"
    # g = 8 - x, x ~ N(5, 1), from x = 8: on the surface at the start, so one iteration converges,
    # beta = 3
    wipeReliability
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 5 -stdv 1 -startPoint 8
    parameter 1 randomVariable 1
    performanceFunction 1 {8.0 - $par(1)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 1
    set said [written { runFORMAnalysis form.out }]
    check {[string first "Design point found!" $said] >= 0} "the start point is the design point: $said"
    checkClose [betaFORM 1] 3.0 1e-9 "beta of the start point"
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

# The evaluator is built over an analyzer of five white-noise pulses on an oscillator, and FORM of
# g = 0.001 - u(0.05) through it finds a design point, where the reference refuses the command.
deviation analyzer-function-evaluator {
    set omega [expr {4.0 * acos(-1.0)}]
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
    element zeroLength 1 1 2 -mat 1 -dir 1
    reliability
    for {set j 1} {$j <= 5} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
    for {set j 1} {$j <= 5} {incr j} {
        parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]
    }
    performanceFunction 1 "0.001 - \${u_2_1}"
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 5 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
    findDesignPoint StepSearch -maxNumIter 20
    runFORMAnalysis form.out
    check {[betaFORM 1] > 0.5} "a design point away from the means: [betaFORM 1]"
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

# SORM on g = 3 - x2 + k x1^2 (standard normal x, beta = 3 at (0, 3), kappa = 2k): k = -0.16 gives
# kappa = -0.32, below -1/psi = -0.3046 (psi = phi(3)/Phi(-3)), where Breitung's 1/sqrt(1 + kappa
# psi) has no value. That limit state fails the command and gets no block in the report; the block
# of the other (k = 0.05) is written, pf2 = Phi(-3)/sqrt(1 + 0.1 psi). The reference writes a block
# of NaN and -0 for it as if it were a result.
deviation sorm-no-second-order-result {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1 -startPoint 1.0
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    set tag 0
    foreach k {-0.16 0.05} {
        incr tag
        performanceFunction $tag "3.0 - \$par(2) + $k * \$par(1) * \$par(1)"
        gradPerformanceFunction $tag 1 "2.0 * $k * \$par(1)"
        gradPerformanceFunction $tag 2 {-1.0}
    }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch
    runFORMAnalysis form.out
    findCurvatures firstPrincipal
    checkError {runSORMAnalysis sorm.out} "kappa = -0.32, below -1/psi"
    set f [open sorm.out]; set report [read $f]; close $f
    check {![regexp -nocase {nan|inf} $report]} "no value that is not a number: $report"
    checkEqual [regexp -all {LIMIT-STATE FUNCTION NUMBER} $report] 1 "one block"
    check {[regexp {LIMIT-STATE FUNCTION NUMBER +2 } $report]} "the block of the second limit state"
    regexp {probability of failure pf2[^\n]*?\.\. ?(\S+) +#} $report -> pf2
    # Breitung's value, pf1 = Phi(-3) to ten digits; the curvature is found by differencing to 1e-5
    checkClose [expr {$pf2 / (1.3498980316e-3 / sqrt(1.0 + 0.1 * 3.283099))}] 1.0 1e-4 "pf2 of the second"
}

# Line sampling with -print 0 writes its report (estimate, c.o.v., counts) as with -print 1; the
# reference leaves the report empty, and the estimate is then nowhere. g = R - S, R ~ N(200, 20),
# S ~ N(100, 80/3): every line meets g = 0 at beta = 3, so the estimate is Phi(-3) after two samples.
deviation orthogonal-plane-report {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv [expr {80.0 / 3.0}]
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 50
    randomNumberGenerator CStdLib
    runFORMAnalysis form.out
    runOrthogonalPlaneSamplingAnalysis -fileName quiet.out -maxNum 100 -targetCOV 0.01 -print 0
    set f [open quiet.out]; set report [read $f]; close $f
    set rows [regexp -all -inline {(\S+)     (\S+)  } $report]
    check {[llength $rows] >= 3} "the report holds the samples: $report"
    # each line meets the plane at exactly beta = 3: rounding of the zero search only
    checkClose [lindex $rows end-1] 1.349898e-3 1e-8 "the estimate Phi(-3)"
    check {[regexp {numOfSimulations = 2} $report]} "the counts: $report"
}

# x1, x2, x3 ~ N(100, 10) with rho12 0.3 and rho13 0.5, g = x1 - x3 + 30: x2 removed, a Nataf
# FORM gives beta = 30 / sqrt(200 - 2 0.5 100) = 3 (the reference keeps rho12, and the
# transformation has no factor).
deviation remove-variable-correlations {
    model basic -ndm 1 -ndf 1
    reliability
    foreach t {1 2 3} {
        randomVariable $t normal -mean 100 -stdv 10
        parameter $t randomVariable $t
    }
    correlate 1 2 0.3
    correlate 1 3 0.5
    performanceFunction 1 {$par(1) - $par(3) + 30}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    remove parameter 2
    remove randomVariable 2
    probabilityTransformation Nataf
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out
    # normal variables and a linear limit state: the rounding of the search's differences
    checkClose [betaFORM 1] 3.0 1e-6 "rho13 stays, rho12 is gone"
}

# The white-noise oscillator under a limit state of zero gradient, 0.001 - 0 u(t): no search finds
# a design point at steps 3 to 5, and the command fails naming the limit state and the three times
# (the reference returns success with a report of "did not converge" lines).
deviation out-crossing-no-design-point {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    buildWhiteNoiseSdof 5 5 0.001 {0.001 - 0.0 * ${u_2_1}}
    set why [checkError {runOutCrossingAnalysis oc.out -results 3 5 1 1 -littleDt 0.001 -Koo} "no design point"]
    check {[string match "*limit-state function 1 at 0.03 0.04 0.05*" $why]} "the limit state and times: $why"
    set f [open oc.out]; set report [read $f]; close $f
    checkEqual [regexp -all {did not converge} $report] 3 "the report marks each time point"
}

# g = x1 x2 - 1000 (the case of form-iteration-limit): a converged FORM, then one stopped by
# -maxNumIter 2. The second leaves no index (the reference keeps that of its last iterate, 3.68), and
# the system analysis that would read it is refused.
deviation failed-form-no-result {
    productLimitState
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out
    checkClose [betaFORM 1] 3.915787 1e-3 "the converged index"
    findDesignPoint StepSearch -maxNumIter 2
    checkError {runFORMAnalysis form.out} "the search stopped unconverged"
    set why [checkError {betaFORM 1} "no index after it"]
    check {[string match "*no FORM result*" $why]} "the reason: $why"
    checkError {runSystemAnalysis s.out IPCM allInSeries} "no system analysis on it"
}

# The time-variant response-surface simulation of g = 3 - x2 + 0.1 x1^2 about (0, 2.9): its axis
# points and coefficients go to axis_recorder.out and univariate_coefficient_recorder.out alone, and
# the error stream keeps the progress of the sampling (the reference writes them to both).
deviation response-surface-quiet {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {3.0 - $par(2) + 0.1 * $par(1) * $par(1)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
    randomNumberGenerator CStdLib
    set f [open dp.txt w]; puts $f "0.0 2.9"; close $f
    set said [written {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -output tv.out -ndir 1 \
        -gridInfo {-1 -2 2 5} -littleDt 0.01 -ImpulseInterval 0.02 -tarCOV 0.05 -numSimulation 2000}]
    check {[string first "Sampling Analysis is running" $said] >= 0} "the progress: $said"
    foreach text {"j is:" "jth value" "Plain:" "coefficients\[" "th curvature"} {
        check {[string first $text $said] < 0} "no '$text' on the error stream"
    }
    set f [open axis_recorder.out]; set axes [read $f]; close $f
    check {[regexp -all {jth value  is:} $axes] >= 5} "the axis points in their file"
}

# The script of a running FORM analysis tries to delete the reliability model, a parameter and the
# running analysis itself: each is refused with the reason (the reference frees what the analysis
# uses and crashes), and FORM goes on to the index of g = R - S, 100 / sqrt(1300).
deviation commands-during-analysis {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    set ::reasons {}
    functionEvaluator Tcl -command {
        if {[incr ::evaluations] == 3} {
            foreach command {wipeReliability {remove parameter 2} {runFORMAnalysis inner.out}} {
                check {[catch $command why]} "$command is refused"
                lappend ::reasons $why
            }
        }
    }
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out
    checkEqual [llength $::reasons] 3 "three refusals"
    foreach why $::reasons {
        check {[string match "*refused while runFORMAnalysis runs*" $why]} "the reason: $why"
    }
    # a linear limit state: the index to the rounding of the search's differences
    checkClose [betaFORM 1] [expr {100.0 / sqrt(1300.0)}] 1e-6 "FORM goes on"
}

# A first passage at the first time point counts: the crude simulation of the white-noise
# oscillator from rest, read at step 1, where only u(1) = h(0) x_1 has been seen, gives
# P(|u(1)| > T) = 2 Phi(-1.5) = 0.1336 for T = 1.5 |h(0)|. The reference starts its search after
# the first time point and gives 0 there.
deviation first-passage-at-first-point {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    set h0 [expr {abs([lindex [newmarkPulseResponse 1] 0])}]
    buildWhiteNoiseSdof 20 20 [expr {1.5 * $h0}]
    randomvibrationsimulation fp.out -nonstationary -firstpassage 1 -starttime 0.01 -endtime 0.02 \
        -interval 0.01 -maxsim 4000 -intervalsim 4000 -eps 1e-9 -twoside -seed 7
    set f [open fp.out]; set report [read $f]; close $f
    set p [lindex [lindex [lastTable $report] 1] 0]
    set exact [expr {2.0 * [Phi -1.5]}]
    # 4,000 samples: within 4 standard deviations of the binomial estimate
    set sd [expr {sqrt($exact * (1.0 - $exact) / 4000.0)}]
    check {abs($p - $exact) <= 4.0 * $sd} "first passage at the first step: $p against $exact (sd $sd)"
}

# The first-order series estimate of a stationary first passage weighs each sample by
# 1 / sum_c w_c exp(d_c . u - |d_c|^2 / 2). The white-noise oscillator's design point for
# u(0.1) = 0.005 is shifted along the record for the later crossings of the window: each cell of
# the table lies between the probability of one crossing, Phi(-beta), and the sum over the crossings
# it covers, within 3 c.o.v. The reference's exp(d_c . u - |d_c|^2) inflates every sample by
# exp(beta^2 / 2), about 1000 here, far above that sum.
deviation fo-series-weight {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    buildWhiteNoiseSdof 20 10 0.005
    foseries -analysis 1 -maxsim 2000 -interval 500 -seed 4
    randomvibrationanalysis dp.out -startanalysis 0.1 -starttime 0.1 -endtime 0.1 -interval 0.1 -initialpoint 0 \
        -firstpassage 0 -binary dp.bin
    firstpassage -stationary -analysis 2 -twoside 1
    crossingrateanalyzer
    randomvibrationanalysis fp.out -startanalysis 0.1 -starttime 0 -endtime 0.1 -interval 0.05 -initialpoint 0 \
        -designpoint 2 -binary dp.bin
    set f [open dp.out]; set report [read $f]; close $f
    check {[regexp {\n +1 +\S+ +10 +0\.10 +(\S+)} $report -> beta]} "the design point's beta: $report"
    set pf [Phi [expr {-$beta}]]
    set f [open fp.out]; set report [read $f]; close $f
    set rows [regexp -all -inline -line {^ +(\d+\.\d+) +(\S+) +(\S+) +-?\d+ +(\S+)$} $report]
    checkEqual [llength $rows] 15 "three time points: $report"
    foreach {line t p b cov} $rows {
        # the crossings up to t, one a step of 0.01, each of either sign
        set crossings [expr {round($t / 0.01) + 1}]
        check {$p >= $pf * (1.0 - 3.0 * $cov)} "at $t: $p not below one crossing's $pf"
        check {$p <= 2.0 * $crossings * $pf * (1.0 + 3.0 * $cov)} "at $t: $p not above the sum over $crossings crossings"
    }
}

# The variance of the occupancy time of an out-crossing analysis is sum_ab w^2 Phi2(-beta_a,
# -beta_b; rho_ab) - M^2. The white-noise oscillator read at steps 8, 9, 10 (w = 0.01): the
# occupancy lies between 0 and T = 3 w, so V <= T M - M^2, and the off-diagonal terms are not
# negative, so V >= sum_a w^2 pf_a - M^2. The reference's sum of w Phi2 is at least M - M^2, thirty
# times that upper bound here.
deviation occupancy-variance {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    buildWhiteNoiseSdof 11 10 0.005
    runOutCrossingAnalysis oc.out -results 8 10 1 1 -littleDt 0.001 -Koo
    set f [open oc.out]; set report [read $f]; close $f
    set pfs {}
    foreach {line pf} [regexp -all -inline -line {^#  0\.[01]\d +\S+ +(\S+) } $report] { lappend pfs $pf }
    checkEqual [llength $pfs] 3 "three time points: $report"
    regexp {Mean occupancy time: \.+ (\S+)} $report -> M
    regexp {Variance of occupancy time: \.+ (\S+)} $report -> V
    set w 0.01
    set diagonal 0.0
    foreach pf $pfs { set diagonal [expr {$diagonal + $w * $w * $pf}] }
    # the report's six digits: 1e-5 of each bound
    check {$V >= ($diagonal - $M * $M) * (1.0 - 1e-5)} "V $V not below the diagonal terms"
    check {$V <= (3.0 * $w * $M - $M * $M) * (1.0 + 1e-5)} "V $V not above T M - M^2"
}

# A Beta variable on [0, 1] (q = 2, r = 3): the derivatives of F by its parameters step a = 0 by a
# thousandth of the standard deviation, so FORM -relSens 1 on g = 0.7 - x gives finite delta and
# eta (the reference steps a by a / 1000 = 0 and forms 0/0). A larger mean brings x nearer 0.7,
# so beta falls: delta < 0.
# Densities and distribution functions at large parameters, against values computed at 40 digits:
# the reference overflows in Gamma(k) (lambda x)^(k-1) and B(q, r) and answers Inf or NaN. Gamma of
# shape 150 (the density at 75 is 0.0651108189), of shape 400 (the distribution function at its mean
# 0.5066491298 and the quantile of 0.3, 97.318815787), a beta of shapes 300 and 400 (f(0.43)
# = 21.2413908287) and a Weibull of shape 200 (f(1.003) = 58.7881763858). The incomplete gamma
# function stops its series at a relative term of 1e-12.
deviation distributions-large-parameters {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 3 gamma -parameters 150.0 2.0
    randomVariable 4 gamma -parameters 400.0 4.0
    randomVariable 5 beta -parameters 0.0 1.0 300.0 400.0
    randomVariable 6 weibull -parameters 1.0 200.0
    checkClose [getPDF 3 75] 0.0651108189136731 1e-13 "gamma of shape 150"
    checkClose [getCDF 4 100] 0.5066491298389055 1e-11 "gamma of shape 400"
    checkClose [getInverseCDF 4 0.3] 97.31881578723631 1e-10 "its quantile"
    checkClose [getPDF 5 0.43] 21.24139082865264 1e-10 "beta of shapes 300 and 400"
    checkClose [getPDF 6 1.003] 58.78817638575640 1e-12 "Weibull of shape 200"
    checkEqual [getPDF 6 50.0] 0.0 "far in its upper tail"
}

deviation rv-difference-step-at-zero {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 beta -parameters 0.0 1.0 2.0 3.0
    parameter 1 randomVariable 1
    performanceFunction 1 {0.7 - $par(1)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
    runFORMAnalysis form.out -relSens 1
    set f [open form.out]; set report [read $f]; close $f
    check {![regexp -nocase {nan|inf} $report]} "no value that is not a number: $report"
    check {[regexp -line {^#  1 +\S+ +\S+ +\S+ +\S+ +(\S+) +(\S+) } $report -> delta eta]} "delta and eta: $report"
    check {$delta < 0.0} "a larger mean lowers beta: delta $delta"
}

# The inverse distribution functions are solved to convergence: the normal's by Newton on the
# inverse error function until the step stops changing it (the reference's two steps leave errors
# far above rounding: 4e-11 at p = 0.75, and 3.8e-5 at p = 0.85, y = 0.7, where the first estimate
# of the central band is 0.09 off), Beta's with a bisection stop
# of 1e-12 (the reference's relative 1e-6 on x leaves F(x) off by more near the ends).
deviation inverse-cdf-converged {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 beta -parameters 0.0 1.0 2.0 3.0
    # Phi^-1 to 17 digits; 1e-14 is a few roundings of the values
    foreach {p x} {0.85 1.0364333894937896 0.75 0.6744897501960817 0.975 1.959963984540054 0.9999 3.719016485455709} {
        checkClose [getInverseCDF 1 $p] $x 1e-14 "Phi^-1($p)"
    }
    foreach p {1e-6 0.001 0.5 0.999 0.999999} {
        set x [getInverseCDF 2 $p]
        checkClose [expr {[getCDF 2 $x] / $p}] 1.0 1e-10 "F(F^-1($p)) of the Beta variable"
    }
}

# The derivative of the Nataf transformation by a variable's mean carries its sign: -(L^-1 -
# L^-1_h)/h is the derivative of L^-1 (the reference's difference is its negative). Two correlated
# lognormal variables (200, 60) and (100, 40), rho 0.6, g = x1 - x2: the report's delta of variable
# 1, sigma_1 dbeta/dmu_1, equals the central difference of beta over mu_1 +- 0.5 (the correlation
# of the underlying normals changes with the mean, so the wrong sign moves delta by 0.008).
deviation nataf-mean-sensitivity {
    proc form {m1} {
        wipe
        catch wipeReliability
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 lognormal -mean $m1 -stdv 60
        randomVariable 2 lognormal -mean 100 -stdv 40
        correlate 1 2 0.6
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {$par(1) - $par(2)}
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        probabilityTransformation Nataf
        searchDirection iHLRF
        stepSizeRule Fixed
        reliabilityConvergenceCheck Standard -e1 1e-10 -e2 1e-10 -print 0
        findDesignPoint StepSearch -maxNumIter 100
        runFORMAnalysis form.out -relSens 1
        return [betaFORM 1]
    }
    form 200.0
    set f [open form.out]; set report [read $f]; close $f
    check {[regexp -line {^#  1 +\S+ +\S+ +\S+ +\S+ +(\S+) } $report -> delta]} "delta of variable 1: $report"
    set fd [expr {60.0 * ([form 200.5] - [form 199.5]) / 1.0}]
    # the central difference is good to 1e-6 here, the report gives five decimals
    checkClose $delta $fd 1e-4 "delta against the difference of beta"
}

# A correlation matrix that is not positive definite is refused: the Nataf transformation's
# Cholesky factorisation fails, and FORM fails with the reason (the reference writes the LAPACK
# code and goes on with the partly factored matrix).
deviation correlation-not-positive-definite {
    model basic -ndm 1 -ndf 1
    reliability
    foreach t {1 2 3} {
        randomVariable $t normal -mean 100 -stdv 10
        parameter $t randomVariable $t
    }
    correlate 1 2 0.9
    correlate 1 3 0.9
    correlate 2 3 -0.9
    performanceFunction 1 {$par(1) + $par(2) - $par(3)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    set said [written { probabilityTransformation Nataf }]
    check {[string first "DPOTRF" $said] >= 0} "the factorisation fails: $said"
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 50
    set said [written { set r [catch {runFORMAnalysis form.out}] }]
    check {$r} "FORM fails"
    check {[string first "no factor of the correlation matrix" $said] >= 0} "the reason: $said"
}

# A load pattern made constant adds nothing to the sensitivity right-hand side but the derivative
# of its factor (zero). A bar (E 100, L = A = 1) under 10 held by loadConst, then 5 more in a linear
# pattern: u = 15 / E and du/dE = -15 / E^2 after the second step. The reference applies the constant
# pattern's whole load again in every sensitivity solve (and leaves its factor at the derivative).
deviation load-sensitivity-constant-pattern {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    parameter 1 element 1 E
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the first load"
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 5.0 }
    checkEqual [analyze 1] 0 "the second load"
    # a linear solve of one dof: rounding only
    checkClose [nodeDisp 2 1] 0.15 1e-12 "u = 15 / E"
    checkClose [sensNodeDisp 2 1 1] [expr {-15.0 / 100.0**2}] 1e-12 "du/dE = -15 / E^2"
    checkEqual [analyze 1] 0 "a third step"
    checkClose [nodeDisp 2 1] 0.2 1e-12 "the held load is still 10: u = 20 / E"
}

# One, two or three of the four optional values: refused, nothing built; all four: built.
deviation quad-sensitivity-optional-values {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    foreach extra {{0.5} {0.5 0.0} {0.5 0.0 1.0}} {
        set why [checkError "element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1 $extra" "optional values $extra"]
        check {[string match "*insufficient arguments*" $why]} "said: $why"
    }
    checkEqual [getEleTags] {} "nothing built"
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1 0.5 0.0 1.0 0.0
    checkEqual [string trim [getEleTags]] 1 "all four taken"
}

# A unit square (E 1000, v 0.25, t 1) under an outward edge pressure p = 1, the pressure the
# parameter: ux = uy = (1 - v) p / E at the free corner and du/dp = (1 - v)/E = 7.5e-4, where the
# reference's derivative, without the pressure's term, gives 0. One linear solve: rounding only.
deviation quad-pressure-sensitivity {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 0 1; fix 4 1 0
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1 1.0 0.0 0.0 0.0
    timeSeries Linear 1
    pattern Plain 1 1 {}
    reliability
    parameter 1 element 1 pressure
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the step"
    checkClose [nodeDisp 3 1] 7.5e-4 1e-12 "ux = (1 - v) p / E"
    checkClose [sensNodeDisp 3 1 1] 7.5e-4 1e-12 "dux/dp = (1 - v)/E"
    unitCase SolidSensitivity.PressureParameterGivesTheUnitEdgeLoad
}

# A unit cube on a fixed base pressed by -1 on its top: one step of algorithm Linear commits the
# stresses a converged Newton step gives (sigma_zz -0.934 at the first point), where the reference,
# whose brick takes the strains only when it forms its force, commits those of the start, 0.
deviation bbar-brick-sensitivity-update {
    proc cube {algo} {
        wipe
        model basic -ndm 3 -ndf 3
        node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
        node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
        foreach n {1 2 3 4} { fix $n 1 1 1 }
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1
        timeSeries Linear 1
        pattern Plain 1 1 { foreach n {5 6 7 8} { load $n 0.0 0.0 -0.25 } }
        system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 10; algorithm $algo
        integrator LoadControl 1.0; analysis Static
        analyze 1
        return [eleResponse 1 stresses]
    }
    set linear [cube Linear]
    set newton [cube Newton]
    check {[lindex $linear 2] < -0.9} "the first point's sigma_zz: $linear"
    foreach a $linear b $newton {
        # a linear elastic cube: the one solve and Newton's agree to rounding
        checkClose $a $b 1e-12 "Linear's stresses are the converged ones"
    }
}

# The medians and quantiles of the three laws against their closed forms: Laplace (0, 1) at 0.975
# ln 20 = 2.995732, Pareto (3, 1) at 0.5 2^(1/3), chi-square of 4 degrees at 0.5 3.356694.
deviation inverse-cdf-every-law {
    unitCase DistributionHandValues.QuantilesAndDistributionValues
}

# A uniform variable on [0, 1] at x = 3, where its density is 0: the Jacobian fails after the
# message, where the reference's goes on with 1/0.
deviation transformation-zero-gradient {
    unitCase AllIndependentTransformation.BadInputFailsWithoutWriting
}

# Variables of tags 3, 1, 2 given in that order: the derivative of tag 3 (a normal variable of
# standard deviation 2) is -0.5 at its position 0, read at its own x.
deviation sensitivity-variable-position {
    unitCase AllIndependentTransformation.SensitivitiesOfUToMeanAndStdv
}

# g = 3 - x1 - x2 of two standard-ish normals with a coefficient naming a variable 3 that does not
# exist, given before the one of 1 and 2: FORM fails and says which variable is missing.
deviation correlation-missing-variable {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 1 -stdv 1
    randomVariable 2 normal -mean 1 -stdv 1
    correlate 1 3 0.5
    correlate 1 2 0.5
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {3.0 - $par(1) - $par(2)}
    set said [written { probabilityTransformation Nataf -print 0 }]
    check {[string first "rv with tag 3 not found in reliability domain" $said] >= 0} "the missing variable named: $said"
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 50
    checkError {runFORMAnalysis form.out} "FORM fails"
}

# [[1, 2], [2, 1]], [[0, 1], [1, 1]] and the singular [[1, 2], [2, 4]] fail and keep zero results.
deviation matrix-operations-refused {
    unitCase MatrixOperations.BadInputFailsAndKeepsResultsZero
}

# Phi^-1 of 1e-17 is the clamped value of 2^-51, finite, not -infinity.
deviation normal-inverse-tiny-probability {
    unitCase SpecialFunctions.StandardNormalAndItsInverse
}

# A chain whose first spring has no stiffness: the solve of the pseudo-load fails and the
# computation says so (-1), the parameter left inactive; a parameter on an object without a
# derivative stops the computation before anything is solved.
deviation sensitivity-failures-reported {
    unitCase SensitivityAlgorithmBadInput.MissingPiecesAndFailedSolve
    unitCase SensitivityAlgorithmBadInput.UndifferentiableTargetIsRefused
}

# A system that refuses its size: the rebuild answers -3 with the system's message and the step
# fails with -1, the oscillator left at rest.
deviation transient-rebuild-reported {
    unitCase ReliabilityDirectIntegrationAnalysisBadInput.RebuildReportsAFailedSizing
}

# A spring of 100 loaded by P = 1 in a step of 0.5: du/dP = 0.5 / 100 (the reference's unit load
# gives 0.01); and by a random-process pulse x = 2.5 of factor 0.5 + 2 x in a static step:
# k du/dx = 2 (the reference gives 0). Linear solves of one equation: rounding only.
deviation static-load-sensitivity {
    proc spring {} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; fix 1 1
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        catch wipeReliability
        reliability
    }
    proc staticStep {dLambda} {
        constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl $dLambda
        analysis Static
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
        analyze 1
    }
    spring
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    parameter 1 loadPattern 1 loadAtNode 2 1
    staticStep 0.5
    checkClose [sensNodeDisp 2 1 1] 0.005 1e-15 "du/dP = lambda / k"
    spring
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern Plain 1 {DiscretizedRandomProcess 0.5 2.0 1} { load 2 1.0 }
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.01
    updateParameter 1 2.5
    staticStep 0.01
    checkClose [expr {[nodeDisp 2 1] * 100.0}] 5.5 1e-12 "k u = 0.5 + 2 x"
    checkClose [expr {[sensNodeDisp 2 1 1] * 100.0}] 2.0 1e-12 "k du/dx = 2"
}

# The mass gradient of a beam whose density is the parameter is rho L / 2 on each translation (the
# reference's zero leaves rho without an inertia term). A cantilever of two
# dispBeamColumnWithSensitivity (L 100, rho 0.01) under a suddenly applied tip load, 50
# average-acceleration steps: du/drho of the tip against central differences of reanalyses.
deviation mass-sensitivity-rho {
    proc run {rho sens} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 50 0; node 3 100 0
        fix 1 1 1 1
        section Elastic 1 29000.0 20.0 1000.0
        geomTransf Linear 1
        element dispBeamColumnWithSensitivity 1 1 2 3 1 1 -mass $rho
        element dispBeamColumnWithSensitivity 2 2 3 3 1 1 -mass $rho
        timeSeries Constant 1
        pattern Plain 1 1 { load 3 0 -10.0 0 }
        system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
        if {$sens} {
            reliability
            parameter 1 element 1 rho; addToParameter 1 element 2 rho
            integrator NewmarkWithSensitivity 0.5 0.25
            analysis Transient
            sensitivityIntegrator -definedAbove
            sensitivityAlgorithm -computeAtEachStep
        } else {
            integrator Newmark 0.5 0.25
            analysis Transient
        }
        checkEqual [analyze 50 0.01] 0 "the cantilever vibrates"
        return [nodeDisp 3 2]
    }
    set u [run 0.01 1]
    set ddm [sensNodeDisp 3 2 1]
    check {abs($ddm) > 1e-3 * abs($u) / 0.01} "the mass changes the response ($ddm)"
    set fd [expr {([run 0.0100001 0] - [run 0.0099999 0]) / 2e-7}]
    # central differences of relative step 1e-5: 1e-6 of the derivative
    checkClose $ddm $fd [expr {1e-6 * abs($fd)}] "du/drho against central differences"
}

# sensEleForce ele dof param answers the element's force sensitivity (no documented query reads it).
# Two springs in parallel, k1 = 100 (the parameter) and k2 = 300, under P = 8: the force of spring 1
# is P k1 / (k1 + k2), dF1/dk1 = P k2 / (k1 + k2)^2 = 0.015.
deviation sens-ele-force {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 300.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 1 2 -mat 2 -dir 1
    parameter 1 element 1 E
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 8.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    reliability
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the step"
    # the element's end forces: -F at node 1, +F at node 2; a solve of one dof, rounding only
    checkClose [sensEleForce 1 2 1] [expr {8.0 * 300.0 / 400.0**2}] 1e-12 "dF1/dk1"
}

# computeGradients after a pattern or an element was removed, and before the next step, is refused:
# the analysis set itself up with them (the analysis model holds the element). Two bars of E 100 under 1 each, du/dE of
# bar 1 = -P L / (E^2 A); after bar 2 and the pattern are removed the command fails with the reason,
# and after a step on the changed model (a new pattern at pseudo-time 2) it gives -2 / 100^2. The
# reference forms the gradients from the deleted elements. A system of equations given after that
# step holds no equations until the next one: refused too (the reference ends the program).
deviation compute-gradients-after-change {
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0; fix 1 1; fix 3 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 3 4 1.0 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0; load 4 1.0 }
    parameter 1 element 1 E
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0
    algorithm Linear; integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeByCommand
    checkEqual [analyze 1] 0 "the two bars"
    computeGradients
    # a linear solve of two dofs: rounding only
    checkClose [sensNodeDisp 2 1 1] [expr {-1.0 / 100.0**2}] 1e-12 "du/dE"
    # the pattern alone, then the bar too
    remove loadPattern 1
    set why [checkError computeGradients "computeGradients with pattern 1 removed"]
    check {[string match "*the model has changed since the analysis last set itself up*" $why]} "the reason: $why"
    remove element 2
    set why [checkError computeGradients "computeGradients with bar 2 deleted"]
    check {[string match "*the model has changed since the analysis last set itself up*" $why]} "the reason: $why"
    timeSeries Linear 2; pattern Plain 2 2 { load 2 1.0 }
    fix 4 1
    checkEqual [analyze 1] 0 "a step on the changed model"
    computeGradients
    checkClose [sensNodeDisp 2 1 1] [expr {-2.0 / 100.0**2}] 1e-12 "du/dE after the step"
    system UmfPack
    set why [checkError computeGradients "computeGradients on a system not yet sized"]
    check {[string match "*system of equations was replaced*" $why]} "the reason: $why"
}

# computeGradients without a sensitivity algorithm would compute nothing: after wipeAnalysis, which
# removes the algorithm, it is refused with the reason (the reference succeeds).
deviation compute-gradients-without-algorithm {
    reliability
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
    parameter 1 element 1 E
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0
    algorithm Linear; integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeByCommand
    checkEqual [analyze 1] 0 "a step"
    computeGradients
    wipeAnalysis
    set why [checkError computeGradients "computeGradients after wipeAnalysis"]
    check {[string match "*no sensitivity algorithm*" $why]} "the reason: $why"
}

deviationHelpers {
    # The design point of u(t) = b for the white-noise oscillator of the random-vibration tests
    # (white_noise_sdof.tcl: n unit pulses of 0.01 s, t = n 0.01), after a select-load static
    # analysis of a zero load when `static` is set; its beta against b / |h|, h the oscillator's
    # Newmark response to a unit pulse at each lag (linear in the pulses: the exact design point).
    proc whiteNoiseBeta {n b static} {
        uplevel #0 [list source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]]
        buildWhiteNoiseSdof $n $n $b
        if {$static} {
            timeSeries Constant 2
            pattern Plain 2 2 { load 2 0.0 }
            initialstaticanalysis -selectLoad -loads 2 -nstep 1
            analyzer -definedabove -initialstatic -step $n -delta 0.01
            functionEvaluator Analyzer
            gradientEvaluator FiniteDifference
            findDesignPoint StepSearch -maxNumIter 20
        }
        set t [expr {$n * 0.01}]
        file delete -force rv.bin
        randomvibrationanalysis rv.out -startanalysis $t -starttime $t -endtime [expr {$t + 0.01}] -interval 1 \
            -initialpoint 0 -firstpassage 0 -binary rv.bin
        set beta [lindex [designFileDoubles rv.bin [expr {16 + 24 + 8}] 1] 0]
        set s2 0.0
        foreach x [newmarkPulseResponse $n] { set s2 [expr {$s2 + $x * $x}] }
        return [list $beta [expr {$b / sqrt($s2)}]]
    }
}

# The select-load initial static analysis takes the other patterns out of the model while it runs
# and puts them back whole: the random excitation keeps its pulses, and the design point after a
# static run of a zero load is that without it. The reference removes the patterns, which makes the
# pulses' parameters forget them: beta 0 after the static run.
deviation select-load-detaches-patterns {
    lassign [whiteNoiseBeta 40 0.01 1] beta exact
    # a linear limit state: the search's point is b / |h| to the rounding of its differences
    checkClose [expr {$beta / $exact}] 1.0 1e-9 "beta after the static run ($beta)"
}

# The dynamic analyzer reverts its integrator with the model before every run, so each run of
# the design-point search starts from rest. The reference reverts the model only: the integrator
# keeps the motion of the run before, and the finite-difference gradients lead to beta 0.18 where
# b / |h| is 3.54.
deviation dynamic-analyzer-reverts-integrator {
    lassign [whiteNoiseBeta 40 0.01 0] beta exact
    # as above: the exact design point of a linear limit state
    checkClose [expr {$beta / $exact}] 1.0 1e-9 "beta of the repeated runs ($beta)"
}

# addToParameter on a parameter of a random variable joins its model parameter, so an update of
# the variable moves every object added: two bars (E 100) in parallel, the first through
# `parameter`, the second through `addToParameter`, updated to 300: u = 1 / 600 under a unit load.
# The reference adds the second bar to a list that the update never reaches (u = 1 / 400).
deviation rv-parameter-add-to-wrapped {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    reliability
    randomVariable 1 normal -mean 100.0 -stdv 10.0
    parameter 1 randomVariable 1 element 1 E
    addToParameter 1 element 2 E
    updateParameter 1 300.0
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    # one division
    checkClose [nodeDisp 2 1] [expr {1.0 / 600.0}] 1e-15 "both bars at E = 300"
}

# The stationary first passage moves the design point of the reference time along the pulse grid,
# every pulse with it, the last one included. With the reference time at the first pulse (0.01 s)
# the design point of the white-noise SDOF is that pulse alone, x1 = beta = 2 (u(1) = h(0) x1), so
# component c is pulse c + 1 alone and the components are independent: the passage up to the m-th
# step after the reference is exactly 1 - (1 - 2 Phi(-2))^(m + 1). The documented shift takes
# pulse j to the grid time of pulse j - 1 and drops the last one, here the only one: what is left of
# a shifted point is the 1e-9 s its grid time is moved by, which scaled to beta lies on component
# 0's, so the passage stays at 2 Phi(-2) = 0.0455 at every time. The simulation's estimates lie within 4 of
# their reported standard deviations of the exact values (the point at the reference time is one
# component, exact).
deviation stationary-shift-keeps-last-pulse {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    set h0 [expr {abs([lindex [newmarkPulseResponse 1] 0])}]
    buildWhiteNoiseSdof 20 20 [expr {2.0 * $h0}]
    initialpoint -threshold -eps 0.01 -maxdivide 10 -startpoint none
    crossingrateanalyzer
    foseries -analysis 2 -maxsim 20000 -interval 1000 -eps 0.02 -seed 3
    firstpassage -stationary -analysis 2 -twoside 1
    set times {-startanalysis 0.01 -starttime 0 -endtime 0.04 -interval 0.01 -initialpoint 0}
    randomvibrationanalysis dp.out {*}$times -firstpassage 0 -binary dp.bin
    randomvibrationanalysis fp.out {*}$times -designpoint 2 -binary dp.bin
    set f [open fp.out]; set report [read $f]; close $f
    set at [string first "First Order Series System Simulation" $report]
    check {$at >= 0} "the first-passage table"
    set rows {}
    foreach line [split [string range $report $at end] \n] {
        if {[regexp {^\s*(\S+)\s+(\S+)\s+\S+\s+\d+\s+(\S+)$} $line -> t p cov]} { lappend rows $t $p $cov }
    }
    checkEqual [llength $rows] 15 "five time points"
    set q [expr {2.0 * [Phi -2.0]}]
    set m 0
    foreach {t p cov} $rows {
        set exact [expr {1.0 - pow(1.0 - $q, $m + 1)}]
        # the table's six digits round by up to 5e-6 of the value
        check {abs($p - $exact) <= (4.0 * $cov + 1e-5) * $exact} "passage at $t: $p against $exact (c.o.v. $cov)"
        incr m
    }
}

# ConfinedConcrete01's derivatives are those of the law it evaluates: a bar of the table law loaded
# in compression to 20 (below the peak) stays on the table's envelope, which does not depend on
# epsc0 or epscu, so du/d(epsc0) and du/d(epscu) are 0 exactly. The documented derivatives follow
# a parabolic curve through the stored fpc and epsc0, whose slope by epsc0 is not 0 there.
deviation confined-concrete-sensitivity {
    foreach name {epsco epscu} {
        catch wipeReliability
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0; node 2 100.0 0
        fix 1 1 1; fix 2 0 1
        uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
        element truss 1 1 2 10.0 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 -200.0 0 }
        parameter 1 element 1 $name
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 50; algorithm Newton
        integrator LoadControl 0.1
        analysis Static
        reliability
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
        checkEqual [analyze 10] 0 "the bar to 20 in compression"
        check {[nodeDisp 2 1] < 0.0} "shortened: [nodeDisp 2 1]"
        checkEqual [sensNodeDisp 2 1 1] 0.0 "du/d($name) on the envelope"
    }
}

deviation reliability-commands-by-token {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    rename getMean gm
    proc getStdv {args} { return "the script's own" }
    wipeReliability
    checkEqual [info commands gm] "" "the renamed command went with the set"
    checkEqual [getStdv 1] "the script's own" "the script's procedure stayed"
}

# FOSM of g1 = x1 - x2 and of g2 = 7.5, which depends on no random variable: the second has standard
# deviation 0, importance 0 for both variables (the reference divides by a norm of 0: 1e200) and a
# correlation of 0 with the first (the reference forms 0/0, "nan"); the run ends with invalid
# operations trapped.
deviation fosm-constant-limit-state {
    source [file join $::env(TREMVALE_TEST_LIB) trapped_run.tcl]
    trappedRun fosm {
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 normal -mean 10 -stdv 2
        randomVariable 2 normal -mean 5 -stdv 1
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {$par(1) - $par(2)}
        performanceFunction 2 {7.5}
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        runFOSMAnalysis fosm.out
    }
    set f [open fosm.out]; set report [read $f]; close $f
    check {![regexp -nocase {nan|inf|e\+200} $report]} "no value beyond a number: $report"
    set block [string range $report [string first "NUMBER   2" $report] end]
    checkEqual [regexp -all -line {^#       [12]                 0\.000e\+00 } $block] 2 "importance 0 for both: $block"
    check {[regexp -line {^#    1      2        0\.0000000 } $report]} "uncorrelated: $report"
    # the first limit state keeps its own: sqrt(2^2 + 1^2), importance (2, -1)/sqrt(5)
    check {[regexp {Estimated standard deviation: \.+ (\S+)} $report -> stdv1]} "the stdv of g1: $report"
    checkClose $stdv1 2.2361 1e-4 "the stdv of g1"
}

# correlateGroup and correlationStructure over a range with tags that name no random variable are
# refused at once, naming the first such tag, and add nothing; over the variables they correlate
# every pair. The reference makes a coefficient for every pair of the range (18 million for 1 to
# 6000, in 31 s; a range to 2147483647 does not end).
deviation correlation-range-checked {
    model basic -ndm 1 -ndf 1
    reliability
    foreach t {1 2 3} { randomVariable $t normal -mean 10 -stdv 1 }
    foreach {body missing} {
        {correlateGroup 1 6000 0.5}                                  4
        {correlateGroup 1 2147483647 0.5}                            4
        {correlationStructure homogeneous1 1 2147483647 2.0}         4
        {correlationStructure homogeneous2 -2147483648 3 2.0}        -2147483648
    } {
        set why [checkError $body "$body"]
        check {[string match "*no random variable $missing in the range*" $why]} "the reason: $why"
    }
    set said [written printReliability]
    check {[string match "*0 correlation coefficients*" $said]} "nothing was added: $said"
    correlateGroup 1 3 0.5
    correlationStructure homogeneous1 1 3 2.0
    set said [written printReliability]
    check {[string match "*6 correlation coefficients*" $said]} "three pairs each: $said"
}

# A cantilever (L 10, I 1, E 29000) under a random tip load P ~ N(10, 2) with a random capacity
# C ~ N(0.2, 0.02): g = C - v_tip = C - P / 87, beta = (0.2 - 10/87) / sqrt(0.02^2 + (2/87)^2)
# = 2.791439. The model also holds a plain parameter on E (value 0 until set): the reference puts
# 0 into E after each analysis or gradient (singular analyses follow; stepped, beta reads 10); the
# program leaves E alone.
deviationHelpers {
    proc randomCapacityCantilever {gradient} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 10 0; fix 1 1 1 1
        geomTransf Linear 1
        section Elastic 1 29000 1.0 1.0
        element dispBeamColumn 1 1 2 5 1 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0 10 0 }
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
        reliability
        sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep
        randomVariable 2 normal -mean 10 -stdv 2
        randomVariable 3 normal -mean 0.2 -stdv 0.02
        parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
        parameter 3 randomVariable 3
        parameter 5 element 1 E
        parameter 10 node 2 disp 2
        performanceFunction 1 {$par(3) - $par(10)}
        functionEvaluator Tcl -command {analyze 1}
        gradientEvaluator $gradient
        searchDirection iHLRF; stepSizeRule Fixed
        reliabilityConvergenceCheck Standard -print 0
        probabilityTransformation AllIndependent
        findDesignPoint StepSearch -maxNumIter 50
    }
}

deviation model-parameters-left-alone {
    foreach gradient {FiniteDifference Implicit} {
        catch wipeReliability
        wipe
        randomCapacityCantilever $gradient
        runFORMAnalysis form.out
        checkClose [betaFORM 1] 2.791439 1e-5 "beta with the $gradient gradient"
        # the model still has its E: the tip under P = 10 moves 10 / 87
        reset
        updateParameter 2 10.0
        analyze 1
        checkClose [nodeDisp 2 2] [expr {10.0 / 87.0}] 1e-9 "E kept ($gradient)"
    }
}

deviation implicit-gradient-explicit-terms {
    randomCapacityCantilever Implicit
    runFORMAnalysis form.out
    # the capacity's share of alpha: its derivative 1 counts (without it C stays at its mean and
    # beta is (0.2 87 - 10) / 2 = 3.7)
    checkClose [betaFORM 1] 2.791439 1e-5 "beta"
    set share [expr {0.02 / sqrt(0.0004 + pow(2.0 / 87.0, 2))}]
    checkClose [alphaFORM 1 3] [expr {-$share}] 1e-5 "alpha of C"
}

# Two identical limit states of beta 2 (correlation 1, read from files) in parallel: SCIS and MVN
# give the probability of one, Phi(-2) = 0.0227501, and write nothing about a singular matrix; a
# third, independent, component multiplies it by Phi(-1).
deviation system-dependent-components {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    performanceFunction 1 {$par(1)}
    functionEvaluator Tcl
    set f [open beta.txt w]; puts $f "2.0 2.0"; close $f
    set f [open rho.txt w]; puts $f "1 1\n1 1"; close $f
    set f [open beta3.txt w]; puts $f "2.0 2.0 1.0"; close $f
    set f [open rho3.txt w]; puts $f "1 1 0\n1 1 0\n0 0 1"; close $f
    foreach method {MVN SCIS} {
        foreach {b r p} {beta.txt rho.txt 0.0227501319 beta3.txt rho3.txt 0.003609427961} {
            set said [written { runSystemAnalysis s.out $method allInParallel -Nmax 20000 $b $r }]
            check {[string first "singular" $said] < 0} "no message of a singular matrix: $said"
            set f [open s.out]; set text [read $f]; close $f
            check {[regexp {Parallel probability failure estimate \([A-Z]+\): \.+ (\S+)} $text -> pf]} "$method estimate: $text"
            checkClose [expr {$pf / $p}] 1.0 1e-5 "$method, $b (five digits in the report)"
        }
    }
}

# R ~ N(200, 20), S ~ N(100, 30) and plain sampling at the means.
deviationHelpers {
    proc samplingRS {expression {command {}}} {
        catch wipeReliability
        wipe
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 normal -mean 200 -stdv 20
        randomVariable 2 normal -mean 100 -stdv 30
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 $expression
        if {$command eq {}} { functionEvaluator Tcl } else { functionEvaluator Tcl -command $command }
        gradientEvaluator FiniteDifference
        randomNumberGenerator CStdLib
        probabilityTransformation AllIndependent
        searchDirection iHLRF
        stepSizeRule Fixed
        reliabilityConvergenceCheck Standard -print 0
        findDesignPoint StepSearch
    }
    proc reportNumber {file label} {
        set f [open $file]; set text [read $f]; close $f
        foreach line [split $text "\n"] {
            if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { return $v }
        }
        error "no '$label' in $file: $text"
    }
}

# An expression that reads a variable that does not exist: FORM, FOSM and importance sampling
# fail with the interpreter's reason (the reference's -1.0 would make every sample a failure).
deviation limit-state-error-stops {
    samplingRS {$par(1) - $par(2) + $nosuch}
    foreach body {{runFORMAnalysis form.out} {runFOSMAnalysis fosm.out} {runImportanceSamplingAnalysis is.out -maxNum 20}} {
        set said [written { set r [catch $body] }]
        check {$r} "$body fails"
        check {[string first {can't read "nosuch": no such variable} $said] >= 0} "$body gives the reason: $said"
    }
    check {![regexp {pf_sim: \.+ 1 } [read [set f [open is.out]]]]} "no estimate of 1"
    close $f
}

# The model fails for R > 210 (probability 0.3085): the response statistics leave those samples
# out, E[R - S | R <= 210] = 200 - 20 phi(0.5)/Phi(0.5) - 100 = 89.817, and the saved values have
# no line of -1 for them; the failure probability counts them as failures (0.3085 + 0.0028).
deviation sampling-failed-analysis {
    samplingRS {$par(1) - $par(2)} {if {$par(1) > 210.0} {error "no convergence"}}
    runImportanceSamplingAnalysis st.out -type responseStatistics -maxNum 3000 -targetCOV 1e-6
    checkClose [reportNumber st.out "Estimated mean"] 89.817 0.03 "mean of the converged samples"
    runImportanceSamplingAnalysis g.out -type saveGvalues -maxNum 300
    set f [open g.out]; set values [string trim [read $f]]; close $f
    check {[lsearch -exact -real $values -1.0] < 0} "no value -1 among the saved values"
    check {[llength $values] > 160 && [llength $values] < 250} "about 69 % of 300 lines ([llength $values])"
    runImportanceSamplingAnalysis pf.out -maxNum 4000 -targetCOV 1e-6
    checkClose [reportNumber pf.out "pf_sim"] 0.3113 0.025 "failed analyses count as failures"
}

# g = S - R, mean -100, stdv sqrt(1300) = 36.06: its statistics are reported.
deviation sampling-negative-mean {
    samplingRS {$par(2) - $par(1)}
    runImportanceSamplingAnalysis st.out -type responseStatistics -maxNum 3000 -targetCOV 1e-6
    set f [open st.out]; set text [read $f]; close $f
    check {[string first "Failure did not occur" $text] < 0} "a result block: $text"
    checkClose [reportNumber st.out "Estimated mean"] -100.0 0.02 "the negative mean"
    checkClose [reportNumber st.out "Estimated standard deviation"] 36.06 0.05 "its deviation"
}

# A truncated restart file, one of another analysis and one holding "nan": each is ignored with a
# warning and the run starts from sample 1.
deviation restart-files-checked {
    samplingRS {$par(1) - $par(2) - 70}
    foreach text {"50\n1234\n" "5\n17\n0.1 0.2\n0.3 0.4\n" "50\n1234\n nan 0.1 \n" "0\n1234\n 0.2 0.1 \n"} {
        set f [open restart_r.out w]; puts -nonewline $f $text; close $f
        set said [written { runImportanceSamplingAnalysis r.out -maxNum 3 -print 2 }]
        check {[string first "does not fit this analysis and is ignored" $said] >= 0} "the warning: $said"
        check {[string first "Sample #1:" $said] >= 0} "the run starts at sample 1: $said"
        checkEqual [reportNumber r.out "Number of simulations"] 3 "three samples of their own"
    }
    # the line sampling after FORM and the Monte Carlo response sampling, with a truncated file
    # and one of the other's layout
    runFORMAnalysis form.out
    foreach {text command} {
        "0.001\n0.5\n" {runOrthogonalPlaneSamplingAnalysis -fileName ls.out -maxNum 3 -print 2}
        "7\n40\n"      {runOrthogonalPlaneSamplingAnalysis -fileName ls.out -maxNum 3 -print 2}
        "0.001\n0.5\n5\n77\n9\n" {runMonteCarloResponseAnalysis -outPutFile mc.out -maxNum 3 -print 2}
    } {
        set f [open _restart.tmp w]; puts -nonewline $f $text; close $f
        set said [written $command]
        check {[string first "does not fit this analysis and is ignored" $said] >= 0} "the warning: $said"
        check {[regexp {Sample #[01]:} $said]} "the run starts at its first sample: $said"
    }
}

# Line sampling of g = 3 + 0.05 u1^2 - u2, whose lines need a search: nothing on the standard
# output, no trace of the finder's steps, and the zero of each sample only with -print 2.
deviation line-sampling-quiet {
    set f [open child.tcl w]
    puts $f {
        model basic -ndm 1 -ndf 1
        reliability
        randomVariable 1 normal -mean 0 -stdv 1
        randomVariable 2 normal -mean 0 -stdv 1
        parameter 1 randomVariable 1
        parameter 2 randomVariable 2
        performanceFunction 1 {3.0 + 0.05 * $par(1) * $par(1) - $par(2)}
        functionEvaluator Tcl
        gradientEvaluator FiniteDifference
        searchDirection iHLRF
        stepSizeRule Fixed
        reliabilityConvergenceCheck Standard -print 0
        findDesignPoint StepSearch -maxNumIter 50
        randomNumberGenerator CStdLib
        runFORMAnalysis form.out
        runOrthogonalPlaneSamplingAnalysis -fileName one.out -maxNum 20 -targetCOV 0.001 -print 1
        runOrthogonalPlaneSamplingAnalysis -fileName two.out -maxNum 20 -targetCOV 0.001 -print 2
    }
    close $f
    set status [catch {exec $::env(TREMVALE) child.tcl 2> child.err} out]
    set f [open child.err]; set err [read $f]; close $f
    checkEqual $status 0 "the child run: $out $err"
    checkEqual $out "" "nothing on the standard output"
    check {![regexp {x_new|Fx_new|Return:} $err]} "no step traced: $err"
    checkEqual [regexp -all {zeroPoint is} $err] 20 "the zero of each of the 20 samples of the -print 2 run alone"
}

# The white-noise SDOF of 20 pulses at step 10: 0.01 - 0.5 u(2) - 0.5 u(2) is 0.01 - u(2), whose
# beta is 0.01 / sigma_u = 7.46954 (the reference counts u(2) twice: beta 3.73).
deviation linear-limit-state-once {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    buildWhiteNoiseSdof 20 10 0.01 {0.01 - 0.5 * ${u_2_1} - 0.5 * ${u_2_1}}
    randomvibrationanalysis rv.out -startanalysis 0.1 -starttime 0.1 -endtime 0.1 -interval 0.05 \
        -initialpoint 0 -firstpassage 0 -print
    set f [open OutCrossingBak.txt]; set log [read $f]; close $f
    checkEqual [regexp -all {\s+2\s+1\s+-1\.00000e\+00} $log] 1 "one coefficient of -1 for u(2): $log"
    set f [open rv.out]; set text [read $f]; close $f
    check {[regexp {\n\s+1\s+1\.00000e-02\s+10\s+0\.10\s+(\S+)} $text -> beta]} "the point: $text"
    checkClose $beta 7.46954 1e-5 "beta of 0.01 - u(2)"
}

# 30 trials checked every 100, a threshold every trial passes: the results give 1, from the check
# at the end of the run (the reference reports 0 for every cell).
deviation simulation-last-check {
    source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
    buildWhiteNoiseSdof 20 20 1e-12
    randomvibrationsimulation sim.out -nonstationary -instantaneous 1 -starttime 0.05 -endtime 0.1 -interval 0.05 \
        -maxsim 30 -intervalsim 100 -twoside -seed 3
    set f [open sim.out]; set text [read $f]; close $f
    check {[string first "----- result at simulation30 -----" $text] >= 0} "the check at the end: $text"
    set results [string range $text [string first "==== simulation results" $text] end]
    checkEqual [regexp -all -line {^\s+[01]\s+1\.00000e\+00\s+0\.00000e\+00$} $results] 2 "every trial counted: $results"
}

# No design-point search has run: the visualization tabulates g = x1 - x2^2 / 4 itself along x1
# = 8, 10, 12 (x2 at its mean 5): 1.75, 3.75, 5.75, not the evaluator's -1 of no expression.
deviation active-limit-state-expression {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 10 -stdv 2
    randomVariable 2 normal -mean 5 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2) * $par(2) / 4.0}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
    meritFunctionCheck AdkZhang
    reliabilityConvergenceCheck Standard -print 0
    runGFunVizAnalysis g.txt -space X -funSurf function -coords1 1 8 12 3
    set f [open g.txt]; set values [regexp -all -inline {\S+} [read $f]]; close $f
    checkNumbers $values {1.75 3.75 5.75} "g along x1"
}
