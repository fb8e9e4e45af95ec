# Elements: each case is a small model and the number or the refusal the program gives, with what
# the reference rule would give in its comment.

# A 1-D bar from x = 1 to x = 0 pulled at its first node: tension N = +10. With a cosine of 1.0
# whatever the sign of x2 - x1 the strain would be (u2 - u1) / L = -0.1 and the bar would report -10.
deviation truss-1d-cosine {
    model basic -ndm 1 -ndf 1
    node 1 1.0; node 2 0.0
    fix 2 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 1 10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    checkClose [nodeDisp 1 1] 0.1 1e-12 "u1 = P L / (E A)"
    checkClose [eleResponse 1 axialForce] 10.0 1e-12 "tension is positive"
}

# The direction codes 0 and 7 are refused (the reference builds each, with a warning, as a spring
# along local x); nothing is added.
deviation zerolength-refusals {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    uniaxialMaterial Elastic 1 100
    foreach code {0 7} {
        set why [checkError "element zeroLength 1 1 2 -mat 1 -dir $code" "direction code $code"]
        check {[string match "*incorrect direction*" $why]} "code $code: $why"
    }
    checkEqual [getEleTags] "" "nothing added"
}

# Two coincident truss ends are refused when the element is created, not at the first analysis.
deviation truss-coincident-nodes {
    model basic -ndm 2 -ndf 2
    node 1 1.0 1.0; node 2 1.0 1.0
    uniaxialMaterial Elastic 1 100.0
    section Uniaxial 1 1 P
    foreach command {{element truss 1 1 2 1.0 1} {element trussSection 1 1 2 1} {element corotTruss 1 1 2 1.0 1}
                     {element corotTrussSection 1 1 2 1}} {
        set why [checkError $command "a bar of zero length: $command"]
        check {[string match "*zero length*" $why]} "its reason: $why"
    }
    checkEqual [getEleTags] "" "nothing added"
}

# A largeDisp word that is no integer is refused by the joints (the reference reads it as 0).
deviation joint-largedisp-word {
    model basic -ndm 2 -ndf 3
    node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0
    uniaxialMaterial Elastic 5 1e4
    foreach word {yes 1.0} {
        set why [checkError "element Joint2D 1 1 2 3 4 100 5 $word" "Joint2D largeDisp $word"]
        check {[string match "*WARNING invalid largeDisp*" $why]} "its reason: $why"
    }
    wipe
    model basic -ndm 3 -ndf 6
    node 1 -1 0 0; node 2 1 0 0; node 3 0 -1 0; node 4 0 1 0; node 5 0 0 -1; node 6 0 0 1
    uniaxialMaterial Elastic 5 1e4
    set why [checkError {element Joint3D 1 1 2 3 4 5 6 100 5 5 5 big} "Joint3D largeDisp big"]
    check {[string match "*WARNING invalid largeDisp*" $why]} "its reason: $why"
    checkEqual [getEleTags] "" "nothing added"
}

# The beam-column joints have no mass: zero after an update, their tangent not (the unit test).
deviation beam-column-joint-mass {
    unitCase BeamColumnJointCases.PlaneAndSpaceForms
}

# A tubular joint saved after a step and restored: the same displacement under the same load (the
# record holds the angles in degrees; converted twice the restored joint would turn its springs).
deviation tubular-joint-record-degrees {
    proc tubular {} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 1
        fix 1 1 1 1
        element ElasticTubularJoint 1 1 2 0.5 90 2e8 1.0 0.025 0
    }
    tubular
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 100.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    set v [nodeDisp 2 2]
    database File tubular
    save 1
    wipe
    tubular
    database File tubular
    restore 1
    checkEqual [nodeDisp 2 2] $v "restored displacement"
    # the restored pattern at the load factor 2 of the next step
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "a step after the restore"
    checkClose [nodeDisp 2 2] [expr {2.0 * $v}] 1e-12 "the same stiffness: twice the load, twice the displacement"
}

# Routine types without a routine are refused at set-up (the unit test: 1, 3, 4, 5, 0, 6, 7, -1).
deviation routine-placeholder-refused {
    unitCase PlaneBar.BadInputPlaceholderAndUnknownRoutineTypesAreRefused
}

# A routine bar's inertia load enters its force with inertia (the unit test: 5 at each node).
deviation routine-element-inertia-load {
    unitCase PlaneBar.RoutineInertiaLoadInBothForces
}

# A truss on nodes of differing dof counts, or of a dof count its dimension has no layout for, and
# the zero-length section and ND elements on nodes of 2 dofs are refused with the warning (the
# reference keeps them without a set-up: a 2-dof bar without stiffness, springs on nothing).
deviation dof-layout-refused {
    model basic -ndm 1 -ndf 2
    node 1 0; node 2 1
    uniaxialMaterial Elastic 1 100.0
    set why [checkError {element truss 1 1 2 1.0 1} "ndm 1, ndf 2"]
    check {[string match "*cannot handle 2 dofs at nodes in 1 problem*" $why]} "its reason: $why"
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 3 0 0
    model basic -ndm 2 -ndf 3
    node 2 2 0
    uniaxialMaterial Elastic 1 100.0
    set why [checkError {element truss 1 1 2 1.0 1} "differing dofs"]
    check {[string match "*have differing dof at ends for truss 1*" $why]} "its reason: $why"
    section Elastic 1 100.0 2.0 1.0
    set why [checkError {element zeroLengthSection 2 1 3 1} "zeroLengthSection on 2-dof nodes"]
    check {[string match "*element only works for 3 (2d) or 6 (3d) dof per node*" $why]} "its reason: $why"
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    set why [checkError {element zeroLengthND 3 1 3 2} "zeroLengthND on 2-dof nodes"]
    check {[string match "*element only works for 3 (2d) or 6 (3d) dof per node*" $why]} "its reason: $why"
    checkEqual [getEleTags] "" "nothing added"
}

# An unknown response id answers -1 for the material trusses (the unit test).
deviation truss-unknown-response-id {
    unitCase CorotTrussAlongX.LocalStiffnessStrainAndUnknownResponse
}

# The first regime of the one-directional triple pendulum starts at mu1 W: F = mu1 W + W u / (2 L1)
# with L1 = R1 - h1 = 0.4, so F(0.001) = 2 + 0.125 for W = 100. The reference's first material
# (E = mu1 W - c1 with the yield strain mu1 / (mu1 W)) would start at mu1 - c1/W = 0.0197 instead.
deviation tpb1d-first-regime {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 1 1
    element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 100.0
    pattern Plain 1 Linear {load 2 1 0 0}
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
    integrator DisplacementControl 2 1 0.0005; analysis Static
    checkEqual [analyze 2] 0 "two steps to u = 0.001"
    checkClose [lindex [eleForce 1] 3] [expr {0.02 * 100.0 + 100.0 * 0.001 / 0.8}] 1e-9 "F = mu1 W + W u / (2 L1)"
}

# A word other than "-stage" is refused before anything is added (the reference adds its stage
# parameter first and leaves it in the model after the refusal, as it does for a stage value that
# is no integer).
deviation stage-word-checked-first {
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 100.0 0.3
    checkError {updateMaterialStage -material 1 -stag 1} "a misspelt -stage"
    checkError {updateMaterialStage -material 1 -stage one} "a stage value that is no integer"
    checkEqual [getParamTags] "" "no parameter added"
}

# A temperature change of a plane elastic beam: restrained end moments M_I = -c dT_I, M_J = +c dT_J
# (c = E I alpha / d) and end shears that balance them, for elasticBeamColumn and ModElasticBeam2d
# (factors 4, 4, 2: the same beam). Fixed-fixed, L 100, EI 5e4, alpha 1e-5, d 10, a gradient of 40
# at end J only: M_J = 2, M_I = 0, and the reactions keep the beam's moment equilibrium. The
# reference gives M1 = c (-dT1 + 4/3 dT) = 8/3 and M2 = c (dT1 + 5/3 dT) = 10/3 with span reactions
# +-(M1 + M2) / L, which break it.
deviation beam-temperature-closed-form {
    foreach beam {{elasticBeamColumn 1 1 2 10 1000 50 1e-5 10 1}
                  {ModElasticBeam2d 1 1 2 10 1000 50 4.0 4.0 2.0 1 -alpha 1e-5 -d 10}} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1; fix 2 1 1 1
        geomTransf Linear 1
        element {*}$beam
        timeSeries Linear 1
        pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 0 0 20 -20 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "[lindex $beam 0]: the step"
        set q [eleResponse 1 basicForce]
        # the basic forces of a fully restrained beam are the fixed-end forces themselves
        checkClose [lindex $q 1] 0.0 1e-10 "[lindex $beam 0]: M_I"
        checkClose [lindex $q 2] 2.0 1e-10 "[lindex $beam 0]: M_J"
        reactions
        checkClose [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}] 0.0 1e-12 "[lindex $beam 0]: vertical reactions balance"
        checkClose [expr {[nodeReaction 1 3] + [nodeReaction 2 3] + 100.0 * [nodeReaction 2 2]}] 0.0 1e-10 \
            "[lindex $beam 0]: moment equilibrium of the reactions"
    }
}

# Member loads of the elastic force-based beam enter its end forces: fixed-fixed, w = 1 downwards,
# L = 10, the basic end moments are +- w L^2 / 12 (counter-clockwise positive at both ends). The reference forms no fixed-end forces for it (zero moments).
deviation elastic-force-beam-member-loads {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10 0
    fix 1 1 1 1; fix 2 1 1 1
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    element elasticForceBeamColumn 1 1 2 1 Lobatto 1 3
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    set q [eleResponse 1 basicForce]
    checkClose [lindex $q 1] [expr {100.0 / 12.0}] 1e-9 "M_I"
    checkClose [lindex $q 2] [expr {-100.0 / 12.0}] 1e-9 "M_J"
    # in space, wy = -1 and wz = -2: Mz = +- wy L^2 / 12, My = -+ wz L^2 / 12 (local force entries 5, 11, 4, 10)
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 10 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    section Elastic 1 1000.0 1.0 1.0 1.0 400.0 1.0
    geomTransf Linear 1 0 0 1
    element elasticForceBeamColumn 1 1 2 1 Lobatto 1 3
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.0 -2.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step in space"
    set f [eleResponse 1 localForce]
    checkClose [lindex $f 5] [expr {100.0 / 12.0}] 1e-9 "Mz_I"
    checkClose [lindex $f 11] [expr {-100.0 / 12.0}] 1e-9 "Mz_J"
    checkClose [expr {abs([lindex $f 4])}] [expr {200.0 / 12.0}] 1e-9 "My_I"
    checkClose [expr {[lindex $f 4] + [lindex $f 10]}] 0.0 1e-9 "My_J = -My_I"
    checkClose [expr {abs([lindex $f 2])}] 10.0 1e-9 "Vz_I: half of wz L at each end"
}

# A negative mass per length is refused by the elastic beams, with its reason, and nothing is added.
deviation negative-mass-density-refused {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    geomTransf Linear 1
    set why [checkError {element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -rho -1.0} "ModElasticBeam2d -rho -1"]
    check {[string match "*negative mass density (rho) -1*" $why]} "its reason: $why"
    set why [checkError {element elasticBeamColumn 2 1 2 10 1000 50 1 -mass -1.0} "elasticBeamColumn -mass -1"]
    check {[string match "*WARNING invalid mass*" $why]} "its reason: $why"
    checkEqual [getEleTags] "" "nothing added"
}

# The 3-D elastic force-based beam's tangent holds the P-Delta terms of its axial force: a cantilever
# of L = 4 (EIz 2000, EIy 3000), unit tip masses, compressed by 100, has the lateral eigenvalues
# 3 EI / L^3 - P / L = 68.75 and 115.625 (the reference's initial stiffness keeps 93.75 and 140.625).
deviation elastic-force-beam-3d-geometric-tangent {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 4 0 0
    fix 1 1 1 1 1 1 1
    mass 2 1.0 1.0 1.0 0 0 0
    section Elastic 1 1000.0 10.0 2.0 3.0 400.0 5.0
    geomTransf PDelta 1 0 0 1
    element elasticForceBeamColumn 1 1 2 1 Lobatto 1 4
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 -100.0 0 0 0 0 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the axial load"
    set lambda [eigen -fullGenLapack 2]
    checkClose [lindex $lambda 0] 68.75 1e-9 "bending about z"
    checkClose [lindex $lambda 1] 115.625 1e-9 "bending about y"
}

# A cantilever of L = 4 under a tip moment of 7.3 is bent uniformly: its end moments cancel (up to
# the round-off of the solve) and the inflection point answers 0.0, in the plane and in space. The
# reference takes the round-off sum (-1.8e-15 here) for a sum and answers 1.6e16.
deviation inflection-point-round-off {
    foreach {ndm ndf rule} {2 3 3 2 3 5 3 6 3} {
        wipe
        model basic -ndm $ndm -ndf $ndf
        if {$ndm == 2} {
            node 1 0 0; node 2 4 0
            fix 1 1 1 1
            section Elastic 1 1000.0 10.0 2.0
            geomTransf Linear 1
            set moment {0 0 7.3}
        } else {
            node 1 0 0 0; node 2 4 0 0
            fix 1 1 1 1 1 1 1
            section Elastic 1 1000.0 10.0 2.0 3.0 400.0 5.0
            geomTransf Linear 1 0 0 1
            set moment {0 0 0 0 7.3 7.3}
        }
        element elasticForceBeamColumn 1 1 2 1 Lobatto 1 $rule
        timeSeries Linear 1
        pattern Plain 1 1 [list load 2 {*}$moment]
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the tip moment"
        foreach point [eleResponse 1 inflectionPoint] {
            checkEqual $point 0.0 "ndm $ndm, Lobatto $rule: no inflection point"
        }
    }
}

# A plane beam-column between coincident nodes is refused when it is created (the reference builds
# it; its transformation cannot be set up and the next analyze fails with a singular matrix), and
# so is one a restore would make: a store whose beam was moved onto two nodes at one place (node 5
# changed to 7 in its record, the checksums made to match) is refused at restore, the model as it
# was (the reference's restore takes it); so is a store saved after a step whose node record puts
# node 6 on node 5, though the moved node 6 has a displacement a new element would start from.
deviation beam-coincident-nodes {
    model basic -ndm 2 -ndf 3
    node 1 5 5; node 2 5 5
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    checkError {element forceBeamColumn 1 1 2 1 Lobatto 1 3} "a beam of zero length"
    checkError {element dispBeamColumn 2 1 2 3 1 1} "a beam of zero length that the reference builds"
    checkEqual [getEleTags] "" "nothing added"
    wipe
    source [file join $::env(TREMVALE_TEST_LIB) store_files.tcl]
    model basic -ndm 2 -ndf 3
    node 5 400.0 0.0; node 6 400.0 120.0; node 7 400.0 120.0
    fix 5 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 1
    database File db
    save 1
    proc swapInVector {at tag values} {
        if {[lindex $values $at] == 5.0 && [lindex $values $at+1] == 6.0} { return [lreplace $values $at $at 7.0] }
        return {}
    }
    forgeRecord db.VECs.15.1 15 {swapInVector 5}
    set why [checkError {restore 1} "a restore onto coincident nodes"]
    check {[string first "0 length" $why] >= 0} "the command's reason: $why"
    checkNumbers [eleNodes 4] {5 6} "the beam keeps its nodes"
    fix 7 1 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 6 1.0 0.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "a step moves node 6"
    save 2
    proc onNode5 {tag values} { if {$values == {400.0 120.0}} { return {400.0 0.0} }; return {} }
    forgeRecord db.VECs.2.2 2 onNode5
    set why [checkError {restore 2} "a restore of node 6 onto node 5"]
    check {[string first "0 length" $why] >= 0} "the command's reason: $why"
    checkNumbers [nodeCoord 6] {400.0 120.0} "node 6 stays where it was"
}

# A plane elastic beam with no thermal expansion (alpha and d left out, both 0) takes no force from
# a temperature load, and alpha without a section depth is refused (elasticBeamColumn and
# ModElasticBeam2d alike): the reference forms E (alpha / d) I, 0/0 for the first (NaN end forces,
# the step fails) and alpha dT / 0 for the second.
deviation beam-temperature-no-depth {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10 1000 50 1
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 10.0 -10.0 20.0 5.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    checkNumbers [eleResponse 1 basicForce] {0.0 0.0 0.0} "no thermal forces"
    foreach beam {{elasticBeamColumn 2 1 2 10 1000 50 1e-5 0.0 1}
                  {ModElasticBeam2d 2 1 2 10 1000 50 4.0 4.0 2.0 1 -alpha 1e-5}
                  {ModElasticBeam2d 2 1 2 10 1000 50 4.0 4.0 2.0 1 -alpha 1e-5 -d 0.0}} {
        set why [checkError [list element {*}$beam] "[lindex $beam 0]: alpha with d 0"]
        check {[string match "*section depth of 0*" $why]} "[lindex $beam 0]: the reason: $why"
    }
    checkNumbers [getEleTags] {1} "nothing added"
}

# A force-based bar (L 100, ElasticPP of E A 1000 and yield strain 0.002 as the axial law of an
# aggregator) taken to u = 0.3 and 0.5, past yield, where the law's tangent is zero and the aggregator
# stands in a flexibility of 1e14, then back to 0.2: N = 2, 2 and the elastic unloading of the plastic
# strain, 2 - 3 = -1. The reference converges on the energy of the deformation residual alone, which the
# stand-in makes vanish: its sections stay where they stood and it answers N = 2 after the unloading.
# A section whose flexibility cannot be formed at all fails the step and the element keeps its committed
# state: the same bar over a fiber section of ElasticPP fibers, all yielded past yield (no tangent), and
# an elastic force-based cantilever whose hinge section has no bending stiffness (its one fiber on the
# axis); the reference goes on with the flexibility the section left, and takes the hinge as rigid.
deviation force-beam-unformed-flexibility {
    proc bar {sectionCmd} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1; fix 2 0 1 1
        geomTransf Linear 1
        uniaxialMaterial ElasticPP 1 1000.0 0.002
        uniaxialMaterial Elastic 5 1.0e6
        uplevel #0 $sectionCmd
        element forceBeamColumn 1 1 2 1 Lobatto 2 2
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1 0 0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 20 0; algorithm Newton
    }
    bar {section Aggregator 2 1 P 5 Mz}
    foreach du {0.3 0.2 -0.3} N {2.0 2.0 -1.0} {
        integrator DisplacementControl 2 1 $du; analysis Static
        checkEqual [analyze 1] 0 "the step to u = [expr {[nodeDisp 2 1] + $du}]"
        # the sections' deformations add up to the element's within its 1e-12 in the energy of its
        # initial stiffness E A / L = 10 (a defect below 3e-7): N within 3e-6
        checkClose [lindex [eleResponse 1 basicForce] 0] $N 1e-5 "N at u = [nodeDisp 2 1]"
    }
    bar {section Fiber 2 { fiber 5.0 0.0 0.5 1; fiber -5.0 0.0 0.5 1 }}
    integrator DisplacementControl 2 1 0.1; analysis Static
    checkEqual [analyze 1] 0 "the fiber bar's elastic step"
    integrator DisplacementControl 2 1 0.2
    set said [written { set r [analyze 1] }]
    check {$r < 0} "every fiber yielded: the step fails"
    check {[string first "failed to get compatible element forces & deformations for element: 1" $said] >= 0} \
        "the element says so: $said"
    # the elastic step's force: a few roundings of EA u / L
    checkClose [lindex [eleResponse 1 basicForce] 0] 1.0 1e-12 "N stays the committed one"
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 5 1000.0 1.0 1.0e4
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 3 { fiber 0.0 0.0 1.0 1 }
    element elasticForceBeamColumn 1 1 2 1 HingeRadau 3 10.0 5 10.0 5
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 0.1 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 20 0; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set said [written { set r [analyze 1] }]
    check {$r < 0} "a hinge with no bending stiffness: the step fails"
    check {[string first "the flexibility of section 1 could not be formed" $said] >= 0} "the section named: $said"
}

# The P-Delta end moments of a two-node link follow its shear displacement with or without a
# rotation spring. A link of length 2 along x (axial 1e6, shear 100, no rotation law), the tip
# rotation held, N = -10 held, then a lateral 1: with -pDelta 0.5 0.5 the shear u = 1/100 and each
# end takes V L / 2 + N u / 2 = 1.05, their sum V L + N u = 2.1, the moment equilibrium of the link.
# The reference adds the P-Delta moments only through a rotation law, so without one the end
# moments miss N u.
deviation link-pdelta-moments {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1; fix 2 0 0 1
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Elastic 2 100
    element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.5 0.5
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 20; algorithm Newton
    integrator LoadControl 1; analysis Static
    pattern Plain 1 Linear { load 2 -10.0 0 0 }
    checkEqual [analyze 1] 0 "the axial load"
    loadConst -time 0
    pattern Plain 2 Linear { load 2 0 1 0 }
    checkEqual [analyze 1] 0 "the lateral load"
    # a linear solve of a stiff axial and a soft shear spring: rounding of 1e6 against 100
    checkClose [nodeDisp 2 2] 0.01 1e-10 "u = V / k"
    set f [eleForce 1]
    checkClose [expr {abs([lindex $f 2])}] 1.05 1e-9 "end moment at node 1"
    checkClose [expr {abs([lindex $f 5])}] 1.05 1e-9 "end moment at node 2"
}

# beamWithHinges -constHinge is refused with the reason, nothing added. The reference appends the
# section to the hinge rule, which places a section beyond its own points at x = 0 with weight 1: the
# weights then sum to twice the length, all the added part at end I. A cantilever (L 100, interior EI
# 5e4, hinges of EI 2.5e4 over 5) under a tip moment of 1 would turn by (L - 10) / EI + 10 / EIh plus
# L / EIc of the added section (EIc 1e5): 0.0032 for 0.0022.
deviation constant-hinge-refused {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    section Elastic 2 1000 10 25
    section Elastic 5 1000 20 100
    geomTransf Linear 1
    set why [checkError {element beamWithHinges 1 1 2 2 5.0 2 5.0 1000 10 50 1 -constHinge 5} "-constHinge"]
    check {[string match "*-constHinge is not supported*" $why]} "the reason: $why"
    checkEqual [getEleTags] "" "nothing added"
    # the same element without the option: the closed form of the hinges and the interior
    element beamWithHinges 1 1 2 2 5.0 2 5.0 1000 10 50 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 0 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the end moment"
    # the element's flexibility is exact for a constant moment: rounding only
    checkClose [nodeDisp 2 3] [expr {90.0 / 5.0e4 + 10.0 / 2.5e4}] 1e-10 "the tip rotation"
}

# The curvature derivatives of a plane displacement-based beam, for every parameter in the order of
# their tags: a cantilever (L 100, E I 29000 x 1000, tip load 10) with the parameter I alone answers
# d kappa / d I = -kappa / I at its root section, where kappa = -P L / (E I), and with E added as
# parameter 2 those of I (tag 1), then those of E. The reference answers a zero for every section.
deviation disp-beam-dcurvdh {
    reliability
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    section Elastic 1 29000.0 20.0 1000.0
    geomTransf Linear 1
    element dispBeamColumn 1 1 2 3 1 1 -integration Lobatto
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -10.0 0 }
    parameter 1 element 1 I
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the tip load"
    set kappa [expr {-10.0 * 100.0 / (29000.0 * 1000.0)}]
    # the element is exact for the linear moment; the derivative scaled to order 1: rounding only
    checkClose [expr {[lindex [eleResponse 1 dcurvdh] 0] * 1.0e8}] [expr {-$kappa / 1000.0 * 1.0e8}] 1e-9 \
        "d kappa / d I at the root"
    parameter 2 element 1 E
    checkEqual [analyze 1] 0 "the tip load, now with E too"
    set dcurv [eleResponse 1 dcurvdh]
    checkEqual [llength $dcurv] 6 "three sections, two parameters"
    set kappa [expr {2.0 * $kappa}]
    checkClose [expr {[lindex $dcurv 0] * 1.0e8}] [expr {-$kappa / 1000.0 * 1.0e8}] 1e-9 "d kappa / d I at the root, first"
    checkClose [expr {[lindex $dcurv 3] * 1.0e8}] [expr {-$kappa / 29000.0 * 1.0e8}] 1e-9 "d kappa / d E at the root"
}

# The derivatives of a plane beam load are not its values: a force-based cantilever (L 3, E 200, A 10,
# I 5, Lobatto 5) under a uniform load (-1.2, 0.4) with the tip coordinate as parameter answers the
# closed forms dux/dL = wx L / (EA) = 0.0006 and duy/dL = wy L^3 / (2 EI) = -0.0162. The reference
# reads the derivatives (zero by a coordinate) for the load's values and answers 0.0003 and -0.0135.
deviation beam-load-sensitivity-data {
    reliability
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3.0 0
    fix 1 1 1 1
    section Elastic 1 200.0 10.0 5.0
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 5
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.2 0.4 }
    parameter 1 node 2 coord 1
    system BandGeneral; numberer Plain; constraints Plain; test NormUnbalance 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the member load"
    # the element is exact for a uniform load on an elastic section: rounding only
    checkClose [sensNodeDisp 2 1 1] 0.0006 1e-14 "dux/dL = wx L / (EA)"
    checkClose [sensNodeDisp 2 2 1] -0.0162 1e-14 "duy/dL = wy L^3 / (2 EI)"
}

# A member load reaches the first unbalance of its step whole: a force-based cantilever (L 3, EA
# 2000) under an axial member load wx = 0.4 alone, with a displacement test, ends at the closed form
# ux = wx L^2 / (2 EA) = 0.0009. The reference forms the first unbalance before the element takes
# the load up, with no axial share at the tip: the first increment is zero, the test passes and the
# tip stays at 0.
deviation force-beam-new-member-loads {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3.0 0
    fix 1 1 1 1
    section Elastic 1 200.0 10.0 5.0
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 5
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform 0.0 0.4 }
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the axial member load"
    # the element is exact for a uniform axial load: rounding only
    checkClose [nodeDisp 2 1] 0.0009 1e-14 "ux = wx L^2 / (2 EA)"
}

# A force-based element converges only when its sections' unbalance energy is below the tolerance
# too: a rectangle of elastic-plastic fibers (Mp / L = 500) pushed in two steps of 5.0, which
# overwhelm the element's iterations. The step may fail, but it never ends with the sections out
# of equilibrium with the element forces; with the energy test alone the reference "converged" at
# a wrong force.
deviation force-beam-energy-test {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 50.0 29000.0 0.0001
    section Fiber 1 { patch rect 1 40 1 -10.0 -5.0 10.0 5.0 }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 0 }
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-10 50; algorithm Newton
    integrator DisplacementControl 2 2 5.0; analysis Static
    if {[analyze 2] == 0} {
        # hardening adds b E I kappa, about 0.7 % here
        checkClose [getLoadFactor 1] 500.0 0.01 "the collapse load"
    } else {
        set q [eleResponse 1 basicForce]
        for {set i 1} {$i <= 5} {incr i} {
            set xi [expr {[sectionLocation 1 $i] / 100.0}]
            # the element's own tolerance on the section forces
            checkClose [sectionForce 1 $i 2] [expr {($xi - 1.0) * [lindex $q 1]}] 1e-6 "section $i in equilibrium"
        }
    }
}

# Beams and corotational trusses carry their own mass under a uniform excitation: a bar (EA 1000,
# L 10) along x, fixed at node 1, free along x at node 2, its density lumped as rho L / 2 at the
# nodes, under a ground acceleration of 1 along x. Node 2 moves exactly as with the mass rho L / 2
# given to the node instead. The reference applies no inertia load of a force-based element's or a
# corotational truss's own mass, and drops a -mass given after the rule words of the force-based
# element (and in some forms of the elastic beam, and in every form of the elastic force-based
# element), so the free end stays at rest.
deviation beam-inertia-uniform-excitation {
    proc bar {element} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 10 0
        fix 1 1 1 1; fix 2 0 1 1
        section Elastic 1 1000.0 1.0 1.0
        uniaxialMaterial Elastic 1 1000.0
        geomTransf Linear 1
        uplevel #0 $element
        timeSeries Constant 1
        pattern UniformExcitation 1 1 -accel 1
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator Newmark 0.5 0.25; analysis Transient
        checkEqual [analyze 20 0.01] 0 "$element"
        return [nodeDisp 2 1]
    }
    set nodal [bar {element forceBeamColumn 1 1 2 1 Lobatto 1 3; mass 2 1.0 0 0}]
    check {abs($nodal) > 1e-4} "the nodal mass moves ($nodal)"
    foreach element {{element forceBeamColumn 1 1 2 1 Lobatto 1 3 -mass 0.2}
                     {element forceBeamColumn 1 1 2 1 Lobatto 1 3 -iter 20 1e-12 -mass 0.2}
                     {element elasticBeamColumn 1 1 2 1.0 1000.0 1.0 1 -mass 0.2}
                     {element elasticForceBeamColumn 1 1 2 3 1 1 -mass 0.2}
                     {element corotTruss 1 1 2 1.0 1 -rho 0.2}} {
        # the same equations of motion: rounding only
        checkClose [bar $element] $nodal 1e-12 "$element"
    }
}

# A reset updated-Lagrangian beam is the new one: a linear element2dGNL cantilever (L = EI = 1)
# under a tip load of 1 deflects by P L^3 / (3 EI) = 1/3, and by 1/3 again after `reset`. The
# reference's revertToStart does nothing, so the reset element still holds the end forces of the
# load it carried: the first step after it is balanced with no displacement (a deflection of 0).
# The yield-surface beams go back as well (their surfaces fresh), and their revert gives back the
# committed surfaces, flags and tangent, which the reference's leaves as the failed try left them:
# the unit test reruns a history with failed plastic steps reverted, and after revertToStart.
deviation ul-beams-revert-reset {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0
    fix 1 1 1 1
    element element2dGNL 1 1 2 1e4 1 1 1
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -1 0 }
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the tip load"
    checkClose [nodeDisp 2 2] [expr {-1.0 / 3.0}] 1e-12 "P L^3 / (3 EI)"
    reset
    checkEqual [analyze 1] 0 "the tip load after reset"
    checkClose [nodeDisp 2 2] [expr {-1.0 / 3.0}] 1e-12 "P L^3 / (3 EI) again"
    unitCase YieldSurfaceBeam.RevertAndRevertToStartRestoreTheState
}

# A reset soil-pile macro element starts again from rest: a spring of K 1000, C 10 pulled to 0.001
# and 0.002 (z = 0.1, then 0.1795), reset and pulled to 0.001 again answers z = 0.1 and the force 1,
# as its first step did. The reference resets only the trial values and keeps the committed ones,
# so the first update after the reset takes dU = 0.001 - 0.002 from z = 0.1795: z = 0.0795 and a
# force of 0.795 at the displacement where the first run had 1.
deviation py-macro-reset {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    fix 1 1 1; fix 2 0 1
    element PY_Macro2D 1 1 2 1000 10 2 0.5 0.5 0.67 1 1e20 1 0 0 0 0 0
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 0.001 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 2] 0 "two steps"
    checkClose [lindex [eleResponse 1 state] 0] 0.17952596748223934 1e-12 "z at 0.002"
    reset
    checkEqual [analyze 1] 0 "the first step again"
    checkClose [nodeDisp 2 1] 0.001 1e-15 "back at 0.001"
    checkClose [lindex [eleResponse 1 state] 0] 0.1 1e-12 "z = (K/C) dU from rest"
    checkClose [lindex [eleResponse 1 force] 2] 1.0 1e-12 "the force of the first step"
}

# The beam contact projection starts at the slave's own place on the straight beam: beam 1 (0,0,0)
# - 2 (1,0,0) of radius 0.5 held, slave 3 at (0.25, 0, 0.75), a projection tolerance of 0.5 and the
# constraint active from the start: the slave is pulled straight down onto the surface, (0, 0,
# -0.25). The reference starts at xi0 = (x2 - xs).(x2 - x1) / L^2 = 0.75, whose first residual
# |f / L| = 0.5 does not exceed the tolerance, so it keeps the mirror point: a gap of 0.4014 along
# the tilted normal from (0.75, 0, 0), and the slave moves by (0.2226, 0, -0.3340).
deviation beam-contact-projection-start {
    model basic -ndm 3 -ndf 3
    node 3 0.25 0 0.75; node 4 0 0 0
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 1 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
    element BeamContact3D 1 1 2 3 4 0.5 1 1 0.5 1e-8 0
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    foreach k {1 2 3} want {0.0 0.0 -0.25} { checkClose [nodeDisp 3 $k] $want 1e-12 "slave dof $k" }
}

# A node-to-segment contact element starts in contact only where its slave starts on the segment:
# segment 1 (0,0) - 2 (2,0) fixed, slave 3 on a y spring of 1000. From 0.01 above the segment under
# a load of 5 the first step is the spring's alone (-0.005, multiplier 0); the reference starts
# every new element in contact and holds the slave on the segment in that step (-0.01) by a tensile
# multiplier of -5. Pressed by 50 from on the segment, a reset element holds it there again
# (multiplier 50); the reference starts a reset element out of contact and lets the slave through
# the segment by 50 / 1000 = 0.05 in the first step.
deviation contact-start-from-gap {
    proc segmentModel {y0 py} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0; node 2 2 0; node 3 0.5 $y0; node 4 0 0; node 5 0.5 $y0
        fix 1 1 1; fix 2 1 1; fix 5 1 1
        nDMaterial ContactMaterial2D 1 0.3 2000.0 0.0 0.0
        uniaxialMaterial Elastic 9 500.0
        uniaxialMaterial Elastic 8 1000.0
        element SimpleContact2D 1 1 2 3 4 1 1e-6 1e-6
        element zeroLength 2 5 3 -mat 9 8 -dir 1 2
        system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
        timeSeries Linear 1
        pattern Plain 1 1 "load 3 0 $py"
        integrator LoadControl 1.0; analysis Static
    }
    segmentModel 0.01 -5.0
    checkEqual [analyze 1] 0 "open start"
    checkClose [nodeDisp 3 2] -0.005 1e-12 "the spring alone"
    checkClose [nodeDisp 4 1] 0.0 1e-12 "no multiplier"
    segmentModel 0.0 -50.0
    checkEqual [analyze 1] 0 "closed start"
    checkClose [nodeDisp 4 1] 50.0 1e-10 "the multiplier carries the load"
    reset
    checkEqual [analyze 1] 0 "after reset"
    check {abs([nodeDisp 3 2]) < 1e-12} "after reset the slave is held on the segment"
    checkClose [nodeDisp 4 1] 50.0 1e-10 "after reset the multiplier carries the load"
}

# The cohesion of a 2-D contact law acts per point as given: a slave node pressed by 50 onto a
# segment of length 2 (ContactMaterial2D mu 0.3, G 2000, c 5), then dragged through a spring of
# 500 by its control node, slides at mu N + c = 20, and still at 20 after a node-coordinate update
# has joined every element to the model again. The reference multiplies the law's current cohesion
# by the segment's length at every setDomain; the law takes its construction value back at its
# first trial, but not at a setDomain after it: after the re-link it slides at 15 + 10 = 25.
deviation contact-cohesion-per-point {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 0.5 0.0; node 4 0 0; node 5 0.5 0.0
    fix 1 1 1; fix 2 1 1; fix 5 0 1
    nDMaterial ContactMaterial2D 1 0.3 2000.0 5.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1000.0
    element SimpleContact2D 1 1 2 3 4 1 1e-6 1e-6
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -50.0 }
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the normal load"
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 { sp 5 1 1.0 }
    constraints Transformation
    integrator LoadControl 0.005; analysis Static
    checkEqual [analyze 40] 0 "the drag to 0.2"
    # the slide is held at the friction force to the convergence of the iterations
    checkClose [lindex [eleResponse 1 forcescalar] 1] 20.0 1e-8 "sliding at mu N + c"
    # node 2 "moved" to where it is: every element joins the model again
    parameter 1 node 2 coord 1
    updateParameter 1 2.0
    checkEqual [analyze 10] 0 "the drag on to 0.25"
    checkClose [lindex [eleResponse 1 forcescalar] 1] 20.0 1e-8 "sliding at mu N + c after the re-link"

    # The 2-D beam contacts, the reference multiplying by the beam's length: a slave pressed by 1
    # onto a clamped beam of 10 (mu 0.5, c 0.2) and dragged slides at 0.7 before and after a
    # re-link (the reference: 0.5 + 0.2 x 10 = 2.5 after it). The penalty form's normal force is
    # penalty times the penetration, 1 (1 - 1e-6).
    foreach {form N} {BeamContact2D 1.0 BeamContact2Dp 0.999999} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 10 0
        fix 1 1 1 1; fix 2 1 1 1
        model basic -ndm 2 -ndf 2
        node 3 4.0 -0.1; node 4 0 0; node 5 4.0 -0.1
        fix 5 0 1
        nDMaterial ContactMaterial2D 1 0.5 2000.0 0.2 0.0
        uniaxialMaterial Elastic 9 500.0
        uniaxialMaterial Elastic 8 1.0
        if {$form eq "BeamContact2D"} {
            element BeamContact2D 1 1 2 3 4 1 0.2 1e-10 1e-8 0
        } else {
            fix 4 1 1
            element BeamContact2Dp 1 1 2 3 1 0.2 1.0e6 0
        }
        element zeroLength 2 5 3 -mat 9 8 -dir 1 2
        system BandGeneral; numberer Plain; constraints Transformation
        test NormDispIncr 1e-12 50; algorithm Newton
        timeSeries Constant 1
        pattern Plain 1 1 { load 3 0 1.0 }
        timeSeries Linear 2
        pattern Plain 2 2 { sp 5 1 1.0 }
        integrator LoadControl 0.002; analysis Static
        checkEqual [analyze 10] 0 "$form: the drag"
        set slide [expr {0.5 * $N + 0.2}]
        checkClose [lindex [eleResponse 1 forcescalar] 1] $slide 1e-8 "$form: sliding at mu N + c"
        parameter 1 node 2 coord 1
        updateParameter 1 10.0
        checkEqual [analyze 5] 0 "$form: the drag after the re-link"
        checkClose [lindex [eleResponse 1 forcescalar] 1] $slide 1e-8 "$form: sliding at mu N + c after the re-link"
    }

    # The node-to-surface element, the reference multiplying by the area 4 sqrt(det g): a slave
    # pressed by 50 onto the parallelogram (0,0,0) (3,0,0) (4,2,0) (1,2,0) of area 6 (mu 0.3, c 5) and
    # dragged along x slides at a friction force of 20 before and after a re-link (the reference:
    # 15 + 6 x 5 = 45 after it).
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 3 0 0; node 3 4 2 0; node 4 1 2 0
    node 5 2 1 0; node 6 0 0 0; node 7 2 1 0
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    fix 7 0 1 1
    nDMaterial ContactMaterial3D 1 0.3 2000.0 5.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    element SimpleContact3D 1 1 2 3 4 5 6 1 1e-6 1e-6
    element zeroLength 2 7 5 -mat 9 9 8 -dir 1 2 3
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 30; algorithm Newton
    timeSeries Path 1 -time {0 1 2 100} -values {0 0 1 1}
    pattern Plain 1 1 { load 5 0 0 -50 }
    timeSeries Path 2 -time {0 2 100} -values {0 0 98}
    pattern Plain 2 2 { sp 7 1 1.0 }
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 2] 0 "surface: the normal load"
    integrator LoadControl 0.005
    # (the sliding law's tangent writes its line at every evaluation)
    written {set ::drag [analyze 20]}
    checkEqual $::drag 0 "surface: the drag"
    checkClose [lindex [eleResponse 1 frictionforce] 0] 20.0 1e-8 "surface: sliding at mu N + c"
    parameter 1 node 2 coord 1
    updateParameter 1 3.0
    written {set ::drag [analyze 10]}
    checkEqual $::drag 0 "surface: the drag after the re-link"
    checkClose [lindex [eleResponse 1 frictionforce] 0] 20.0 1e-8 "surface: sliding at mu N + c after the re-link"
}

# The slip row of the 2-D beam contact is the derivative of the slip the element measures: a beam
# along x from (0,0) to (10,0) (EA 1000, node 1 fixed, node 2 free along the beam) with a slave
# below it at xi = 0.4 (width 0.2) pressed up by 1 and dragged to a sliding friction of mu N = 0.5:
# the friction reaches the beam's ends by the centreline's shapes N1 = 0.648 and N3 = 0.352 (0.324
# and 0.176; node 2 moves by 0.176 L / EA = 0.00176), and a stick step converges at once. The
# documented row weights the ends' translations by N + R dN: 0.251 and 0.249, u2 = 0.00248, and 12
# iterations a stick step.
deviation beam-contact-2d-slip-row {
    proc dragged {mu step steps} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 10 0
        fix 1 1 1 1; fix 2 0 1 1
        geomTransf Linear 1
        element elasticBeamColumn 10 1 2 1.0 1000.0 1.0e6 1
        model basic -ndm 2 -ndf 2
        node 3 4.0 -0.1; node 4 0 0; node 5 4.0 -0.1
        fix 5 0 1
        nDMaterial ContactMaterial2D 1 $mu 2000.0 0.0 0.0
        uniaxialMaterial Elastic 9 500.0
        uniaxialMaterial Elastic 8 1.0
        element BeamContact2D 1 1 2 3 4 1 0.2 1e-10 1e-8 0
        element zeroLength 2 5 3 -mat 9 8 -dir 1 2
        system BandGeneral; numberer Plain; constraints Transformation
        test NormDispIncr 1e-12 50; algorithm Newton
        timeSeries Constant 1
        pattern Plain 1 1 { load 3 0 1.0 }
        timeSeries Linear 2
        pattern Plain 2 2 { sp 5 1 1.0 }
        integrator LoadControl $step; analysis Static
        set iterations {}
        for {set i 0} {$i < $steps} {incr i} {
            checkEqual [analyze 1] 0 "drag step [expr {$i + 1}] (mu $mu)"
            lappend iterations [testIter]
        }
        return $iterations
    }
    foreach n [dragged 1000.0 0.001 3] { check {$n <= 2} "a stick step converges at once ($n iterations)" }
    dragged 0.5 0.01 1
    checkClose [lindex [eleResponse 1 forcescalar] 1] 0.5 1e-8 "sliding at mu N"
    # the tangent is a unit vector: the friction force is mu N, not |xc'| = 10 times it
    lassign [eleResponse 1 frictionforce] fx fy
    checkClose [expr {hypot($fx, $fy)}] 0.5 1e-8 "the friction force s1 g"
    # node 2 is held by the step's force at xi = 0.4: N3 0.5 = 0.176, against EA / L = 100
    checkClose [nodeDisp 2 1] 0.00176 1e-9 "node 2 along the beam"
    # after the commit the contact point has moved on by 0.009 / 10: N1 falls by 1.44 dxi
    set m [eleResponse 1 masterforce]
    checkClose [lindex $m 0] 0.3234 1e-4 "the friction at node 1"
    checkClose [lindex $m 3] 0.1766 1e-4 "the friction at node 2"
}

# The contact elements with a multiplier node or a penalty (node to segment, node to surface, beam
# side and beam end, 2-D and 3-D) are made without a word on the error stream. Their documented
# parsers write a one-line banner naming the element the first time each is called in a run.
deviation contact-parsers-no-banner {
    set said [written {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 2 0
        model basic -ndm 2 -ndf 2
        node 3 0.5 0.1; node 4 0 0; node 5 0.5 -0.1; node 6 1.5 0.1; node 7 0 0; node 8 0 0; node 9 2 0
        nDMaterial ContactMaterial2D 1 0.3 1000.0 0.0 0.0
        element BeamContact2D 1 1 2 3 4 1 0.2 1e-6 1e-8
        element BeamContact2Dp 2 1 2 5 1 0.2 1e5
        element SimpleContact2D 3 8 9 6 7 1 1e-6 1e-8
    }]
    foreach tag {1 2 3} { check {[llength [eleNodes $tag]] > 0} "2-D element $tag is in the model" }
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0.5 0 0.6; node 4 0 0 0; node 5 0.5 0 -0.6; node 6 -0.5 0 0; node 7 0 0 0
    node 10 0 0 0; node 11 1 0 0; node 12 1 1 0; node 13 0 1 0; node 14 0.5 0.5 0.1; node 15 0 0 0
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 2 0 0
    append said [written {
        nDMaterial ContactMaterial3D 1 0.3 1000.0 0.0 0.0
        geomTransf Linear 1 0 0 1
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-6 1e-8
        element BeamContact3Dp 2 1 2 5 0.5 1 1 1e5
        element BeamEndContact3D 3 1 2 6 7 0.5 1e-6 1e-8
        element BeamEndContact3Dp 4 1 2 6 0.5 1e5
        element SimpleContact3D 5 10 11 12 13 14 15 1 1e-6 1e-8
    }]
    foreach tag {1 2 3 4 5} { check {[llength [eleNodes $tag]] > 0} "3-D element $tag is in the model" }
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.25 0; node 11 1 0; node 12 -1 0
    append said [written {
        element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 20
        element zeroLengthInterface2D 2 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 1 11 12 1000 500 20
    }]
    foreach tag {1 2} { check {[llength [eleNodes $tag]] > 0} "node-to-segment element $tag is in the model" }
    check {[string first "Contact" $said] < 0} "nothing written on making the elements: $said"
}

# Two coincident nodes in contact along y (direction 2): node 2 pressed by 10 moves 10 / Kn = 0.01
# (the reference starts direction 2 open at the gap of 0: no stiffness, a singular first solve).
deviation contact-3d-y-closed-at-zero {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 0 0 0
    fix 1 1 1 1; fix 2 1 0 1
    element zeroLengthContact3D 1 1 2 1000 500 0.4 0.0 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 10.0 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "pressed along y"
    checkClose [nodeDisp 2 2] 0.01 1e-12 "u = F / Kn"
}

# A radial contact about the axis through (1.75, 0): nodes at x = 2 and 1.5 lie at one radius, a gap
# of 0 and no force, with or without a word after the origin (reported as passed over); the
# reference takes the axis through (0, 0) for the command of 13 words: a gap of 0.5, a force of 500.
deviation contact-3d-origin-read {
    model basic -ndm 3 -ndf 3
    node 1 2 0 0; node 2 1.5 0 0
    element zeroLengthContact3D 1 1 2 1000 500 0.4 0.0 0 1.75 0
    set said [written { element zeroLengthContact3D 2 1 2 1000 500 0.4 0.0 0 1.75 0 9 }]
    checkNumbers [eleForce 1] {0.0 0.0 0.0 0.0 0.0 0.0} "12 words: about the axis at x 1.75"
    checkNumbers [eleForce 2] {0.0 0.0 0.0 0.0 0.0 0.0} "13 words: the same axis"
    check {[string match "*word 9 *skipped*" $said]} "the extra word is reported: $said"
}

# The damping force of the contact elements is a vector of their dofs, all 0 (the reference stores
# the tangent matrix in it).
deviation contact-damping-force-response {
    model basic -ndm 2 -ndf 2
    node 1 0.25 0; node 2 0.25 0; node 11 1 0; node 12 -1 0
    element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0 -1
    element zeroLengthContactNTS2D 2 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 20
    checkNumbers [eleResponse 1 dampingForce] {0.0 0.0 0.0 0.0} "node-to-node"
    checkNumbers [eleResponse 2 dampingForce] {0.0 0.0 0.0 0.0 0.0 0.0} "node-to-segment"
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 0 0 0
    element zeroLengthContact3D 1 1 2 1000 500 0.4 0.0 3
    checkNumbers [eleResponse 1 dampingForce] {0.0 0.0 0.0 0.0 0.0 0.0} "in space"
}

# Two secondary nodes pressed 0.1 and 0.2 into one primary segment keep both normal forces (the unit
# test holds the figures, 100 and 200).
deviation nts-normal-forces-kept {
    unitCase ZeroLengthContactNTS2DCases.PassesEndsAndNormalForces
}

# A penalty beam contact carries its normal force from the iteration that finds the penetration: a
# slave 0.01 above a fixed beam (width 0.2 in 2-D, radius 0.5 in 3-D) or in front of a beam's end
# face, starting out of contact, held
# by springs of 100 and pushed onto the beam by 10 in one step settles at the equilibrium
# 100 (0.01 + d) + 1e4 d = 10, d = 9 / 10100, with the normal force 1e4 d = 8.911. The documented
# forms give a penetration that begins within a step the penalty tangent but no force until the
# next commit: the step's iterations creep at best towards the slave 0.09 inside the beam with no
# contact force.
deviation beam-contact-penalty-at-once {
    set d [expr {9.0 / 10100.0}]
    foreach dim {2 3} {
        wipe
        if {$dim == 2} {
            model basic -ndm 2 -ndf 3
            node 1 0 0; node 2 2 0; fix 1 1 1 1; fix 2 1 1 1
            model basic -ndm 2 -ndf 2
            node 3 0.5 0.11; node 5 0.5 0.11; fix 5 1 1
            uniaxialMaterial Elastic 9 100.0
            element zeroLength 2 5 3 -mat 9 9 -dir 1 2
            nDMaterial ContactMaterial2D 1 0.0 1000.0 0.0 0.0
            element BeamContact2Dp 1 1 2 3 1 0.2 1.0e4 1
            timeSeries Linear 1; pattern Plain 1 1 { load 3 0 -10.0 }
        } else {
            model basic -ndm 3 -ndf 3
            node 3 0.5 0.0 0.51; node 5 0.5 0.0 0.51; fix 5 1 1 1
            uniaxialMaterial Elastic 9 100.0
            element zeroLength 2 5 3 -mat 9 9 9 -dir 1 2 3
            model basic -ndm 3 -ndf 6
            node 1 0 0 0; node 2 2 0 0; fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
            nDMaterial ContactMaterial3D 1 0.0 1000.0 0.0 0.0
            geomTransf Linear 1 0 0 1
            element BeamContact3Dp 1 1 2 3 0.5 1 1 1.0e4 1
            timeSeries Linear 1; pattern Plain 1 1 { load 3 0 0 -10.0 }
        }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20
        algorithm Newton; integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the push ($dim-D)"
        # a straight beam and a frictionless law: the equilibrium is linear once in contact
        checkClose [nodeDisp 3 $dim] [expr {-(0.01 + $d)}] 1e-12 "the slave on the beam ($dim-D)"
        checkClose [lindex [eleResponse 1 forcescalar] 0] [expr {1.0e4 * $d}] 1e-9 "the normal force ($dim-D)"
    }
    # the beam-end form: end 2 at the origin, far node 1 at (0,0,-1) (face normal (0,0,1)), the slave
    # 0.01 in front of the face
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0.1 0.0 0.01; node 5 0.1 0.0 0.01; fix 5 1 1 1
    uniaxialMaterial Elastic 9 100.0
    element zeroLength 2 5 3 -mat 9 9 9 -dir 1 2 3
    model basic -ndm 3 -ndf 6
    node 1 0 0 -1; node 2 0 0 0; fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    element BeamEndContact3Dp 1 2 1 3 0.5 1.0e4 1
    timeSeries Linear 1; pattern Plain 1 1 { load 3 0 0 -10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the push (end face)"
    checkClose [nodeDisp 3 3] [expr {-(0.01 + $d)}] 1e-12 "the slave on the end face"
    checkClose [lindex [eleResponse 1 force] 2] [expr {1.0e4 * $d}] 1e-9 "the force on the slave"
}

# A contact spring that slides at a commit keeps its stick point where its force stays at the
# Coulomb limit (the node-to-segment elements: each node whose own pair slides). Kn 1000, Kt 500,
# fs 0.4, the contact node on springs of 10 pressed by 10.1 (limit 4) and slid by a load of 8 to
# u = 0.4: held at 8 for another step it stays there, in the plane and in space, node to node and
# node to segment. The documented commit puts the stick point on the tangential displacement: the
# friction falls to 0 and the node moves on by 4 / 510 at the same load. With two secondary nodes,
# node 1 slid by 8 and node 2 sticking untouched, the first unloads from 8 to 2 back from the limit
# to u = 0.4 - 6 / 510; the documented commit moves every stick point or none after the pair
# evaluated last (node 2's, or the open pair of a primary node), none here, so node 1 unloads from
# its start and sticks at u = 2 / 510.
deviation contact-stick-point-at-limit {
    proc pressedNode {ndm element} {
        wipe
        model basic -ndm $ndm -ndf $ndm
        uniaxialMaterial Elastic 9 10.0
        if {$ndm == 2} {
            node 1 0.25 0; node 3 0.25 0; node 11 1 0; node 12 -1 0
            fix 3 1 1; fix 11 1 1; fix 12 1 1
            element zeroLength 2 3 1 -mat 9 9 -dir 1 2
        } else {
            node 1 0 0 0; node 3 0 0 0; node 11 0 0 0
            fix 3 1 1 1; fix 11 1 1 1
            element zeroLength 2 3 1 -mat 9 9 9 -dir 1 2 3
        }
        eval $element
    }
    proc slideAndHold {ndm normal tangential path} {
        timeSeries Linear 1
        pattern Plain 1 1 "load 1 $normal"
        system UmfPack; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 50; algorithm Newton; integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "pressed"
        loadConst -time 0.0
        timeSeries Path 2 -time {0 1 2} -values $path
        pattern Plain 2 2 "load 1 $tangential"
        checkEqual [analyze 1] 0 "slid"
        checkClose [nodeDisp 1 1] 0.4 1e-9 "slid to 0.4"
        set u [nodeDisp 1 1]
        checkEqual [analyze 1] 0 "the next step"
        return $u
    }
    foreach {ndm element normal tangential} {
        2 {element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 21.80140949} {0 -10.1} {1 0}
        2 {element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 1 11 12 1000 500 21.80140949}
            {0 -10.1} {1 0}
        2 {element zeroLengthContact2D 1 11 1 1000 500 0.4 -normal 0 1} {0 10.1} {1 0}
        3 {element zeroLengthContact3D 1 11 1 1000 500 0.4 0 3} {0 0 10.1} {1 0 0}
    } {
        pressedNode $ndm $element
        set u [slideAndHold $ndm $normal $tangential {0 8 8}]
        checkClose [nodeDisp 1 1] $u 1e-12 "[lindex $element 1]: held at 8, the node stays"
    }
    # two secondary nodes: node 1 slides, node 2 (probed last) sticks untouched
    wipe
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 9 10.0
    node 1 0.25 0; node 3 0.25 0; node 2 -0.25 0; node 4 -0.25 0; node 11 1 0; node 12 -1 0
    fix 3 1 1; fix 4 1 1; fix 11 1 1; fix 12 1 1
    element zeroLength 2 3 1 -mat 9 9 -dir 1 2
    element zeroLength 3 4 2 -mat 9 9 -dir 1 2
    element zeroLengthContactNTS2D 1 -sNdNum 2 -mNdNum 2 -Nodes 1 2 11 12 1000 500 21.80140949
    timeSeries Linear 1
    pattern Plain 1 1 { load 1 0 -10.1; load 2 0 -10.1 }
    system UmfPack; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "two nodes pressed"
    loadConst -time 0.0
    timeSeries Path 2 -time {0 1 2} -values {0 8 2}
    pattern Plain 2 2 { load 1 1 0 }
    checkEqual [analyze 1] 0 "node 1 slid"
    set u [nodeDisp 1 1]
    checkClose $u 0.4 1e-9 "node 1 slid to 0.4"
    checkEqual [analyze 1] 0 "node 1 unloaded to 2"
    checkClose [nodeDisp 1 1] [expr {$u - 6.0 / 510.0}] 1e-12 "node 1 sticks back from the limit"
    checkClose [nodeDisp 2 1] 0.0 1e-12 "node 2 untouched"
}

# Element input the documented parsers build is refused: zeroLengthND on nodes of three dofs in a
# 3-D model (taken as a plane element of a spatial model), and Joint3D's -damage form (the element
# carries no damage models).
deviation element-input-refused {
    model basic -ndm 3 -ndf 3
    node 4 0 0 0; node 5 0 0 0
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    checkError {element zeroLengthND 1 4 5 2} "zeroLengthND on 3-dof nodes in 3-D"
    wipe
    model basic -ndm 3 -ndf 6
    node 1 -1 0 0; node 2 1 0 0; node 3 0 -1 0; node 4 0 1 0; node 5 0 0 -1; node 6 0 0 1
    uniaxialMaterial Elastic 5 1e4
    set why [checkError {element Joint3D 1 1 2 3 4 5 6 100 5 5 5 0 -damage 1 2 3} "Joint3D -damage"]
    check {[string match "*damage-model form is not supported*" $why]} "the reason: $why"
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    frictionModel Coulomb 1 0.05
    foreach {type positional} {elastomericBearing {100 10 0.1} singleFPBearing {1 2.2 0.2 0.001} flatSliderBearing {1 0.001}} {
        set command "element $type 1 1 2 $positional -P 1 -P 2 -orient 0 1 0 -1 0 0"
        set said [written $command]
        checkError $command "$type with -P twice"
        checkEqual $said "WARNING wrong number of materials\ngot 1 materials, but want 2 materials\n$type element: 1\n" \
            "$type with -P twice: the count"
        checkEqual [getEleTags] "" "$type with -P twice adds nothing"
    }
}

# Under algorithm Linear an element whose state is formed in the force and tangent requests reports
# the state of the step just solved. An enhanced quad (E 1000) pulled by 10 per step in sigma11
# answers 10, 20, 30; a membrane shell (ShellMITC4, ShellNL) pulled by 1 per unit width, N11 1, 2, 3; a
# cantilever of elasticBeamColumn (L 10) under a tip load of 1 per step, the fixed-end moment 10,
# 20, 30 in localForce and basicForce. The reference's update of the quad and the shells does
# nothing, and the beam answers the forces of the force request before the solve: a step behind
# (0, 10, 20).
deviation linear-step-responses {
    proc linearSteps {} {
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
    }
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 2 1; node 4 0 1; fix 1 1 1; fix 4 1 0
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    element enhancedQuad 1 1 2 3 4 PlaneStress 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 5.0 0.0; load 3 5.0 0.0 }
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "quad: step $k"
        # a homogeneous state, exact for the element: rounding only
        checkClose [lindex [eleResponse 1 stresses] 0] [expr {10.0 * $k}] 1e-10 "quad: sigma11 after step $k"
    }
    # the nine-node quad, its right edge pulled by the consistent 1/6, 4/6, 1/6
    wipe
    model basic -ndm 2 -ndf 2
    foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} { node $n $x $y }
    fix 1 1 1; fix 4 1 0; fix 8 1 0
    nDMaterial ElasticIsotropic 1 1000.0 0.0
    element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 [expr {1.0 / 6.0}] 0; load 6 [expr {4.0 / 6.0}] 0; load 3 [expr {1.0 / 6.0}] 0"
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "nine-node quad: step $k"
        checkClose [lindex [eleResponse 1 stresses] 0] [expr {1.0 * $k}] 1e-12 "nine-node quad: sigma11 after step $k"
    }
    # the B-bar brick, its face x = 1 pulled by 1/4 at each corner
    wipe
    model basic -ndm 3 -ndf 3
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    fix 1 1 1 1; fix 4 1 0 1; fix 5 1 1 0; fix 8 1 0 0
    nDMaterial ElasticIsotropic 1 1000.0 0.0
    element bbarBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n {2 3 6 7} { load $n 0.25 0 0 } }
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "bbarBrick: step $k"
        checkClose [lindex [eleResponse 1 stresses] 0] [expr {1.0 * $k}] 1e-12 "bbarBrick: sigma11 after step $k"
    }
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    fix 1 1 1 1 1 1 1; fix 4 1 0 1 1 1 1; fix 2 0 0 1 1 1 1; fix 3 0 0 1 1 1 1
    section ElasticMembranePlateSection 1 1000.0 0.0 0.1 0.0
    element ShellMITC4 1 1 2 3 4 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.5 0 0 0 0 0; load 3 0.5 0 0 0 0 0 }
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "shell: step $k"
        # a uniform membrane state, exact for the element: rounding only
        checkClose [lindex [eleResponse 1 stresses] 0] [expr {1.0 * $k}] 1e-12 "shell: N11 after step $k"
    }
    # the nine-node shell, its right edge pulled by the consistent 1/6, 4/6, 1/6
    wipe
    model basic -ndm 3 -ndf 6
    foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} { node $n $x $y 0 }
    foreach n {1 2 3 4 5 6 7 8 9} { fix $n [expr {$n in {1 4 8}}] [expr {$n == 1}] 1 1 1 1 }
    section ElasticMembranePlateSection 1 1000.0 0.0 0.1 0.0
    element ShellNL 1 1 2 3 4 5 6 7 8 9 1
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 [expr {1.0 / 6.0}] 0 0 0 0 0; load 6 [expr {4.0 / 6.0}] 0 0 0 0 0; load 3 [expr {1.0 / 6.0}] 0 0 0 0 0"
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "nine-node shell: step $k"
        # a uniform membrane state, exact for the element: rounding only
        checkClose [lindex [eleResponse 1 stresses] 0] [expr {1.0 * $k}] 1e-12 "nine-node shell: N11 after step $k"
    }
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10.0 0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1.0 1000.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
    linearSteps
    foreach k {1 2 3} {
        checkEqual [analyze 1] 0 "beam: step $k"
        # statics of a cantilever: rounding only
        checkClose [lindex [eleResponse 1 localForce] 2] [expr {-10.0 * $k}] 1e-12 "beam: localForce M_1 after step $k"
        checkClose [lindex [eleResponse 1 basicForce] 1] [expr {-10.0 * $k}] 1e-12 "beam: basicForce M_1 after step $k"
    }
}

# The Gauss rules (Lobatto, Legendre, Radau, Newton-Cotes) hold their points and weights to full
# double precision: on a unit element each integrates the monomials x^k up to its degree to
# rounding. The reference tables carry ten significant digits (Lobatto's 4-point nodes seven), so
# their weights sum to 1 only within about 1e-10 and a 4-point Lobatto beam errs by 1e-9.
deviation gauss-constants-full-precision {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1.0 0
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    set tag 0
    foreach {rule counts degree} {
        Lobatto {2 3 4 5 6 7 8 9 10} {2 * $n - 3}
        Legendre {1 2 3 4 5 6 7 8 9 10} {2 * $n - 1}
        Radau {1 2 3 4 5 6 7 8 9 10} {2 * $n - 2}
        NewtonCotes {2 3 4 5 6 7 8 9 10} {$n - 1}
    } {
        foreach n $counts {
            element forceBeamColumn [incr tag] 1 2 1 $rule 1 $n
            for {set k 0} {$k <= [expr $degree]} {incr k} {
                set sum 0.0
                for {set i 1} {$i <= $n} {incr i} {
                    set sum [expr {$sum + [sectionWeight $tag $i] * pow([sectionLocation $tag $i], $k)}]
                }
                # n products of numbers below 1 summed: a few units of 1e-16 (1.2e-15 seen)
                checkClose $sum [expr {1.0 / ($k + 1)}] 1e-14 "$rule $n: the integral of x^$k"
            }
        }
    }
}

# The hinge rules' derivatives include the terms of a changing element length (the hinge lengths
# lpI, lpJ stay fixed as L moves). A cantilever of HingeMidpoint, HingeEndpoint, HingeRadau and
# HingeRadauTwo (hinge sections EI 0.5, interior EI 2, lpI 0.3, lpJ 0.2, L 4) under a tip load:
# the derivative of the tip deflection by the free end's x equals the central difference of two
# runs. The reference leaves the length terms out ("to do"), which takes the hinge lengths as
# fractions of L (HingeRadau: 0.0134 where the deflection grows by 0.0116).
deviation hinge-length-terms {
    proc hingeCantilever {rule L sensitivity} {
        wipe
        catch wipeReliability
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 $L 0
        fix 1 1 1 1
        section Elastic 1 1000.0 1.0 0.5
        section Elastic 2 1000.0 1.0 2.0
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 1 $rule 1 0.3 1 0.2 2
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        if {$sensitivity} {
            parameter 1 node 2 coord 1
            reliability
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
        }
        checkEqual [analyze 1] 0 "$rule: the step at L = $L"
        return [expr {$sensitivity ? [sensNodeDisp 2 2 1] : [nodeDisp 2 2]}]
    }
    set h 1e-5
    foreach rule {HingeMidpoint HingeEndpoint HingeRadau HingeRadauTwo} {
        set fd [expr {([hingeCantilever $rule [expr {4.0 + $h}] 0] - [hingeCantilever $rule [expr {4.0 - $h}] 0]) / (2.0 * $h)}]
        # the quotient errs by h^2 v''' / 6 and eps v / h, both below 1e-9 of it
        checkClose [expr {[hingeCantilever $rule 4.0 1] / $fd}] 1.0 1e-8 "$rule: dv/dL against the difference"
    }
}

# The derivative of a beam's deflection by a point of its LowOrder rule: a cantilever of L = 2
# (sections EI 0.5 at the points 0 and 0.3, EI 2 at 0.6 and 1.0, the first weight given, 0.1) under
# a tip load; the points are fractions of L, so the rate of the moved point's location is 1 and the
# sensitivity equals the central difference of two runs. The reference's 1/L gives half of it.
deviation low-order-point-derivatives {
    proc lowOrderCantilever {x sensitivity} {
        wipe
        catch wipeReliability
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 2.0 0
        fix 1 1 1 1
        section Elastic 1 1000.0 1.0 0.5
        section Elastic 2 1000.0 1.0 2.0
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 1 LowOrder 4 1 1 2 2 0.0 $x 0.6 1.0 0.1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        if {$sensitivity} {
            parameter 1 element 1 integration xf 1
            reliability
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
        }
        checkEqual [analyze 1] 0 "the step at xf 1 = $x"
        return [expr {$sensitivity ? [sensNodeDisp 2 2 1] : [nodeDisp 2 2]}]
    }
    set h 1e-6
    set fd [expr {([lowOrderCantilever [expr {0.3 + $h}] 0] - [lowOrderCantilever [expr {0.3 - $h}] 0]) / (2.0 * $h)}]
    # the deflection is a polynomial of low degree in the point: the difference errs by rounding, 1e-10 of it
    checkClose [expr {[lowOrderCantilever 0.3 1] / $fd}] 1.0 1e-8 "dv/dxf against the difference"
}

# The derivative of a beam's deflection by a DistHinge length: a cantilever of L = 4 (hinges of
# EI 0.5 with three Lobatto points over lpI = 0.4 and lpJ = 0.5, interior EI 2) under a tip load;
# the interior Gauss pair moves with lpI, and the sensitivity to lpI equals the central difference
# (0.01944 by hand, sum of L w (L (1 - x))^2 / EI over the sections). With the interior's rates left
# at 0 it would be 0.02592.
deviation dist-hinge-derivative-terms {
    proc distHingeCantilever {lp sensitivity} {
        wipe
        catch wipeReliability
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 4.0 0
        fix 1 1 1 1
        section Elastic 1 1000.0 1.0 0.5
        section Elastic 2 1000.0 1.0 2.0
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 1 $lp 1 0.5 2
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        if {$sensitivity} {
            parameter 1 element 1 integration lpI
            reliability
            sensitivityIntegrator -static
            sensitivityAlgorithm -computeAtEachStep
        }
        checkEqual [analyze 1] 0 "the step at lpI = $lp"
        return [expr {$sensitivity ? [sensNodeDisp 2 2 1] : [nodeDisp 2 2]}]
    }
    set h 1e-6
    set fd [expr {([distHingeCantilever [expr {0.4 + $h}] 0] - [distHingeCantilever [expr {0.4 - $h}] 0]) / (2.0 * $h)}]
    set said [written {set dv [distHingeCantilever 0.4 1]}]
    checkClose [expr {$dv / $fd}] 1.0 1e-8 "dv/dlpI against the difference"
    check {[string first "not yet finished" $said] < 0} "no unfinished-derivative message: $said"
}

# A cantilever carrying each of DistHinge, RegularizedHinge and Trapezoidal is saved after one step
# and restored into an empty model: every section comes back at its location with its weight, and
# the tip deflection is the saved one. The reference's records and broker cannot make these rules.
deviation hinge-rule-records {
    foreach rule {{DistHinge Lobatto 3 1 0.4 1 0.5 2} {RegularizedHinge Lobatto 4 1 0.4 0.1 1 0.5 0.1 2}
                  {Trapezoidal 1 4}} {
        set name [lindex $rule 0]
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 4.0 0
        fix 1 1 1 1
        section Elastic 1 1000.0 1.0 0.5
        section Elastic 2 1000.0 1.0 2.0
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 1 {*}$rule
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "$name: the step"
        set where [eleResponse 1 integrationPoints]
        set weights [eleResponse 1 integrationWeights]
        set n [llength $where]
        set v [nodeDisp 2 2]
        database File $name
        save 1
        wipe
        model basic -ndm 2 -ndf 3
        database File $name
        checkEqual [catch {restore 1} why] 0 "$name: the restore ($why)"
        checkEqual [eleResponse 1 integrationPoints] $where "$name: the $n locations"
        checkEqual [eleResponse 1 integrationWeights] $weights "$name: the weights"
        checkEqual [nodeDisp 2 2] $v "$name: the tip deflection"
    }
}

# A node-coordinate parameter update keeps the elements' unstrained reference: a bar (E A 100) from
# (0, 0) to (2, 0) under P = 10 (u = 0.2), its end moved to x = 3 by the update, then `reset`: the
# next step gives u = P L' / (E A) = 0.3. A zero-length spring (k 100) between coincident nodes,
# the update on another node: u = P / k = 0.1 again. The reference's re-link takes the displaced
# state as the new reference: 0.52 and 0.2.
deviation coordinate-update-keeps-reference {
    foreach {name element x2 node newX u} {
        truss      {element truss 1 1 2 1.0 1}              2.0 2 3.0 0.3
        zeroLength {element zeroLength 1 1 2 -mat 1 -dir 1} 0.0 3 6.0 0.1
    } {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0.0 0.0; node 2 $x2 0.0; node 3 5.0 5.0
        fix 1 1 1; fix 2 0 1; fix 3 1 1
        uniaxialMaterial Elastic 1 100.0
        eval $element
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 10.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "$name: the loaded step"
        parameter 1 node $node coord 1
        updateParameter 1 $newX
        reset
        setTime 0.0
        checkEqual [analyze 1] 0 "$name: the step after the update"
        # one linear solve: rounding only
        checkClose [nodeDisp 2 1] $u 1e-12 "$name: u after the update and reset"
    }
}

# A force-based bar (L 100, E A 1000, Lobatto 2) over a fiber section of two ElasticPP fibers (N_y 2)
# pushed to u = 0.3, past yield, where every fiber has yielded and the section's flexibility cannot be
# formed: the step fails and the log holds one line for it, from the element, naming the section and
# the reason. The documented sections write their own line at every flexibility request of the
# element's iterations, strategies and subdivisions: hundreds for this one step. The same bar with the
# law under an aggregator runs along the plateau, where the aggregator stands in a flexibility at every
# request and writes "singular section stiffness" each time; here it writes nothing.
deviation force-beam-one-message {
    proc bar {sectionCmd} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1; fix 2 0 1 1
        geomTransf Linear 1
        uniaxialMaterial ElasticPP 1 1000.0 0.002
        uniaxialMaterial Elastic 5 1.0e6
        uplevel #0 $sectionCmd
        element forceBeamColumn 1 1 2 1 Lobatto 2 2
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1 0 0 }
        constraints Plain; numberer Plain; system BandGeneral
        test NormDispIncr 1e-10 20 0; algorithm Newton
        integrator DisplacementControl 2 1 0.3; analysis Static
    }
    bar {section Fiber 2 { fiber 5.0 0.0 0.5 1; fiber -5.0 0.0 0.5 1 }}
    set said [written { set ::code [analyze 1] }]
    check {$::code < 0} "the step past yield fails: $::code"
    set lines [regexp -all -line {singular section stiffness} $said]
    checkEqual $lines 1 "one line says why: $said"
    check {[string match "*element: 1 - the flexibility of section 1 (FiberSection2d 2) could not be formed*" $said]} \
        "the line names the element and the section: $said"
    bar {section Aggregator 2 1 P 5 Mz}
    set said [written { set ::code [analyze 2] }]
    checkEqual $::code 0 "two steps along the plateau"
    checkEqual $said "" "nothing written"
}

# A plane or solid element numbered against its node order (a clockwise quad or triangle, a brick
# whose first face runs clockwise seen from the second) has a negative Jacobian determinant at its
# points, and the reference builds it without a word: every point volume is negative, so its
# stiffness, mass and body forces change sign (a clockwise unit square: dvol -0.25 where 0.25 is
# right). Such an element is refused when it is created, naming the determinant, and nothing is
# added; the same nodes counter-clockwise build. A shell whose corners cross is refused too.
deviation inverted-element-refused {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    foreach {cmd why} {
        {element quad 1 1 4 3 2 1.0 PlaneStress 1} "non-positive Jacobian determinant -0.25"
        {element Tri31 2 1 3 2 1.0 PlaneStress 1}  "non-positive Jacobian determinant -1"
    } {
        set said [checkError $cmd $cmd]
        check {[string first $why $said] >= 0} "$cmd: $said"
    }
    checkEqual [getEleTags] "" "nothing added"
    element quad 1 1 2 3 4 1.0 PlaneStress 1
    checkEqual [string trim [getEleTags]] 1 "counter-clockwise: built"
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    set said [checkError {element stdBrick 1 1 4 3 2 5 8 7 6 1} "a left-handed brick"]
    check {[string first "non-positive Jacobian determinant -0.125" $said] >= 0} "the brick: $said"
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    set said [checkError {element quadUP 1 1 4 3 2 1.0 1 2.2e6 1.0 1e-4 1e-4} "a clockwise quadUP"]
    check {[string first "Determinant<=0 in tag 1" $said] >= 0} "the quadUP: $said"
    # a shell whose corners cross (a bow tie) spans no quadrilateral
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    section ElasticMembranePlateSection 1 1000.0 0.25 0.1
    set said [checkError {element ShellMITC4 1 1 3 2 4 1} "crossed shell corners"]
    check {[string first "the corners span no quadrilateral" $said] >= 0} "the shell: $said"
}

# The member loads of the interaction beam reach its ends as fixed-end reactions: a beam of 3
# clamped at both ends (C1 0.5) under a uniform load of -10 across and 2 along it and a midspan
# load of -6 across and 4 along it. The supports hold the load: vertical reactions 10 x 3 / 2 + 6 / 2
# = 18 each, end moments 10 x 9 / 12 + 6 x 3 / 8 = 9.75 and -9.75, axial reactions -(2 x 3 + 4) / 2
# = -5 each; the moments about node 1 balance, 9.75 - 9.75 + 18 x 3 - 30 x 1.5 - 6 x 1.5 = 0. The
# reference adds the end shares with the load's sign, so the supports push with it: -18 and -18.
# A wall cantilever of three elastic one-fiber strips at -0.5, 0 and 0.5 (A 0.04, E 3e7: EI = 6e5)
# under a tip moment of 600: no shear, no axial force, so the middle strip carries no strain; the
# tip turns by M L / EI = 0.003 and every section carries the moment (the reference stops at the
# middle strip and answers no moment: no equilibrium).
deviation interaction-unstrained-strip {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3 0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 3e7
    section FiberInt 1 -NStrip 3 0.2 0 0.2 0 0.2 { fiber -0.5 0 0.04 1; fiber 0.0 0 0.04 1; fiber 0.5 0 0.04 1 }
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 2 1 1 0.5
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 0 600.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the tip moment"
    checkClose [nodeDisp 2 3] [expr {600.0 * 3.0 / (3e7 * 0.04 * 0.5)}] 1e-10 "theta = M L / EI"
    checkClose [expr {abs([lindex [eleResponse 1 section 1 force] 1])}] 600.0 1e-8 "the section moment"
}

# A strip held by horizontal steel pre-strained by 10 has no transverse equilibrium in [-1, 1]: the
# solve stops, is reported and fails the state (the unit test holds the figures); without the
# pre-strain it converges. The reference accepts the strip after 200 evaluations without a word.
deviation interaction-strip-solve {
    unitCase FiberSection2dIntStrips.BadInputStripWithoutTransverseEquilibriumFails
}

# The tangent of a cracked, softening section against central differences of its resultants, entry
# by entry, the shear couplings included (the unit test).
deviation interaction-section-tangent {
    unitCase WallSection.TangentMatchesCentralDifferencesAtASofteningState
}

# A steel strip past yield keeps its tangent 6 when the initial tangent 60 is formed (the unit test).
deviation interaction-initial-tangent-apart {
    unitCase FiberSection2dIntCases.InitialTangentLeavesTheCurrentTangent
}

deviation interaction-beam-member-loads {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3 0
    fix 1 1 1 1; fix 2 1 1 1
    uniaxialMaterial Elastic 1 3e7
    section FiberInt 1 -NStrip 2 0.2 0 0.2 0 0.2 { fiber -0.1 0 0.04 1; fiber 0.1 0 0.04 1 }
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 3 1 1 0.5
    timeSeries Linear 1
    pattern Plain 1 1 {
        eleLoad -ele 1 -type -beamUniform -10.0 2.0
        eleLoad -ele 1 -type -beamPoint -6.0 0.5 4.0
    }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the loaded step"
    reactions
    # the ends do not move: the reactions are the load shares themselves, to rounding
    foreach node {1 2} sign {1 -1} {
        lassign [nodeReaction $node] Rx Ry M
        checkClose $Rx -5.0 1e-12 "node $node: axial reaction"
        checkClose $Ry 18.0 1e-12 "node $node: vertical reaction"
        checkClose $M [expr {$sign * 9.75}] 1e-12 "node $node: end moment"
    }
}

# A force-based column on the P-Delta transformation, which forms no displacement gradient, under a
# sensitivity analysis: the transformation says so at each gradient and answers zeros in the layout
# the element reads (three basic entries), so the derivative is finite. The documented default
# answers one zero entry, and the element would read two entries past it.
deviation transf-gradient-default-size {
    reliability
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10
    fix 1 1 1 1
    section Elastic 1 1000.0 10.0 50.0
    geomTransf PDelta 1
    element forceBeamColumn 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 -100.0 0.0 }
    parameter 1 element 1 E
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton; integrator LoadControl 1.0; analysis Static
    sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep
    set said [written { checkEqual [analyze 1] 0 "the step" }]
    check {[string first "CrdTransf::getBasicDisplSensitivity() - this method  should not be called." $said] >= 0} "the message: $said"
    set d [sensNodeDisp 2 1 1]
    check {[string is double -strict $d] && $d == $d && abs($d) < 1.0} "a finite derivative: $d"
}

# A space force-based member attached to node 1 after a step moved it by 0.5 along Y: its first
# section (at node I) sits at (0, 0.5, 0), where the member starts. The documented point coordinates
# take the start displacement off the node's position: (0, -0.5, 0).
deviation linear-3d-point-start-displacement {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 4 0 0
    fix 1 1 0 1 1 1 1; fix 2 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    element elasticBeamColumn 9 1 2 100.0 1000.0 400.0 10.0 10.0 10.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 1 2 0.5 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step that moves node 1"
    section Elastic 2 1000.0 100.0 10.0 10.0 400.0 10.0
    element forceBeamColumn 1 1 2 3 2 1
    print -file sections.txt -ele -flag 2 1
    set f [open sections.txt]; set text [read $f]; close $f
    set rows [regexp -all -inline -line {^#SECTION .*$} $text]
    checkEqual [llength $rows] 3 "three sections: $text"
    checkNumbers [lrange [lindex $rows 0] 1 3] {0 0.5 0} "the first section at the member's start"
    checkNumbers [lrange [lindex $rows 2] 1 3] {4 0 0} "the last at node 2"
}

# A plane corotational member whose end J is pushed onto end I in one step: the first update finds no
# chord, says "0 length", and the step fails with nothing committed. The documented update answers
# success with the old chord direction and a length of 0, and the forces divide by it.
deviation corotational-2d-collapsed-chord {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1; fix 2 0 1 1
    geomTransf Corotational 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 -2.0 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set said [written { check {[analyze 1] < 0} "the step fails" }]
    check {[string first "compElemtLengthAndOrientWRTLocalSystem: 0 length" $said] >= 0} "the message: $said"
    checkNumbers [nodeDisp 2] {0.0 0.0 0.0} "nothing committed"
    checkNumbers [eleResponse 1 basicForce] {0.0 0.0 0.0} "the element at its last state"
}

# A simply supported span of 4 on the space corotational transformation under -beamUniform -2 -1
# (local y, local z): each support takes w L / 2, 4 along Y and 2 along Z, and the end rotations are
# w L^3 / (24 E I). The documented transformation leaves the member-load reactions out: no
# reactions, the span load lost.
deviation corotational-3d-member-loads {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 4 0 0
    fix 1 1 1 1 1 0 0; fix 2 0 1 1 0 0 0
    geomTransf Corotational 1 0 0 1
    element elasticBeamColumn 1 1 2 100.0 1000.0 400.0 10.0 10.0 10.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -2.0 -1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 20
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    reactions
    foreach n {1 2} {
        checkClose [lindex [nodeReaction $n] 1] 4.0 1e-12 "support $n along Y"
        checkClose [lindex [nodeReaction $n] 2] 2.0 1e-12 "support $n along Z"
    }
    # the rotations of 5e-4 change the chord by their square: far below the tolerance
    checkClose [nodeDisp 2 6] [expr {2.0 * 64.0 / (24.0 * 1000.0 * 10.0)}] 1e-6 "the end rotation w L^3 / (24 E I)"
}

# The tip of a plane corotational force-based cantilever (L = 4 along X, 0.3 up, EI 5000) turned by
# 0.24 under 150: its sensitivity to the X coordinate of the tip node agrees with central
# differences of two analyses to the differences' error. The documented shape derivative of the
# force leaves out the turned end displacements: -0.03267 where the difference gives -0.03282.
deviation corotational-2d-shape-gradient {
    reliability
    proc tipAt {L sensitivity} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 $L 0.3
        fix 1 1 1 1
        section Elastic 1 1000.0 10.0 5.0
        geomTransf Corotational 1
        element forceBeamColumn 1 1 2 5 1 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0.0 -150.0 0.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-13 30
        algorithm Newton; integrator LoadControl 0.1; analysis Static
        if {$sensitivity} {
            parameter 1 node 2 coord 1
            sensitivityIntegrator -static; sensitivityAlgorithm -computeAtEachStep
        }
        checkEqual [analyze 10] 0 "the load steps (L = $L)"
        return [nodeDisp 2 1]
    }
    tipAt 4.0 1
    set d [sensNodeDisp 2 1 1]
    set h 1e-5
    set fd [expr {([tipAt [expr {4.0 + $h}] 0] - [tipAt [expr {4.0 - $h}] 0]) / (2 * $h)}]
    # central differences of step 1e-5 on a tip displacement of order 1: errors near 1e-9
    checkClose $d $fd 1e-7 "dux/dxJ against central differences"
}

# A store whose transformation record was edited to carry the tag 7.5: the restore fails with the
# transformation's message and the model stays. The documented receive truncates the tag to 7.
deviation record-integers-whole {
    source [file join $::env(TREMVALE_TEST_LIB) store_files.tcl]
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    geomTransf Linear 7
    element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 7
    database File db
    save 1
    proc fractionalTag {tag values} {
        if {[lindex $values 0] == 7.0 && [lindex $values 1] == 100.0} { return [lreplace $values 0 0 7.5] }
        return {}
    }
    forgeRecord db.VECs.12.1 12 fractionalTag
    set why [checkError {restore 1} "a record whose tag is no whole number"]
    check {[string first "LinearCrdTransf2d::recvSelf - failed to receive Vector" $why] >= 0} "the reason: $why"
    checkNumbers [getEleTags] {1} "the model stays"
}

# A space force-based cantilever (L 10, EI 1000 x 50) whose sections' E is a parameter named
# through the element: updateParameter doubles E, and the tip under 1 deflects P L^3 / (3 E I) =
# 1/300. The documented element answers E with -1 (only "rho", "section" and "integration"), so the
# parameter reaches nothing and is refused.
deviation force-beam-3d-parameter-words {
    reliability
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 10 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000.0 10.0 50.0 40.0 400.0 30.0
    geomTransf Linear 1 0 0 1
    element forceBeamColumn 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 0 0 0 0 }
    parameter 1 element 1 E
    updateParameter 1 2000.0
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    # an elastic cantilever of the force-based element: exact to rounding
    checkClose [nodeDisp 2 2] [expr {1000.0 / (3 * 2000.0 * 50.0)}] 1e-12 "the tip with E doubled"
}

# A space displacement-based member held at both ends (L 100, five Legendre points) under
# -beamUniform -1 2: its basic forces are the fixed-end moments w L^2 / 12 about z and twice that about
# y, and its points and weights are those of the rule times L. The documented element gives no such
# responses in space.
deviation disp-beam-3d-responses {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    element dispBeamColumn 1 1 2 5 1 1 -integration Legendre
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.0 2.0 }
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    set q [eleResponse 1 basicForce]
    set M [expr {100.0**2 / 12.0}]
    # fixed ends: the section forces vanish, the fixed-end forces stand as they are
    checkClose [lindex $q 1] $M 1e-10 "Mz at I"
    checkClose [lindex $q 4] [expr {-2 * $M}] 1e-10 "My at J"
    checkEqual [llength [eleResponse 1 integrationPoints]] 5 "five points"
    checkClose [lindex [eleResponse 1 integrationPoints] 2] 50.0 1e-12 "the middle point"
    checkClose [expr [join [eleResponse 1 integrationWeights] +]] 100.0 1e-12 "weights summing to L"
}

# A porous-media or stabilized single-point element on a node whose number of dofs is not the one
# the element needs there (a
# corner without its pressure dof, a mid-side node with one) is refused when it is created, naming
# the node, and the model goes on. The reference adds it to the model without its nodes (the bricks
# writing their "FATAL ERROR ... DOFs" line, the quadrilaterals nothing), and the command succeeds
# with an element that takes no part in any analysis.
deviation porous-node-dofs-checked {
    model basic -ndm 2 -ndf 2
    node 11 0 0; node 12 1 0; node 13 1 1; node 14 0 1
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5
    nDMaterial ElasticIsotropic 1 1e4 0.25
    foreach {command why} {
        {element quadUP 1 11 12 13 14 1.0 1 2.2e6 1.0 1e-4 1e-4} "node 11 has 2 DOFs, needs 3"
        {element bbarQuadUP 2 1 2 13 4 1.0 1 2.2e6 1.0 1e-4 1e-4} "node 13 has 2 DOFs, needs 3"
        {element 9_4_QuadUP 3 1 2 3 4 5 6 7 8 9 1.0 1 2.2e6 1.0 1e-4 1e-4} "has wrong number of DOFs at its nodes"
        {element SSPquad 4 1 2 3 4 1 PlaneStrain 1.0} "node 1 has 3 DOFs, needs 2"
        {element SSPquadUP 5 11 12 13 14 1 1.0 2.2e6 1.0 1e-4 1e-4 0.6 1e-4} "node 11 has 2 DOFs, needs 3"
    } {
        set ::command $command
        set said [written {set ::failed [catch $::command]}]
        check {$::failed} "refused: $command"
        check {[string first $why $said] >= 0} "named: $said"
    }
    wipe
    model basic -ndm 3 -ndf 3
    foreach {n x y z} {31 0 0 0 32 1 0 0 33 1 1 0 34 0 1 0 35 0 0 1 36 1 0 1 37 1 1 1 38 0 1 1} { node $n $x $y $z }
    model basic -ndm 3 -ndf 4
    foreach {n x y z} {41 0 0 0 42 1 0 0 43 1 1 0 44 0 1 0 45 0 0 1 46 1 0 1 47 1 1 1 48 0 1 1} { node $n $x $y $z }
    nDMaterial ElasticIsotropic 1 1e4 0.25
    foreach {command why} {
        {element brickUP 4 41 42 43 44 45 46 47 38 1 2.2e6 1.0 1e-4 1e-4 1e-4} "has differing number of DOFs at its nodes"
        {element bbarBrickUP 5 31 42 43 44 45 46 47 48 1 2.2e6 1.0 1e-4 1e-4 1e-4} "has differing number of DOFs at its nodes"
        {element 20_8_BrickUP 6 41 42 43 44 45 46 47 48 41 42 43 44 45 46 47 48 41 42 43 44 1 2.2e6 1.0 1e-4 1e-4 1e-4}
            "has wrong number of DOFs at its nodes"
    } {
        set ::command $command
        set said [written {set ::failed [catch $::command]}]
        check {$::failed} "refused: $command"
        check {[string first $why $said] >= 0} "named: $said"
    }
    checkEqual [getEleTags] "" "no element in the model"
    element brickUP 7 41 42 43 44 45 46 47 48 1 2.2e6 1.0 1e-4 1e-4 1e-4
    checkEqual [llength [eleResponse 7 forces]] 32 "the model goes on"
}

# SSPquadUP and SSPbrickUP weigh the mixture: a body force b (an acceleration) gives (1 - n) rho + n fDen times b
# per unit volume, the density its mass carries. A unit square, every dof fixed, rho 1.8, e 1
# (n 0.5), fDen 1 and b2 = -9.81 (and a unit cube): the supports carry 1.4 x 9.81 = 13.734. The reference weighs the
# solid density alone, 1.8 x 9.81 = 17.658, against a mass of 1.4 per unit volume, so a column at
# rest under gravity and the same column under a ground acceleration of g disagree.
deviation ssp-up-mixture-weight {
    foreach kind {SSPquadUP SSPbrickUP} {
        wipe
        if {$kind eq "SSPquadUP"} {
            model basic -ndm 2 -ndf 3
            set nodes {1 2 3 4}
            foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y; fix $n 1 1 1 }
            nDMaterial ElasticIsotropic 1 1.0e4 0.25 1.8
            element SSPquadUP 1 1 2 3 4 1 1.0 2.2e5 1.0 1e-4 2e-4 1.0 1e-6 0.0 -9.81
        } else {
            model basic -ndm 3 -ndf 4
            set nodes {1 2 3 4 5 6 7 8}
            foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z; fix $n 1 1 1 1 }
            nDMaterial ElasticIsotropic 1 1.0e4 0.25 1.8
            element SSPbrickUP 1 {*}$nodes 1 2.2e5 1.0 1e-4 2e-4 3e-4 1.0 1e-6 0.0 -9.81 0.0
        }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "$kind: the step"
        reactions
        set ry 0.0
        foreach n $nodes { set ry [expr {$ry + [nodeReaction $n 2]}] }
        checkClose $ry [expr {1.4 * 9.81}] 1e-12 "$kind: the supports carry the mixture's weight"
    }
}

# SSPquadUP keeps its fluid storage n/fBulk and its pressure stabilization in the mass when the
# skeleton is massless (rho 0). A closed unit square (no drained node), displacements fixed, fed a
# constant flux of 1e-3 at one node for a step of 0.1: the storage n A / fBulk (n 0.5, fBulk 2.2e5)
# takes the inflow at a pressure rate of 440, and the average-acceleration step from a rest state
# whose rate is 0 raises the mean pore pressure by half of 440 x 0.1, 22.0. The
# reference drops the whole mass at rho 0, storage and stabilization included, and the closed
# region's flow block alone is singular (a constant pressure drives no flow): the step fails.
deviation ssp-up-storage-without-density {
    model basic -ndm 2 -ndf 3
    foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y; fix $n 1 1 0 }
    nDMaterial ElasticIsotropic 1 1.0e4 0.25 0.0
    element SSPquadUP 1 1 2 3 4 1 1.0 2.2e5 1.0 1e-4 2e-4 1.0 1e-6
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 0.0 -1e-3 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 10; algorithm Linear
    integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 1 0.1] 0 "the step"
    set mean 0.0
    foreach n {1 2 3 4} { set mean [expr {$mean + [nodeVel $n 3] / 4.0}] }
    checkClose $mean [expr {0.5 * 0.1 * 1e-3 / (0.5 / 2.2e5)}] 1e-9 "the storage takes the inflow"
}

# TPB1D's refusals: no words (in a model with a node 0, which the reference's empty element would
# join), 21 words (the reference builds from the first 20 after its ERROR line) and direction 0
# (the reference's dof 1).
deviation tpb1d-command-refusals {
    model basic -ndm 2 -ndf 3
    node 0 0 0; node 1 0 0; node 2 0 0
    set p "0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0"
    set count "ERROR - TPB1D2D not enough args provided, want: element TPB1D2D tag? iNode? jNode? direction?"
    foreach {command line} [list {element TPB1D} $count "element TPB1D 1 1 2 1 $p 7" $count \
                               "element TPB1D 1 1 2 0 $p" "TPB1D direction 0 < 1"] {
        set said [written $command]
        checkError $command $command
        check {[string first $line $said] >= 0} "'$command' writes '$line': $said"
        checkEqual [getEleTags] "" "'$command' adds nothing"
    }
}

# TFP with no words, in a model with a node 0 (which the reference's empty element of tag 0 would
# join): refused with the count line.
deviation tfp-command-refusals {
    model basic -ndm 2 -ndf 3
    node 0 0 0; node 1 0 0; node 2 0 0
    set said [written {element TFP}]
    checkError {element TFP} "TFP without words"
    check {[string first "ERROR - TFP_Bearing incorrect # args provided" $said] == 0} "the count line: $said"
    checkEqual [getEleTags] "" "nothing added"
}

# TFP of 24 words (no a, K, kv) takes K = 1e12, which the reference takes in silence: the element is
# built and the default named.
deviation tfp-default-k-named {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    set said [written {element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0}]
    checkEqual [string trim [getEleTags]] 1 "built"
    checkEqual $said "WARNING TFP_Bearing 1: K takes its default 1.0e12, which leaves the surfaces practically without friction and rim stiffness\n" \
        "the default named"
}

# A planar TFP pushed by 1.1 in one step: surface 3 (arm length R - h = 0.4, capacity 0.5) would take
# a displacement beyond its arm length, whose square root the reference takes of a negative number
# (NaN in the force, unreported): the step fails naming it; and an R not above its h is refused.
deviation tfp-arithmetic-guarded {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 1 1
    set s {2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0}
    element TFP 1 1 2 {*}$s 1000.0 1e-3 1e8
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 5; algorithm Linear
    integrator DisplacementControl 2 1 1.1
    analysis Static
    set said [written {set ::result [analyze 1]}]
    check {$::result < 0} "the step fails"
    check {[string first "WARNING TripleFrictionPendulum::update() - a surface displacement exceeds its arm length R - h" $said] >= 0} \
        "the reason: $said"
    set why [checkError "element TFP 2 1 2 [lreplace $s 2 2 0.1] 1000.0 1e-3 1e8" "R below h"]
}
