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

# Nodes 0.001 apart and the direction codes 0 and 7 are refused (the reference builds each, with a
# warning, as a spring of zero length along local x); nothing is added.
deviation zerolength-refusals {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0.001 0; node 3 0 0
    uniaxialMaterial Elastic 1 100
    set why [checkError {element zeroLength 1 1 2 -mat 1 -dir 1} "nodes 0.001 apart"]
    check {[string match "*has L= 0.001, which is greater than the tolerance*" $why]} "the length is named: $why"
    foreach code {0 7} {
        set why [checkError "element zeroLength 2 1 3 -mat 1 -dir $code" "direction code $code"]
        check {[string match "*incorrect direction*" $why]} "code $code: $why"
    }
    checkEqual [getEleTags] "" "nothing added"
}

# Two coincident truss ends are refused when the element is created, not at the first analysis.
deviation truss-coincident-nodes {
    model basic -ndm 2 -ndf 2
    node 1 1.0 1.0; node 2 1.0 1.0
    uniaxialMaterial Elastic 1 100.0
    checkError {element truss 1 1 2 1.0 1} "a bar of zero length"
    checkEqual [getEleTags] "" "nothing added"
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
# (c = E I alpha / d) and end shears that balance them. Fixed-fixed, L 100, EI 5e4, alpha 1e-5,
# d 10, a gradient of 40 at end J only: M_J = 2, M_I = 0, and the reactions keep the beam's moment
# equilibrium. The reference adds end reactions +-(M1 + M2) / L on top, which break it.
deviation beam-temperature-closed-form {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10 1000 50 1e-5 10 1
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 0 0 20 -20 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    set q [eleResponse 1 basicForce]
    # the basic forces of a fully restrained beam are the fixed-end forces themselves
    checkClose [lindex $q 1] 0.0 1e-10 "M_I"
    checkClose [lindex $q 2] 2.0 1e-10 "M_J"
    reactions
    checkClose [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}] 0.0 1e-12 "vertical reactions balance"
    checkClose [expr {[nodeReaction 1 3] + [nodeReaction 2 3] + 100.0 * [nodeReaction 2 2]}] 0.0 1e-10 \
        "moment equilibrium of the reactions"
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
}

# A plane beam-column between coincident nodes is refused when it is created (the reference builds
# it; its transformation cannot be set up and the next analyze fails with a singular matrix).
deviation beam-coincident-nodes {
    model basic -ndm 2 -ndf 3
    node 1 5 5; node 2 5 5
    section Elastic 1 1000.0 1.0 1.0
    geomTransf Linear 1
    checkError {element forceBeamColumn 1 1 2 1 Lobatto 1 3} "a beam of zero length"
    checkEqual [getEleTags] "" "nothing added"
}
