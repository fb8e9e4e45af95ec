# Walk cases of the laws that live inside elements and materials: friction models (in a flat
# slider bearing), damage models (in a plane joint), limit curves (driving a limit-state law),
# hysteretic backbones (through uniaxialMaterial Backbone), and the yield-surface pieces (in a
# yield-surface beam): surfaces, their evolution models, plastic hardening laws and cyclic models.

set lawsStatic {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50 0
    algorithm Newton; integrator DisplacementControl 2 1 0.001; analysis Static
}

# --- friction: a flat slider pressed down by a constant load, slid back and forth
proc frictionCase {keyword command} {
    walkCase frictionModel/$keyword [list [list frictionModel $keyword] {element flatSliderBearing}] 2 3 "
        node 1 0.0 0.0; node 2 0.0 0.2
        fix 1 1 1 1; fix 2 0 0 1
        uniaxialMaterial Elastic 1 1.0e5
        uniaxialMaterial Elastic 2 1.0e3
        $command
        element flatSliderBearing 1 1 2 1 50.0 -P 1 -Mz 2
    " {
        timeSeries Constant 1
        pattern Plain 1 1 { load 2 0.0 -10.0 0.0 }
        timeSeries Linear 2
        pattern Plain 2 2 { load 2 1.0 0.0 0.0 }
    } $::lawsStatic -step {integrator DisplacementControl 2 1 [walkCycle 0.01]; analyze 1} \
      -row {eleResponse 1 basicForce}
}
frictionCase Coulomb {frictionModel Coulomb 1 0.08}
frictionCase VDependent {frictionModel VDependent 1 0.04 0.10 20.0}
frictionCase VPDependent {frictionModel VPDependent 1 0.04 0.10 1.0 0.02 0.5 20.0}

# --- damage models: a plane joint panel's damage indices come from them; a damage model has no
# record, and a joint that holds one is refused (it would come back without its damage)
proc damageCase {keyword command} {
    walkRefused damageModel/$keyword [list [list damageModel $keyword]] \
        "a damage model has no record, so a Joint2D that holds one is refused" save 2 3 "
        node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0; node 30 -2.25 0
        fix 10 1 1 1; fix 30 0 1 0
        geomTransf Linear 1
        uniaxialMaterial Steel01 5 15.0 1e4 0.02
        uniaxialMaterial Steel01 6 5.0 5e3 0.02
        $command
        element Joint2D 1 1 2 3 4 100 0 6 0 6 5 0 -damage 0 7 0 7 7
        element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
        element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
        element elasticBeamColumn 13 30 4 0.01 2e8 1e-4 1
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 20 0.0 1.0 0.0 }
    } {
        constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 50 0
        algorithm Newton; integrator DisplacementControl 20 2 0.001; analysis Static
    } -step {integrator DisplacementControl 20 2 [walkCycle 0.01]; analyze 1} -row {eleResponse 1 damage} \
        -says "*damageModel 7 ($keyword) of element 1 (Joint2D) cannot be saved*"
}
foreach {keyword command} {
    ParkAng {damageModel ParkAng 7 0.1 0.1 1.0}
    NormalizedPeak {damageModel NormalizedPeak 7 0.05 -0.04 deformation}
    Kratzig {damageModel Kratzig 7 0.05 0.04}
    Mehanny {damageModel Mehanny 7 1 1 1 0.05 0.05}
    HystereticEnergy {damageModel HystereticEnergy 7 100 1}
} {
    damageCase $keyword $command
}

# --- limit curves: each drives a limit-state law at the foot of an elastic column
proc limitCurveCase {keyword curve} {
    walkRefused limitCurve/$keyword [list [list limitCurve $keyword]] \
        "a limit curve has no record, so the limit-state law it drives is refused" save 2 3 "
        node 1 0.0 0.0; node 2 0.0 0.0; node 3 0.0 10.0
        fix 1 1 1 1; fix 3 1 1 1
        uniaxialMaterial Elastic 99 10.0
        geomTransf Linear 1
        element elasticBeamColumn 9 2 3 10.0 1000.0 100.0 1
        $curve
        uniaxialMaterial LimitState 1 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0 5 2
        element zeroLength 1 1 2 -mat 1 99 99 -dir 1 2 6
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    } $::lawsStatic -step {integrator DisplacementControl 2 1 [walkCycle 0.05]; analyze 1} \
        -says "*uniaxialMaterial 1 (LimitStateMaterial) of element 1 (ZeroLength) cannot be saved: it is driven by limitCurve 5, and a limit curve has no record*"
}
limitCurveCase ThreePoint {limitCurve ThreePoint 5 9 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 2 3 1 2}
limitCurveCase Axial {limitCurve Axial 5 9 0.5 -0.1 0.2 2 2 2 3 1 2}
limitCurveCase Shear {limitCurve Shear 5 9 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 2 3 1 2}

# --- hysteretic backbones, each through uniaxialMaterial Backbone in a zeroLength spring
proc backboneCase {keyword command a} {
    walkCase hystereticBackbone/$keyword [list [list hystereticBackbone $keyword]] 1 1 "
        node 1 0.0; node 2 0.0
        fix 1 1
        uniaxialMaterial Elastic 99 10.0
        $command
        uniaxialMaterial Backbone 1 1
        element zeroLength 1 1 2 -mat 1 -dir 1
        element zeroLength 2 1 2 -mat 99 -dir 1
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 }
    } $::lawsStatic -step "integrator DisplacementControl 2 1 \[walkCycle $a\]; analyze 1" -row {eleResponse 1 force}
}
backboneCase Bilinear {hystereticBackbone Bilinear 1 0.002 20 0.01 25} 0.008
backboneCase Trilinear {hystereticBackbone Trilinear 1 0.002 20 0.01 25 0.05 30} 0.008
backboneCase Arctangent {hystereticBackbone Arctangent 1 10000 0.002 0.5} 0.004
backboneCase ReeseSoftClay {hystereticBackbone ReeseSoftClay 1 100 0.01 3} 0.02
backboneCase ReeseSand {hystereticBackbone ReeseSand 1 10000 0.02 50 0.06 70} 0.02
backboneCase ReeseStiffClayBelowWS {hystereticBackbone ReeseStiffClayBelowWS 1 1e5 0.01 0.6 100} 0.02
backboneCase Mander {hystereticBackbone Mander 1 30 0.002 25000} 0.002
backboneCase Raynor {hystereticBackbone Raynor 1 29000 60 90 0.01 0.1 3 200} 0.004
foreach {keyword command} {
    Multilinear {hystereticBackbone Multilinear 1 0.002 20 0.01 25}
    Capped {hystereticBackbone Bilinear 2 0.002 20 0.01 25; hystereticBackbone Capped 1 2 3}
    LinearCapped {hystereticBackbone Bilinear 2 0.002 20 0.01 25; hystereticBackbone LinearCapped 1 2 0.01 -100.0 5.0}
    Material {uniaxialMaterial Elastic 2 100.0; hystereticBackbone Material 1 2}
} {
    walkUnbuilt hystereticBackbone/$keyword [list [list hystereticBackbone $keyword]] \
        "no backbone class of this kind is part of the program" 1 1 $command
}

# --- yield surfaces: a cantilever yield-surface beam with hinges on a surface that evolves
#   ysCase name covers reason pieces ?element?
# pieces define plastic hardening law 1, evolution model 1 and the surface 1 (on model 1); the
# beam has no record, and neither have the pieces
proc ysCase {name covers reason pieces {element {element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1}} {a 0.04}} {
    walkRefused $name $covers $reason save 2 3 "
        node 1 0 0
        node 2 0 100
        fix 1 1 1 1
        $pieces
        $element
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    } {
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 100 0
        algorithm Newton; integrator DisplacementControl 2 1 0.01; analysis Static
    } -step "integrator DisplacementControl 2 1 \[walkCycle $a\]; analyze 1" -says "*element 1 (Inelastic2DYS0?) cannot be saved: a yield-surface beam has no record*"
}
set ysSurfaces "yield surfaces have no record, nor have the yield-surface beams and sections that hold them"
set ysHardening {plasticMaterial multiLinearKp 1 0 1 50000 50000}
set ysNull {ysEvolutionModel null 1 1 1}
foreach {keyword surface} {
    Orbison2D {yieldSurface_BC Orbison2D 1 100 500 1}
    ElTawil2D {yieldSurface_BC ElTawil2D 1 100 50 500 -500 1}
    ElTawil2DUnSym {yieldSurface_BC ElTawil2DUnSym 1 100 50 -100 50 500 -500 1}
    Attalla2D {yieldSurface_BC Attalla2D 1 100 500 1}
    Hajjar2D {yieldSurface_BC Hajjar2D 1 1 10.0 10.0 0.5 4.0 60.0}
} {
    # the El-Tawil surfaces' return to the surface converges at small steps only
    ysCase yieldSurface_BC/$keyword [list [list yieldSurface_BC $keyword]] $ysSurfaces "$ysHardening\n$ysNull\n$surface" \
        {element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1} [expr {[string match ElTawil* $keyword] ? 0.005 : 0.04}]
}
ysCase yieldSurface_BC/null {{yieldSurface_BC null}} $ysSurfaces "yieldSurface_BC null 1 2"
set ysOrbison {yieldSurface_BC Orbison2D 1 100 500 1}
foreach {keyword evolution} {
    null {ysEvolutionModel null 1 1 1}
    kinematic2D01 {ysEvolutionModel kinematic2D01 1 0.1 1 1 0.0}
    isotropic2D01 {ysEvolutionModel isotropic2D01 1 0.1 1 1}
    peakOriented2D01 {ysEvolutionModel peakOriented2D01 1 0.1 1 1}
    combinedIsoKin2D01 {ysEvolutionModel combinedIsoKin2D01 1 0.5 0.5 0.5 0.5 0.1 1 1 1 1 0 0.0}
    kinematic2D02 {ysEvolutionModel null 3 1 1; yieldSurface_BC Orbison2D 2 100 500 3; ysEvolutionModel kinematic2D02 1 0.1 2 1 1 1 0.5 0.5 0.0}
    peakOriented2D02 {ysEvolutionModel null 3 1 1; yieldSurface_BC Orbison2D 2 100 500 3; ysEvolutionModel peakOriented2D02 1 0.1 2 1 1 1 1 1}
    combinedIsoKin2D02 {ysEvolutionModel null 3 1 1; yieldSurface_BC Orbison2D 2 100 500 3; ysEvolutionModel combinedIsoKin2D02 1 0.1 0.5 0.5 2 1 1 1 1 1 1 0 1 0.5 0.5 0.0}
} {
    ysCase ysEvolutionModel/$keyword [list [list ysEvolutionModel $keyword]] \
        "evolution models have no record, nor have the yield-surface beams that hold them" \
        "$ysHardening\n$evolution\n$ysOrbison"
}
foreach {keyword law} {
    multiLinearKp {plasticMaterial multiLinearKp 1 0 1 50000 50000}
    exponReducing {plasticMaterial exponReducing 1 50000 0.1}
    null {plasticMaterial null 1}
} {
    ysCase plasticMaterial/$keyword [list [list plasticMaterial $keyword]] \
        "plastic hardening laws have no record, nor have the yield-surface beams that hold them" \
        "$law\nysEvolutionModel isotropic2D01 1 0.1 1 1\n$ysOrbison"
}
foreach {keyword cyclic} {
    linear {cyclicModel linear 1}
    bilinear {cyclicModel bilinear 1 0.5}
    quadratic {cyclicModel quadratic 1 0.5 0.5}
} {
    ysCase cyclicModel/$keyword [list [list cyclicModel $keyword]] \
        "cyclic models have no record, nor have the yield-surface beams that hold them" \
        "$ysHardening\n$ysNull\n$ysOrbison\n$cyclic" \
        {element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0.01 1.0 0.0}
}
