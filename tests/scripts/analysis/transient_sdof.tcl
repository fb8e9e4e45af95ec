source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Linear SDOF: truss k = EA/L = 50, mass m = 2 (omega = 5), ramp load P = 10 t:
#   u(t) = (10 / k) (t - sin(omega t) / omega).
# Average-acceleration Newmark with dt = 1e-3 is within 2e-5 of it at t = 1.
proc sdof {handler} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    mass 2 2.0
    uniaxialMaterial Elastic 1 50.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    constraints {*}$handler
    system BandGeneral
    integrator Newmark 0.5 0.25
}
set exact [expr {(10.0 / 50.0) * (1.0 - sin(5.0) / 5.0)}]
foreach handler {Plain Transformation {Penalty 1.0e12 1.0e12} Lagrange} {
    sdof $handler
    test NormDispIncr 1.0e-12 10
    analysis Transient
    checkEqual [analyze 1000 0.001] 0 "1000 steps with $handler"
    checkClose [getTime] 1.0 1e-9 "time with $handler"
    checkClose [expr {[nodeDisp 2 1] / $exact}] 1.0 2e-5 "u(1) with $handler"
}

# The acceleration form of the same scheme gives the same response.
sdof Plain
integrator Newmark 0.5 0.25 -form A
test NormDispIncr 1.0e-12 10
analysis Transient
checkEqual [analyze 1000 0.001] 0 "acceleration form"
checkClose [expr {[nodeDisp 2 1] / $exact}] 1.0 2e-5 "u(1), acceleration form"

# Variable steps on the same SDOF: the default Newton converges at its first test (the model is
# linear), so the step grows from 0.01 by Jd / 1 = 2 to dtMax and the time reaches 0.11.
sdof Plain
analysis VariableTransient
checkEqual [analyze 10 0.01 0.001 0.02 2] 0 "adaptive steps"
checkEqual [testIter] 1 "one iteration per step"
checkClose [getTime] 0.11 1e-15 "time after the adaptive steps"

# A new integrator between two analyze commands takes over the running transient analysis.
integrator Newmark 0.5 0.25
checkEqual [analyze 5 0.01] 0 "fixed steps with the new integrator"
checkClose [getTime] 0.16 1e-12 "time"

# Shrinking: with an increment test Newton needs two iterations on the linear SDOF, so Jd = 1
# halves the step each time, 0.01, 0.005, 0.0025, 0.00125, then holds it just below dtMin = 0.001
# until the target 0.02 is passed: 0.01 + 0.005 + 0.0025 + 0.00125 + 2 * 0.001 = 0.02075.
sdof Plain
test NormDispIncr 1.0e-12 10
analysis VariableTransient
checkEqual [analyze 2 0.01 0.001 0.02 1] 0 "shrinking steps"
checkEqual [testIter] 2 "two iterations per step"
checkClose [getTime] 0.02075 1e-15 "time after the shrinking steps"
