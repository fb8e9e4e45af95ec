# An initial velocity of 0.5 for a mass of 1 on a flat slider with velocity-dependent friction
# (mu = 0.10 - 0.08 exp(-10 |v|), N = 100) over a fixed base, given two ways:
#   - pattern UniformExcitation -vel0: every node starts at 0.5, the fixed base node too, so the
#     bearing sees the sliding speed v - 0.5 (a rigid-body start of the whole model);
#   - node -vel on the mass alone: the base stays at rest and the bearing slides at v.
# After 20 steps of 0.001 the slider slips: its shear force is mu(v_slide) N. The force lags
# mu N a little where the slider sticks within a step while its yield force moves with the
# speed: less than 1e-4 of it here.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

foreach {how baseVelocity} {vel0 0.5 nodeVel 0.0} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    if {$how eq "nodeVel"} {
        node 2 0.0 0.0 -mass 1.0 0.0 0.0 -vel 0.5 0.0 0.0
    } else {
        node 2 0.0 0.0 -mass 1.0 0.0 0.0
    }
    fix 1 1 1 1
    fix 2 0 0 1
    frictionModel VDependent 1 0.02 0.10 10.0
    uniaxialMaterial Elastic 1 1.0e6
    uniaxialMaterial Elastic 2 1.0e6
    element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
    pattern Plain 1 {Constant} { load 2 0.0 -100.0 0.0 }
    if {$how eq "vel0"} { pattern UniformExcitation 2 1 -accel {Constant -factor 0.0} -vel0 0.5 }
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    checkEqual [analyze 20 0.001] 0 "$how: twenty steps"
    checkNumbers [nodeVel 1 1] $baseVelocity "$how: the base node's velocity"
    set slide [expr {[nodeVel 2 1] - [nodeVel 1 1]}]
    set mu [expr {0.10 - 0.08 * exp(-10.0 * abs($slide))}]
    checkClose [expr {abs([lindex [eleResponse 1 basicForce] 1])}] [expr {$mu * 100.0}] 1e-4 \
        "$how: friction at the sliding speed $slide"
}
