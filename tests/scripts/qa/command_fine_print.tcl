# Behaviours of commands that a script meets only by surprise, each as docs/commands.md states it:
# where a load goes after its pattern's braces, what testIter answers after a failed step and
# after algorithm Linear, the reference of the relative unbalance test, where ArcLength1 stops
# without loads, the determinant sign of MinUnbalDispNorm -det, ground motions integrated from a
# series without a duration, and the order correlate and the Nataf transformation need.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }

# A unit-free spring k = 100 from fixed node 1 to node 2.
proc spring {{mat {uniaxialMaterial Elastic 1 100.0}}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    {*}$mat
    element zeroLength 1 1 2 -mat 1 -dir 1
    constraints Plain; numberer Plain; system BandGeneral
}

# --- a load after the braces joins the last pattern defined: pattern 1 scales by t, pattern 2
# is constant, so at t = 0.5 the load of 5 counts whole in pattern 2 (half of it in pattern 1)
spring
timeSeries Linear 1
timeSeries Constant 2
pattern Plain 1 1 { load 2 10.0 }
pattern Plain 2 2 {}
load 2 5.0
test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 0.5; analysis Static
analyze 1
# 0.5 * 10 of pattern 1 + 5 of pattern 2, over k; one linear solve
checkClose [nodeDisp 2 1] [expr {10.0 / 100.0}] 1e-12 "the load after the braces is in pattern 2"

# --- testIter: maxIter + 1 after a step that fails, 0 after algorithm Linear; the relative
# unbalance is measured against the unbalance before the step's first solve (the load 12, not
# the 1.8 left after it). Modified Newton on a bilinear spring (k 100, yield 10, b 0.1) under 12:
# each iteration leaves 0.9 of the last unbalance, 1.8 after the first.
spring {uniaxialMaterial Steel01 1 10.0 100.0 0.1}
timeSeries Linear 1
pattern Plain 1 1 { load 2 12.0 }
test RelativeNormUnbalance 1e-3 10; algorithm ModifiedNewton; integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] -3 "the relative test does not converge in 10 iterations"
checkEqual [testIter] 11 "testIter after a failed step: maxIter + 1"
set norms [testNorms]
checkClose [lindex $norms 0] 12.0 1e-12 "the reference is the unbalance before the first solve"
checkClose [lindex $norms 1] 1.8 1e-9 "the unbalance after the first solve"
wipeAnalysis
constraints Plain; numberer Plain; system BandGeneral
test NormDispIncr 1e-12 10; algorithm Linear; integrator LoadControl 0.01; analysis Static
checkEqual [analyze 1] 0 "a linear step"
checkEqual [testIter] 0 "algorithm Linear runs no test"
wipeAnalysis
set why [checkError {numFact} "numFact without an algorithm"]
check {[string match "*no solution algorithm has been defined*" $why]} "numFact says why: $why"

# --- ArcLength1 without loads and alpha 0 fails as its first step starts, before any iteration
spring
timeSeries Linear 1
pattern Plain 1 1 {}
test NormDispIncr 1e-12 10; algorithm Newton; integrator ArcLength1 0.02 0.0; analysis Static
logFile arc1.log
checkEqual [analyze 1] -2 "ArcLength1 without a reference load"
logFile other.log
check {[string match "*ArcLength1::newStep() - zero denominator*" [readFile arc1.log]]} \
    "the step's start says why: [readFile arc1.log]"
checkNumbers [nodeDisp 2 1] 0.0 "nothing moved"

# --- MinUnbalDispNorm -det reads the determinant of ProfileSPD only; another system says so
# once and takes the sign of the last step
foreach {sys warned} {ProfileSPD 0 BandGeneral 1} {
    spring
    system $sys
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    test NormDispIncr 1e-12 10; algorithm Newton; integrator MinUnbalDispNorm 0.1 -det
    analysis Static
    logFile det.log
    checkEqual [analyze 2] 0 "-det on $sys"
    logFile other.log
    checkClose [getLoadFactor 1] 0.2 1e-12 "-det on $sys: two increments of 0.1 up"
    set said [expr {[string first "gives no determinant sign" [readFile det.log]] >= 0}]
    checkEqual $said $warned "-det on $sys: the warning: [readFile det.log]"
}

# --- a support motion from -accel alone: a Path series integrates over its duration, each
# integral starting from half a step's area (v = t + 0.005, d = (t + 0.005)^2 / 2 + 0.005^2 at
# steps of 0.01, so 0.505025 at t = 1); a Constant series has no duration and gives no motion
foreach {series disp} {{Path 1 -dt 0.5 -values {1 1 1 1 1}} 0.505025 {Constant 1} 0.0} {
    spring
    constraints Transformation
    timeSeries {*}$series
    pattern MultipleSupport 1 {
        groundMotion 1 Plain -accel 1
        imposedMotion 1 1 1
    }
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 0.5; analysis Static
    checkEqual [analyze 2] 0 "support motion of $series"
    # the trapezoidal sums add 100 terms: rounding only
    checkClose [nodeDisp 1 1] $disp 1e-12 "support displacement at t = 1 from $series"
}

# --- correlate acts through a Nataf transformation made after it and before the search tools:
# g = R - S, R ~ N(200, 20), S ~ N(100, 30), rho 0.5: beta = 100 / sqrt(700); independent
# 100 / sqrt(1300)
proc form {order} {
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    foreach step $order {
        switch $step {
            correlate { correlate 1 2 0.5 }
            nataf { probabilityTransformation Nataf }
            tools {
                functionEvaluator Tcl
                gradientEvaluator FiniteDifference
                searchDirection iHLRF
                stepSizeRule Fixed
                reliabilityConvergenceCheck Standard -print 0
                findDesignPoint StepSearch -maxNumIter 50
            }
        }
    }
    runFORMAnalysis form.out
    return [betaFORM 1]
}
# the search converges to 1e-3 in u; the linear state is met in one step, so far closer
foreach {order beta what} [list \
        {correlate nataf tools} [expr {100.0 / sqrt(700.0)}] "correlate, Nataf, tools" \
        {nataf correlate tools} [expr {100.0 / sqrt(1300.0)}] "Nataf before correlate" \
        {correlate tools nataf} [expr {100.0 / sqrt(1300.0)}] "tools before Nataf" \
        {correlate tools} [expr {100.0 / sqrt(1300.0)}] "no transformation"] {
    checkClose [form $order] $beta 1e-9 "beta, $what"
}
