# Analysis: integrators, algorithms, the analyze command and its drivers.

# A softening spring (1-2: F = 100 u to (0.01, 1.0), down to (0.03, 0.6), then stiffening) carried by
# a stiff one (2-3, 1e4) to the loaded node 3. MinUnbalDispNorm -det keeps the sign of the
# determinant between steps and reverses the step where it changes, so it passes the limit point,
# runs down the softening branch and reloads beyond the valley. The reference rule turns back only
# in the step after the sign change and oscillates about the limit point.
deviation minunbaldispnorm-det {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0; node 3 0.0
    fix 1 1
    uniaxialMaterial ElasticMultiLinear 1 -strain -1.0 -0.03 -0.01 0.0 0.01 0.03 1.0 \
        -stress -97.6 -0.6 -1.0 0.0 1.0 0.6 97.6
    uniaxialMaterial Elastic 2 1.0e4
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 2 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    constraints Plain; numberer Plain; system ProfileSPD; test NormDispIncr 1.0e-12 25; algorithm Newton
    integrator MinUnbalDispNorm 0.05 -det
    analysis Static
    set peak 0.0
    set valley 0
    for {set i 0} {$i < 60} {incr i} {
        checkEqual [analyze 1] 0 "step $i"
        set u [nodeDisp 2 1]
        set lambda [getLoadFactor 1]
        if {$u <= 0.03 && $lambda > $peak} { set peak $lambda }
        if {$u > 0.03} { set valley 1 }
    }
    # the limit load 1.0 is met within the step length the rule takes near it
    checkClose $peak 1.0 0.03 "the limit load"
    check {$valley} "the snap-through valley is passed"
    check {[getLoadFactor 1] > 0.7} "reloaded beyond the valley: [getLoadFactor 1]"
}

# The hybrid-simulation correctors have polynomials of order 1, 2 and 3; an order of 4 (for which
# the reference corrector has no rule: it warns at every iteration and goes on with the previous
# correction) is refused.
deviation hs-polyorder {
    set why [checkError {integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 4} "order 4"]
    check {[string match "*polyOrder must be 1, 2 or 3*" $why]} "the reason: $why"
    integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 3
}

# A tie under the transformation handler when a later analysis imposes a motion on its retained
# node: the constrained node takes the retained node's whole trial displacement. One plane-strain
# quad (E 1000, nu 0.3, unit square), base fixed, node 3 tied to node 4 (equalDOF 4 3 1 2): -10 down
# at node 4, then with that held the retained node's x imposed (0.01) and -5 more down. Both top nodes
# end at u_x = 0.01 and u_y = -15 / k_v, k_v = E (1 - nu) / ((1 + nu) (1 - 2 nu)). The reference sets
# the constrained dofs from the retained values of an increment that fetches none, so both would
# stay at the first analysis's -10 / k_v.
deviation tie-after-imposed-retained {
    set kv [expr {1000.0 * 0.7 / (1.3 * 0.4)}]
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.3 0
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1; fix 1 1 1; fix 2 1 1
    equalDOF 4 3 1 2
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1; pattern Plain 1 1 { load 4 0.0 -10.0 }
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the first analysis"
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 { sp 4 1 0.01; load 4 0.0 -5.0 }
    checkEqual [analyze 1] 0 "the second analysis"
    # the tied edge's vertical stiffness is exact for the bilinear quad; the solve is to 1e-12
    foreach n {3 4} {
        checkClose [nodeDisp $n 1] 0.01 1e-12 "u_x of node $n"
        checkClose [expr {[nodeDisp $n 2] * $kv}] -15.0 1e-10 "u_y of node $n"
    }
}

# The forces of the constraints are part of the residual (a penalty tie's spring force, a Lagrange
# multiplier's force and the constraint's violation), so Newton under a test of the unbalance
# converges under Penalty and Lagrange. Two springs of 100 to ground, their free nodes tied, 10 on
# one: u = 10 / 200 on both. Without those forces the unbalance of a tied model never falls.
deviation constraint-forces-in-residual {
    foreach handler {{Penalty 1.0e8 1.0e8} Lagrange} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; node 3 0.0; node 4 0.0
        fix 1 1; fix 3 1
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        element zeroLength 2 3 4 -mat 1 -dir 1
        equalDOF 2 4 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 10.0 }
        constraints {*}$handler; numberer Plain; system FullGeneral
        test NormUnbalance 1e-8 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "$handler: the step converges on the unbalance"
        # a penalty tie of 1e8 carries its force of 5 over a gap of 5e-8
        checkClose [nodeDisp 2 1] 0.05 1e-6 "$handler: u = F / (k1 + k2)"
        checkClose [nodeDisp 4 1] 0.05 1e-6 "$handler: the tied node"
    }
}
