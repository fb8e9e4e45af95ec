source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Imposed displacement: nodes 0, 1, 2; fix 1; two trusses E 100; sp 3 1 0.05 in a pattern whose
# linear series has factor 2; load control 0.5, three steps: u3 = 2 * 1.5 * 0.05 = 0.15 and
# u2 = u3 / 2. The plain handler can only fix the DOF at zero: it refuses the analysis, naming the
# handlers that impose the value, and nothing moves.
proc imposed {handler} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    node 3 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    timeSeries Linear 1 -factor 2.0
    pattern Plain 1 1 { sp 3 1 0.05 }
    constraints {*}$handler
    # Lagrange multipliers have zero diagonals: a general (not positive definite) system.
    system BandGeneral
    test NormDispIncr 1.0e-12 10
    algorithm Newton
    integrator LoadControl 0.5
    analysis Static
    return [analyze 3]
}
foreach handler {Transformation {Penalty 1.0e12 1.0e12} Lagrange} {
    checkEqual [imposed $handler] 0 "analyze with $handler"
    checkClose [nodeDisp 3 1] 0.15 1e-10 "u3 with $handler"
    checkClose [nodeDisp 2 1] 0.075 1e-10 "u2 with $handler"
}
logFile [file join [pwd] plain.log]
check {[imposed Plain] < 0} "the Plain handler refuses the imposed value"
logFile [file join [pwd] rest.log]
set f [open plain.log]; set said [read $f]; close $f
check {[string first "the sp constraint on node 3 DOF 1 prescribes a value that is not zero" $said] >= 0} "the reason: $said"
check {[string first "use the Transformation, Penalty or Lagrange handler" $said] >= 0} "the handlers named: $said"
checkNumbers [nodeDisp 3 1] 0.0 "u3 with Plain"
checkNumbers [nodeDisp 2 1] 0.0 "u2 with Plain"
