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
# the reference corrector has no rule, so no correction is applied) is refused, keeping the
# integrator that was there.
deviation hs-polyorder {
    set why [checkError {integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 4} "order 4"]
    check {[string match "*polyOrder must be 1, 2 or 3*" $why]} "the reason: $why"
    integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 3
}
