# Walk cases of the elements: each element type (element 1, the one a subdomain serves) in a
# small model that takes it past its elastic range and back: bars and zero-length springs pulled
# to and fro, beams pushed sideways under an axial load, solids and shells sheared and bent, joints,
# bearings and contacts pressed and dragged, the u-p elements shaken; the driven DOF follows a
# displacement cycle of amplitude 2a (static) or a sine load (transient).
#   elementCase keywords ndm ndf model loads analysis ?option value ...?   (%K: the keyword)
#     the options of walkCase, and -suffix, -refused {save|restore|lost reason}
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
    -refused {save "CorotTrussSection's sendSelf and recvSelf return -1 and transfer nothing"} -says "*CorotTrussSection*"
elementCase fTruss 2 2 [string map [list BAR {element %K 1 1 2 2.0 10.0}] $barModel] $barLoads [cycleAnalysis 2 1] \
    -step [cycleStep 2 1 0.4] -refused {save "the routine elements (fElement) send nothing and return -1"} \
    -says "*fElement::sendSelf*"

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
    -refused {save "ElasticForceBeamColumn2d's sendSelf and recvSelf return -1 (and the broker makes none)"} \
    -says "*ElasticForceBeamColumn2d*"
elementCase {element2dGNL elastic2dGNL} 2 3 [string map [list BEAM {element %K 1 1 2 100.0 29000.0 833.0}] $cantilever2d] \
    $cantileverLoads2d [cycleAnalysis 2 1] -step [cycleStep 2 1 0.8] \
    -refused {save "Elastic2dGNL's sendSelf and recvSelf are not available and return -1"} -says "*Elastic2dGNL*"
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
    } [cycleAnalysis 2 1] -step [cycleStep 2 1 0.04] -refused {save "the yield-surface beams send nothing and return -1"} \
        -says "*cannot be saved*"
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
    -refused {save "ElasticForceBeamColumn3d's sendSelf and recvSelf return -1 (and the broker makes none)"} \
    -says "*ElasticForceBeamColumn3d*"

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
