# Soil laws: a unit brick or a few, and the number or refusal the law gives, with what the reference
# rule would give in its comment.

deviationHelpers {
    # a unit brick of material 1 (the command given), its supports left to the case
    proc unitBrick {material} {
        model basic -ndm 3 -ndf 3
        node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
        node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
        uplevel #0 $material
        element stdBrick 1 1 2 3 4 5 6 7 8 1
    }
}

# The first solve after a stage switch runs on the new stage's elastic law at the committed state.
# A single step under algorithm Linear shows the tangent the law holds before it integrates:
#   BoundingCamClay built in its elastoplastic stage (K = -p/kappa = 0 at zero pressure) and switched
#     to the elastic stage 0 (K = bulk = 1e4), under an isotropic compression;
#   the cyclic clay switched from its plastic stage to stage 1 (E = 9KG/(3K + G), nu0 = 1/3, so the
#     bulk modulus E/(3(1 - 2 nu0)) is E = 1285.71, not K = 1000), under an isotropic compression;
#   Drucker-Prager sheared plastically in stage 2 (H 1000), switched to stage 0 and sheared by 4 more:
#     u = 4 / G on the unit brick (G 6000).
# The reference keeps the tangent of the old stage: 0 for the clay (the corner moves 9e13 or the
# solve fails), the at-rest moduli of the other stage for the cyclic clay, and the elastoplastic
# tangent for Drucker-Prager (u 0.0127 instead of 0.000667).
deviation stage-switch-elastic-tangent {
    foreach {name material stage K} {
        BoundingCamClay {nDMaterial BoundingCamClay 1 0.0 1.0 1.0e4 1.0 5000.0 0.0 0.1 10.0 2.0} 0 1.0e4
        MultiaxialCyclicPlasticity {nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.0 0.5}
            1 {9.0 * 1000.0 * 500.0 / 3500.0}
    } {
        set K [expr $K]
        wipe
        unitBrick $material
        fix 1 1 1 1; fix 2 0 1 1; fix 3 0 0 1; fix 4 1 0 1; fix 5 1 1 0; fix 6 0 1 0; fix 7 0 0 0; fix 8 1 0 0
        timeSeries Linear 1
        pattern Plain 1 1 {
            foreach n {2 3 4 5 6 7 8} {
                load $n [expr {-25.0 * [nodeCoord $n 1]}] [expr {-25.0 * [nodeCoord $n 2]}] [expr {-25.0 * [nodeCoord $n 3]}]
            }
        }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 40; algorithm Linear
        updateMaterialStage -material 1 -stage $stage
        integrator LoadControl 0.25; analysis Static
        checkEqual [analyze 1] 0 "$name: the first step"
        # a stress of -25 on the faces, a homogeneous strain -25 / (3 K) in each direction
        checkClose [expr {[nodeDisp 7 1] / (-25.0 / (3.0 * $K))}] 1.0 1e-10 "$name: the stage's bulk modulus"
    }
    wipe
    unitBrick {nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.0 0.0 0.0 0.0 0.0 0.0 1000.0 0.0 0.0}
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    foreach n {5 6 7 8} { fix $n 0 1 1 }
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n {5 6 7 8} { load $n 10.0 0 0 } }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 40; algorithm Newton
    integrator LoadControl 0.5; analysis Static
    updateMaterialStage -material 1 -stage 2
    checkEqual [analyze 2] 0 "Drucker-Prager: plastic shear"
    set u0 [nodeDisp 7 1]
    check {$u0 > 5.0 * 40.0 / 6.0e3} "Drucker-Prager: past the elastic shear ($u0)"
    updateMaterialStage -material 1 -stage 0
    algorithm Linear
    integrator LoadControl 0.1
    checkEqual [analyze 1] 0 "Drucker-Prager: the elastic step"
    checkClose [expr {([nodeDisp 7 1] - $u0) * 6.0e3 / 4.0}] 1.0 1e-10 "Drucker-Prager: u = 4 / G"
}

# The sand counts compression positive: a trial without a compressive mean stress (an isotropic
# extension of 1e-4 from rest, every dof imposed) fails the step with that reason and the committed
# (zero) stress stays, with the law's m0 as given and with m0 = 0 (no elastic range), where the
# reference converges to a tensile stress; a compression of 1e-4 converges to a positive mean stress.
deviation manzari-no-tension {
    foreach m0 {0.01 0.0} {
        foreach e {-1.0e-4 1.0e-4} {
            wipe
            unitBrick "nDMaterial ManzariDafalias 1 125.0 0.0 0.05 0.5 100.0 0.704 7.05 0.968 1.25 1.25 1.1 1.1 3.5 3.5 0.934 0.019 100.0 $m0 4.0 600.0 0.8 1.42"
            timeSeries Linear 1
            pattern Plain 1 1 {
                foreach n [getNodeTags] { foreach dof {1 2 3} { sp $n $dof [expr {$e * [nodeCoord $n $dof]}] } }
            }
            constraints Transformation; numberer Plain; system BandGeneral
            test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
            set said [written { set r [analyze 1] }]
            lassign [eleResponse 1 stresses] s11 s22 s33
            if {$e < 0.0} {
                check {$r != 0} "m0 $m0: an extension from rest fails"
                check {[string first "leaves the sand no compressive mean stress" $said] >= 0} "m0 $m0: the reason: $said"
                checkEqual [expr {$s11 + $s22 + $s33}] 0.0 "m0 $m0: the committed stress stays 0"
            } else {
                checkEqual $r 0 "m0 $m0: a compression from rest"
                check {$s11 + $s22 + $s33 > 0.0} "m0 $m0: a compressive (positive) mean stress"
            }
        }
    }
}

# The soil laws' local Newton iterations stop on residuals scaled by the state, so a model whose
# moduli, strengths and reference pressures are given in pascals gives the stresses of the same
# model in megapascals times 1e6, to rounding: a unit brick, every dof imposed. Drucker-Prager with
# exponential saturation sheared to 0.02 under a small compression; the bounding-surface Cam-clay
# consolidated in its elastic stage, then compressed undrained in its plastic stage; Manzari-
# Dafalias consolidated, then sheared undrained. The reference's absolute tolerances (1e-10 for
# Drucker-Prager and Cam-clay, 1e-5 for Manzari-Dafalias) cannot be met in pascals, and the steps
# fail.
deviation soil-scaled-tolerances {
    # a unit brick whose node displacements follow the strains {e11 e22 e33 g12} of `states`, one
    # state a unit of pseudo-time
    proc strainHistory {material states} {
        wipe
        model basic -ndm 3 -ndf 3
        uplevel #0 $material
        lappend states [lindex $states end]
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
        element stdBrick 1 1 2 3 4 5 6 7 8 1
        set tag 0
        foreach n [getNodeTags] {
            set x [nodeCoord $n 1]; set y [nodeCoord $n 2]; set z [nodeCoord $n 3]
            foreach dof {1 2 3} {
                set values 0.0
                foreach s $states {
                    lassign $s e11 e22 e33 g12
                    lappend values [expr {$dof == 1 ? $e11 * $x + $g12 * $y : ($dof == 2 ? $e22 * $y : $e33 * $z)}]
                }
                incr tag
                timeSeries Path $tag -dt 1.0 -values $values
                pattern Plain $tag $tag { sp $n $dof 1.0 }
            }
        }
        constraints Transformation; numberer Plain; system UmfPack
        test NormDispIncr 1e-12 20 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
    }
    proc run {material states stage} {
        strainHistory $material $states
        if {$stage ne ""} {
            updateMaterialStage -material 1 -stage 0
            checkEqual [analyze 1] 0 "[lindex $material 1]: the elastic stage"
            updateMaterialStage -material 1 -stage $stage
        }
        checkEqual [analyze [expr {[llength $states] - ($stage ne "" ? 1 : 0)}]] 0 "[lindex $material 1]: the history"
        return [eleResponse 1 stresses]
    }
    set dp {}
    for {set k 1} {$k <= 50} {incr k} { lappend dp [list -0.001 -0.001 -0.001 [expr {0.02 * $k / 50.0}]] }
    set e0 [expr {-0.01 / 3.0}]
    set clay [list [list $e0 $e0 $e0 0.0]]
    for {set k 1} {$k <= 100} {incr k} {
        set ea [expr {-0.02 * $k / 100.0}]
        lappend clay [list [expr {$e0 + $ea}] [expr {$e0 - $ea / 2.0}] [expr {$e0 - $ea / 2.0}] 0.0]
    }
    set e1 [expr {(sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4) / 3.0}]
    set sand [list [list $e1 $e1 $e1 0.0]]
    for {set k 1} {$k <= 50} {incr k} { lappend sand [list $e1 $e1 $e1 [expr {0.005 * $k / 50.0}]] }
    foreach {MPa Pa states stage} [list \
        {nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.2 0.1 30.0 10.0 50.0 0.0 0.0 0.0 0.0} \
        {nDMaterial DruckerPrager 1 1.0e10 6.0e9 20.0e6 0.2 0.1 30.0e6 10.0e6 50.0 0.0 0.0 0.0 0.0} $dp {} \
        {nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0} \
        {nDMaterial BoundingCamClay 1 2.0 1.0 1.0e10 1.0 1.0e9 0.0 0.2 0.0 1.0} $clay 1 \
        {nDMaterial ManzariDafalias 1 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0} \
        {nDMaterial ManzariDafalias 1 8.0e10 0 0.2 0.5 1.0e8 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 1.0e8 0.01 4.0 600.0 0.8 2.0} \
            $sand {}] {
        set small [run $MPa $states $stage]
        set big [run $Pa $states $stage]
        foreach a $small b $big {
            # both stop at the rounding of their own stresses; the iterations' paths differ in
            # the last bits
            checkClose [expr {$b / 1e6}] $a 1e-8 "[lindex $MPa 1]: the stress in Pa"
        }
    }
}

# The pressure-dependent sands take one elastic-plastic sub-step per 1e-4 (the second generation
# 1e-5) of octahedral shear strain in an increment; a trial that needs more than a million is
# refused with the count, and the step fails at once with the model at its committed state. A
# plane-strain quad of the sand, confined by 100 in its elastic stage and then, in its plastic
# stage, given a top displacement of 500 (a shear strain of 500) or of 1e12. The reference runs the
# count it finds: millions of sub-steps in every call of the iteration for the first, for the
# second a count beyond an int, whose conversion is undefined.
deviation multi-yield-substep-limit {
    foreach top {500.0 1.0e12} {
        wipe
        model basic -ndm 2 -ndf 2
        nDMaterial PressureDependMultiYield 1 2 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0
        node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
        fix 1 1 1; fix 2 1 1
        element quad 1 1 2 3 4 1.0 PlaneStrain 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 3 0.0 -50.0; load 4 0.0 -50.0 }
        constraints Transformation; numberer Plain; system BandGeneral
        test NormDispIncr 1e-10 30; algorithm Newton; integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the elastic confinement"
        set confined [nodeDisp 3 1]
        loadConst -time 0.0
        updateMaterialStage -material 1 -stage 1
        pattern Plain 2 1 "sp 3 1 $top; sp 4 1 $top"
        set said [written { set code [analyze 1] }]
        check {$code < 0} "the step to $top fails"
        check {[string match "*PressureDependMultiYield::setTrialStrain - a strain increment that is not finite or needs * sub-steps (more than 1000000) is refused*" $said]} \
            "the reason: [string range $said 0 300]"
        checkEqual [nodeDisp 3 1] $confined "the committed state stays"
    }
}

# A shearModulus or bulkModulus update of a multi-yield sand that is not positive is refused (the
# material's command refuses such moduli: a negative one turns the soil's stiffness around, a zero
# one leaves its shear unresisted), as is a stage other than 0, 1 and 2 of the first-generation
# sand; the command fails and the material is as it was. The reference sets any value, and its
# updateMaterialStage answers success whatever the material does. A plane-strain quad in its
# elastic stage (G 1e4) sheared by 10 at its top: the same displacement before and after the
# refused updates, and a larger one after G 2e4 is taken.
deviation multi-yield-moduli-positive {
    proc shear {} {
        reset
        analyze 1
        return [nodeDisp 3 1]
    }
    model basic -ndm 2 -ndf 2
    nDMaterial PressureDependMultiYield 1 2 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 10.0 0.0; load 4 10.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
    set before [shear]
    foreach {name value} {shearModulus 0.0 shearModulus -1.0e4 bulkModulus -3.0e4} {
        set said [written [list checkError "updateMaterials -material 1 $name $value" "$name $value"]]
        check {[string first "did not accept $name = $value" $said] >= 0} "the reason: $said"
    }
    checkError {updateMaterialStage -material 1 -stage 3} "stage 3"
    checkEqual [getParamTags] "" "a refused update leaves no parameter"
    checkEqual [shear] $before "the same shear after the refused updates"
    updateMaterials -material 1 shearModulus 2.0e4
    check {[shear] < 0.75 * $before} "G 2e4 stiffens the quad: [shear] for $before"
}

# A discriminant of the sands' surface-motion quadratic below 0 by the rounding of its coefficients
# is the 0 of a double root. A column of 20 quads at rest under gravity, switched to the plastic
# stage and shaken at its base to shear strains of 3e-7: the stress lies on the surfaces the switch
# placed, the shear moves it along them, and with a bulk modulus of 220000.0 the quadratic of the
# first surface's motion computes a discriminant of -1e-22 (-3.7 % of B^2, C = 3.8e-13 the
# difference of two terms of 55.19). The reference ends the second step with "Complex roots"; here
# the ten steps run without a word from the law.
deviation multi-yield-rounding-double-root {
    foreach material {
        {nDMaterial PressureDependMultiYield 1 2 2.0 9.0e4 220000.0 31.0 0.1 80.0 0.0 26.0 0.21 0.0 0.0 10.0 0.015 1.0}
        {nDMaterial PressureDependMultiYield02 1 2 2.0 9.0e4 220000.0 31.0 0.1 80.0 0.0 26.0 0.067 0.23 0.06 0.27}
    } {
        wipe
        model basic -ndm 2 -ndf 2
        for {set i 0} {$i <= 20} {incr i} {
            node [expr {2*$i + 1}] 0.0 $i
            node [expr {2*$i + 2}] 1.0 $i
            if {$i > 0} { equalDOF [expr {2*$i + 1}] [expr {2*$i + 2}] 1 2 }
        }
        fix 1 1 1; fix 2 1 1
        eval $material
        for {set i 1} {$i <= 20} {incr i} {
            set a [expr {2*$i - 1}]
            element quad $i $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 PlaneStrain 1 0.0 0.0 0.0 -19.6
        }
        constraints Transformation; numberer RCM; system ProfileSPD
        test NormDispIncr 1e-10 30; algorithm Newton; integrator LoadControl 1.0; analysis Static
        analyze 1
        updateMaterialStage -material 1 -stage 1
        analyze 1
        wipeAnalysis
        setTime 0.0
        timeSeries Sine 2 0.0 100.0 0.5 -factor 2e-4
        pattern UniformExcitation 2 1 -accel 2
        constraints Transformation; numberer RCM; system ProfileSPD
        test NormDispIncr 1e-12 30; algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
        set said [written { set code [analyze 10 0.01] }]
        checkEqual $code 0 "[lindex $material 1]: the shaking runs"
        check {[string first "second_order_eqn" $said] < 0} "[lindex $material 1]: no root failure: $said"
    }
}

# The second-generation sand refuses an atmospheric pressure of 0 (its formulas divide by it) and a
# stage it does not have; the reference builds the first and switches to any stage.
deviation pdmy02-refusals {
    model basic -ndm 3 -ndf 3
    set sand {3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0}
    set why [checkError "nDMaterial PressureDependMultiYield02 9 $sand 20 5.0 3.0 1.0 0.0 0.6 0.9 0.02 0.7 0.0" \
        "an atmospheric pressure of 0"]
    check {[string match "*atmospheric pressure <= 0*" $why]} "the reason: $why"
    nDMaterial PressureDependMultiYield02 9 {*}$sand
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 9
    checkError {updateMaterialStage -material 9 -stage 3} "stage 3"
    updateMaterialStage -material 9 -stage 1
}

# A unit mass on a soil spring with a dashpot, pushed by a sine: after each committed step the
# force read from the element balances the load less the mass's inertia, to the step's convergence
# (displacement increments below 1e-12 on tangents of about 1e4: 1e-8 of force, the bound 1e-7).
# Each of the three chains and a liquefaction form; the reference takes the dashpot's far-field
# share by the stiffnesses once a step is committed and the force read departs from the balanced
# one by up to 0.14 (the t-z spring, 17.477 read where 17.573 balanced at the fourth step).
deviation soil-spring-dashpot-step-share {
    foreach law {
        {uniaxialMaterial PySimple1 1 1 50.0 0.005 0.3 20.0}
        {uniaxialMaterial TzSimple1 1 1 50.0 0.005 20.0}
        {uniaxialMaterial QzSimple1 1 1 50.0 0.005 0.05 20.0}
        {timeSeries Constant 8 -factor 1.0; uniaxialMaterial TzLiq1 1 1 50.0 0.005 20.0 -timeSeries 8}
    } {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; fix 1 1
        mass 2 1.0
        eval $law
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Trig 1 0.0 10.0 0.5 -factor 40.0
        pattern Plain 1 1 { load 2 1.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50 0
        algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
        set worst 0.0
        for {set k 1} {$k <= 40} {incr k} {
            checkEqual [analyze 1 0.01] 0 "[lindex $law end-4]: step $k"
            set load [expr {40.0 * sin(2.0 * acos(-1.0) * [getTime] / 0.5)}]
            set force [lindex [eleResponse 1 force] 1]
            set off [expr {abs($force - ($load - [nodeAccel 2 1]))}]
            if {$off > $worst} { set worst $off }
        }
        check {$worst < 1e-7} "$law: the force read balances the node (off by $worst)"
    }
}

# The footing's sliding spring carries the radiation damping given as its dashpot: a footing of
# L 2, B 1 on clay (c 100, CradSoil 0.35, sliding stress 50) with the q-z and horizontal springs
# (type 5) writes the t-z line with Tult = c L B = 200 and xt50 = 8 Tult / Kx = 0.037792 followed by
# CradSoil, and the spring sourced from it has the dashpot 0.35. The reference writes 0.1 (the p-y
# line's drag coefficient) before CradSoil, which the t-z spring reads as a dashpot of 0.1.
deviation foundation-tz-dashpot {
    set f [open footing.txt w]
    puts $f "SoilProp 1 100 0 18 10000 0.4 0.35 0\nFootProp 2 1 0.5 0.5 2e12 50 0\nMeshProp 2 0.2 0.1"
    close $f
    model basic -ndm 2 -ndf 3
    node 5 0.0 0.0
    ShallowFoundationGen 1 5 footing.txt 5
    set f [open Foundation_1.tcl]; set text [read $f]; close $f
    set lines {}
    foreach line [split $text \n] { if {[string match "*uniaxialMaterial *Simple2 10\[56\]*" $line]} { lappend lines [string trim $line] } }
    checkEqual $lines {{uniaxialMaterial  PySimple2 105  1 204.5 0.0386423 0.1 0.35} {uniaxialMaterial  TzSimple2 106  1 200 0.037792 0.35}} \
        "the horizontal springs"
    source Foundation_1.tcl
    # the second extra node's spring, 1 x 100000 + 15 + 2, holds the t-z spring
    print -file spring.out -ele 100017
    set f [open spring.out]; set printed [read $f]; close $f
    check {[regexp {TzSimple2, tag: 106\n  tzType: 1\n  tult: 200\n  z50: 0.037792\n  dashpot: 0.35\n} $printed]} \
        "the t-z spring's dashpot: $printed"
}

# The backbone of a frictional multi-yield clay at a confinement p is the nest scaled to p: phi 30
# (M = 6 sin phi / (3 - sin phi) = 1.2), no cohesion, p_ref 100, n 0.5, G 1e4, 10 surfaces. The
# outer size ratio is 3 tau_max / (sqrt 2 p_ref) = M = 1.2 (tau_max = sqrt 2 p_ref M / 3), so the
# outer strength p 1.2 / sqrt 3 is 69.282 at p = 100 and four times that at 400; the first modulus
# G (p / p_ref)^n is 1e4 and 2e4. The reference scales the surfaces by (p / p_ref)^n alone, and before
# any plastic step they hold the ratios: an outer strength of 0.69 at 100 and 1.39 at 400.
deviation multi-yield-backbone-friction {
    unitBrick {nDMaterial PressureIndependMultiYield 1 3 0.0 1.0e4 2.0e4 0.0 0.1 30.0 100.0 0.5 10}
    # rows 0 .. 10 of four columns: row 0 the confinements, row j (gamma_j, tau_j / gamma_j) per pair
    set b [eleResponse 1 material 1 backbone 100 400]
    checkEqual [llength $b] 44 "an 11 x 4 backbone"
    foreach p {100 400} column {0 2} {
        checkClose [lindex $b $column] $p 0.0 "the confinement $p"
        checkClose [lindex $b [expr {5 + $column}]] [expr {1.0e4 * sqrt($p / 100.0)}] 1e-12 "p $p: the first modulus"
        set tau [expr {[lindex $b [expr {40 + $column}]] * [lindex $b [expr {41 + $column}]]}]
        checkClose $tau [expr {$p * 1.2 / sqrt(3.0)}] 1e-10 "p $p: the outer strength"
    }
}

# A local solve that does not settle fails the trial. Drucker-Prager with a saturation that softens
# steeply (Ko 15 above Kinf 0, delta1 1e5) sheared to 0.05 in one step: its ten Newton corrections
# do not bring the residual down, and the reference keeps the last iterate, a negative multiplier
# and tau = 302.57, above the elastic trial of 300 (the return should end at 5/sqrt(3)); the step
# fails naming it, and the brick keeps its committed (zero) stress. A clay calibrated in the
# elastic stage to a swelling index -p/bulk = 0.01 at or above lambda (0.005) would go on with
# theta = 1/(lambda - kappa) = -200; that trial fails too.
deviation soil-return-failures-fail {
    foreach {name material strain why} {
        DruckerPrager {nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.0 0.0 0.0 15.0 1e5 0.0 0.0 0.0 0.0}
            {0.0 0.0 0.0 0.05} "the local Newton iteration did not converge"
        BoundingCamClay {nDMaterial BoundingCamClay 1 0.0 1.0 1.0e4 1.0 1000.0 0.0 0.005 0.0 1.0}
            {-0.003333333333 -0.003333333333 -0.003333333333 0.0} "the calibrated swelling index -p/bulk is not below lambda"
    } {
        wipe
        unitBrick $material
        if {$name eq "BoundingCamClay"} { updateMaterialStage -material 1 -stage 0 }
        lassign $strain e11 e22 e33 g12
        timeSeries Linear 1
        pattern Plain 1 1 {
            foreach n [getNodeTags] {
                set x [nodeCoord $n 1]; set y [nodeCoord $n 2]; set z [nodeCoord $n 3]
                sp $n 1 [expr {$e11 * $x + $g12 * $y}]; sp $n 2 [expr {$e22 * $y}]; sp $n 3 [expr {$e33 * $z}]
            }
        }
        constraints Transformation; numberer Plain; system UmfPack
        test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
        set said [written { set ::rc [analyze 1] }]
        check {$::rc < 0} "$name: the step fails"
        check {[string first $why $said] >= 0} "$name: named ($said)"
        checkNumbers [lrange [eleResponse 1 stresses] 0 5] {0.0 0.0 0.0 0.0 0.0 0.0} "$name: the committed stress"
    }
    # the same Drucker-Prager sheared to 0.05 in 50 steps: from the second step on the local Newton
    # iteration converges, on a negative multiplier (the reference accepts it and ends at tau 300.37,
    # beyond every elastic trial); the positive root puts the soil on its softened cone, 5/sqrt(3)
    wipe
    unitBrick {nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.0 0.0 0.0 15.0 1e5 0.0 0.0 0.0 0.0}
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n [getNodeTags] { sp $n 1 [expr {0.05 * [nodeCoord $n 2]}]; sp $n 2 0.0; sp $n 3 0.0 } }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 0.02; analysis Static
    checkEqual [analyze 50] 0 "DruckerPrager: fifty steps to 0.05"
    checkClose [lindex [eleResponse 1 stresses] 3] [expr {5.0 / sqrt(3.0)}] 1e-9 "DruckerPrager: on the softened cone"
}

# The elastic stage fits the loading ellipse of shape C through the stress reached:
# l = (C^2 p^2 + y^2)/(2 C |p|). The reference fits the circle l = (p^2 + y^2)/(2 |p|) (-p/2 with no
# deviator) whatever C, so with C = 1.5 at p = -100 it takes l = 50 where the surface through the
# stress has l = 75: the stress lies outside its loading surface (F = 2.25 (-100 + 50/1.5)^2 - 50^2
# = 7500) and the first stage-1 step, at the same strain, flows plastically.
deviation cam-clay-calibration-shape {
    wipe
    unitBrick {nDMaterial BoundingCamClay 1 0.0 1.5 1.0e4 2.0 1000.0 0.0 0.2 0.0 1.0}
    updateMaterialStage -material 1 -stage 0
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n [getNodeTags] { foreach d {1 2 3} { sp $n $d [expr {-0.01 / 3.0 * [nodeCoord $n $d]}] } } }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the elastic step"
    set state [eleResponse 1 material 1 state]
    checkClose [lindex $state 5] 75.0 1e-12 "loading size C |p| / 2"
    checkClose [lindex $state 6] 150.0 1e-12 "bounding size OCR l"
    updateMaterialStage -material 1 -stage 1
    integrator LoadControl 0.0
    checkEqual [analyze 1] 0 "the first stage-1 step"
    set state [eleResponse 1 material 1 state]
    checkClose [lindex $state 0] -100.0 1e-9 "the stress kept"
    checkEqual [lindex $state 2] 0.0 "no plastic volume change"
}

# BoundingCamClay has the stages 0 (elastic) and 1 (elastoplastic). The reference takes any
# integer, and a stage of 2 gives every clay of the model a zero stress with its committed sizes, a
# soil that carries nothing while the steps report success; it is refused, naming the stage, and
# the stage stays as it was.
deviation cam-clay-stages {
    wipe
    unitBrick {nDMaterial BoundingCamClay 1 0.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0}
    updateMaterialStage -material 1 -stage 0
    set said [written { set ::failed [catch {updateMaterialStage -material 1 -stage 2}] }]
    check {$::failed} "stage 2 refused"
    check {[string first "stage 2 does not exist" $said] >= 0} "named: $said"
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n [getNodeTags] { foreach d {1 2 3} { sp $n $d [expr {-0.01 / 3.0 * [nodeCoord $n $d]}] } } }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    lassign [eleResponse 1 stresses] s11 s22 s33
    checkClose [expr {($s11 + $s22 + $s33) / 3.0}] -100.0 1e-9 "still the elastic stage: p = bulk e_v"
}

# The plane-strain forms of Drucker-Prager, the bounding-surface clay and Manzari-Dafalias report
# class tags of their own (14004, 14009, 14013; the 3-D forms 14003, 14008, 14012) and the broker
# makes every form, so a model that holds one is saved and restored; the reference gives every
# form its base's tag and makes none, so such a model is saved and its restore fails. A plane-strain
# quad of each, restored after two steps, goes on bit for bit.
deviation soil-forms-travel {
    # the sand counts compression positive: its displacements are turned round
    foreach {name sign material} {
        DruckerPrager 1 {nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.2 0.1 0.0 0.0 0.0 0.0 500.0 0.5 0.0}
        BoundingCamClay 1 {nDMaterial BoundingCamClay 1 0.0 1.0 1.0e4 1.5 1000.0 0.0 0.2 10.0 1.0}
        ManzariDafalias -1 {nDMaterial ManzariDafalias 1 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 0.0}
    } {
        set build [string map [list @MAT@ $material @S@ $sign] {
            wipe
            model basic -ndm 2 -ndf 2
            node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
            @MAT@
            element quad 1 1 2 3 4 1.0 PlaneStrain 1
            fix 1 1 1; fix 2 0 1
            timeSeries Linear 1
            pattern Plain 1 1 {
                sp 3 1 [expr {@S@ * -0.002}]; sp 3 2 [expr {@S@ * -0.004}]; sp 4 1 0.0
                sp 4 2 [expr {@S@ * -0.004}]; sp 2 1 [expr {@S@ * -0.001}]
            }
            constraints Transformation; numberer Plain; system UmfPack
            test NormDispIncr 1e-12 20 0; algorithm Newton; integrator LoadControl 0.1; analysis Static
        }]
        eval $build
        if {$name eq "BoundingCamClay"} { updateMaterialStage -material 1 -stage 0; analyze 1; updateMaterialStage -material 1 -stage 1 }
        checkEqual [analyze 2] 0 "$name: the steps before the save"
        database File store_$name
        save 1
        set unbroken {}
        for {set i 0} {$i < 3} {incr i} { checkEqual [analyze 1] 0 "$name: step $i"; lappend unbroken {*}[eleResponse 1 stresses] }
        eval $build
        database File store_$name
        restore 1
        set restored {}
        for {set i 0} {$i < 3} {incr i} { analyze 1; lappend restored {*}[eleResponse 1 stresses] }
        checkEqual $restored $unbroken "$name: bit for bit after the restore"
    }
}

# Two oscillators (mass 1) under the same rising load, one on a PyLiq1 of dashpot 0.5, the other on
# its base PySimple1 with the same dashpot, no stage: the liquefaction spring is its base spring,
# and both move and carry alike. The reference adds the dashpot force a second time to the
# liquefaction spring's stress.
deviation liquefaction-dashpot-once {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; node 3 0; node 4 0
    fix 1 1; fix 3 1
    timeSeries Path 8 -time {0 10} -values {100 100}
    uniaxialMaterial PyLiq1 1 1 100.0 0.01 0.0 0.5 10.0 -timeSeries 8
    uniaxialMaterial PySimple1 2 1 100.0 0.01 0.0 0.5
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 3 4 -mat 2 -dir 1
    mass 2 1.0; mass 4 1.0
    timeSeries Linear 10
    pattern Plain 1 10 { load 2 30.0; load 4 30.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 10 0.05] 0 "ten steps"
    check {abs([nodeVel 2 1]) > 1e-3} "the spring moves: [nodeVel 2 1]"
    checkClose [nodeDisp 2 1] [nodeDisp 4 1] 1e-12 "the displacements"
    checkClose [lindex [eleResponse 1 force] 1] [lindex [eleResponse 2 force] 1] 1e-12 "the forces"
}

# The second-generation springs by keyword: type 2 p-y and t-z springs of capacity 100 and
# reference displacement 0.01 start on the tangents of their own near fields (PySimple2 type 2 as
# PySimple1 type 2, 0.532618 pult/y50; TzSimple2 type 2 with z0 0.26 z50 stiffer than TzSimple1's
# 0.6 z50), and QzSimple2 takes the checks of QzSimple1. The reference has no such keywords.
deviation second-generation-spring-keywords {
    model test 1
    uniaxialMaterial PySimple2 1 2 100.0 0.01 0.0
    uniaxialMaterial TzSimple2 2 2 100.0 0.01
    uniaxialMaterial TzSimple1 3 2 100.0 0.01
    uniaxialMaterial QzSimple2 4 1 100.0 0.01
    uniaxialTest 1
    checkClose [tangUniaxialTest] [expr {0.532618 * 100.0 / 0.01}] 1e-6 "PySimple2 type 2"
    uniaxialTest 2
    set k2 [tangUniaxialTest]
    uniaxialTest 3
    check {$k2 > [tangUniaxialTest]} "TzSimple2 type 2 is the stiffer: $k2"
    uniaxialTest 4
    strainUniaxialTest -0.02
    check {[stressUniaxialTest] < 0.0} "QzSimple2 bears in compression"
    set said [written {checkError {uniaxialMaterial QzSimple2 5 3 100.0 0.01} "QzType 3"}]
    check {[string match "*only accepts QzType of 1 or 2*" $said]} "its check: $said"
}

# TzSimple1Gen on a pile of five nodes (0 to -4) in an adhesion layer: a load record inside a
# pattern block is read (end nodes 0.5, inner nodes 1), where the reference's word-by-word reads
# stop before it; a layer line with a word that is no number and a soil file that does not exist
# are refused with their reasons and write nothing, where the reference reads on or ends the
# program after the material file's header.
deviation pile-generator-input-checked {
    proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }
    set nodes ""; set springs ""; set piles ""
    for {set i 1} {$i <= 5} {incr i} {
        append nodes "node $i 0.0 [expr {-($i - 1)}]\nnode [expr {100 + $i}] 0.0 [expr {-($i - 1)}]\n"
        append springs "element zeroLength [expr {200 + $i}] [expr {100 + $i}] $i -mat [expr {200 + $i}] -dir 1\n"
        if {$i < 5} { append piles "element elasticBeamColumn $i $i [expr {$i + 1}] 1.0 1e14 1.0 1\n" }
    }
    writeFile nodes.txt $nodes; writeFile springs.txt $springs; writeFile piles.txt $piles
    model basic -ndm 2 -ndf 3
    writeFile soil.txt "tz1 0 -4 18 18 3.14159 3.14159 40 40\npattern Plain 1 Linear {\nload 0 -4 1 1\n}\n"
    TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl pat.tcl
    set f [open pat.tcl]; set loads [regexp -all -inline -line {^load .*$} [read $f]]; close $f
    checkEqual [lmap l $loads {lindex $l 3}] {0.5 1 1 1 0.5} "the loads of the pattern block"
    file delete mat.tcl pat.tcl
    writeFile soil.txt "tz1 0 -4 18 18 3.14159 x 40 40\n"
    set said [written {checkError {TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl} "a word that is no number"}]
    check {[string match "*soil.txt, line 1*" $said]} "the file and line: $said"
    check {![file exists mat.tcl]} "nothing written"
    set said [written {checkError {TzSimple1Gen none.txt nodes.txt springs.txt piles.txt mat.tcl} "a missing soil file"}]
    check {[string first "File none.txtdoes not exist.  Must exit." $said] >= 0} "the message: $said"
    check {![file exists mat.tcl]} "no header left behind"
}

# ShallowFoundationGen with material type 6, or a data file that does not exist: refused, no
# Foundation_1.tcl; the reference writes a script whose springs name materials 101 to 103 that it
# never defines, or ends the program after creating the script empty.
deviation foundation-material-type-checked {
    set f [open footing.txt w]
    puts $f "SoilProp 1 100 0 18 10000 0.4 0 0\nFootProp 2 1 0.5 0.5 2e12 0 0\nMeshProp 2 0.2 0.1"
    close $f
    model basic -ndm 2 -ndf 3
    node 5 0.0 0.0
    set said [written {checkError {ShallowFoundationGen 1 5 footing.txt 6} "material type 6"}]
    check {[string first "FoundationMatType 6 is not one of 1 to 5" $said] >= 0} "the reason: $said"
    check {![file exists Foundation_1.tcl]} "nothing written"
    set said [written {checkError {ShallowFoundationGen 1 5 none.txt 2} "a missing data file"}]
    check {[string first "File none.txtdoes not exist.  Must exit." $said] >= 0} "the message: $said"
    check {![file exists Foundation_1.tcl]} "no empty script left"
    ShallowFoundationGen 1 5 footing.txt 2
    source Foundation_1.tcl
    checkEqual $endFootNodeR_1 1015 "a type of 1 to 5 writes a script that runs"
}

# A PressureDependMultiYield sand of pAtm 101 (cohesion 0: apex a = 1e-4 pAtm = 0.0101): its
# backbone at a confinement of 50 starts on G (50 + a)^0.5 / (100 + a)^0.5 = 7071.42, before and
# after a second sand of pAtm 1e6 is built. The reference's one atmospheric pressure makes the
# first sand's apex 100 and the modulus 8660.25.
deviation multi-yield-atmospheric-per-material {
    model basic -ndm 3 -ndf 3
    set sand {3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0 20 0.6 0.9 0.02 0.7}
    nDMaterial PressureDependMultiYield 1 {*}$sand 101.0 0.0
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    set want [expr {1.0e4 * sqrt(50.0101 / 100.0101)}]
    checkClose [lindex [eleResponse 1 material 1 backbone 50] 3] $want 1e-9 "the modulus of the backbone at 50"
    nDMaterial PressureDependMultiYield 2 {*}$sand 1.0e6 0.0
    checkClose [lindex [eleResponse 1 material 1 backbone 50] 3] $want 1e-9 "the same after a sand of pAtm 1e6"
    # the second-generation sand alike
    set sand02 {3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0 20 5.0 3.0 1.0 0.0 0.6 0.9 0.02 0.7}
    nDMaterial PressureDependMultiYield02 3 {*}$sand02 101.0 0.0
    element stdBrick 2 1 2 3 4 5 6 7 8 3
    checkClose [lindex [eleResponse 2 material 1 backbone 50] 3] $want 1e-9 "PDMY02: the modulus at 50"
    nDMaterial PressureDependMultiYield02 4 {*}$sand02 1.0e6 0.0
    checkClose [lindex [eleResponse 2 material 1 backbone 50] 3] $want 1e-9 "PDMY02: the same after pAtm 1e6"
}

# A brick of PressureDependentElastic3D (E 1e5, v 0.25, the defaults exp 0.6, pref 100, pop 0.5)
# strained isotropically in one step to the mean -200 of its first modulus, E 0.005^0.6: once that
# is committed the modulus follows the confinement 200, so the stress of the same strain reads
# -200 (200/0.5)^0.6 = -7282.26. The reference takes max(-200, 0.5) = 0.5 and stays at -200.
deviation pressure-elastic-compression {
    model basic -ndm 3 -ndf 3
    nDMaterial PressureDependentElastic3D 1 1.0e5 0.25 0.0
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    set e [expr {-200.0 / (pow(0.005, 0.6) * 1.0e5 / 1.5) / 3.0}]
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {1 2 3 4 5 6 7 8} {
            set c [nodeCoord $n]
            foreach dof {1 2 3} { sp $n $dof [expr {$e * [lindex $c [expr {$dof - 1}]]}] }
        }
    }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    checkClose [lindex [eleResponse 1 material 1 stress] 0] [expr {-200.0 * pow(400.0, 0.6)}] 1e-9 "the stress at the confinement 200"
}

# A brick of a wrapped elastic law (E 1.5e5, v 0.25: lambda = mu = 6e4) compressed by 0.001 along z
# under InitialStateAnalysis on: after the reset it stands at zero displacement with the stresses
# -60, -60, -180; a second on/off without a step, and a step at rest after it, keep them. The
# reference's second reset adds the strain last passed on (the initial strain itself): -120, -120,
# -360.
deviation initial-state-wrapper-reset {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 30 1.5e5 0.25
    nDMaterial InitialStateAnalysisWrapper 1 30 3
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {1 2 3 4 5 6 7 8} { sp $n 1 0.0; sp $n 2 0.0; sp $n 3 [expr {-0.001 * [lindex [nodeCoord $n] 2]}] }
    }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    InitialStateAnalysis on
    checkEqual [analyze 1] 0 "the initial step"
    InitialStateAnalysis off
    remove loadPattern 1
    checkNumbers [lmap v [eleResponse 1 material 1 stress] {expr {round($v * 1e6) / 1e6}}] {-60.0 -60.0 -180.0 0.0 0.0 0.0} "after the reset"
    InitialStateAnalysis on
    InitialStateAnalysis off
    timeSeries Constant 2
    pattern Plain 2 2 { foreach n {1 2 3 4 5 6 7 8} { sp $n 1 0.0; sp $n 2 0.0; sp $n 3 0.0 } }
    checkEqual [analyze 1] 0 "a step at rest"
    checkClose [nodeDisp 5 3] 0.0 1e-15 "at zero displacement"
    checkNumbers [lmap v [eleResponse 1 material 1 stress] {expr {round($v * 1e6) / 1e6}}] {-60.0 -60.0 -180.0 0.0 0.0 0.0} "after the second reset"
}

# One point of a user G/Gmax curve (numberOfYieldSurf -1, the point 0.001 0.5) is refused by the
# sands and the clay; two points build. The reference builds a nest of one surface of size 0.
deviation user-curve-two-points {
    model basic -ndm 3 -ndf 3
    foreach {tag words} {
        1 {PressureDependMultiYield 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0}
        2 {PressureDependMultiYield02 3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0}
        3 {MultiYieldSurfaceClay 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0}
    } {
        set kind [lindex $words 0]
        set said [written [list checkError [concat nDMaterial $kind $tag [lrange $words 1 end] -1 0.001 0.5] "$kind of one point"]]
        check {[string first "NDMaterial $tag: a user G/Gmax curve needs at least 2 points." $said] >= 0} "$kind: $said"
        nDMaterial $kind $tag {*}[lrange $words 1 end] -2 0.001 0.9 0.02 0.3
    }
}

# A brick of PressureIndependMultiYield (G 1000) sheared elastically by 0.005 (stress 5), then
# `reset`: at zero displacement the soil carries no stress. The reference's revertToStart does
# nothing and the soil keeps 5.
deviation pimy-reset-clears {
    model basic -ndm 3 -ndf 3
    nDMaterial PressureIndependMultiYield 1 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {1 2 3 4 5 6 7 8} { sp $n 1 [expr {0.005 * [lindex [nodeCoord $n] 1]}]; sp $n 2 0.0; sp $n 3 0.0 }
    }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the shear step"
    checkClose [lindex [eleResponse 1 material 1 stress] 3] 5.0 1e-12 "sheared"
    reset
    checkClose [lindex [eleResponse 1 material 1 stress] 3] 0.0 1e-15 "after reset"
}

# A backbone confinement word that is no number: refused with its warning by each multi-yield law;
# a number gives the matrix (its first entry the confinement). The reference reads x as 0.
deviation backbone-confinement-word {
    model basic -ndm 3 -ndf 3
    nDMaterial PressureIndependMultiYield 1 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    nDMaterial PressureDependMultiYield 2 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0
    nDMaterial MultiYieldSurfaceClay 3 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    nDMaterial PressureDependMultiYield02 4 3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    foreach m {1 2 3 4} {
        element stdBrick $m 1 2 3 4 5 6 7 8 $m
        set said [written [list checkError [list eleResponse $m material 1 backbone x] "material $m: the word x"]]
        check {[string first "WARNING invalid confinement for backbone recorder: x" $said] >= 0} "material $m: $said"
        checkEqual [lindex [eleResponse $m material 1 backbone 100] 0] 100.0 "material $m: a number is read"
    }
}
