# Walk cases of the elements: each element type (element 1, the one a subdomain serves) in a
# small model that takes it past its elastic range and back: bars and zero-length springs pulled
# to and fro, beams pushed sideways under an axial load, solids and shells sheared and bent, joints,
# bearings and contacts pressed and dragged, the u-p elements shaken; the driven DOF follows a
# displacement cycle of amplitude 2a (static) or a sine load (transient).
#   elementCase keywords ndm ndf model loads analysis ?option value ...?   (%K: the keyword)
#     the options of walkCase, and -suffix, -refused {save reason}
proc elementCase {keywords ndm ndf model loads analysis args} {
    set suffix {}
    set refused {}
    set covers {}
    set options {}
    foreach {option value} $args {
        switch -- $option {
            -suffix { set suffix /$value }
            -refused { set refused $value }
            -covers { set covers $value }
            default { lappend options $option $value }
        }
    }
    foreach k $keywords {
        set m [string map [list %K $k] $model]
        set common [list $ndm $ndf $m $loads $analysis {*}$options]
        set c [concat [list [list element $k]] $covers]
        if {$refused ne ""} {
            walkRefused element/$k$suffix $c [lindex $refused 1] [lindex $refused 0] {*}$common
        } else {
            walkCase element/$k$suffix $c {*}$common
        }
    }
}
# a static displacement cycle at node n, dof d, amplitude a; the reference load in pattern 2
proc cycleAnalysis {n d {handler Plain} {tol 1e-10}} {
    return "
        constraints $handler; numberer RCM; system BandGeneral; test NormDispIncr $tol 60 0
        algorithm Newton; integrator DisplacementControl $n $d 0.001; analysis Static
    "
}
proc cycleStep {n d a} { return "integrator DisplacementControl $n $d \[walkCycle $a\]; analyze 1" }

set steel {uniaxialMaterial Steel01 1 60.0 29000.0 0.02}
set fiber2d {
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 { patch rect 1 4 2 -5.0 -5.0 5.0 5.0 }
    section Elastic 2 29000.0 100.0 833.0
}
set fiber3d {
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 -GJ 1.0e7 { patch rect 1 4 4 -5.0 -5.0 5.0 5.0 }
    section Elastic 2 29000.0 100.0 833.0 833.0 11000.0 1400.0
}

# --- bars: pulled and pushed along their axis past yield
set barModel {
    node 1 0.0 0.0; node 2 100.0 0.0
    fix 1 1 1; fix 2 0 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Uniaxial 3 1 P
    BAR
}
set barLoads {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 }
}
foreach {keywords bar} {
    {truss Truss} {element %K 1 1 2 2.0 1}
    {trussSection TrussSection} {element %K 1 1 2 3}
    {corotTruss CorotTruss} {element %K 1 1 2 2.0 1}
} {
    elementCase $keywords 2 2 [string map [list BAR $bar] $barModel] $barLoads [cycleAnalysis 2 1] \
        -step [cycleStep 2 1 0.4] -row {eleResponse 1 force}
}
elementCase {corotTrussSection CorotTrussSection} 2 2 [string map [list BAR {element %K 1 1 2 3}] $barModel] $barLoads \
    [cycleAnalysis 2 1] -step [cycleStep 2 1 0.4] \
    -refused {save "CorotTrussSection has no record"} -says "*element 1 (CorotTrussSection) cannot be saved*"
elementCase fTruss 2 2 [string map [list BAR {element %K 1 1 2 2.0 10.0}] $barModel] $barLoads [cycleAnalysis 2 1] \
    -step [cycleStep 2 1 0.4] -refused {save "the routine elements have no record"} \
    -says "*element 1 (fElement) cannot be saved*"

# --- plane beams: a cantilever under a constant axial load, its tip pushed to and fro
set cantilever2d "
    node 1 0.0 0.0; node 2 0.0 100.0
    fix 1 1 1 1
    $fiber2d
    geomTransf PDelta 1
    BEAM
"
set cantileverLoads2d {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 -50.0 0.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1.0 0.0 0.0 }
}
foreach {keywords beam a} {
    elasticBeamColumn {element %K 1 1 2 100.0 29000.0 833.0 1} 0.8
    {ModElasticBeam2d modElasticBeam2d} {element %K 1 1 2 100.0 29000.0 833.0 3.3 3.3 2.0 1} 0.8
    {forceBeamColumn nonlinearBeamColumn} {element %K 1 1 2 5 1 1} 0.8
    dispBeamColumn {element %K 1 1 2 4 1 1} 0.8
    dispBeamColumnWithSensitivity {element %K 1 1 2 4 1 1} 0.8
    {beamWithHinges beamWithHinges1 beamWithHinges2 beamWithHinges3 beamWithHinges4}
        {element %K 1 1 2 1 10.0 1 10.0 29000.0 100.0 833.0 1} 0.8
} {
    elementCase $keywords 2 3 [string map [list BEAM $beam] $cantilever2d] $cantileverLoads2d [cycleAnalysis 2 1] \
        -step [cycleStep 2 1 $a] -row {eleResponse 1 force}
}
elementCase elasticForceBeamColumn 2 3 [string map [list BEAM {element %K 1 1 2 1 Lobatto 2 4}] $cantilever2d] \
    $cantileverLoads2d [cycleAnalysis 2 1] -step [cycleStep 2 1 0.8] \
    -refused {save "ElasticForceBeamColumn2d and ElasticForceBeamColumn3d have no record"} \
    -says "*element 1 (ElasticForceBeamColumn2d) cannot be saved*"
elementCase {element2dGNL elastic2dGNL} 2 3 [string map [list BEAM {element %K 1 1 2 100.0 29000.0 833.0}] $cantilever2d] \
    $cantileverLoads2d [cycleAnalysis 2 1] -step [cycleStep 2 1 0.8] \
    -refused {save "Elastic2dGNL has no record"} -says "*element 1 (Elastic2dGNL) cannot be saved*"
# the shear-flexure interaction beam on its strip section and its transformation, shaken past
# cracking (statically it does not converge back through the closing cracks)
elementCase dispBeamColumnInt 2 3 {
    node 1 0.0 0.0; node 2 3.0 0.0
    fix 1 1 1 1
    mass 2 50.0 50.0 0.0
    uniaxialMaterial Concrete01 11 -30e3 -0.002 -6e3 -0.006
    uniaxialMaterial Steel01 12 420e3 2e8 0.01
    set body {}
    foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} {
        append body "fiber $y 0 0.04 11\n" "fiber $y 0 0.0004 12\n"
    }
    append body "Hfiber -0.4 0 0.0002 12\n" "Hfiber 0.4 0 0.0002 12\n"
    section FiberInt 1 -NStrip 4 0.2 4 0.25 2 0.3 $body
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 3 1 1 0.4 -mass 2.5
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 -200.0 0.0 0.0 }
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 2 0.0 1500.0 0.0 }
} {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30 0
    algorithm KrylovNewton; integrator Newmark 0.5 0.25; analysis Transient
} -step {analyze 1 0.01} -row {eleResponse 1 localForce} \
    -covers {{section FiberInt} {geomTransf LinearInt}}

# the yield-surface beams: the beams and their surfaces send nothing and return -1
foreach k {inelastic2dYS01 inelastic2dYS02 inelastic2dYS03} {
    set words [dict get {inelastic2dYS01 {1 1 1} inelastic2dYS02 {1 1 1 0.01 1.0 0.0} inelastic2dYS03 {1 1 1}} $k]
    set section [expr {$k eq "inelastic2dYS03" ? "100 100 1000 5000 5000" : "100 1000 5000"}]
    elementCase $k 2 3 "
        node 1 0 0; node 2 0 100
        fix 1 1 1 1
        plasticMaterial multiLinearKp 1 0 1 50000 50000
        ysEvolutionModel null 1 1 1
        yieldSurface_BC Orbison2D 1 100 500 1
        cyclicModel linear 1
        element %K 1 1 2 $section $words
    " {
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    } [cycleAnalysis 2 1] -step [cycleStep 2 1 0.04] -refused {save "the yield-surface beams have no record"} \
        -says "*element 1 (Inelastic2DYS0?) cannot be saved*"
}
foreach k {inelastic2dYS04 inelastic2dYS05} {
    walkUnbuilt element/$k [list [list element $k]] "no yield-surface beam of this kind is part of the program" 2 3 "
        node 1 0 0; node 2 0 100
        element $k 1 1 2 100 1000 5000 1 1 1
    "
}

# --- space beams: the same cantilever in space, pushed along x with a little y
set cantilever3d "
    node 1 0.0 0.0 0.0; node 2 0.0 0.0 100.0
    fix 1 1 1 1 1 1 1
    $fiber3d
    geomTransf PDelta 1 1.0 0.0 0.0
    BEAM
"
set cantileverLoads3d {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 0.0 -50.0 0.0 0.0 0.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1.0 0.3 0.0 0.0 0.0 0.0 }
}
foreach {keywords beam} {
    elasticBeamColumn {element %K 1 1 2 100.0 29000.0 11000.0 1400.0 833.0 833.0 1}
    {forceBeamColumn nonlinearBeamColumn} {element %K 1 1 2 5 1 1}
    dispBeamColumn {element %K 1 1 2 4 1 1}
    dispBeamColumnWithSensitivity {element %K 1 1 2 4 1 1}
    beamWithHinges {element %K 1 1 2 1 10.0 1 10.0 29000.0 100.0 833.0 833.0 11000.0 1400.0 1}
} {
    elementCase $keywords 3 6 [string map [list BEAM $beam] $cantilever3d] $cantileverLoads3d [cycleAnalysis 2 1] \
        -step [cycleStep 2 1 0.8] -row {eleResponse 1 force} -suffix 3d
}
elementCase elasticForceBeamColumn 3 6 [string map [list BEAM {element %K 1 1 2 1 Lobatto 2 4}] $cantilever3d] \
    $cantileverLoads3d [cycleAnalysis 2 1] -step [cycleStep 2 1 0.8] -suffix 3d \
    -refused {save "ElasticForceBeamColumn2d and ElasticForceBeamColumn3d have no record"} \
    -says "*element 1 (ElasticForceBeamColumn3d) cannot be saved*"

# --- zero-length elements
elementCase zeroLength 2 3 {
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    uniaxialMaterial Elastic 2 100.0
    element zeroLength 1 1 2 -mat 1 2 1 -dir 1 2 6 -orient 0 1 0 -1 0 0
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.5 0.2 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.004] -row {eleResponse 1 force}
elementCase zeroLengthSection 2 3 "
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1 1; fix 2 0 1 0
    $fiber2d
    element zeroLengthSection 1 1 2 1
" {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 -5.0 0.0 0.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 0.0 0.0 1.0 }
} [cycleAnalysis 2 3] -step [cycleStep 2 3 0.0004] -row {eleResponse 1 force}
elementCase zeroLengthND 2 3 {
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1 1; fix 2 0 0 1
    nDMaterial J2Plasticity 3 1000.0 500.0 2.0 3.0 10.0 50.0
    nDMaterial PlaneStrain 4 3
    element zeroLengthND 1 1 2 4
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.3 0.0 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.004] -row {eleResponse 1 force}
elementCase {CoupledZeroLength ZeroLengthCoupled} 2 2 {
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    uniaxialMaterial Elastic 2 100.0
    element %K 1 1 2 1 2 1
    element zeroLength 2 1 2 -mat 2 2 -dir 1 2
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.5 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.004] -row {eleResponse 1 force}

# --- point contacts, node-to-segment contacts and the face pressure, shaken by a sine load
set shaken {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 30 0
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
}
elementCase zeroLengthContact2D 2 2 {
    node 1 0 0; node 2 0 0; node 3 0 0
    fix 1 1 1; fix 3 1 1
    mass 2 1.0 1.0
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0 -1
    element zeroLength 2 3 2 -mat 9 9 -dir 1 2
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 -101.0 }
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 2 60.0 0.0 }
} $shaken -step {analyze 1 0.01} -row {eleForce 1}
elementCase zeroLengthContact3D 3 3 {
    node 1 0 0 0; node 2 0 0 0; node 3 0 0 0
    fix 1 1 1 1; fix 3 1 1 1
    mass 2 1.0 1.0 1.0
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthContact3D 1 1 2 1000 500 0.4 5 3
    element zeroLength 2 3 2 -mat 9 9 9 -dir 1 2 3
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 0.0 101.0 }
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 2 60.0 30.0 0.0 }
} $shaken -step {analyze 1 0.01} -row {eleForce 1}
elementCase zeroLengthContactNTS2D 2 2 {
    node 1 0.25 0; node 3 0.25 0; node 11 1 0; node 12 -1 0
    fix 3 1 1; fix 11 1 1; fix 12 1 1
    mass 1 1.0 1.0
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 21.80140949
    element zeroLength 2 3 1 -mat 9 9 -dir 1 2
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 1 0.0 -101.0 }
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 1 60.0 0.0 }
} $shaken -step {analyze 1 0.01} -row {eleForce 1}
elementCase zeroLengthInterface2D 2 2 {
    node 1 0.25 0; node 3 0.25 0
    fix 3 1 1
    mass 1 1.0 1.0
    model basic -ndm 2 -ndf 3
    node 11 1 0; node 12 -1 0
    fix 11 1 1 1; fix 12 1 1 1
    model basic -ndm 2 -ndf 2
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 3 -Nodes 1 11 12 1000 500 21.80140949
    element zeroLength 2 3 1 -mat 9 9 -dir 1 2
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 1 0.0 -101.0 }
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 1 60.0 0.0 }
} $shaken -step {analyze 1 0.01} -row {eleForce 1}
elementCase SurfaceLoad 3 3 {
    uniaxialMaterial Elastic 1 50.0
    set n 1
    foreach c {{0 0 0} {2 0 0} {1.5 1 0} {0.5 1 0}} {
        node $n {*}$c
        node [expr {$n + 10}] {*}$c
        fix [expr {$n + 10}] 1 1 1
        mass $n 0.5 0.5 0.5
        element zeroLength [expr {$n + 20}] [expr {$n + 10}] $n -mat 1 1 1 -dir 1 2 3
        incr n
    }
    element SurfaceLoad 1 1 2 3 4 4.0
} {
    timeSeries Trig 2 0.0 100.0 0.08
    pattern Plain 2 2 { load 3 5.0 0.0 0.0 }
} $shaken -step {analyze 1 0.01} -row {eleForce 1}

# --- plane solids: a unit square on a held base, its top sheared to and fro (J2 plane strain)
set j2 {nDMaterial J2Plasticity 1 1000.0 500.0 2.0 3.0 10.0 50.0}
set squareLoads {
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 -1.0; load 4 0.0 -1.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 3 1.0 0.0 }
}
set square "
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1; fix 2 1 1
    $j2
    SOLID
"
foreach {keywords solid} {
    {quad stdQuad} {element %K 1 1 2 3 4 1.0 PlaneStrain 1}
    quadWithSensitivity {element %K 1 1 2 3 4 1.0 PlaneStrain 1}
    enhancedQuad {element %K 1 1 2 3 4 PlaneStrain 1}
    {bbarQuad mixedQuad} {element %K 1 1 2 3 4 1}
    {Tri31 tri31} {element %K 1 1 2 3 1.0 PlaneStrain 1; element %K 2 1 3 4 1.0 PlaneStrain 1}
} {
    elementCase $keywords 2 2 [string map [list SOLID $solid] $square] $squareLoads [cycleAnalysis 3 1] \
        -step [cycleStep 3 1 4e-3] -row {eleResponse 1 material 1 stress}
}
elementCase {SSPquad SSPQuad} 2 2 [string map [list SOLID {element %K 1 1 2 3 4 1 PlaneStrain 1.0}] $square] \
    $squareLoads [cycleAnalysis 3 1] -step [cycleStep 3 1 4e-3] -row {eleResponse 1 stress}
# nine-node quads: corners 1-4, mid-sides 5-8, centre 9
set nine "
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    node 5 0.5 0.0; node 6 1.0 0.5; node 7 0.5 1.0; node 8 0.0 0.5; node 9 0.5 0.5
    fix 1 1 1; fix 2 1 1; fix 5 1 1
    $j2
    element %K 1 1 2 3 4 5 6 7 8 9 1
"
elementCase {nineNodeMixedQuad nineNodeQuad} 2 2 $nine $squareLoads [cycleAnalysis 3 1] -step [cycleStep 3 1 4e-3] \
    -row {eleResponse 1 forces}
# the membrane quad in space
elementCase {quad3d Quad3d} 3 3 "
    node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 3 1.0 1.0 0.0; node 4 0.0 1.0 0.0
    fix 1 1 1 1; fix 2 1 1 1; fix 3 0 0 1; fix 4 0 0 1
    $j2
    element %K 1 1 2 3 4 1.0 PlaneStress 1
" {
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 -1.0 0.0; load 4 0.0 -1.0 0.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 3 1.0 0.0 0.0 }
} [cycleAnalysis 3 1] -step [cycleStep 3 1 4e-3] -row {eleResponse 1 forces}

# --- bricks: a unit cube on a held base, its top sheared (J2 in space)
set cube "
    node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 3 1.0 1.0 0.0; node 4 0.0 1.0 0.0
    node 5 0.0 0.0 1.0; node 6 1.0 0.0 1.0; node 7 1.0 1.0 1.0; node 8 0.0 1.0 1.0
    fix 1 1 1 1; fix 2 1 1 1; fix 3 1 1 1; fix 4 1 1 1
    $j2
    SOLID
"
set cubeLoads {
    timeSeries Constant 1
    pattern Plain 1 1 { load 5 0.0 0.0 -1.0; load 6 0.0 0.0 -1.0; load 7 0.0 0.0 -1.0; load 8 0.0 0.0 -1.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 7 1.0 0.0 0.0 }
}
foreach {keywords solid} {
    {stdBrick bbarBrick} {element %K 1 1 2 3 4 5 6 7 8 1}
    bbarBrickWithSensitivity {element %K 1 1 2 3 4 5 6 7 8 1 0.0 0.0 0.0}
} {
    elementCase $keywords 3 3 [string map [list SOLID $solid] $cube] $cubeLoads [cycleAnalysis 7 1] \
        -step [cycleStep 7 1 4e-3] -row {eleResponse 1 material 1 stress}
}
elementCase {SSPbrick SSPBrick} 3 3 [string map [list SOLID {element %K 1 1 2 3 4 5 6 7 8 1}] $cube] $cubeLoads \
    [cycleAnalysis 7 1] -step [cycleStep 7 1 4e-3] -row {eleResponse 1 stress}
walkUnbuilt element/flBrick {{element flBrick}} "no brick of this kind is part of the program" 3 3 \
    [string map [list SOLID {element flBrick 1 1 2 3 4 5 6 7 8 1}] $cube]
# the twenty-node brick: the cube's corners and its twelve mid-edge nodes
elementCase 20NodeBrick 3 3 "
    node 1 1.0 0.0 0.0; node 2 1.0 1.0 0.0; node 3 0.0 1.0 0.0; node 4 0.0 0.0 0.0
    node 5 1.0 0.0 1.0; node 6 1.0 1.0 1.0; node 7 0.0 1.0 1.0; node 8 0.0 0.0 1.0
    node 9 1.0 0.5 0.0; node 10 0.5 1.0 0.0; node 11 0.0 0.5 0.0; node 12 0.5 0.0 0.0
    node 13 1.0 0.5 1.0; node 14 0.5 1.0 1.0; node 15 0.0 0.5 1.0; node 16 0.5 0.0 1.0
    node 17 1.0 0.0 0.5; node 18 1.0 1.0 0.5; node 19 0.0 1.0 0.5; node 20 0.0 0.0 0.5
    foreach n {1 2 3 4 9 10 11 12} { fix \$n 1 1 1 }
    $j2
    element 20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1
" {
    timeSeries Constant 1
    pattern Plain 1 1 { load 5 0.0 0.0 -1.0; load 6 0.0 0.0 -1.0; load 7 0.0 0.0 -1.0; load 8 0.0 0.0 -1.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 6 1.0 0.0 0.0 }
} [cycleAnalysis 6 1] -step [cycleStep 6 1 4e-3] -row {eleResponse 1 forces}

# --- shells: the cantilever plate of one element, bent to and fro at its free edge
set plate {
    node 1 0.0 0.0 0.0; node 2 0.0 1.0 0.0; node 3 1.0 1.0 0.0; node 4 1.0 0.0 0.0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
    nDMaterial PlateFiber 3 2
    section PlateFiber 1 3 0.1
    SHELL
}
set plateLoads {
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 0.0 1.0 0.0 0.0 0.0; load 4 0.0 0.0 1.0 0.0 0.0 0.0 }
}
elementCase {shell shellMITC4 Shell ShellMITC4} 3 6 [string map {SHELL {element %K 1 1 4 3 2 1}} $plate] $plateLoads \
    [cycleAnalysis 3 3] -step [cycleStep 3 3 0.01] -row {eleResponse 1 forces}
# the nine-node shell: corners 1-4, mid-sides, centre
elementCase {shellNL ShellNL} 3 6 {
    node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 3 1.0 1.0 0.0; node 4 0.0 1.0 0.0
    node 5 0.5 0.0 0.0; node 6 1.0 0.5 0.0; node 7 0.5 1.0 0.0; node 8 0.0 0.5 0.0; node 9 0.5 0.5 0.0
    fix 1 1 1 1 1 1 1; fix 4 1 1 1 1 1 1; fix 8 1 1 1 1 1 1
    nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
    nDMaterial PlateFiber 3 2
    section PlateFiber 1 3 0.1
    element %K 1 1 2 3 4 5 6 7 8 9 1
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 0.0 1.0 0.0 0.0 0.0; load 3 0.0 0.0 1.0 0.0 0.0 0.0; load 6 0.0 0.0 1.0 0.0 0.0 0.0 }
} [cycleAnalysis 3 3] -step [cycleStep 3 3 0.01] -row {eleResponse 1 forces}

# --- u-p elements: a saturated column of one element shaken at its top (pore pressure at nodes)
set upShaken {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-8 50 0
    algorithm Newton; integrator Newmark 0.6 0.3025; analysis Transient
    rayleigh 0.0 0.0 0.001 0.0
}
set upQuad {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1 0; fix 2 1 1 0; fix 3 0 0 1; fix 4 0 0 1
    nDMaterial J2Plasticity 1 25000.0 11000.0 40.0 55.0 20.0 300.0
    UP
}
set upQuadLoads {
    timeSeries Trig 1 0.0 100.0 0.3 -factor 2.5
    pattern Plain 1 1 { load 3 1.0 0.0 0.0; load 4 1.0 0.0 0.0 }
}
foreach {keywords up} {
    quadUP {element %K 1 1 2 3 4 1.0 1 2.2e6 1.0 1.0e-4 1.0e-4 0.0 -9.81}
    bbarQuadUP {element %K 1 1 2 3 4 1.0 1 2.2e6 1.0 1.0e-4 1.0e-4 0.0 -9.81}
} {
    elementCase $keywords 2 3 [string map [list UP $up] $upQuad] $upQuadLoads $upShaken -step {analyze 1 0.01} \
        -row {eleResponse 1 force}
}
elementCase {SSPquadUP SSPQuadUP} 2 3 [string map [list UP {element %K 1 1 2 3 4 1 1.0 2.2e6 1.0 1.0e-4 1.0e-4 0.6 2.0e-6 0.0 -9.81}] $upQuad] \
    $upQuadLoads $upShaken -step {analyze 1 0.01} -row {eleResponse 1 stress}
# the nine-four quad: pressure at the corners (3 DOFs), displacements only at the others
elementCase 9_4_QuadUP 2 3 {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1 0; fix 2 1 1 0; fix 3 0 0 1; fix 4 0 0 1
    model basic -ndm 2 -ndf 2
    node 5 0.5 0.0; node 6 1.0 0.5; node 7 0.5 1.0; node 8 0.0 0.5; node 9 0.5 0.5
    fix 5 1 1
    nDMaterial J2Plasticity 1 25000.0 11000.0 40.0 55.0 20.0 300.0
    element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 1.0 1 2.2e6 1.0 1.0e-4 1.0e-4 0.0 -9.81
    model basic -ndm 2 -ndf 3
} $upQuadLoads $upShaken -step {analyze 1 0.01} -row {eleResponse 1 force}
set upBrick {
    model basic -ndm 3 -ndf 4
    node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 3 1.0 1.0 0.0; node 4 0.0 1.0 0.0
    node 5 0.0 0.0 1.0; node 6 1.0 0.0 1.0; node 7 1.0 1.0 1.0; node 8 0.0 1.0 1.0
    foreach n {1 2 3 4} { fix $n 1 1 1 0 }
    foreach n {5 6 7 8} { fix $n 0 0 0 1 }
    nDMaterial J2Plasticity 1 25000.0 11000.0 40.0 55.0 20.0 300.0
    UP
}
set upBrickLoads {
    timeSeries Trig 1 0.0 100.0 0.3 -factor 2.5
    pattern Plain 1 1 { load 7 1.0 0.0 0.0 0.0; load 8 1.0 0.0 0.0 0.0 }
}
foreach {keywords up} {
    {brickUP bbarBrickUP} {element %K 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.0 0.0 -9.81}
} {
    elementCase $keywords 3 4 [string map [list UP $up] $upBrick] $upBrickLoads $upShaken -step {analyze 1 0.01} \
        -row {eleResponse 1 force}
}
elementCase {SSPbrickUP SSPBrickUP} 3 4 [string map [list UP {element %K 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.6 2.0e-6 0.0 0.0 -9.81}] $upBrick] \
    $upBrickLoads $upShaken -step {analyze 1 0.01} -row {eleResponse 1 stress}
elementCase 20_8_BrickUP 3 4 {
    model basic -ndm 3 -ndf 4
    node 1 1.0 0.0 0.0; node 2 1.0 1.0 0.0; node 3 0.0 1.0 0.0; node 4 0.0 0.0 0.0
    node 5 1.0 0.0 1.0; node 6 1.0 1.0 1.0; node 7 0.0 1.0 1.0; node 8 0.0 0.0 1.0
    foreach n {1 2 3 4} { fix $n 1 1 1 0 }
    foreach n {5 6 7 8} { fix $n 0 0 0 1 }
    model basic -ndm 3 -ndf 3
    node 9 1.0 0.5 0.0; node 10 0.5 1.0 0.0; node 11 0.0 0.5 0.0; node 12 0.5 0.0 0.0
    node 13 1.0 0.5 1.0; node 14 0.5 1.0 1.0; node 15 0.0 0.5 1.0; node 16 0.5 0.0 1.0
    node 17 1.0 0.0 0.5; node 18 1.0 1.0 0.5; node 19 0.0 1.0 0.5; node 20 0.0 0.0 0.5
    foreach n {9 10 11 12} { fix $n 1 1 1 }
    model basic -ndm 3 -ndf 4
    nDMaterial J2Plasticity 1 25000.0 11000.0 40.0 55.0 20.0 300.0
    element 20_8_BrickUP 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.0 0.0 -9.81
} {
    timeSeries Trig 1 0.0 100.0 0.3 -factor 2.5
    pattern Plain 1 1 { load 5 1.0 0.0 0.0 0.0; load 6 1.0 0.0 0.0 0.0 }
} $upShaken -step {analyze 1 0.01} -row {eleResponse 1 force}
# the soil's pore-fluid wrapper, in a u-p quad
elementCase quadUP 2 3 [string map {UP {
    nDMaterial FluidSolidPorous 5 2 1 2.2e6
    element quadUP 1 1 2 3 4 1.0 5 2.2e6 1.0 1.0e-4 1.0e-4 0.0 -9.81
}} $upQuad] $upQuadLoads $upShaken -step {analyze 1 0.01} -row {eleResponse 1 force} -suffix porous \
    -covers {{nDMaterial FluidSolidPorous}}

# --- plane joints: the beam-to-column subassembly around a panel, its beam tip pushed to and fro
set subassembly {
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0; node 30 -2.25 0
    fix 10 1 1 1; fix 30 0 1 0
    geomTransf Linear 1
    uniaxialMaterial Steel01 5 15.0 1e4 0.02
    uniaxialMaterial Steel01 6 5.0 5e3 0.02
    uniaxialMaterial Elastic 7 1e6
    JOINT
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    element elasticBeamColumn 13 30 4 0.01 2e8 1e-4 1
}
set subassemblyLoads {
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0.0 1.0 0.0 }
}
elementCase {Joint2D Joint2d} 2 3 [string map {JOINT {element %K 1 1 2 3 4 100 0 6 0 6 5 0}} $subassembly] \
    $subassemblyLoads [cycleAnalysis 20 2 Transformation] -step [cycleStep 20 2 0.01] \
    -row {eleResponse 1 deformation} -remote "" -covers {}
elementCase {Joint2D Joint2d} 2 3 [string map {JOINT {element %K 1 1 2 3 4 100 0 6 0 6 5 1}} $subassembly] \
    $subassemblyLoads [cycleAnalysis 20 2 Transformation] -step [cycleStep 20 2 0.01] \
    -row {eleResponse 1 deformation} -remote "" -suffix large
elementCase beamColumnJoint 2 3 [string map {JOINT {element %K 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5}} $subassembly] \
    $subassemblyLoads [cycleAnalysis 20 2] -step [cycleStep 20 2 0.01] \
    -refused {save "BeamColumnJoint2d and BeamColumnJoint3d have no record"} -says "*element 1 (BeamColumnJoint2d) cannot be saved*"
# the space joints: the same frame in space
set space {
    node 10 0 -3.3 0; node 20 2.25 0 0
    fix 10 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    uniaxialMaterial Elastic 5 1e4
    uniaxialMaterial Elastic 7 1e10
    JOINT
    element elasticBeamColumn 12 2 20 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
}
set spaceLoads {
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0 1 0 0 0 0 }
}
elementCase {Joint3D Joint3d} 3 6 [string map {JOINT {
    node 1 -0.25 0 0; node 2 0.25 0 0; node 3 0 -0.3 0; node 4 0 0.3 0; node 5 0 0 -0.2; node 6 0 0 0.2
    element elasticBeamColumn 11 10 3 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
    element %K 1 1 2 3 4 5 6 100 5 5 5 0
}} $space] $spaceLoads [cycleAnalysis 20 2 Transformation] -step [cycleStep 20 2 0.001] \
    -refused {save "the joint and its MP_Joint3D constraints have no record"} -says "*element 1 (Joint3D) cannot be saved*"
elementCase beamColumnJoint 3 6 [string map {JOINT {
    node 1 0 -0.3 0; node 2 0.25 0 0; node 3 0 0.3 0; node 4 -0.25 0 0
    foreach n {2 3 4 20} { fix $n 0 0 1 1 1 0 }
    element elasticBeamColumn 11 10 1 0.01 2e8 8e7 2e-4 1e-4 1e-4 1
    element %K 1 1 2 3 4 7 7 7 7 7 7 7 7 7 7 7 7 5
}} $space] $spaceLoads [cycleAnalysis 20 2 Plain 1e-8] -step [cycleStep 20 2 0.001] -suffix 3d \
    -refused {save "BeamColumnJoint2d and BeamColumnJoint3d have no record"} -says "*element 1 (BeamColumnJoint3d) cannot be saved*"
elementCase {elasticTubularJoint ElasticTubularJoint} 2 3 {
    node 1 0 0; node 2 0 1
    fix 1 1 1 1
    element %K 1 1 2 0.5 90 2e8 1.0 0.025 0
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.1 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 1e-4] -row {eleForce 1} -still 0

# --- contacts: the slave (node 3, its multiplier node 4) pressed on a master (held) by a constant
# load and dragged to and fro by a spring from a control node (5) moved by sp
proc contactCase {keywords ndm master contact pos args} {
    set penalty [string match *p [lindex $keywords 0]]
    if {$ndm == 2} {
        set slaves "
            model basic -ndm 2 -ndf 2
            node 4 0.0 0.0; node 5 $pos; node 3 $pos
            fix 5 0 1
            [expr {$penalty ? "fix 4 1 1" : ""}]
            uniaxialMaterial Elastic 9 500.0
            uniaxialMaterial Elastic 8 1.0
            element zeroLength 13 5 3 -mat 9 8 -dir 1 2
        "
        set loads {
            timeSeries Constant 1
            pattern Plain 1 1 { load 3 0.0 -50.0 }
            timeSeries Trig 2 0.0 100.0 0.16
            pattern Plain 2 2 { sp 5 1 0.1 }
        }
        set law "nDMaterial ContactMaterial2D 1 0.3 2000.0 0.5 0.0"
    } else {
        set slaves "
            model basic -ndm 3 -ndf 3
            node 4 0.0 0.0 0.0; node 5 $pos; node 3 $pos
            fix 5 0 1 1
            [expr {$penalty ? "fix 4 1 1 1" : ""}]
            uniaxialMaterial Elastic 9 500.0
            uniaxialMaterial Elastic 8 1.0
            uniaxialMaterial Elastic 7 1000.0
            element zeroLength 13 5 3 -mat 9 8 7 -dir 1 2 3
        "
        set loads {
            timeSeries Constant 1
            pattern Plain 1 1 { load 3 0.0 0.0 -50.0 }
            timeSeries Trig 2 0.0 100.0 0.16
            pattern Plain 2 2 { sp 5 1 0.1 }
        }
        set law "nDMaterial ContactMaterial3D 1 0.3 2000.0 0.5 0.0"
    }
    # (the builder of the slaves' DOFs again for the loads)
    elementCase $keywords $ndm 2 "$slaves\n$master\n$law\n$contact\nmodel basic -ndm $ndm -ndf $ndm" $loads {
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 30 0
        algorithm KrylovNewton; integrator LoadControl 0.01; analysis Static
    } -row {list {*}[nodeDisp 3] {*}[nodeDisp 4]} -remote "" {*}$args
}
set beam2d {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1; fix 2 1 1 1
}
set beam3d {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0; node 2 2.0 0.0 0.0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
}
set beamEnd {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 -1.0; node 2 0.0 0.0 0.0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
}
contactCase {SimpleContact2D SimpleContact2d} 2 {
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 2.0 0.0; fix 1 1 1; fix 2 1 1
} {element %K 1 1 2 3 4 1 1e-8 1e-8} {0.5 0.0} -covers {{nDMaterial ContactMaterial2D}}
contactCase {SimpleContact3D SimpleContact3d} 3 {
    model basic -ndm 3 -ndf 3
    node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 9 1.0 1.0 0.0; node 10 0.0 1.0 0.0
    fix 1 1 1 1; fix 2 1 1 1; fix 9 1 1 1; fix 10 1 1 1
} {element %K 1 1 2 9 10 3 4 1 1e-8 1e-8} {0.3 0.4 0.0} -covers {{nDMaterial ContactMaterial3D}}
contactCase {BeamContact2D BeamContact2d} 2 $beam2d {element %K 1 1 2 3 4 1 0.2 1e-8 1e-8} {0.5 0.1}
contactCase {BeamContact2Dp BeamContact2dp} 2 $beam2d {element %K 1 1 2 3 1 0.2 1e4} {0.5 0.1}
contactCase {BeamContact3D BeamContact3d} 3 $beam3d {element %K 1 1 2 3 4 0.5 1 1 1e-8 1e-8} {0.5 0.0 0.5}
contactCase {BeamContact3Dp BeamContact3dp} 3 $beam3d {element %K 1 1 2 3 0.5 1 1 1e4} {0.5 0.0 0.5}
contactCase {BeamEndContact3D BeamEndContact3d} 3 $beamEnd {element %K 1 2 1 3 4 0.5 1e-8 1e-8} {0.2 0.1 0.0}
contactCase {BeamEndContact3Dp BeamEndContact3dp} 3 $beamEnd {element %K 1 2 1 3 0.5 1e4} {0.2 0.1 0.0}
# the soil-pile macro element: it has no record
elementCase {PY_Macro2D pyMacro2D} 2 2 {
    node 1 0 0; node 2 1 0
    fix 1 1 1; fix 2 0 1
    element %K 1 1 2 1000.0 10.0 2.0 0.5 0.5 0.67 1.0 1e20 1.0 0.0 0.0 0 0 0
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.005] \
    -refused {save "PY_Macro2D has no record"} -says "*element 1 (PY_Macro2D) cannot be saved*"

# --- bearings and links: pressed down by a constant load, pushed sideways to and fro
set bearing2d {
    node 1 0.0 0.0; node 2 0.0 0.2
    fix 1 1 1 1; fix 2 0 0 1
    uniaxialMaterial Elastic 1 1.0e5
    uniaxialMaterial Elastic 2 1.0e3
    uniaxialMaterial Steel01 3 0.5 40.0 0.05
    frictionModel Coulomb 1 0.08
    BEARING
}
set bearingLoads2d {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 -10.0 0.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1.0 0.0 0.0 }
}
foreach {k bearing a} {
    elastomericBearing {element %K 1 1 2 20.0 0.8 0.05 -P 1 -Mz 2} 0.1
    singleFPBearing {element %K 1 1 2 1 1.2 0.1 0.002 -P 1 -Mz 2} 0.02
    twoNodeLink {element %K 1 1 2 -mat 1 3 -dir 1 2 -pDelta 0.3 0.2 0.4 0.1 -shearDist 0.3} 0.05
} {
    elementCase $k 2 3 [string map [list BEARING $bearing] $bearing2d] $bearingLoads2d [cycleAnalysis 2 1] \
        -step [cycleStep 2 1 $a] -row {eleResponse 1 basicForce}
}
elementCase {TFP TFPbearing} 2 3 {
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 0 1
    element %K 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8
} {
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0 -1000 0 }
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1 0 0 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.02] \
    -refused {save "the triple pendulum bearings have no record"} -says "*element 1 (TFP_Bearing2d) cannot be saved*"
elementCase TPB1D 2 3 {
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 1 1
    element %K 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1 0 0 }
} [cycleAnalysis 2 1] -step [cycleStep 2 1 0.02] -refused {save "TPB1D has no record"} \
    -says "*element 1 (TPB1D) cannot be saved*"

# --- hybrid elements: each needs its peer to be built (a subdomain for the client, a stand-in
# experimental control for the server elements); neither kind can be saved to a file store or
# restored from one
proc walkServe {} {
    # a script of this process's own: the cases run side by side in one directory
    set script walk_served_[pid].tcl
    set f [open $script w]
    puts $f {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 1.0
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 10.0 1
        serveSubdomain 0 -node 2
    }
    close $f
    set ::walkServer [open "|$::env(TREMVALE) $script 2>@1" r]
    while {[gets $::walkServer line] >= 0} {
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} {
            file delete $script
            return $port
        }
    }
    file delete $script
    error "the served subdomain reported no port"
}
proc walkControl {} {
    set probe [socket -server {} 0]
    set port [lindex [fconfigure $probe -sockname] 2]
    close $probe
    exec tclsh8.6 [file join $::env(TREMVALE_TEST_LIB) walk_controller.tcl] $port &
    return $port
}
elementCase genericClient 2 3 {
    node 1 0.0 0.0; node 2 0.0 1.0
    fix 1 1 1 1
    element genericClient 1 -node 2 -dof 1 2 3 -server [walkServe]
} {} {} -steps {0 0} -remote "" \
    -refused {save "a hybrid client cannot be saved to a database, its state is its peer's"} \
    -says "*element 1 (GenericClient) cannot be saved*"
# a copy of a fiber cantilever on the cantilever's own nodes doubles it; the copy has no state of its
# own and travels with its source (a subdomain would serve the source alone)
elementCase genericCopy 2 3 [string map [list BEAM {
    element forceBeamColumn 1 1 2 5 1 1
    element %K 2 -node 1 2 -src 1
}] $cantilever2d] $cantileverLoads2d [cycleAnalysis 2 1] -step [cycleStep 2 1 0.8] -row {eleResponse 2 forces} \
    -covers {{element forceBeamColumn}} -remote ""
foreach {keywords server} {
    adapter {element adapter 1 -node 2 -dof 1 -stif 1.0e6 [walkControl]}
    {actuator corotActuator} {element %K 1 1 2 1.0e6 [walkControl]}
} {
    elementCase $keywords 1 1 "
        node 1 0.0; node 2 1.0
        fix 1 1
        uniaxialMaterial Elastic 9 100.0
        element truss 2 1 2 1.0 9
        $server
    " {} {} -steps {0 0} -remote "" \
        -refused {save "the hybrid server elements are received only into an element as it stands, the broker makes none"} \
        -says {*element 1 (A[cd]*) cannot be saved: a restore cannot make its class from a record*}
}
