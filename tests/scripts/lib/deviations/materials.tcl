# Materials and damage models.

# Kratzig index, ultimate values 0.1, fed (curvature, moment) of the fixed end of an elastic
# cantilever (L = 2, EI = 100, one force-based element: kappa = 0.75 tip displacement, M = EI kappa)
# through the damage recorder: (0.01, 1), (-0.01, -1), (0.02, 2). The last step crosses zero and
# passes the old peak 0.01: split there, 0 to 0.01 is follower work and 0.01 to 0.02 primary work,
# so PF = 0, PP = 0.005 + 0.015, D+ = 0.02 / 0.1 = 0.2 and D- = 0: D = 0.2. The reference rule moves
# the peak first and counts the whole step, the part below zero already given to the negative side
# included, as follower work: D = 0.0909.
deviation kratzig-zero-crossing {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1
    section Elastic 1 1000 1 0.1
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    damageModel Kratzig 1 0.1 0.1
    recorder Damage 1 -file damage.out -section 1 -dof 1 -damage 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 2 0.0 1.0 0.0}
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator DisplacementControl 2 2 0.01; analysis Static
    foreach kappa {0.01 -0.01 0.02} {
        integrator DisplacementControl 2 2 [expr {$kappa / 0.75 - [nodeDisp 2 2]}]
        checkEqual [analyze 1] 0 "the step to curvature $kappa"
    }
    remove recorders
    set f [open damage.out r]; set rows [split [string trim [read $f]] \n]; close $f
    checkEqual [llength $rows] 3 "one row a step"
    # the curvatures come from the elastic solve: 1e-12 of their size
    checkClose [lindex $rows 2] 0.2 1e-11 "D after the crossing step"
}

# Elastic2 measures its strain from the first strain it is given. A flat slider leaves its -Mz
# material alone until it carries compression, so that material's first strain comes inside a
# trial: here the first iterate of a step under P = 1000 and M = 1 (E 100, M / E = 0.01 at load
# factor 1, 0.005 at 0.5), which it takes as its zero-stress rotation. Loaded in two steps of 0.5
# the bearing turns 0.01 + 0.005 = 0.015, and the same after a failed try of one step of 1.0 first:
# the try's capture goes with its revert. The reference keeps the failed try's 0.01 as the zero, so
# the same two steps end at 0.02.
deviation elastic2-first-strain {
    proc slider {try} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 0; fix 1 1 1 1; fix 2 1 0 0
        frictionModel Coulomb 1 0.1
        uniaxialMaterial Elastic 1 1.0e6
        uniaxialMaterial Elastic2 2 100.0
        element flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
        timeSeries Linear 1; pattern Plain 1 1 { load 2 0.0 -1000.0 1.0 }
        constraints Plain; numberer Plain; system BandGeneral
        if {$try} {
            test NormDispIncr 1e-14 1; algorithm Newton; integrator LoadControl 1.0; analysis Static
            check {[analyze 1] < 0} "the try of one step fails"
        }
        test NormUnbalance 1e-10 50; algorithm Newton; integrator LoadControl 0.5; analysis Static
        checkEqual [analyze 2] 0 "two steps of 0.5"
        checkClose [lindex [eleResponse 1 basicForce] 2] 1.0 1e-12 "the bearing carries M"
        return [nodeDisp 2 3]
    }
    set plain [slider 0]
    # linear springs solved by Newton: the rounding of a few operations
    checkClose $plain 0.015 1e-14 "the rotation, zero at the first iterate's 0.005"
    checkEqual [slider 1] $plain "the same rotation after a failed try"
}

# An optional last value is kept whatever follows it. The sections of the exponReducing laws
# "12500 100 0.2" and "12500 100 0.2 7" (Orbison Mp 100, isotropic evolution, EI 5e4) yield and
# harden alike, at the floor's 0.2 x 12500 = 2500 (100 + 1e-4 EI Kp / (EI + Kp) = 100.2381 after
# 1e-4 of curvature beyond yield), and a law without a floor hardens from 0 (100.0124); an
# element2dGNL with the flag 1 and a word after it is linear. The reference reads the floor only
# from a command of exactly six words and the flag only from one of nine, so the second law has
# no floor and the beam is second order.
deviation optional-value-kept {
    model sectionTest
    plasticMaterial exponReducing 2 12500 100 0.2
    plasticMaterial exponReducing 3 12500 100 0.2 7
    plasticMaterial exponReducing 4 12500 100
    foreach t {2 3 4} {
        ysEvolutionModel isotropic2D01 $t 0.1 $t $t
        yieldSurface_BC Orbison2D $t 100 200 $t
        section YS_Section2D01 $t 1000 10 50 $t
        sectionTest $t
        strainSection 0 0.002
        strainSection 0 0.0021
        set M($t) [lindex [stressSection] 1]
    }
    checkClose $M(2) [expr {100 + 1e-4 * 5e4 * 2500 / 52500}] 1e-9 "the floor of 2500"
    checkEqual $M(3) $M(2) "the same floor with a word after it"
    check {$M(4) < 100.02} "no floor: $M(4)"
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10
    written {element element2dGNL 1 1 2 10 200 5 1 7}
    print gnl.out -ele 1
    set f [open gnl.out]; set text [read $f]; close $f
    check {[string first "(1st-Order):" $text] >= 0} "the flag 1 with a word after it: $text"
}

# A plastic-hardening law's revert gives back its committed state: a MultiLinearKp of stiffnesses
# 10, 5, 1 at 0, 0.01, 0.02, committed at 0.2 (stiffness 1), tried at 0.005 with the factor 3
# (stiffness 30) and reverted answers 1; a reset law answers the new law's 10 at 0 after a residual
# of 0.5 and a factor of 2. The reference keeps the factor through the revert (30 after it) and
# the factor and the residual through the reset. No command drives a law alone: the unit tests
# hold the figures.
deviation hardening-revert-factor {
    unitCase PlasticHardening.TrialValuesCommitRevertAndCopy
    unitCase PlasticHardening.MessagesPrintAndReset
}

# A 2-D yield surface takes an evolution model of two coordinates: null models of one and three
# factors are refused for it, naming the dimension, and nothing is added; the reference builds the
# surface, whose mappings then read and write the second factor and translation of a model of one
# coordinate past the end of its vectors.
deviation ys-model-dimension-checked {
    model basic -ndm 2 -ndf 3
    ysEvolutionModel null 1 1.0
    ysEvolutionModel null 3 1.0 1.0 1.0
    foreach {model dimension} {1 1 3 3} {
        set why [checkError "yieldSurface_BC Orbison2D 10 100 50 $model" "a model of dimension $dimension"]
        check {[string first "ys_model $model has dimension $dimension, a 2-D surface needs 2" $why] >= 0} "the reason: $why"
    }
    ysEvolutionModel null 2 1.0 1.0
    yieldSurface_BC Orbison2D 10 100 50 2
}

# A yield-surface evolution model's revert gives back its committed state: a model frozen by a
# trial that reached its floor factor is free again, and a kinematic model committed at a plastic
# stiffness of 1500 along +x, tried with a negative flow (1200) and reverted, answers 1500. The
# reference keeps the freeze (no plastic stiffness and no evolution until the next commit) and the
# sign of the flow given up (its negative-x law, 1000) through the revert. No command drives a
# model alone: the unit test holds the figures.
deviation ys-evolution-revert {
    unitCase YieldSurfaceEvolution.FloorFreezesAndRevertRestoresState
}

# A reset yield-surface section is the new one: a kinematic section cycled and reset repeats its
# history to 1e-12, and a degrading section (0.0032 of 0.01 of plastic rotation used, EI at 68 %)
# reset answers EI = 5e4 and M = 50 at a curvature of 0.001. The reference zeroes the committed
# force and deformation alone and keeps the evolved surface, the peak rotation and the factor
# (M = 34 there). The section tester has no reset; the unit tests hold the figures.
deviation ys-section-reset {
    unitCase YieldSurfaceSection.RevertToStartRepeatsTheHistoryAndRevertUndoesATrial
    unitCase YieldSurfaceSectionCases.InitialTangentAndResetOfTheDegradation
}

# The hystereticBackbone types that build nothing say so: Multilinear with readable pairs, Capped
# and LinearCapped naming the registered backbone 1, and Material naming an existing material each
# fail with "no backbone of this type in this build". The reference fails with "ran out of memory"
# (Multilinear, Material) or "hystereticBackbone does not exist" (Capped, LinearCapped, though it
# does).
deviation backbone-types-named {
    model test
    hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20
    uniaxialMaterial Elastic 2 1000
    foreach {type words} {Multilinear {7 0.001 10 0.01 15} Capped {7 1 1} LinearCapped {7 1 0.01 100 5} Material {7 2}} {
        set why [checkError "hystereticBackbone $type $words" $type]
        check {[string first "WARNING hystereticBackbone $type - no backbone of this type in this build" $why] >= 0} "$type: $why"
        check {[string first "out of memory" $why] < 0 && [string first "does not exist" $why] < 0} "$type: no false reason: $why"
    }
}

# The factors of a null evolution model scale the yield surface along its axes; one that is not a
# positive number is refused (the reference takes 0, which collapses the surface to its centre, and
# every later step fails with "x = -nan, y = -nan").
deviation ys-null-factor-refused {
    model basic -ndm 2 -ndf 3
    foreach factors {{0.0 0.0} {1.0 -1.0} {Inf}} {
        set why [checkError "ysEvolutionModel null 1 $factors" "factors $factors"]
        check {[string match "*isotropic factor * must be a positive number*" $why]} "the reason: $why"
    }
    ysEvolutionModel null 1 1.0 1.0
}

# A word of ysEvolutionModel that does not convert: the reference ends the command with Tcl's own
# "expected integer but got ..." and nothing else; the command names the word's place and value.
deviation ys-evolution-word-named {
    model basic -ndm 2 -ndf 3
    plasticMaterial null 1
    set why [checkError {ysEvolutionModel combinedIsoKin2D01 5 0.5 0.5 0.5 0.5 0.5 1 1 1 1 0.5 0.5} "deformable 0.5"]
    check {[string match "WARNING invalid deformable - ysEvolutionModel combinedIsoKin2D01 5: 0.5 is not an integer*" $why]} \
        "the word named: $why"
    ysEvolutionModel combinedIsoKin2D01 5 0.5 0.5 0.5 0.5 0.5 1 1 1 1 0 0.5
}

# A yield-surface section whose hardening saturates (Orbison Mp 100, Py 200, EI 5e4, plastic
# rotation capacity 0.004 at Kp 12500): the force point then lands exactly on the surface, and the
# crossing search answers at once, M tending to 100 + 12500 * 0.004 / 2 = 125. The reference's
# search divides 0 by 0 there and writes "Unable to converge ... x = -nan" at such steps.
deviation ys-crossing-on-surface {
    model sectionTest
    plasticMaterial multiLinearKp 2 0 0.004 12500 0
    ysEvolutionModel isotropic2D01 5 0.1 2 2
    yieldSurface_BC Orbison2D 5 100 200 5
    section YS_Section2D01 5 1000 10 50 5
    sectionTest 5
    set said [written { for {set i 1} {$i <= 1000} {incr i} { strainSection 0 [expr {0.00002 * $i}] } }]
    check {[string first "Unable to converge" $said] < 0 && ![regexp -nocase {nan} $said]} \
        "no failed search: [string range $said 0 300]"
    # the saturation is approached in steps of 2e-5 of curvature: 3e-3 of the limit
    checkClose [lindex [stressSection] 1] 125 3e-3 "the saturated moment"
}

# A cyclic model normalises the hinge's force and deformation by their own values until the first
# yield, and takes a zero normaliser as a normalised 0: the unloaded inelastic2dYS02 that joins the
# model (force and rotation 0) forms no 0/0. A cantilever of it (L 100, EI 5e6, bilinear cyclic
# model) in a run with invalid operations trapped: two elastic steps of 0.1 end at the tip
# displacement P L^3 / (3 EI). The reference's 0/0 at the join is a NaN in the model's state, which
# ends the trapped run.
deviation cyclic-zero-normaliser {
    source [file join $::env(TREMVALE_TEST_LIB) trapped_run.tcl]
    set out [trappedRun cantilever {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 100; fix 1 1 1 1
        ysEvolutionModel null 1 1 1
        yieldSurface_BC Orbison2D 1 100 500 1
        cyclicModel bilinear 1 0.5
        element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0.01 1.0 0.0
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-10 100; algorithm Newton
        timeSeries Linear 1; pattern Plain 1 1 { load 2 0.1 0 0 }
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 2] 0 "two elastic steps"
        # an elastic beam solved once per step: rounding only
        checkClose [nodeDisp 2 1] [expr {0.2 * 100.0 ** 3 / (3.0 * 1000.0 * 5000.0)}] 1e-9 "the tip"
    }]
    check {[string first "CASE ENDED" $out] >= 0} "the trapped run ends"
}

# Park-Ang with deltaU 0 (or below) is refused: both terms of the index divide by it (the reference
# builds it and stores a NaN).
deviation parkang-deltau-refused {
    model basic -ndm 1 -ndf 1
    foreach du {0.0 -0.1} {
        set why [checkError "damageModel ParkAng 7 $du 0.1 1.0" "deltaU $du"]
        check {[string match "*deltaU must be positive*" $why]} "the reason: $why"
    }
    damageModel ParkAng 7 0.05 0.15 60.0
}

# BarSlip with fewer than one bar is refused: the backbone's slips are bar forces over bond
# stiffnesses, both proportional to the bar area (0/0 for nb 0, where the reference builds it).
deviation barslip-bars-refused {
    model basic -ndm 1 -ndf 1
    set why [checkError {uniaxialMaterial BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 0 300.0 500.0 strong beamtop} "nb 0"]
    check {[string match "*the number of bars must be at least 1*" $why]} "the reason: $why"
    uniaxialMaterial BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop
}

# The hysteretic-energy index of elastic half cycles stays at rounding level: on the elastic line the
# work H of a half cycle equals the recoverable energy Ee = F^2 / (2 K), and a shortfall H - Ee
# within 1e-12 of the half cycle's size is read as none. A zero-length section of CloughDamage (K
# 100, yield at 0.1) whose stiffness index is a hysteretic-energy model (Etotal 100), driven through
# 20 growing elastic cycles, its index read at every step. The reference's exact test charges the
# whole recoverable energy as dissipated when rounding leaves H - Ee a few units in the last place
# below 0: an index of about Ee / Etotal = 1e-3 at such a step.
deviation hysteretic-energy-rounding {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1 1; fix 2 0 1 1
    damageModel HystereticEnergy 1 100.0 1.0
    uniaxialMaterial CloughDamage 2 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 1 0 0
    section Uniaxial 3 2 P
    element zeroLengthSection 1 1 2 3
    set pi [expr {acos(-1.0)}]
    set history {}
    for {set i 0} {$i <= 400} {incr i} {
        lappend history [expr {0.045 * sin(2.0 * $pi * $i / 20.0) * (1.0 + $i / 400.0)}]
    }
    timeSeries Path 1 -dt 1.0 -values $history
    pattern Plain 1 1 { sp 2 1 1.0 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set worst 0.0
    for {set i 1} {$i <= 400} {incr i} {
        checkEqual [analyze 1] 0 "step $i"
        set d [lindex [eleResponse 1 section damageIndex] 0]
        if {$d > $worst} { set worst $d }
    }
    check {abs([lindex [eleResponse 1 force] 3]) < 10.0} "the spring stays elastic"
    # the index of a positive rounding shortfall: some units in the last place of H over Etotal
    check {$worst < 1e-12} "an elastic history dissipates nothing (largest index $worst)"
}

# Fatigue takes the spellings its usage names, -D_max and -e0, as -Dmax and -E0: around Elastic
# 1000, strain cycles of +-0.01 fail the material at once with a damage limit of 0.001 or an e0 of
# 0.01 (either spelling), and the stress of the last strain, 0.005, drops to 1e-8 of 5; with the
# defaults (Dmax 1, E0 0.191) it stays 5. The reference skips the usage's words with their values,
# in silence, and the material keeps its defaults.
deviation fatigue-usage-spellings {
    model testUniaxial 3
    uniaxialMaterial Elastic 1 1000.0
    foreach {tag options stress} {
        2 {}                5.0
        3 {-D_max 0.001}    5e-8
        4 {-Dmax 0.001}     5e-8
        5 {-e0 0.01}        5e-8
        6 {-E0 0.01}        5e-8
    } {
        uniaxialMaterial Fatigue $tag 1 {*}$options
        uniaxialTest $tag
        foreach e {0.01 -0.01 0.01 -0.01 0.01 -0.01 0.01 -0.01 0.005} { strainUniaxialTest $e }
        checkClose [stressUniaxialTest] $stress 1e-12 "the last stress with '$options'"
    }
}

# patch, layer, fiber and Hfiber belong inside a fiber section's body: after the body has ended the
# section is built and its geometry is never read again, so they are refused as before any section.
# The reference takes them into the last section's geometry and answers success, though they change
# nothing.
deviation patch-after-section-refused {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 { patch rect 1 2 2 -1.0 -1.0 1.0 1.0 }
    foreach command {
        {patch rect 1 2 2 -1.0 -1.0 1.0 1.0}
        {layer straight 1 2 1.0 -1.0 0.0 1.0 0.0}
        {fiber 0.0 0.0 1.0 1}
        {Hfiber 0.0 0.0 1.0 1}
    } {
        set said [written [list checkError $command "'$command' after the section"]]
        check {[string first "WARNING subcommand '[lindex $command 0]' is only valid inside a 'section' command" $said] >= 0} \
            "the reason: $said"
    }
    section Fiber 2 { patch rect 1 2 2 -1.0 -1.0 1.0 1.0; fiber 0.0 0.0 1.0 1 }
}

# RCSection2d's Atop and Abottom are the total areas of the top and bottom steel layers: an elastic
# section (concrete 3000, steel 29000, 20 x 12, Atop = Abottom = 1.58, Aside 0.4, 4 steel layers)
# compressed by 0.001 carries 0.001 (3000 x 240 + 29000 x 4.76), the steel 1.58 + 1.58 + 2 x 2 x
# 0.4. The reference weights each top and bottom fiber by nfs times the layer's area.
deviation rc-section-steel-areas {
    model sectionTest
    uniaxialMaterial Elastic 1 3000.0
    uniaxialMaterial Elastic 2 29000.0
    section RCSection2d 22 1 1 2 20.0 12.0 2.0 1.58 1.58 0.4 10 2 4
    sectionTest 22
    strainSection 0.001 0.0
    # a sum of fiber forces: rounding only
    checkClose [lindex [stressSection] 0] [expr {0.001 * (3000.0 * 240.0 + 29000.0 * 4.76)}] 1e-12 "N = EA eps"
}

# A Series material starts from the series stiffness of its components: 1 / (1/100 + 1/300) = 75
# before its first trial, and a first strain of 0.001 gives 0.075 at once. The reference starts from
# a zero tangent.
deviation series-initial-tangent {
    model testUniaxial
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 300.0
    uniaxialMaterial Series 3 1 2
    uniaxialTest 3
    checkClose [tangUniaxialTest] 75.0 1e-14 "the tangent before any strain"
    strainUniaxialTest 0.001
    checkClose [stressUniaxialTest] 0.075 1e-14 "the stress of the first strain"
}


# A Series material iterates its common stress to convergence at every trial strain. ElasticPP
# (E 100, fy 1) in series with Elastic 100 on a spring whose displacement is imposed (no free dof,
# so no outer iteration): 0.015, 0.03 and back to 0 leave the plastic spring 0.01 longer, so the
# spring unloads to -0.5, and the step from 0.015 to 0.03 stops at fy. The documented single pass
# per trial leaves the step to 0.03 at 1.0000000000000049 and the unloading at -0.99999999999998
# (a compressive yield at zero strain). Piecewise-linear laws: exact to rounding.
deviation series-converged-stress {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial ElasticPP 1 100.0 0.01
    uniaxialMaterial Elastic 2 100.0
    uniaxialMaterial Series 3 1 2
    element zeroLength 1 1 2 -mat 3 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 1.0 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.015; analysis Static
    set last 0.0
    foreach u {0.015 0.03 0.0} expected {0.75 1.0 -0.5} {
        integrator LoadControl [expr {$u - $last}]; set last $u
        checkEqual [analyze 1] 0 "the step to $u"
        checkClose [lindex [eleResponse 1 force] 1] $expected 1e-14 "the spring force at $u"
    }
}

# Hardening's revert gives the committed state back, so a step tried again after a failed try starts
# where the unbroken run starts. A viscous hardening spring (E 100, sigmaY 1, Hkin 10, eta 1) loaded
# to 1.5 and then to 3.0, the second step solved by one linear solve on the committed viscoplastic
# tangent: with a failed Newton try of that step before it, every number is that of the run without
# it. The reference revert does nothing, so the retry starts from the failed try's trial state, and
# at the zero time step of the revert's update that is the elastic predictor: its one solve runs
# on the tangent E (u 0.0755 against 0.2118).
deviation hardening-revert {
    proc viscousSpring {retry} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0
        fix 1 1
        uniaxialMaterial Hardening 1 100.0 1.0 0.0 10.0 1.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.5 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the first step"
        if {$retry} {
            test NormDispIncr 1e-12 1
            check {[analyze 1] < 0} "the failed try"
        }
        algorithm Linear
        checkEqual [analyze 1] 0 "the second step"
        return [list [nodeDisp 2 1] [eleForce 1]]
    }
    set unbroken [viscousSpring 0]
    checkEqual [viscousSpring 1] $unbroken "the retried step bit for bit"
    # u1 from 1.5 = E u1 - E (E u1 - sigmaY) / (E + Hkin + eta/dt); the committed tangent
    # E (Hkin + eta/dt) / (E + Hkin + eta/dt) = 1100/111 takes the load step of 1.5
    set u1 [expr {(1.5 - 100.0 / 111.0) * 111.0 / 1100.0}]
    checkClose [lindex $unbroken 0] [expr {$u1 + 1.5 * 111.0 / 1100.0}] 1e-12 "u after the step"
}

# The plastic-damage concrete's algorithmic tangent in tension, Ec H / (Ec + H) with H the slope
# of the softening branch, is the derivative of its stress: a first strain beyond ft / Ec (Ec 3600,
# ft 0.4) softens, and the tangent equals the central difference of the stress, in tension and in
# compression. The reference's Ec b / (b - Ec) has the sign of b reversed in tension: a softening
# branch with a positive tangent (+0.1148 where the stress falls at 0.1147).
deviation plastic-damage-tension-tangent {
    model testUniaxial
    uniaxialMaterial ConcretePlasticDamage 1 3600.0 0.1 5.0 0.4 -3.0 -4.0 0.8 0.0
    proc firstStrain {eps} {
        uniaxialTest 1
        strainUniaxialTest $eps
        return [list [stressUniaxialTest] [tangUniaxialTest]]
    }
    set h 1e-6
    foreach eps {0.0002 0.0005 -0.001} {
        lassign [firstStrain $eps] stress tangent
        set fd [expr {([lindex [firstStrain [expr {$eps + $h}]] 0] - [lindex [firstStrain [expr {$eps - $h}]] 0]) / (2.0 * $h)}]
        if {$eps > 0.0} { check {$tangent < 0.0} "softening in tension at $eps: $tangent" }
        # the return mapping stops at a residual of 1e-11, which the quotient magnifies by 1/h:
        # with its h^2 term the difference is within 1e-6 of the tangent
        checkClose [expr {$tangent / $fd}] 1.0 1e-6 "the tangent at $eps ($tangent, difference $fd)"
    }
}

# The RC section's sensitivity to a layout parameter takes the moment arm of the fibers' location
# rates from the area centroid, y - ybar, and the rates of those arms include the centroid's own,
# dybar/dd. A cantilever of an unsymmetric elastic RC section (top steel 3, bottom 1: the centroid
# is off mid-depth) under a tip moment: the tip rotation's derivative by the depth d equals the
# central difference of two runs. The reference's arm y of that term makes it 4e-4 off. With an
# axial load as well, the axial displacement's derivative equals the difference too; the
# reference's rates without dybar/dd make it 1 % off.
deviation rc-section-sensitivity-arm {
    proc rcCantilever {d sensitivity {axial 0.0} {dof 3}} {
        wipe
        catch wipeReliability
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100.0 0
        fix 1 1 1 1
        uniaxialMaterial Elastic 1 3000.0
        uniaxialMaterial Elastic 2 29000.0
        section RCSection2d 1 1 1 2 $d 12.0 2.0 3.0 1.0 0.5 10 2 3
        geomTransf Linear 1
        element dispBeamColumn 1 1 2 1 Legendre 1 3
        timeSeries Linear 1
        pattern Plain 1 1 "load 2 $axial 0.0 1000.0"
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        if {$sensitivity} {
            parameter 1 element 1 d
            reliability
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
        }
        checkEqual [analyze 1] 0 "the step at d = $d"
        return [expr {$sensitivity ? [sensNodeDisp 2 $dof 1] : [nodeDisp 2 $dof]}]
    }
    set h 1e-4
    foreach {axial dof what} {0.0 3 theta 10.0 1 u} {
        set fd [expr {([rcCantilever [expr {20.0 + $h}] 0 $axial $dof] - [rcCantilever [expr {20.0 - $h}] 0 $axial $dof]) / (2.0 * $h)}]
        # the quotient errs by h^2 r''' / 6 and eps r / h, both below 1e-10 of it
        checkClose [expr {[rcCantilever 20.0 1 $axial $dof] / $fd}] 1.0 1e-8 "d($what)/dd against the difference"
    }
}

# Hardening with a viscosity eta and a time step of 0 (no time passes: a material tested alone, or
# a step that does not move the time) takes the limit eta / dt -> infinity, in which the dashpot
# admits no plastic flow: the elastic predictor, with the tangent E. The documented rule forms
# E (H + eta/dt) / (E + H + eta/dt) = inf / inf, a NaN tangent.
deviation hardening-zero-time-step {
    model testUniaxial
    uniaxialMaterial Hardening 1 100.0 1.0 0.0 10.0 1.0
    uniaxialTest 1
    strainUniaxialTest 0.02
    checkEqual [stressUniaxialTest] 2.0 "the elastic predictor E eps"
    checkEqual [tangUniaxialTest] 100.0 "the tangent E"
}

# A Dodd_Restrepo bar that passes its ultimate strain is broken for good: pulled to 0.12 (ESU 0.1)
# and back to 0.08 and -0.02 it carries nothing and has no stiffness. The documented law drops only
# the stress of the fracture step: on the way back the broken bar pushes (-28.58 at 0.08).
deviation dodd-restrepo-fracture-final {
    model testUniaxial
    uniaxialMaterial Dodd_Restrepo 1 60.0 90.0 0.01 0.1 29000.0 0.02 75.0 1.0
    uniaxialTest 1
    strainUniaxialTest 0.05
    check {[stressUniaxialTest] > 60.0} "hardening before the fracture: [stressUniaxialTest]"
    foreach e {0.12 0.08 0.0 -0.02} {
        strainUniaxialTest $e
        checkEqual [list [stressUniaxialTest] [tangUniaxialTest]] {0.0 0.0} "stress and tangent at $e"
    }
}

# Concrete06 of fcr = 0, a concrete without tensile strength: the reference rule's tension branch
# divides its peak stress fcr by its slope fcr/ecr (0/0) as the law joins the model. The law is the
# limit fcr -> 0 instead: it carries no tension, and its tensile state (plastic strain, offset,
# reloading slope) moves as that of a small fcr. Unloaded from -0.003, stretched to 0.002 and
# brought back to 0.001 it stands below its tensile plastic strain (1 - exp(-0.08 x 20)) 0.002 =
# 0.0016 and carries -3.592, as the concretes of fcr = 1e-9 and 3 do (within 1e-6: their difference
# is proportional to fcr), and it reloads in compression from there as they do.
deviation concrete06-without-tension {
    model test 1
    foreach {tag fcr} {1 0.0 2 1e-9 3 3.0} {
        uniaxialMaterial Concrete06 $tag -30.0 -0.002 2.0 1.0 0.32 $fcr 0.0001 0.4 0.08
        uniaxialTest $tag
        set stress($tag) {}
        foreach e {-0.003 0.0005 0.002 0.001 -0.002} {
            strainUniaxialTest $e
            lappend stress($tag) [stressUniaxialTest]
        }
    }
    lassign $stress(1) compressed stretched further back reloaded
    checkEqual [list $stretched $further] {0.0 0.0} "no tension"
    checkClose $back -3.59217 1e-5 "at 0.001, below the tensile plastic strain"
    foreach tag {2 3} {
        foreach a $stress(1) b $stress($tag) what {compressed stretched further back reloaded} {
            if {$what in {stretched further}} continue
            checkClose $a $b 1e-6 "$what: fcr 0 against the concrete $tag"
        }
    }
    # after -0.003 and a tension excursion to 0.001 every fcr reloads alike: -8.194 at -0.0005 and
    # -19.893 at -0.002
    foreach {tag fcr} {4 0.0 5 1e-15 6 3.0} {
        uniaxialMaterial Concrete06 $tag -30.0 -0.002 2.0 1.0 0.32 $fcr 0.0001 0.4 0.08
        uniaxialTest $tag
        foreach e {-0.003 0.001} { strainUniaxialTest $e }
        foreach e {-0.0005 -0.002} want {-8.194368 -19.893132} {
            strainUniaxialTest $e
            checkClose [stressUniaxialTest] $want 1e-6 "fcr $fcr: reloaded to $e"
        }
    }
    # at rest its tangent is the compressive Ec = (fc / eo) r / (r - 1) = 30000
    uniaxialTest 4
    strainUniaxialTest 0.0
    checkClose [tangUniaxialTest] 30000.0 1e-12 "the tangent at zero strain"
    # a bar of it alone, compressed from rest by 10 on a unit area: on the envelope
    # -60 y / (1 + y^2) = -10, y = eps / eo = 3 - 2 sqrt 2
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 1.0; fix 1 1
    uniaxialMaterial Concrete06 1 -30.0 -0.002 2.0 1.0 0.32 0.0 0.0001 0.4 0.08
    element truss 1 1 2 1.0 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 -10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 20; algorithm Newton
    integrator LoadControl 0.1; analysis Static
    checkEqual [analyze 10] 0 "the bar compressed from rest"
    checkClose [nodeDisp 2 1] [expr {-0.002 * (3.0 - 2.0 * sqrt(2.0))}] 1e-12 "its shortening"
}

# TendonL01's envelope E' eps / (1 + g^5)^0.2, g = E' eps / (0.963 fpu): the reference rule takes
# g^5 itself, whose (1 + g^5)^0.2 is the root of a negative number once a compressed tendon passes
# g = -1 (and grows without bound before); the law takes |g|^5, odd in the strain, so a tendon
# reloaded from deep compression meets its tensile envelope again.
deviation tendon-envelope-odd {
    model test 1
    uniaxialMaterial TendonL01 1 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial TendonL01 2 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialTest 2
    strainUniaxialTest 0.02
    set monotonic [stressUniaxialTest]
    uniaxialTest 1
    foreach e {-0.002 -0.02 0.01 0.02} { strainUniaxialTest $e }
    checkClose [stressUniaxialTest] $monotonic [expr {1e-12 * $monotonic}] "back on the tensile envelope"
}

# ConcreteL01 unloaded from its descending branch (from -0.004, -26.667, to -0.003 on the line of
# slope 0.8 a = 16800) and reloaded: the reference takes the meeting point of the reloading line
# from the fields of an unloading from the ascending branch (strain and stress 0 before any), so
# it writes "can not get approachFiveToComStrain" and its dump at every trial and puts the first
# reloading strain on the envelope (-28.125 at -0.0035). The line is followed to where it meets
# the envelope, the reversal point: -18.267 at -0.0035, the envelope -26.325 past it at -0.0041.
deviation concretel01-descending-reload {
    model test 1
    uniaxialMaterial ConcreteL01 1 -30.0 -0.002
    uniaxialTest 1
    set said [written {
        foreach e {-0.004 -0.003 -0.0035} { strainUniaxialTest $e }
    }]
    checkClose [stressUniaxialTest] [expr {-80.0 / 3.0 + 0.0005 * 16800.0}] 1e-12 "on the reloading line"
    checkClose [tangUniaxialTest] 16800.0 1e-12 "its slope"
    strainUniaxialTest -0.0041
    checkClose [stressUniaxialTest] -26.325 1e-12 "on the envelope past the reversal point"
    checkEqual $said "" "nothing written"
}

# A ConcreteL01 strut unloaded along its straight initial branch: the reloading line is that
# branch, tangent to the ascending parabola, so the quadratic of their meeting has a double root
# and rounding makes its discriminant a little negative; the reference writes "can not get root of
# equation: sqrt(x) x<0!" at such a trial (and at every trial of a line that passes the ascending
# branch, which the descending search then meets). The strut follows its path without a word.
deviation panel-concrete-quiet-discriminant {
    model test 1
    uniaxialMaterial ConcreteL01 1 -30.0 -0.002
    uniaxialTest 1
    set said [written {
        foreach e {0.0003082705324502695 -0.0011856248340715446 0.00061454839499162114 -0.00013100828307337491} {
            strainUniaxialTest $e
        }
    }]
    checkEqual $said "" "nothing written"
    checkClose [stressUniaxialTest] -3.2795378212 1e-9 "the path of the unloading from cracked tension"
}

# A trial strain within 1e-10 of the committed one: the reference resets the trial history to the
# committed one but keeps the stress and tangent of the trial before (200.79 at 0.01 after a trial
# at 0.009, where the committed stress is 395.70). The trial is the committed point.
deviation steel-trial-at-committed-strain {
    model test 2
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial TendonL01 2 1600.0 195000.0 1860.0 0.002 0.0
    foreach {tag top trial} {1 0.01 0.009 2 0.01 0.008} {
        uniaxialTest $tag
        strainUniaxialTest $top; strainUniaxialTest $top   ;# the second commits
        set atTop [stressUniaxialTest]
        strainUniaxialTest $trial                          ;# a trial, not committed
        check {abs([stressUniaxialTest] - $atTop) > 1.0} "law $tag: the trial below moved the stress"
        strainUniaxialTest [expr {$top + 1e-11}]
        checkEqual [stressUniaxialTest] $atTop "law $tag: the committed stress"
    }
}

# TendonL01 reloaded from compression steps its strain by 1e-4 until the reloading line comes
# within 0.01 of the envelope; with the line's slope of some 9e4 a step moves it by 9 and it never
# comes within 0.01 (the closest is 1.65 for a reversal at -0.012), so the reference steps for ever.
# The search stops where the line crosses the envelope, between two steps, and the tendon rejoins
# its envelope there.
deviation tendon-reload-search-crossing {
    model test 1
    uniaxialMaterial TendonL01 1 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialTest 1
    foreach e {-0.012 -0.004 0.004 0.02} { strainUniaxialTest $e }
    set Ep [expr {1.046 * 195000.0}]
    set g [expr {$Ep * 0.02 / (0.963 * 1860.0)}]
    checkClose [stressUniaxialTest] [expr {$Ep * 0.02 / pow(1.0 + pow($g, 5.0), 0.2)}] 1e-12 "back on the envelope"
}

# A patch given clockwise makes cells of negative area, which cut a void from the section (as the
# documented rule keeps them); the reference writes "ERROR: " and the fiber's y and z for each such
# fiber in 3-D (a line per fiber, read as a failure by a command that succeeds) and nothing in 2-D.
# The patch is named once instead, with its material and negative area, in either dimension.
deviation patch-clockwise-named {
    foreach ndm {2 3} {
        wipe
        model basic -ndm $ndm
        uniaxialMaterial Elastic 1 1000.0
        set said [written { section Fiber 1 { patch quad 1 4 4 -1.0 -1.0 -1.0 1.0 1.0 1.0 1.0 -1.0 } }]
        checkEqual [regexp -all {runs clockwise} $said] 1 "ndm $ndm: one warning: $said"
        check {[string first "patch 1 (material 1) runs clockwise: its 16 cells have a negative area, -4 in all" $said] >= 0} \
            "ndm $ndm: the patch, its material and its area: $said"
        check {[string first "ERROR" $said] < 0} "ndm $ndm: no line per fiber: $said"
    }
}

# Energy beyond a capacity is the total loss of what it governs. Clough and Pinching (elstk 100,
# fy +-10, alfa 0.1, capping far away) pushed to 0.3 and back to -0.3 in steps of 0.1 cross zero
# force between 0.2 and 0.1 having dissipated 2.04 (Clough; 1.97 Pinching) of work. With gammaS 1
# (capacity fy dy = 1) the energy is past the capacity, and with gammaS 3 Pinching's excursion
# 1.97 exceeds the 1.03 left of it: the strength of the negative side is lost, and it carries 0
# from then on. The reference raises 2.04 / (1 - 2.04) to cS: NaN for cS 1.5; for cS 1 the
# negative yield force -10 x 2.96, -29.7 at -0.3; and Pinching's factor 1.92 gives the negative side
# a yield force of +9.2. Without deterioration the law carries -12 there.
deviation snap-energy-beyond-capacity {
    model test 1
    set backbone {100.0 10.0 -10.0 0.1 0.2 -0.1 1.0 -1.0}
    foreach {tag law energy want} {
        1 Clough {1.0 0.0 0.0 0.0 1.5 1.0 1.0 1.0} 0.0
        2 Clough {1.0 0.0 0.0 0.0 1.0 1.0 1.0 1.0} 0.0
        3 CloughHenry {1.0 0.0 0.0 0.0 1.5 1.0 1.0 1.0} 0.0
        4 Pinching {0.5 0.5 0.5 1.0 0.0 0.0 0.0 1.5 1.0 1.0 1.0} 0.0
        5 Pinching {0.5 0.5 0.5 3.0 0.0 0.0 0.0 1.0 1.0 1.0 1.0} 0.0
        6 Clough {0.0 0.0 0.0 0.0 1.5 1.0 1.0 1.0} -12.0
    } {
        uniaxialMaterial $law $tag {*}$backbone {*}$energy
        uniaxialTest $tag
        set said [written {
            foreach e {0.1 0.2 0.3 0.2 0.1 0.0 -0.1 -0.2 -0.3} {
                strainUniaxialTest $e
                set force [stressUniaxialTest]
                check {$force == $force} "$law $tag: a force at $e ($force)"
            }
        }]
        checkClose $force $want 1e-12 "$law $tag: the force at -0.3"
        if {$want == 0.0} {
            check {[regexp {Total Strength loss|Beta greater than one} $said]} "$law $tag: the loss is said: $said"
        }
    }
    # gammaK 1: the reversal at 0.3 has dissipated 2.7 of a capacity of 1, the unloading stiffness is
    # lost and goes on as 1e-7 (the reference: (1 - 2.7 / (1 - 2.7)) 100 = 259); turning towards
    # negative, Clough says nothing of it
    uniaxialMaterial Clough 7 {*}$backbone 0.0 1.0 0.0 0.0 1.0 1.0 1.0 1.0
    uniaxialTest 7
    foreach e {0.1 0.2 0.3} { strainUniaxialTest $e }
    strainUniaxialTest 0.2
    checkClose [tangUniaxialTest] 1e-7 0.0 "the unloading stiffness"
    checkClose [stressUniaxialTest] [expr {12.0 - 1e-8}] 1e-12 "the force held on the unloading"
}

# A section given inside another section's body is built there; what the outer body gives after it
# belongs to the outer section: fibers of area 1 and 2 (E 1000) around an inner section of one
# fiber of 3 make an outer section of area 3, and under 6 along its axis a zero-length section
# stretches by 6 / 3000 = 0.002, as the inner one does. The reference gives the fiber after the
# inner section to the inner section's geometry, already built: the outer section has an area of
# 1 (0.006).
deviation fiber-after-nested-section {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 {
        fiber 0.0 0.0 1.0 1
        section Fiber 2 { fiber 0.0 0.0 3.0 1 }
        fiber 0.5 0.0 2.0 1
    }
    foreach sec {1 2} {
        node 1$sec 0 0; node 2$sec 0 0
        fix 1$sec 1 1 1; fix 2$sec 0 1 1
        element zeroLengthSection $sec 1$sec 2$sec $sec
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 21 6.0 0 0; load 22 6.0 0 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the axial load"
    checkClose [nodeDisp 21 1] 0.002 1e-14 "the outer section: area 3"
    checkClose [nodeDisp 22 1] 0.002 1e-14 "the inner section: area 3"
}

# A patch that encloses no region, or one other than its corners name, is refused with the value at
# fault: a bow tie (sides crossing), corners on one line, a ring of equal radii or of equal angles,
# a negative inner radius, an outer radius below the inner one. A square and a ring still build.
deviation patch-without-area-refused {
    model basic -ndm 2 -ndf 3
    uniaxialMaterial Elastic 1 1000.0
    foreach {patch reason} {
        {patch quad 1 2 2 0 0 1 1 1 0 0 1}        "the sides cross or the patch has no area"
        {patch quad 1 2 2 0 0 1 0 2 0 3 0}        "the sides cross or the patch has no area"
        {patch circ 1 4 1 0 0 1 1 0 360}          "invalid extRad"
        {patch circ 1 4 1 0 0 1 2 90 90}          "invalid endAng"
        {patch circ 1 4 1 0 0 -1 2 0 360}         "invalid intRad"
        {patch circ 1 4 1 0 0 2 1 0 360}          "invalid extRad"
    } {
        set said [written [list checkError [list section Fiber 1 $patch] "'$patch'"]]
        check {[string first $reason $said] >= 0} "'$patch': the reason: $said"
    }
    section Fiber 1 { patch quad 1 2 2 0 0 1 0 1 1 0 1; patch circ 1 4 1 3 0 1 2 0 360 }
}

# An aggregator on an aggregator keeps the tangent of the section under both: an elastic space
# section (EA 10000, EIz 50000, EIy 20000, GJ 12000) with a Vy spring of 50, then a Vz spring of 30,
# has the tangent diag(10000, 50000, 20000, 12000, 50, 30). Twelve springs on it make order 16.
deviation aggregator-own-results {
    model sectionTest
    uniaxialMaterial Elastic 7 50.0
    uniaxialMaterial Elastic 8 30.0
    section Elastic 1 1000 10 50 20 400 30
    section Aggregator 2 7 Vy -section 1
    section Aggregator 3 8 Vz -section 2
    sectionTest 3
    set k [tangSection]
    set diag {10000.0 50000.0 20000.0 12000.0 50.0 30.0}
    for {set i 0} {$i < 6} {incr i} {
        for {set j 0} {$j < 6} {incr j} {
            checkClose [lindex $k [expr {6 * $i + $j}]] [expr {$i == $j ? [lindex $diag $i] : 0.0}] 1e-12 "k($i,$j)"
        }
    }
    section Aggregator 4 7 Vy 7 Vz 7 Vy 7 Vz 7 Vy 7 Vz 7 Vy 7 Vz 7 Vy 7 Vz 7 Vy 7 Vz -section 1
    sectionTest 4
    checkEqual [llength [tangSection]] 256 "order 16"
}

# A solve of the isolator that cannot meet its tolerance (0 here) fails the trial after its warning.
deviation isolator-solve-failed {
    model sectionTest
    section Iso2spring 9 0.0 10 1 1 1000 1 100
    sectionTest 9
    set said [written {set ::why [checkError {strainSection 0.2 -0.01 0.0} "a solve that fails"]}]
    check {[string first "WARNING! Iso2spring: Newton iteration failed. Norm Resid: " $said] >= 0} "the warning: $said"
    check {[string first "failed in setTrialSectionDeformation" $::why] >= 0} "the failure: $::why"
    section Iso2spring 10 1e-10 10 1 1 1000 1 100
    sectionTest 10
    strainSection 0.05 0.0 0.0
}

# The plane-stress user routine needs 39 state variables and 7 properties: fewer are refused, where
# the reference raises a count below 1 to 1 and lets the routine run past the arrays.
deviation plane-stress-user-counts {
    model basic -ndm 2 -ndf 2
    set said [written {checkError {nDMaterial PlaneStressUserMaterial 1 0 0 2.5} "no state variables"}]
    check {[string first "at least 39 state variables" $said] >= 0} "the reason: $said"
    set said [written {checkError {nDMaterial PlaneStressUserMaterial 2 40 3 30 3 6} "three properties"}]
    check {[string first "the 7 properties" $said] >= 0} "the reason: $said"
    nDMaterial PlaneStressUserMaterial 3 40 7 30 3 6 0.002 0.005 0.001 0.2
}

# A plane-stress J2 quad in SI units (E 2e11, nu 0.3, sigma0 2.5e8) pulled to 2e8 in one solve on its
# initial tangent: u = sigma L / E = 0.001 (the unreduced tangent gives (1 - nu^2) 0.001 = 0.00091),
# and no step writes the pass-limit message of the out-of-plane iteration.
deviation j2-plane-stress-condensed {
    model basic -ndm 2 -ndf 2
    set E 2.0e11; set nu 0.3
    nDMaterial J2Plasticity 1 [expr {$E/(3*(1-2*$nu))}] [expr {$E/(2*(1+$nu))}] 2.5e8 2.5e8 0 0
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 0 1; fix 4 1 0
    element quad 1 1 2 3 4 1.0 PlaneStress 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0e8 0; load 3 1.0e8 0 }
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Linear -initial
    integrator LoadControl 1.0; analysis Static
    set said [written {checkEqual [analyze 1] 0 "the step"}]
    check {[string first "More than 25" $said] < 0} "no pass-limit message: $said"
    checkClose [nodeDisp 2 1] 0.001 1e-12 "u = sigma L / E"
}

# The plane-stress reduction of an elastic law in SI units (E 2e11) converges on a tolerance relative
# to its stresses: a bar pulled to 2e8 stretches sigma L / E = 0.001, in silence.
deviation reduction-condensation-ends {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 2.0e11 0.3
    nDMaterial PlaneStress 2 1
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 0 1; fix 4 1 0
    element quad 1 1 2 3 4 1.0 PlaneStress 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0e8 0; load 3 1.0e8 0 }
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set said [written {checkEqual [analyze 1] 0 "the step"}]
    check {[string first "did not vanish" $said] < 0} "converged in silence: $said"
    checkClose [nodeDisp 2 1] 0.001 1e-12 "u = sigma L / E"
}

# A ConcreteS bar (E 30000, nu 0.2, ft 3) whose first step, to a strain of 2e-4 (6 in the elastic
# trial, past ft), fails and is reverted; the next step pulls it to 5e-5: sigma = E eps = 1.5, with
# no cracking left over from the step given up.
deviation concretes-trial-kappa {
    model basic -ndm 2 -ndf 2
    nDMaterial ConcreteS 1 30000.0 0.2 30.0 3.0 3000.0
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 0 1; fix 4 1 0
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 1.0; sp 3 1 1.0 }
    element quad 1 1 2 3 4 1.0 PlaneStress 1
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-30 1 0
    algorithm Newton
    integrator LoadControl 2.0e-4; analysis Static
    written {check {[analyze 1] < 0} "the cracking step fails"}
    test NormDispIncr 1e-12 10 0
    integrator LoadControl 5.0e-5
    checkEqual [analyze 1] 0 "the step below the strength"
    checkClose [lindex [eleResponse 1 material 1 stress] 0] 1.5 1e-12 "E eps, uncracked"
}

# Two clays of the same constants, tagged 199 and 200, sheared by 0.001 in the elastic stage answer
# the same stress, G1 gamma = 482.14 0.001 (G1 = E / (2 (1 + nu0)), E = 9 K G / (3 K + G), nu0 = 1/3).
deviation mcp-tag-200 {
    model basic -ndm 2 -ndf 2
    foreach tag {199 200} { nDMaterial MCP $tag 0 1000 500 10 300 2000 1 0 0.5 }
    foreach {e tag x} {1 199 0 2 200 2} {
        node [expr {4*$e-3}] $x 0; node [expr {4*$e-2}] [expr {$x+1}] 0; node [expr {4*$e-1}] [expr {$x+1}] 1; node [expr {4*$e}] $x 1
        fix [expr {4*$e-3}] 1 1; fix [expr {4*$e-2}] 1 1
        element quad $e [expr {4*$e-3}] [expr {4*$e-2}] [expr {4*$e-1}] [expr {4*$e}] 1.0 PlaneStrain $tag
    }
    updateMaterialStage -material 199 -stage 1
    updateMaterialStage -material 200 -stage 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 3 1 0.001; sp 4 1 0.001; sp 7 1 0.001; sp 8 1 0.001; sp 3 2 0; sp 4 2 0; sp 7 2 0; sp 8 2 0 }
    constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10 0
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    set G1 [expr {9.0 * 1000 * 500 / (3.0 * 1000 + 500) / (2.0 * (1 + 1.0 / 3.0))}]
    foreach e {1 2} {
        checkClose [lindex [eleResponse $e material 1 stress] 2] [expr {$G1 * 0.001}] 1e-12 "element $e"
    }
}

# A clay block sheared plastically, then a reversed step that fails and is reverted, then a step
# back: it ends where the same model ends without the failed step (to rounding of the load factor).
deviation mcp-trials-from-committed {
    proc run {withFailure} {
        wipe
        model basic -ndm 2 -ndf 2
        nDMaterial MCP 1 0 1000 500 10 300 2000 1 0 0.5
        node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
        fix 1 1 1; fix 2 1 1; fix 3 0 1; fix 4 0 1
        element quad 1 1 2 3 4 1.0 PlaneStrain 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 3 1.0 0; load 4 1.0 0 }
        constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-10 20 0
        algorithm Newton; integrator LoadControl 6.0; analysis Static
        checkEqual [analyze 1] 0 "the plastic step"
        if {$withFailure} {
            test NormDispIncr 1e-30 1 0
            integrator LoadControl -12.0
            written {check {[analyze 1] < 0} "the reversed step fails"}
            test NormDispIncr 1e-10 20 0
        }
        integrator LoadControl -3.0
        checkEqual [analyze 1] 0 "the step back"
        return [nodeDisp 3 1]
    }
    checkClose [run 1] [run 0] 1e-12 "the displacement with and without the failed step"
}

# BoucWen alpha 0.1, ko 1000, n 1, gamma = beta = 0.5, no degradation: on loading the residual is
# linear in z, so one Newton step solves it, z = de/(1 + de), and the stress at a first strain of
# 0.001 is 0.1 + 900 0.001/1.001 = 0.9991; the reference runs no step at a tolerance of 0.99 and
# keeps the stress 0. A derivative of 0 (gamma + beta = -1/de) and a solve that misses its tolerance
# fail the trial after their warnings, where the reference goes on.
deviation boucwen-newton-fails {
    model test 1
    uniaxialMaterial BoucWen 1 0.1 1000 1 0.5 0.5 1 0 0 0 0.99 20
    uniaxialTest 1
    strainUniaxialTest 0.001
    checkClose [stressUniaxialTest] [expr {0.1 + 900.0 * 0.001 / 1.001}] 1e-12 "one step at a tolerance of 0.99"
    uniaxialMaterial BoucWen 2 0.1 1000 1 -50 -50 1 0 0 0 1e-8 20
    uniaxialTest 2
    set said [written {checkError {strainUniaxialTest 0.01} "a zero derivative fails the trial"}]
    check {[string match "*zero derivative*" $said]} "the warning: $said"
    uniaxialMaterial BoucWen 3 0.1 1000 2 3000 7000 1 0.5 0.5 0.5 1e-14 1
    uniaxialTest 3
    set said [written {checkError {strainUniaxialTest 0.05} "an unconverged solve fails the trial"}]
    check {[string match "*did not*find the root*after 1 iterations*" $said]} "the warning: $said"
}

# A snap-family law whose parameters fail a check is refused after the check's message; the
# reference prints the message and builds it (a cap slope of +0.1: the force drops from 12 at the
# capping point 0.5 to the residual 2 just past it).
deviation snap-checks-refused {
    model test 1
    foreach {cmd text} {
        {Clough 1 100 10 -10 0.05 0.2 0.1 0.5 -0.5 0 0 0 0 1 1 1 1} "Clough::Clough  : CapSlope must be < 0"
        {Clough 1 100 10 -10 0.05 1.5 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1} "Clough::Clough  : Residual must be > 0 and <= 1"
        {Clough 1 100 10 -10 0.9 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1} "Clough::Clough  : alpha must be < 0.8 and > -0.8"
        {CloughHenry 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 -1 0 0 0 1 1 1 1} "CloughHenry::CloughHenry  : All gamma values must be >= 0"
        {Clough 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0 1 -1 1 1} "Clough::Clough  : All 'c' values must be >= 0"
        {Clough 1 100 10 -10 0.05 0.2 0.0 0.5 -0.5 0 0 0 0 1 1 1 1} "Clough::Clough  : CapSlope must be < 0"
        {CloughDamage 1 100 10 -10 -0.1 0.2 -0.1 0.5 -0.5 0 0 0 0} "CloughDamage::CloughDamage  : Error: alpha Hard. can not be equal to alphaCap"
        {Pinching 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0.5 0.5 1.5 0 0 0 0 1 1 1 1} "Pinching::Pinching  : kappad (dev. point)must be > 0 and <= 1"
        {PinchingDamage 1 100 10 -10 0.05 -0.2 -0.1 0.5 -0.5 0.5 0.5 0.5 0 0 0 0} "PinchingDamage::PinchingDamage  : Residual must be > 0 and <= 1"
    } {
        set said [written [list checkError [linsert $cmd 0 uniaxialMaterial] "refused: $cmd"]]
        check {[string first "Error: $text\n" $said] >= 0} "the message of $cmd: $said"
        checkError {uniaxialTest 1} "nothing built by $cmd"
    }
}

# CloughDamage (elstk 100, fy +-10, alfa 0.05, Resfac 0.2, cap slope -0.1, cap +-0.5) with a
# Park-Ang strength model of index max|d| in a zero-length spring, in series with a stiff elastic
# one (so that a step takes more than one iteration), under displacement control: 0.3
# (index 0.3), then 0.0 (the crossing takes the negative yield force to -7), then -0.1: -7.105.
# The step to 0.0 first fails once (one iteration against a tolerance of 1e-30) and the analysis
# reverts it; retried, the spring goes on as in the unbroken run. The reference's revert puts the
# committed state of the commit before back: the spring forgets its excursion to 0.3 and carries
# -10 at -0.1.
deviation damage-revert-keeps-commit {
    proc spring {fail} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; node 3 0.0; fix 1 1
        damageModel ParkAng 1 1.0 0.0 1.0
        uniaxialMaterial CloughDamage 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 1 0 0 0
        uniaxialMaterial Elastic 2 1.0e6
        element zeroLength 1 2 3 -mat 1 -dir 1
        element zeroLength 2 1 2 -mat 2 -dir 1
        timeSeries Linear 1; pattern Plain 1 1 {load 3 1.0}
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
        integrator DisplacementControl 3 1 0.3; analysis Static
        checkEqual [analyze 1] 0 "the step to 0.3"
        integrator DisplacementControl 3 1 -0.3
        if {$fail} {
            test NormDispIncr 1e-30 1
            check {[analyze 1] < 0} "the failing try of the step to 0.0"
            test NormDispIncr 1e-12 20
        }
        checkEqual [analyze 1] 0 "the step to 0.0"
        integrator DisplacementControl 3 1 -0.1
        checkEqual [analyze 1] 0 "the step to -0.1"
        return [lindex [eleResponse 1 force] 1]
    }
    set unbroken [spring 0]
    # the stiff spring in series takes 7e-6 of the deformation: 1e-4 of the force
    checkClose $unbroken -7.105 1e-4 "the unbroken run at -0.1"
    checkEqual [spring 1] $unbroken "the retried run at -0.1"
}

# Bilinear (elstk 100, fy +-10, alfa 0) with a Park-Ang stiffness index of max|d| / 0.001: the first
# reversal finds an index far beyond 1 and no hardening stiffness to fall back on; the spring goes
# on with 1e-7 and keeps its force, 10 - 1e-7 x 0.5 at -0.2. The reference divides by the stiffness
# of 0 and gets NaN.
deviation bilinear-lost-stiffness {
    model test 1
    damageModel ParkAng 1 0.001 0.0 1.0
    uniaxialMaterial Bilinear 2 100 10 -10 0.0 -0.1 0.5 -0.5 0 0.2 0 1 0
    uniaxialTest 2
    foreach e {0.05 0.3 -0.2} { strainUniaxialTest $e }
    checkClose [stressUniaxialTest] [expr {10.0 - 1e-7 * 0.5}] 1e-12 "the force at -0.2"
    checkClose [tangUniaxialTest] 1e-7 1e-9 "the stiffness left"
}

# HyperbolicGapMaterial (Kmax 1000, Kur 1000, Rf 0.7, Fult -100, gap -0.01) committed every second
# strain: on the envelope at -0.11 (-58.82), a step through -0.2 to -0.09 (the unloading from
# -0.11 reaches zero force at -0.0512), the gap reopened at -0.04, closed again to -0.06: -8.82 as
# after the direct step. The reference lets the iterate at -0.2 stand for the envelope point, never
# records the unloading, and gives -60.
deviation hyperbolic-gap-trial-from-commit {
    model test 2
    uniaxialMaterial HyperbolicGapMaterial 1 1000 1000 0.7 -100 -0.01
    uniaxialTest 1
    foreach e {-0.11 -0.11 -0.2 -0.09 -0.04 -0.04 -0.06} { strainUniaxialTest $e }
    checkClose [stressUniaxialTest] [expr {1000.0 * (-0.06 + 0.11 - 0.1 / 1.7)}] 1e-12 "closing the gap again"
}

# damageModel Kratzig: five words build the model, seven take words 3 and 4 as the ultimate values
# and name the two after them as skipped, six are refused with the usage of what is read. The
# reference refuses the five words and reads the usage's Alpha and Beta as the ultimate values.
deviation kratzig-words {
    model test 1
    damageModel Kratzig 1 0.05 0.04
    set said [written {damageModel Kratzig 2 0.05 0.04 1.0 2.0}]
    check {[string match "*words 1.0 2.0 are beyond ultimateNegDisp*skipped*" $said]} "the skipped words: $said"
    set said [written {checkError {damageModel Kratzig 3 0.05 0.04 1.0} "six words"}]
    check {[string first "Want: damageModel Kratzig tag? ultimatePosDisp? ultimateNegDisp?\n" $said] >= 0} "the usage: $said"
    # model 2 reads 0.05 and 0.04: as the strength model of a CloughDamage spring taken to 0.3, 0.0
    # and -0.1 it weakens the spring as model 1 does (an undamaged one carries -10 at -0.1)
    foreach tag {1 2} {
        uniaxialMaterial CloughDamage 1$tag 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 $tag 0 0 0
        uniaxialTest 1$tag
        foreach e {0.3 0.0 -0.1} { strainUniaxialTest $e }
        set force($tag) [stressUniaxialTest]
    }
    checkEqual $force(2) $force(1) "the seven-word model reads the ultimate values 0.05 and 0.04"
    check {$force(1) > -10.0} "the index deteriorates the spring: $force(1)"
}

# InitStress 5 over an elastic-perfectly-plastic law of yield stress 2: no strain gives 5, so the
# material is refused after the search's warning; 1.5 is found at the strain 0.0015.
deviation init-stress-unreachable {
    model test
    uniaxialMaterial ElasticPP 1 1000.0 0.002
    set said [written {uniaxialMaterial InitStress 2 1 5.0}]
    check {[string first "could not find initStrain to within tol for material: 2 wanted sigInit: 5" $said] >= 0} \
        "the warning: $said"
    checkError {uniaxialTest 2} "nothing added"
    uniaxialMaterial InitStress 3 1 1.5
    uniaxialTest 3
    strainUniaxialTest 0.0
    checkClose [stressUniaxialTest] 1.5 1e-10 "the initial stress where the law can carry it"
}

# The library-routine laws compute nothing: a truss on one would carry no force. The command
# reads its words as the law would (a bad value is named) and then refuses the law.
deviation routine-library-refused {
    model test
    set why [checkError {uniaxialMaterial steel2 1 400.0 200000.0 0.01} "steel2 refused"]
    check {[string first "the KalvexMaterial library routine is not available in this build" $why] >= 0} \
        "the reason: $why"
    checkError {uniaxialTest 1} "nothing added"
    set why [checkError {uniaxialMaterial concrete01 2 -30.0 x -20.0 -0.006} "a bad epsc0"]
    check {[string first "WARNING invalid epsc0" $why] >= 0} "the value named: $why"
    # Concrete01 (its own spelling) is the built-in law: fpc (2 e - e^2) at e = 0.5
    uniaxialMaterial Concrete01 3 -30.0 -0.002 -20.0 -0.006
    uniaxialTest 3
    strainUniaxialTest -0.001
    checkClose [stressUniaxialTest] -22.5 1e-9 "the built-in Concrete01"
}

# A plane-strain quad in simple shear (K 1000, G 500, sigY 10, Hiso 100), loaded past yield to a
# shear stress of 8: gamma = 8 / G + sqrt(3) (8 sqrt(3) - 10) / Hiso. A further 0.5 under
# `algorithm Linear -initial`, whose initial stiffness the quad first asks for now, moves the top
# by 0.5 / G: the virgin tangent, not the plastic one (that would give 0.5 (1 / G + 3 / Hiso)).
deviation quarn-initial-tangent {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1; fix 3 0 1; fix 4 0 1
    nDMaterial J2Quarn 1 1000.0 500.0 10.0 100.0
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.5 0.0; load 4 0.5 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormUnbalance 1e-12 50; algorithm Newton
    integrator LoadControl 8.0; analysis Static
    checkEqual [analyze 1] 0 "the step past yield"
    set u1 [nodeDisp 3 1]
    checkClose $u1 [expr {8.0 / 500.0 + sqrt(3.0) * (8.0 * sqrt(3.0) - 10.0) / 100.0}] 1e-12 "the yielded shear"
    algorithm Linear -initial
    integrator LoadControl 0.5
    checkEqual [analyze 1] 0 "one initial-stiffness solve"
    checkClose [expr {[nodeDisp 3 1] - $u1}] [expr {0.5 / 500.0}] 1e-12 "the virgin shear stiffness"
}

# The four-layer prestressed rotating-angle panel under its misspelt keyword, which the reference
# alone takes, and under the name of its class: the same panel, the same stress under one strain.
deviation panel-keyword-spelt {
    set stresses {}
    foreach word {RAFourSteetPCPlaneStress RAFourSteelPCPlaneStress} {
        wipe
        model basic -ndm 2 -ndf 2
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y }
        fix 1 1 1; fix 2 0 1; fix 4 1 0
        uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
        uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
        uniaxialMaterial ConcreteL01 6 -30.0 -0.002
        nDMaterial $word 10 0.0 5 5 1 1 6 6 0.0 1.5707963267949 0.0 1.5707963267949 0.005 0.0 0.01 0.0 0.002 0.0 \
            30.0 1600.0 400.0 200000.0 0.002
        element quad 1 1 2 3 4 1.0 PlaneStress 10
        timeSeries Linear 1
        pattern Plain 1 1 { sp 2 1 1e-4; sp 3 1 1e-4; sp 3 2 0.0 }
        constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 20
        algorithm Newton; integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "$word: one step"
        lappend stresses [eleResponse 1 material 1 stress]
    }
    checkEqual [lindex $stresses 1] [lindex $stresses 0] "one panel under both words"
}

# A prestressed panel at rest whose tendon (0.5 %, prestrain 0.001, elastic at 195000) lies at 45
# degrees: the prestrain is the uniaxial strain 0.001 along the tendon, (p/2, p/2) and a half shear
# of p/2. The tendon carries 195 and the cracked strut along it fcr (0.00008/0.001)^0.4 =
# 0.6182417, the other strut nothing, so every component is 0.6182417/2 + 0.005 x 195/2 = 0.79662.
# The reference's half shear of -2 p c s gives the triple (p/2, p/2, -p): the tendon is compressed
# by its own prestress (-p/2) and the panel shears the other way.
deviation panel-prestrain-along-tendon {
    model basic -ndm 2 -ndf 2
    foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y; fix $n 1 1 }
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
    foreach type {PrestressedConcretePlaneStress FAPrestressedConcretePlaneStress} tag {10 11} {
        nDMaterial $type $tag 0.0 5 1 6 6 0.785398163397448 1.5707963267949 0.005 0.0 0.001 30.0 1600.0 \
            400.0 200000.0 0.002
        element quad $tag 1 2 3 4 1.0 PlaneStress $tag
    }
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "a step at rest"
    foreach tag {10 11} {
        foreach s [eleResponse $tag material 1 stress] {
            checkClose $s 0.7966208652 1e-9 "element $tag: the prestrain along the tendon"
        }
    }
}
