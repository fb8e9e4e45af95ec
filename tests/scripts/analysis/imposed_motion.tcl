source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Imposed displacement: nodes 0, 1, 2; fix 1; two trusses E 100; sp 3 1 0.05 in a pattern whose
# linear series has factor 2; load control 0.5, three steps: u3 = 2 * 1.5 * 0.05 = 0.15 and
# u2 = u3 / 2. The plain handler assumes the constraint homogeneous and keeps both at zero.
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
    checkEqual [analyze 3] 0 "analyze with $handler"
}
foreach handler {Transformation {Penalty 1.0e12 1.0e12} Lagrange} {
    imposed $handler
    checkClose [nodeDisp 3 1] 0.15 1e-10 "u3 with $handler"
    checkClose [nodeDisp 2 1] 0.075 1e-10 "u2 with $handler"
}
imposed Plain
checkClose [nodeDisp 3 1] 0.0 1e-15 "u3 with Plain"
checkClose [nodeDisp 2 1] 0.0 1e-15 "u2 with Plain"
