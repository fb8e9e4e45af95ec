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

# The path-following schemes form their reference load from the loads alone, so an analysis created
# anew in the middle of a run (wipeAnalysis and the same commands) continues bit for bit. Two
# plane-strain quads of multi-yield clay in simple shear, gravity carried elastically, then the clay
# plastic and the top pushed by a load the scheme scales: 15 steps, the analysis re-created, 10
# more, against 25 unbroken. The reference's b(lambda + 1) - b(lambda), formed from the right-hand side
# at the state the analysis starts in, differs from the first analysis's in the last bits, and the
# iterations then go apart.
deviation path-following-reference-load {
    proc soilColumn {} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0.0 0.0; node 2 1.0 0.0; node 3 0.0 1.0; node 4 1.0 1.0; node 5 0.0 2.0; node 6 1.0 2.0
        fix 1 1 1; fix 2 1 1
        equalDOF 3 4 1 2; equalDOF 5 6 1 2
        nDMaterial PressureIndependMultiYield 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
        element quad 1 1 2 4 3 1.0 PlaneStrain 1
        element quad 2 3 4 6 5 1.0 PlaneStrain 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 3 0.0 -10.0; load 4 0.0 -10.0; load 5 0.0 -5.0; load 6 0.0 -5.0 }
        updateMaterialStage -material 1 -stage 0
        constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 50; algorithm Newton
        integrator LoadControl 0.25; analysis Static
        checkEqual [analyze 4] 0 "gravity"
        loadConst -time 0.0
        wipeAnalysis
        pattern Plain 2 1 { load 5 1.0 0.0 }
        updateMaterialStage -material 1 -stage 1
    }
    proc shearAnalysis {scheme numberer system} {
        constraints Transformation; numberer $numberer; system $system; test NormDispIncr 1e-10 50
        algorithm Newton; integrator {*}$scheme; analysis Static
    }
    proc steps {n} {
        set rows {}
        for {set i 0} {$i < $n} {incr i} {
            checkEqual [analyze 1] 0 "step at [getTime]"
            lappend rows [list [getTime] [nodeDisp 5 1] [nodeDisp 3 1] [eleResponse 1 stresses]]
        }
        return $rows
    }
    foreach {scheme numberer system} {
        {ArcLength 0.002 0.0} RCM BandGeneral
        {DisplacementControl 5 1 0.002} Plain UmfPack
    } {
        soilColumn
        shearAnalysis $scheme $numberer $system
        set unbroken [steps 25]
        soilColumn
        shearAnalysis $scheme $numberer $system
        set rows [steps 15]
        wipeAnalysis
        shearAnalysis $scheme $numberer $system
        lappend rows {*}[steps 10]
        foreach row $rows whole $unbroken {
            checkEqual $row $whole "[lindex $scheme 0] with $system: the re-created run bit for bit"
        }
    }
}

# A support motion of -disp alone drives a static analysis quietly (nothing is integrated), and a
# transient analysis refuses it before the first step, with the reason: it would impose zero
# velocity and acceleration on a moving support. The reference tries to integrate at every step
# ("GroundMotion::integrate - no TimeSeries specified") and runs the transient on zero velocities.
deviation ground-motion-disp-only {
    proc supportModel {motion} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0
        node 2 0.0 -mass 1.0
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        pattern MultipleSupport 1 "groundMotion 1 Plain $motion\nimposedMotion 1 1 1"
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 10
        algorithm Newton
    }
    supportModel {-disp {Linear -factor 0.01}}
    integrator LoadControl 0.01
    analysis Static
    set said [written { checkEqual [analyze 20] 0 "a static analysis" }]
    check {[string first "integrate" $said] < 0} "no integration warnings: $said"
    # the spring carries no load, so the mass follows the support: u = 0.01 t at t = 0.2
    checkClose [nodeDisp 2 1] 0.002 1e-12 "the mass moves with the support"
    supportModel {-disp {Sine 0.0 1.0 0.5}}
    integrator Newmark 0.5 0.25
    analysis Transient
    set said [written { set r [analyze 3 0.01] }]
    check {$r < 0} "a transient analysis refuses the motion"
    check {[string match "*groundMotion 1 of pattern 1, imposed at node 1 dof 1, has neither -accel nor -vel*" $said]} \
        "the reason: $said"
    checkEqual [getTime] 0.0 "no step was taken"
}

# An imposedMotion of a ground motion its pattern does not hold is refused at the command, with
# the reason, and its pattern with it; the reference takes it, and the support stands still through
# a transient analysis that reports success.
deviation imposed-motion-undefined {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0 -mass 1.0
    set said [written {
        set r [catch {pattern MultipleSupport 1 { groundMotion 1 Plain -accel {Sine 0.0 1.0 0.5}; imposedMotion 1 1 7 }}]
    }]
    check {$r} "imposedMotion 1 1 7 is refused"
    check {[string first "WARNING imposedMotion 1 1 7: no ground motion with tag 7 exists" $said] >= 0} "the reason: $said"
    pattern MultipleSupport 1 { groundMotion 7 Plain -accel {Sine 0.0 1.0 0.5}; imposedMotion 1 1 7 }
}

# node -vel (and -disp) are the node's initial state: the query reads them at once, and a mass of 1 on
# a spring of 100 given a velocity of 1 swings as u = 0.1 sin(10 t). The reference sets them as a
# trial that the first step overwrites, so the query reads 0 and the mass stays at rest.
deviation node-initial-state {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0 -mass 1.0 -vel 1.0
    checkNumbers [nodeVel 2 1] 1.0 "the velocity at once"
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 157 0.001] 0 "a quarter period"
    # average acceleration at omega dt = 0.01 lags by omega t (omega dt)^2 / 12, 1.3e-5 rad here
    checkClose [nodeDisp 2 1] [expr {0.1 * sin(10.0 * [getTime])}] 1e-5 "u = 0.1 sin(10 t)"
    node 3 0.0 -disp 0.25
    checkNumbers [nodeDisp 3 1] 0.25 "a displacement at once"
}

# Times, time steps, series factors and load-factor increments that are not finite are refused
# (the reference takes them, and the domain's time or every load turns NaN).
deviation nonfinite-values-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    foreach cmd {{setTime NaN} {setTime Inf} {loadConst -time NaN} {timeSeries Linear 1 -factor NaN}
                 {integrator LoadControl Inf}} {
        checkError $cmd $cmd
    }
    checkEqual [getTime] 0.0 "the time as it was"
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    checkError {analyze 1 NaN} "a time step NaN"
    checkEqual [getTime] 0.0 "no step was taken"
}

# UMFPACK runs with the unsymmetric strategy and no row scaling. A chain of 1000 bars (k 100) whose
# nodes are each tied by a penalty of 1e12 to a node that carries nothing else, P = 1 at the end:
# u = 1000 / 100 = 10. The member stiffness survives only in the difference of penalty-sized
# coefficients; with the library's default strategy and row scaling the chain lost its answer
# (9.25 for 10).
deviation umfpack-strategy {
    set n 1000
    model basic -ndm 1 -ndf 1
    for {set i 0} {$i <= 2 * $n} {incr i} { node $i [expr {double($i)}] }
    fix 0 1
    uniaxialMaterial Elastic 1 100.0
    for {set i 1} {$i <= $n} {incr i} { element truss $i [expr {$i - 1}] $i 1.0 1 }
    for {set i 1} {$i <= $n} {incr i} { equalDOF $i [expr {$i + $n}] 1 }
    timeSeries Linear 1
    pattern Plain 1 1 { load $n 1.0 }
    constraints Penalty 1.0e12 1.0e12
    numberer RCM; system UmfPack; test NormDispIncr 1.0e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the tied chain"
    # exact integer data: an error of ulp(1e12) ~ 1e-4 per node would show at this tolerance
    checkClose [nodeDisp $n 1] 10.0 1e-10 "u = n / k"
}

# The UMFPACK system says nothing of its sizes at each new numbering (the reference prints
# "UmfpackGenLinSOE::setSize() : nnz: ... lvalue: ..." every time).
deviation umfpack-size-message {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system UmfPack; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    set said [written {analyze 1}]
    checkEqual $said "" "a quiet step"
    checkClose [nodeDisp 2 1] 0.01 1e-14 "u = P / k"
}

# A free chain of eight nodes on springs of seven stiffnesses, loaded at its end: singular, its last
# pivot 2.2e-16 in the natural order (1.8e-15 of its assembled diagonal). The solve fails with the
# zero-pivot message, for every ordering.
deviation sparsesym-zero-pivot {
    foreach ordering {1 2 3 4} {
        set said [stderrOfScript [string map [list @ORD@ $ordering] {
            model basic -ndm 1 -ndf 1
            for {set i 1} {$i <= 8} {incr i} { node $i 0.0 }
            set i 0
            foreach k {0.1 0.3 0.7 1.1 1.3 3.7 0.123} {
                incr i
                uniaxialMaterial Elastic $i $k
                element zeroLength $i $i [expr {$i + 1}] -mat $i -dir 1
            }
            timeSeries Linear 1
            pattern Plain 1 1 { load 8 1.0 }
            constraints Plain; numberer Plain; system SparseSYM @ORD@; test NormDispIncr 1e-12 10; algorithm Linear
            integrator LoadControl 1.0; analysis Static
            puts "result [analyze 1]"
        }]]
        check {[string match "*result -*" $said]} "ordering $ordering: the step fails: $said"
        check {[regexp {diagonal (entry )?7 is zero} $said]} "ordering $ordering: the zero pivot named: $said"
    }
}

# A cantilever of 40 beams solved with the nested-dissection ordering of SparseSYM: the run says
# nothing of the ordering (standard output and error stream both), and the tip deflection is
# P L^3 / (3 E I) with L = 400.
deviation solver-progress-quiet {
    set said [stderrOfScript {
        model basic -ndm 2 -ndf 3
        geomTransf Linear 1
        node 0 0.0 0.0; fix 0 1 1 1
        for {set i 1} {$i <= 40} {incr i} {
            node $i [expr {$i * 10.0}] 0.0
            element elasticBeamColumn $i [expr {$i - 1}] $i 10.0 1000.0 50.0 1
        }
        timeSeries Linear 1
        pattern Plain 1 1 { load 40 0.0 -1.0 0.0 }
        constraints Plain; numberer Plain; system SparseSYM 2; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        analyze 1
        puts "tip [nodeDisp 40 2]"
    }]
    check {[string first "breaking out" $said] < 0} "no progress line: $said"
    check {[regexp {tip (\S+)} $said -> tip]} "the run answers: $said"
    checkClose $tip [expr {-1.0 * 400.0**3 / (3.0 * 1000.0 * 50.0)}] 1e-10 "P L^3 / (3 E I)"
}

# A solution UMFPACK cannot give is said to be one: a cantilever chain of 12,000 beams (condition
# about n^4, beyond a double) has no small pivot and a residual at round-off, and the reference
# answers a tip deflection far from P L^3 / (3 E I) without a word; the bound of the forward error
# warns.
deviation umfpack-error-bound {
    set n 12000
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $n} {incr i} { node $i [expr {double($i)}] 0.0 }
    fix 0 1 1 1
    geomTransf Linear 1
    for {set i 1} {$i <= $n} {incr i} { element elasticBeamColumn $i [expr {$i - 1}] $i 10.0 29000.0 100.0 1 }
    timeSeries Linear 1
    pattern Plain 1 1 { load $n 0.0 1.0 0.0 }
    constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-8 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    set said [written {analyze 1}]
    check {[string match "*the solution cannot be trusted: its estimated error bound is*" $said]} "warns: $said"
}

# eigen under the Lagrange handler fails with a message and a Tcl error: the multipliers have no
# mass, and the reference's eigen problem on them answers values that belong to no mode.
deviation eigen-under-lagrange {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; node 3 0.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 1 -dir 1
    equalDOF 2 3 1
    constraints Lagrange
    set why [checkError {eigen -fullGenLapack 1} "eigen under Lagrange"]
    check {[string match "*multipliers without mass*" $why]} "the reason: $why"
    wipeAnalysis
    constraints Transformation
    # the tied pair: one mass of 2 on k = 100, lambda = 50
    checkClose [lindex [eigen -fullGenLapack 1] 0] 50.0 1e-12 "the same model under Transformation"
}

# A step whose converged state is not finite fails and commits nothing, whatever the test measures:
# one plane-strain quad of the cyclic clay with KCoeff 1 (incompressible in stage 1), every dof
# imposed, so every test is met at once. A shear carries G1 gamma; a second step that also stretches
# has no finite stress: it fails, and time, nodes and stresses stay those of the first. The
# reference commits the NaN state.
deviation nonfinite-step-refused {
    model basic -ndm 2 -ndf 2
    nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.0 1.0
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Path 1 -time {0.0 1.0 2.0} -values {0.0 1.0 1.0}
    timeSeries Path 2 -time {0.0 1.0 2.0} -values {0.0 0.0 1.0}
    timeSeries Path 3 -time {0.0 1.0 2.0} -values {0.0 1.0 2.0}
    pattern Plain 1 1 { sp 1 1 0.0; sp 1 2 0.0; sp 2 2 0.0; sp 3 2 0.0; sp 4 2 0.0; sp 4 1 0.001 }
    pattern Plain 2 2 { sp 2 1 0.001 }
    pattern Plain 3 3 { sp 3 1 0.001 }
    constraints Transformation; numberer Plain; system FullGeneral
    test NormUnbalance 1e-10 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    updateMaterialStage -material 1 -stage 1
    checkEqual [analyze 1] 0 "the shear step"
    set committed [list [getTime] [nodeDisp 2] [nodeDisp 3] [eleResponse 1 stresses]]
    set said [written { set r [analyze 1] }]
    check {$r < 0} "the stretching step fails"
    check {[string first "the converged state is not finite" $said] >= 0} "the reason: $said"
    checkEqual [list [getTime] [nodeDisp 2] [nodeDisp 3] [eleResponse 1 stresses]] $committed "the first step's state"
}

# Nodal loads, element loads and sp constraints in a DRM pattern are refused (the reference adds
# them, and the pattern never applies them).
deviation drm-pattern-refuses-loads {
    source [file join $::env(TREMVALE_TEST_LIB) drm_fixture.tcl]
    proc field {x} { expr {0.01 * $x + 0.002} }
    writePlanes {0.0 2.0 0.0 0.0 0.0}
    writeSetUp drm.txt 1
    buildMesh
    set said [written { set r [catch {pattern DRMLoadPattern 8 -inputdata drm.txt { load 50 1.0 0.0 0.0 }}] }]
    check {$r} "a load in the DRM block is an error"
    check {[string first "DRMLoadPattern 8 takes no nodal loads" $said] >= 0} "the reason: $said"
    set said [written { set r [catch {pattern DRMLoadPattern 9 -inputdata drm.txt { sp 50 1 0.0 }}] }]
    check {$r} "an sp in the DRM block is an error"
    check {[string first "DRMLoadPattern 9 takes no" $said] >= 0} "the reason: $said"
}

# A node tied by two constraints (node 2's x to node 1, its y to node 3, both fixed; a bar from node
# 2 up to a fixed node 4 carries y) is refused by the Transformation handler, naming the node and
# both retained nodes; the Plain handler, which ties each DOF by its own constraint, leaves node 2
# at rest under the load (1, 1). The reference Transformation handler keeps the first constraint
# only and reports success with node 2 moved by 1/100 in y, the tie to node 3 dropped.
deviation transformation-one-tie-per-node {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 2 0; node 4 1 1
    fix 1 1 1; fix 3 1 1; fix 4 1 1
    equalDOF 1 2 1
    equalDOF 3 2 2
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 2 4 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 1.0 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormUnbalance 1e-9 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set said [written { set r [analyze 1] }]
    check {$r < 0} "the step is refused"
    check {[string first "node 2 is the constrained node of 2 multi-point constraints (retained nodes 1 3)" $said] >= 0} \
        "the node and its constraints named: $said"
    checkClose [nodeDisp 2 2] 0.0 0.0 "nothing moved"
    wipeAnalysis
    constraints Plain; numberer Plain; system BandGeneral; test NormUnbalance 1e-9 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the Plain handler ties both"
    checkClose [nodeDisp 2 1] 0.0 0.0 "x held by node 1"
    checkClose [nodeDisp 2 2] 0.0 0.0 "y held by node 3"
}

# The adaptive transient driver holds a step that would fall below dtMin just below it by a
# relative margin, so the step stays positive however small dtMin is: dtMin 1e-20, a first step
# of 1e-20 and two iterations a step against Jd 1 (the rule halves the step) run three steps at the
# minimum to 3e-20, past the target 2e-20. The reference subtracts 2^-52 itself, a negative step
# for any dtMin below it, which Newmark refuses: the analysis fails at the second step.
deviation variable-step-minimum-margin {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0 -mass 1.0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test FixedNumIter 2; algorithm Newton
    integrator Newmark 0.5 0.25; analysis VariableTransient
    checkEqual [analyze 2 1e-20 1e-20 1.0 1] 0 "steps at the minimum"
    # three steps of 1e-20 (1 - 2^-52): rounding of the sums only
    checkClose [expr {[getTime] / 1e-20}] 3.0 1e-14 "time after three steps at the minimum"
}

# The free-field displacement a DRM pattern injects is the record's trapezoidal integral up to the
# time asked, whatever steps the analysis takes: velocities 0, 2 g, 0 at steps of 1 and one static
# step from 0 to 2 leave the box interior at u = 2 g (the fixture's static field, exact for the
# bricks). The reference adds one trapezoid per change of the record slot, however many steps the
# time moved, so that step gives g.
deviation drm-displacement-integral {
    source [file join $::env(TREMVALE_TEST_LIB) drm_fixture.tcl]
    proc field {x} { expr {0.01 * $x + 0.002} }
    writePlanes {0.0 2.0 0.0 0.0 0.0}
    writeSetUp drm.txt 1
    buildMesh
    pattern DRMLoadPattern 7 -inputdata drm.txt
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 2.0
    analysis Static
    checkEqual [analyze 1] 0 "one step over two record steps"
    # the fixture's linear field is exact for the bricks: a solve's rounding only
    checkClose [nodeDisp [nodeTag 4 2 3] 2] [expr {2.0 * [field 4.0]}] 1e-11 "u = 2 g inside the box"
}

# A DRM pattern has the tag its command names: beside a gravity pattern 1 it is pattern 7, which
# the factor query finds (0: it has no series) and `remove loadPattern 7` takes out. The reference builds it with
# the tag 1 whatever the command names, so beside a pattern 1 it is refused as a second pattern 1.
deviation drm-pattern-tag {
    source [file join $::env(TREMVALE_TEST_LIB) drm_fixture.tcl]
    proc field {x} { expr {0.01 * $x + 0.002} }
    writePlanes {0.0 2.0 0.0 0.0 0.0}
    writeSetUp drm.txt 1
    buildMesh
    pattern Plain 1 Linear {}
    pattern DRMLoadPattern 7 -inputdata drm.txt
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "a step with both patterns"
    checkEqual [getLoadFactor 7] 0.0 "pattern 7 is found"
    remove loadPattern 7
    checkError {getLoadFactor 7} "pattern 7 is gone"
}

# A tie whose retained node is itself tied (2 -> 3 -> 4) is refused by the Plain handler, with the
# reason, and composed by the Transformation handler: a cantilever 1-2 (L 2, EA 10, EI 2000), node 3
# on a rigid arm from its tip, node 4 at node 3 following its translations. Both ties reach node 2,
# so its tip carries the arm's loads and moments: the Lagrange handler's state, which the reference's
# Transformation handler misses (node 4 on node 2's translations, node 2's rotation -0.01125 for
# -0.011). A loop of ties (5 on 6, 6 on 5) is refused with its nodes.
deviation chained-constraints {
    foreach handler {Plain Lagrange Transformation} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0; node 3 1.5 2.5; node 4 1.5 2.5
        fix 1 1 1 1; fix 4 0 0 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
        rigidLink bar 3 4
        timeSeries Linear 1
        pattern Plain 1 1 { load 3 5.7 -2.0 1.3; load 4 1.0 0.5 0.0 }
        constraints $handler; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        set said [written { set r [analyze 1] }]
        if {$handler eq "Plain"} {
            check {$r < 0} "Plain: the chain is refused"
            check {[string first "chained constraints need the Transformation handler" $said] >= 0} "the reason: $said"
            continue
        }
        checkEqual $r 0 "$handler: the chain"
        foreach n {2 3 4} { set u($handler,$n) [nodeDisp $n] }
    }
    # Tip of the cantilever under H = 6.7, V = -1.5 and M = 1.3 + 1.5 V - 0.5 H = -4.3 (the loads on
    # the arm's lever, counter-clockwise): u = H L^3 / 3EI - M L^2 / 2EI, v = V L / EA,
    # theta = -H L^2 / 2EI + M L / EI; node 3 = node 2 + theta x (1.5, 0.5), node 4 = node 3.
    set EI 2000.0; set EA 10000.0; set L 2.0; set H 6.7; set V -1.5; set M -4.3
    set th [expr {-$H * $L**2 / (2 * $EI) + $M * $L / $EI}]
    set tip [list [expr {$H * $L**3 / (3 * $EI) - $M * $L**2 / (2 * $EI)}] [expr {$V * $L / $EA}] $th]
    set arm [list [expr {[lindex $tip 0] - 0.5 * $th}] [expr {[lindex $tip 1] + 1.5 * $th}]]
    foreach handler {Lagrange Transformation} {
        # one linear solve of a well-scaled system: rounding only
        foreach got $u($handler,2) want $tip { checkClose $got $want 1e-12 "$handler: node 2" }
        foreach n {3 4} {
            foreach got [lrange $u($handler,$n) 0 1] want $arm { checkClose $got $want 1e-12 "$handler: node $n" }
        }
    }
    wipe
    model basic -ndm 1 -ndf 1
    node 5 0.0; node 6 0.0; node 7 1.0
    fix 7 1
    equalDOF 6 5 1
    equalDOF 5 6 1
    constraints Transformation; integrator LoadControl 1.0; analysis Static
    set said [written { set r [analyze 1] }]
    check {$r < 0} "a loop of ties is refused"
    check {[string first "close a loop through nodes" $said] >= 0} "the reason: $said"
}

# The Plain handler removes an SP-constrained DOF from the equations, so it can only fix it at
# zero. A support pushed 0.05 through a spring (k 100) to a free node, or moved by a ground motion,
# is refused under it, with the reason and the handlers that impose the value (here Transformation:
# the spring carries the support's motion to nothing else, u = 0.05). The reference warns
# "non-homogeneos constraint ... homo assumed" and solves with the support at zero.
deviation plain-nonzero-sp {
    foreach {handler motion} {Plain sp  Plain ground  Transformation sp} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 1.0
        uniaxialMaterial Elastic 1 100.0
        element truss 1 1 2 1.0 1
        fix 2 1
        timeSeries Linear 1
        if {$motion eq "sp"} {
            pattern Plain 1 1 { sp 1 1 0.05 }
        } else {
            pattern MultipleSupport 1 { groundMotion 1 Plain -disp {Linear -factor 0.05}; imposedMotion 1 1 1 }
        }
        constraints $handler; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        set said [written { set r [analyze 1] }]
        if {$handler eq "Plain"} {
            check {$r < 0} "Plain, $motion: refused"
            check {[string first "the sp constraint on node 1 DOF 1 prescribes a value that is not zero" $said] >= 0} "the reason: $said"
            check {[string first "use the Transformation, Penalty or Lagrange handler" $said] >= 0} "the handlers: $said"
            checkNumbers [nodeDisp 1 1] 0.0 "Plain, $motion: nothing moved"
        } else {
            checkEqual $r 0 "$handler: the support moves"
            checkClose [nodeDisp 1 1] 0.05 1e-12 "$handler: u1"
        }
    }
    # Modes do not depend on a prescribed value: eigen under Plain answers omega^2 = k / m = 100 / 4,
    # and the static step after it is still refused.
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    mass 2 4.0
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    # node 1 is held by its sp alone
    timeSeries Linear 1
    pattern Plain 1 1 { sp 1 1 0.05 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkClose [lindex [eigen -fullGenLapack 1] 0] 25.0 1e-12 "Plain, sp: eigen answers k / m"
    set said [written { set r [analyze 1] }]
    check {$r < 0} "Plain, sp: the step after eigen is refused"
    check {[string first "prescribes a value that is not zero" $said] >= 0} "the reason after eigen: $said"
}

# The schemes that solve at another time than t + dt update the elements at t + dt when they
# commit, so a rate-dependent law integrates over the step. A Maxwell spring (K 100, C 10) held at
# a fixed stretch relaxes by h = exp(-dt K / C) per step under every one of them. The reference
# updates the implicit and hybrid schemes' elements before the time moves from t + alpha dt (or
# t + theta dt: h^alpha, h^theta per step), leaves those of the central differences as the solve at
# t left them (a step of zero: no relaxation) and those of the explicit HHT and alpha-OS schemes
# with -updateDomain as their update at t + alphaF dt left them.
deviation update-at-step-end {
    set dt 0.01
    set h [expr {exp(-$dt * 100.0 / 10.0)}]
    foreach {scheme algorithm} {
        {HHT 0.9} Newton  {GeneralizedAlpha 1.0 0.8} Newton  {HHTGeneralized 0.7} Newton
        {WilsonTheta 1.4} Newton  {Collocation 1.2} Newton
        {HHTHSIncrReduct 0.7 1.0} Newton  {CollocationHSIncrReduct 1.2 1.0} Newton
        CentralDifference Linear  CentralDifferenceAlternative Linear  CentralDifferenceNoDamping Linear
        {HHTExplicit 0.9 -updateDomain} Linear  {HHTGeneralizedExplicit 1.0 0.9 -updateDomain} Linear
        {AlphaOS 0.9 -updateDomain} Linear  {AlphaOSGeneralized 0.8 -updateDomain} Linear
    } {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0 -mass 1.0
        fix 1 1
        uniaxialMaterial Maxwell 1 100.0 10.0 1.0 1.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Constant 1
        pattern Plain 1 1 { sp 2 1 0.01 }
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 25
        algorithm $algorithm; integrator {*}$scheme; analysis Transient
        checkEqual [analyze 1 $dt] 0 "$scheme: the stretch"
        set f1 [lindex [eleForce 1] 1]
        checkEqual [analyze 10 $dt] 0 "$scheme: ten held steps"
        # ten products of one factor: rounding only
        checkClose [expr {[lindex [eleForce 1] 1] / $f1}] [expr {pow($h, 10)}] 1e-12 "$scheme: relaxed by h^10"
    }
    # The fixed-iteration schemes' commit solve moves the nodes once more: on a spring that stiffens
    # past its kink (1000 up to 0.001, 100 beyond) two iterations leave an unbalance, and the
    # committed force is the spring's force at the committed displacement.
    foreach scheme {{NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 1} {HHTHSFixedNumIter 0.9 -polyOrder 1}
                    {CollocationHSFixedNumIter 1.2 -polyOrder 1}} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0 -mass 1.0
        fix 1 1
        uniaxialMaterial ElasticMultiLinear 1 -strain -1.0 -0.001 0.0 0.001 1.0 -stress -100.9 -1.0 0.0 1.0 100.9
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Linear 1 -factor 100.0
        pattern Plain 1 1 { load 2 1.0 }
        constraints Plain; numberer Plain; system BandGeneral; test FixedNumIter 2; algorithm Newton
        integrator {*}$scheme; analysis Transient
        checkEqual [analyze 5 0.01] 0 "$scheme: five steps"
        set u [nodeDisp 2 1]
        check {$u > 0.001} "$scheme: past the kink ($u)"
        # the force of the law at u, to rounding
        checkClose [lindex [eleForce 1] 1] [expr {1.0 + 100.0 * ($u - 0.001)}] 1e-12 "$scheme: the force at u"
    }
}

# A pattern whose block fails leaves the model with everything its block gave it, and the pattern
# fed before is current again: the same command with a good block follows at once, and a spring
# under pattern 1 carries pattern 1 alone. The reference keeps the failed pattern (the command
# again: "tag already exists") with the load its block added before the failure, and keeps it
# current.
deviation pattern-block-refused-whole {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 1.0 }
    set why [checkError {pattern Plain 2 1 { load 2 50.0; load 9 1.0 }} "a load on a missing node"]
    check {[string first "no node with tag 9" $why] >= 0} "the block's reason: $why"
    load 2 1.0
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    # the two units of pattern 1 on k = 100: one division
    checkClose [nodeDisp 2 1] 0.02 1e-15 "no load of the refused block"
    pattern Plain 2 1 { load 2 50.0 }
}

# A failed variable-size step whose iteration ratio leaves its size unchanged (every attempt fails
# after Jd = 1 iteration, so dt stays 0.01) ends the analysis after 50 failed attempts, with the
# model at its committed state; the documented driver tries the same size again forever.
deviation variable-step-stall {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0 -mass 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 50.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 10.0 }
    constraints Plain; numberer Plain; system ProfileSPD; test NormDispIncr 1.0e-300 1 0; algorithm Newton
    integrator Newmark 0.5 0.25; analysis VariableTransient
    checkEqual [analyze 10 0.01 0.001 0.02 1] -3 "the step that cannot converge ends the analysis"
    checkEqual [getTime] 0.0 "the committed time"
    checkEqual [string trim [nodeDisp 2 1]] 0.0 "the committed displacement"
}

# A rebuild that fails is tried again at the next step: the Plain handler refuses a chain of
# equalDOF ties (node 3 tied to 2, tied to 1), and the second analyze builds again and fails with
# the same reason. The reference stores the model's stamp before the rebuild, so its second analyze
# runs on the half-built model.
deviation failed-rebuild-retried {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    equalDOF 1 2 1
    equalDOF 2 3 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    foreach attempt {first second} {
        set said [written {set result [analyze 1]}]
        checkEqual $result -1 "the $attempt analyze fails"
        check {[string first "chained constraints need the Transformation handler" $said] >= 0} \
            "the $attempt analyze builds and gives the handler's reason: $said"
    }
}

# An integrator keyword whose words build nothing is refused and the integrator in place stays:
# the input routines of Newmark, HHT and GeneralizedAlpha given too few values (where the reference
# empties the transient slot and answers success, so the next analysis quietly takes the default
# Newmark), and the counts that match no form of a keyword (where the reference keeps the integrator
# in place and answers success).
deviation integrator-unbuilt-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    integrator Newmark 0.5 0.25
    foreach words {{Newmark 0.5} {HHT} {GeneralizedAlpha 1.0} {HHTExplicit 0.1 0.6 1 2}
                   {HHTHSIncrLimit 0.9 0.001 1} {AlphaOS 0.1 1} {CollocationHSFixedNumIter 1.4 1}} {
        checkError "integrator $words" "integrator $words"
    }
    set said [written {analysis Transient}]
    check {[string first "no Integrator specified" $said] < 0} "the Newmark in place is still in its slot: $said"
    integrator LoadControl 0.5
    checkError {integrator HSConstraint 1.0 1.0 1.0 1.0 1.0} "HSConstraint with five values"
    analysis Static
    checkEqual [analyze 1] 0 "a static step"
    checkEqual [getTime] 0.5 "the load control in place drives the static analysis"
}

# -maxDim and -count are read strictly: a word that is not an integer of at least 1 is refused,
# naming it (the reference's lenient reading makes "six" a Krylov space of dimension 0 without a
# word); -count -1 asks for the default, as documented.
deviation algorithm-counts-checked {
    test NormUnbalance 1.0e-8 10
    foreach {words reason} {
        {KrylovNewton -maxDim six} {-maxDim needs an integer of at least 1, got "six"}
        {BFGS -count 0}            {-count needs an integer of at least 1, got "0"}
    } {
        set said [written [list algorithm {*}$words]]
        check {[string first $reason $said] >= 0} "algorithm $words: $said"
        checkError [list algorithm {*}$words] "algorithm $words"
    }
    algorithm BFGS -count -1
}

# Jd 0 is one desired iteration, a negative Jd is refused: a linear spring converges in one
# iteration, so load control of 0.1 with Jd 0 steps 0.1 each time (the documented rule drops every
# step after the first to the lower bound 0.05).
deviation increment-jd-checked {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    foreach words {{LoadControl 0.1 -2 0.05 0.2} {DisplacementControl 2 1 0.01 -1 0.001 0.1} {MinUnbalDispNorm 0.1 -1 0.05 0.2}} {
        set why [checkError [list integrator {*}$words] "integrator $words"]
        check {[string first "Jd must not be negative" $why] >= 0} "named: $why"
    }
    integrator LoadControl 0.1 0 0.05 0.2
    constraints Plain; numberer Plain; system BandGeneral; test NormUnbalance 1e-12 10; algorithm Newton
    analysis Static
    analyze 3
    checkClose [getTime] 0.3 1e-15 "three steps of 0.1"
    # A step whose first solve fails (a free node without stiffness) makes no iteration: the next
    # increment stays 0.1 within its bounds 0.05 to 0.4.
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system ProfileSPD; test NormUnbalance 1e-12 10; algorithm Newton
    integrator LoadControl 0.1 1 0.05 0.4
    analysis Static
    check {[analyze 1] < 0} "a step without stiffness fails at its first solve"
    element zeroLength 1 1 2 -mat 1 -dir 1
    checkEqual [analyze 1] 0 "the step with the spring"
    checkClose [getTime] 0.1 1e-15 "the increment kept"
}

# A spring pushed past yield (elastic-perfectly-plastic k 100, fy 1, beside an elastic spring of 1)
# to u 0.05 and held there by its load, made constant: alpha-OS from that state keeps the model at
# rest. With the previous prediction started at zero the first step evaluates the spring at
# alphaF u = 0.028, where it yields back, and the model moves off its equilibrium.
deviation alpha-os-first-prediction {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial ElasticPP 11 100.0 0.01
    uniaxialMaterial Elastic 12 1.0
    uniaxialMaterial Parallel 1 11 12
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator DisplacementControl 2 1 0.01
    analysis Static
    checkEqual [analyze 5] 0 "the push past yield"
    checkClose [getLoadFactor 1] 1.05 1e-12 "the load that holds the yielded spring"
    loadConst -time 0.0
    wipeAnalysis
    constraints Plain; numberer Plain; system BandGeneral; algorithm Linear
    foreach scheme {{AlphaOSGeneralized 0.8} {AlphaOS 0.9}} {
        integrator {*}$scheme
        analysis Transient
        checkEqual [analyze 5 0.01] 0 "$scheme steps"
        checkClose [nodeDisp 2 1] 0.05 1e-12 "$scheme: the model stays at rest"
        checkClose [nodeVel 2 1] 0.0 1e-12 "$scheme: no velocity"
        wipeAnalysis
        constraints Plain; numberer Plain; system BandGeneral; algorithm Linear
    }
}

# HHT 0.9 derives beta 0.3025 and gamma 0.6: the same scheme given as "HHT 0.9 0.3025 0.6" (beta
# first) gives the same response (to the rounding of the derived values; the swapped order differs
# in the third digit), and the usage names the values in that order.
deviation hht-usage-order {
    proc run {words} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; fix 1 1; mass 2 1.0
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 }
        constraints Plain; numberer Plain; system BandGeneral; algorithm Linear
        integrator {*}$words
        analysis Transient
        analyze 10 0.05
        return [nodeDisp 2 1]
    }
    set hht [run {HHT 0.9}]
    checkClose [run {HHT 0.9 0.3025 0.6}] $hht 1e-13 "beta then gamma"
    check {abs([run {HHT 0.9 0.6 0.3025}] - $hht) > 1e-6} "the other order is another scheme"
    checkClose [run {GeneralizedAlpha 1.0 0.9 0.3025 0.6}] [run {GeneralizedAlpha 1.0 0.9}] 1e-13 \
        "GeneralizedAlpha: beta then gamma"
    foreach {words usage} {
        {HHT 0.9 0.3} "want HHT \$alpha <\$beta \$gamma>"
        {GeneralizedAlpha 1.0} "want GeneralizedAlpha \$alphaM \$alphaF <\$beta \$gamma>"
    } {
        set out [written [list integrator {*}$words]]
        check {[string first $usage $out] >= 0} "integrator $words: $out"
    }
}

# The snap-through spring of minunbaldispnorm-det: arc length 0.001 up to u = 0.009, then one step
# of 0.004 across the limit point to u = 0.0120 (load factor up by 0.0096). The next step, limited
# to one iteration, fails with its load factor down by 0.039 and is reverted; the retry with the
# iterations it needs is the step of a run that never failed, bit for bit (it goes back across the
# limit point to u = 0.0092). Taking the direction from the failed attempt starts it the other way.
deviation path-following-failed-step {
    proc snapModel {} {
        wipe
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
        integrator ArcLength 0.001 0.01
        analysis Static
        while {[nodeDisp 2 1] < 0.009} { analyze 1 }
        integrator ArcLength 0.004 0.01
        analyze 1
    }
    snapModel
    checkEqual [analyze 1] 0 "the unbroken step"
    set unbroken [list [nodeDisp 2 1] [getLoadFactor 1]]
    snapModel
    test NormDispIncr 1.0e-12 1
    check {[analyze 1] < 0} "the step limited to one iteration fails"
    test NormDispIncr 1.0e-12 25
    checkEqual [analyze 1] 0 "the retry"
    checkEqual [list [nodeDisp 2 1] [getLoadFactor 1]] $unbroken "the retry is the unbroken step"
}
