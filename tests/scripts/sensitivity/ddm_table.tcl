# Direct differentiation against central differences for every element and material family that
# takes a parameter, on small models, statically (load control) and in a Newmark run: the
# derivative of a displacement (sensNodeDisp), of an element force (sensEleForce) and, where the
# element has sections, of a section force (sensSectionForce) agree with (r(θ+h) - r(θ-h)) / 2h
# of full reanalyses to 1e-6 relative, and no derivative is exactly 0 unless its closed form is.
# A family that cannot differentiate a parameter it reaches is refused by sensitivityAlgorithm,
# with a message naming the object. The table goes to the log, one row per family and run.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log
reliability
set table [open ddm_table.out w]
proc logMessage {text} {
    global table
    puts $table $text
    puts $text
}

set relTol 1e-6
set staticSteps 4
set dynSteps 20
set dt 0.05

# ---- models: build_<name> theta dyn; the loads of pattern 1, masses when dyn ----

set seriesSpec Linear
proc loads {body} {
    timeSeries $::seriesSpec 1
    pattern Plain 1 1 $body
}

# A single-mass oscillator: a zeroLength of an Elastic law k under F = 1.
proc build_zeroLengthElastic {k dyn} {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    if {$dyn} { mass 2 1.0 }
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
    loads { load 2 1.0 }
}

# A plane zeroLength of a Steel01 spring past yield and an elastic one, at 45 degrees, beside an
# elastic spring along x: statically indeterminate.
proc build_zeroLengthSteel {fy dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    if {$dyn} { mass 2 0.02 0.02 }
    uniaxialMaterial Steel01 1 $fy 1000.0 0.05
    uniaxialMaterial Elastic 2 400.0
    uniaxialMaterial Elastic 3 300.0
    element zeroLength 1 1 2 -mat 1 2 -dir 1 2 -orient 1 1 0 -1 1 0
    element zeroLength 2 1 2 -mat 3 -dir 1
    loads { load 2 9.0 4.0 }
}

# A zeroLengthSection of a fiber section (Steel01 fibers) under an axial load and a moment, beside
# elastic axial and rotational springs: statically indeterminate.
proc build_zeroLengthSection {fy dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1
    fix 2 0 1 0
    if {$dyn} { mass 2 0.01 0 0.002 }
    uniaxialMaterial Steel01 1 $fy 29000.0 0.02
    section Fiber 1 {
        fiber -2.0 0 1.0 1
        fiber 0.0 0 1.0 1
        fiber 3.0 0 1.0 1
    }
    uniaxialMaterial Elastic 2 20000.0
    uniaxialMaterial Elastic 3 100000.0
    element zeroLengthSection 1 1 2 1
    element zeroLength 2 1 2 -mat 2 3 -dir 1 6
    loads { load 2 100.0 0 150.0 }
}

# A zeroLengthND of a multi-yield clay (plane strain, its strains the relative translations) past
# first yield, beside an elastic spring along x: the clay's shear modulus G. The clay's tangent is
# not symmetric, so the derivative needs the element's full A^T D A.
proc build_zeroLengthND {G dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 0 1
    if {$dyn} { mass 2 0.01 0.01 0 }
    nDMaterial MultiYieldSurfaceClay 1 2 0.0 $G 2.0e5 30.0 0.1 0 100 0 20
    uniaxialMaterial Elastic 3 3.0e4
    element zeroLengthND 1 1 2 1
    element zeroLength 2 1 2 -mat 3 -dir 1
    loads { load 2 40.0 20.0 0 }
}

# Three bars meeting at a loaded node, one of Steel01 past yield: statically indeterminate; ele is
# truss or corotTruss.
proc build_bars {fy dyn ele} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 100 0; node 3 40 60; node 4 -40 60
    fix 1 1 1; fix 2 1 1; fix 4 1 1
    if {$dyn} { mass 3 0.05 0.05 }
    uniaxialMaterial Steel01 1 $fy 29000.0 0.02
    uniaxialMaterial Elastic 2 29000.0
    element $ele 1 1 3 2.0 1
    element $ele 2 2 3 1.0 2
    element $ele 3 4 3 1.0 2
    loads { load 3 200.0 -300.0 }
}
proc build_truss {fy dyn} { build_bars $fy $dyn truss }
proc build_corotTruss {fy dyn} { build_bars $fy $dyn corotTruss }

# The three with the yielding bar of a uniaxial section, small and corotational.
proc build_trussSection {fy dyn {corot 0}} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 100 0; node 3 40 60; node 4 -40 60
    fix 1 1 1; fix 2 1 1; fix 4 1 1
    if {$dyn} { mass 3 0.05 0.05 }
    uniaxialMaterial Steel01 1 $fy 58000.0 0.02
    section Uniaxial 1 1 P
    uniaxialMaterial Elastic 2 29000.0
    element [expr {$corot ? "corotTrussSection" : "trussSection"}] 1 1 3 1
    element truss 2 2 3 1.0 2
    element truss 3 4 3 1.0 2
    loads { load 3 200.0 -300.0 }
}
proc build_corotTrussSection {fy dyn} { build_trussSection $fy $dyn 1 }

# A twoNodeLink of an elastic axial and a Steel01 shear spring, on a column braced sideways by an
# elastic bar: statically indeterminate.
proc build_twoNodeLink {fy dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10; node 3 10 10
    fix 1 1 1 1; fix 3 1 1 1
    fix 2 0 0 1
    if {$dyn} { mass 2 0.05 0.05 0 }
    uniaxialMaterial Elastic 1 5000.0
    uniaxialMaterial Steel01 2 $fy 200.0 0.05
    uniaxialMaterial Elastic 3 1000.0
    element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2
    element truss 2 2 3 1.0 3
    loads { load 2 8.0 -40.0 0 }
}

# A propped cantilever of two members: E of the first member, statically indeterminate.
proc build_elasticBeam2d {E dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 50 0; node 3 100 0
    fix 1 1 1 1; fix 3 0 1 0
    if {$dyn} { mass 2 0.2 0.2 0 }
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 20.0 $E 1000.0 1
    element elasticBeamColumn 2 2 3 20.0 29000.0 1000.0 1
    loads { load 2 10.0 -30.0 0 }
}

# A space frame corner of two members: Iz of the first.
proc build_elasticBeam3d {Iz dyn} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 60; node 3 80 0 60
    fix 1 1 1 1 1 1 1; fix 3 1 1 1 0 0 0
    if {$dyn} { mass 2 0.2 0.2 0.2 0 0 0 }
    geomTransf Linear 1 1 0 0
    geomTransf Linear 2 0 0 1
    element elasticBeamColumn 1 1 2 20.0 29000.0 11000.0 400.0 800.0 $Iz 1
    element elasticBeamColumn 2 2 3 20.0 29000.0 11000.0 400.0 1000.0 800.0 2
    loads { load 2 6.0 4.0 -10.0 0 0 0 }
}

# A propped cantilever of one displacement- or force-based member of Steel01 fibers (an unsymmetric
# section, so that the axial response follows fy too), past first yield under an end moment and an
# axial load.
proc build_fiberBeam {fy dyn ele} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 0 1 0
    if {$dyn} { mass 2 0.1 0 0.5 }
    uniaxialMaterial Steel01 1 $fy 29000.0 0.02
    section Fiber 1 {
        patch rect 1 4 2 -5.0 -2.0 0.0 2.0
        patch rect 1 4 1 0.0 -0.5 5.0 0.5
    }
    geomTransf Linear 1
    if {$ele eq "forceBeamColumn"} {
        element forceBeamColumn 1 1 2 1 Lobatto 1 4 -iter 50 1e-15
    } else {
        element $ele 1 1 2 4 1 1
    }
    loads { load 2 -300.0 0 6000.0 }
}
proc build_dispBeamColumn {fy dyn} { build_fiberBeam $fy $dyn dispBeamColumn }
proc build_forceBeamColumn {fy dyn} { build_fiberBeam $fy $dyn forceBeamColumn }
proc build_dispBeamColumnWithSensitivity {fy dyn} { build_fiberBeam $fy $dyn dispBeamColumnWithSensitivity }

# The fiber members with a mass density of their own: rho, whose lumped-mass derivative was 0.
proc build_dispBeamColumnRho {rho dyn} {
    build_fiberBeam 50.0 $dyn dispBeamColumn
    remove element 1
    element dispBeamColumn 1 1 2 4 1 1 -mass $rho
}
proc build_forceBeamColumnRho {rho dyn} {
    build_fiberBeam 50.0 $dyn forceBeamColumn
    remove element 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 4 -iter 50 1e-15 -mass $rho
}

# A node whose x and y masses are one parameter ("mass xy"), on a skew spring that couples them.
proc build_nodeMassXY {m dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    if {$dyn} { mass 2 $m $m }
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 40.0
    element zeroLength 1 1 2 -mat 1 2 -dir 1 2 -orient 1 1 0 -1 1 0
    loads { load 2 1.0 0.5 }
}

# A space member of two tubes propped at its far end: the wall thickness of the first, which moves
# the moments between the supports.
proc build_tubeBeam {tw dyn} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 50 0 0; node 3 100 0 0
    fix 1 1 1 1 1 1 1; fix 3 0 1 1 1 0 0
    if {$dyn} { mass 2 0.1 0.1 0.1 0.01 0.01 0.01 }
    section ElasticTube 1 29000.0 4.0 $tw 11000.0
    section ElasticTube 2 29000.0 4.0 0.25 11000.0
    geomTransf Linear 1 0 0 1
    element dispBeamColumnWithSensitivity 1 1 2 4 1 1
    element dispBeamColumnWithSensitivity 2 2 3 4 2 1
    loads { load 2 5.0 -2.0 1.0 3.0 0 0 }
}

# A plane-stress quadWithSensitivity, one edge fixed, of an elastic material: nu, which moves the
# reactions between the fixed nodes (E alone would scale the displacements only).
proc build_quadWithSensitivity {nu dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 2.2 1; node 4 0 1
    fix 1 1 1; fix 4 1 1
    if {$dyn} { mass 2 0.01 0.01; mass 3 0.01 0.01 }
    nDMaterial ElasticIsotropic 1 1000.0 $nu
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1
    loads { load 2 0 -10.0; load 3 5.0 -10.0 }
}

# A multi-yield clay in a plane-strain quadWithSensitivity, sheared past first yield: G.
proc build_clayQuad {G dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1.1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    if {$dyn} { mass 3 0.01 0.01; mass 4 0.01 0.01 }
    nDMaterial MultiYieldSurfaceClay 1 2 0.0 $G 2.0e5 30.0 0.1 0 100 0 20
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1
    loads { load 3 12.0 0; load 4 12.0 0 }
}

# A bbarBrickWithSensitivity of an elastic material, its base fixed: nu.
proc build_bbarBrickWithSensitivity {nu dyn} {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0.1 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1.1
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    if {$dyn} { foreach n {5 6 7 8} { mass $n 0.01 0.01 0.01 } }
    nDMaterial ElasticIsotropic 1 1000.0 $nu
    element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1
    loads { load 7 4.0 0 -2.0; load 6 0 3.0 0 }
}

# Families a parameter reaches without a derivative: the element or the law is refused.
proc build_plainQuad {E dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 2 1; node 4 0 1
    fix 1 1 1; fix 4 1 1
    nDMaterial ElasticIsotropic 1 $E 0.3
    element quad 1 1 2 3 4 1.0 PlaneStress 1
    loads { load 2 0 -10.0 }
}
proc build_stdBrick {E dyn} {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    nDMaterial ElasticIsotropic 1 $E 0.3
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    loads { load 7 4.0 0 0 }
}
proc build_shell {E dyn} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    section ElasticMembranePlateSection 1 $E 0.3 0.1 0.0
    element ShellMITC4 1 1 2 3 4 1
    loads { load 3 0 0 -1.0 0 0 0 }
}
proc build_pdmyQuad {G dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    nDMaterial PressureDependMultiYield 1 2 2.0 $G 2.0e5 30.0 0.1 80.0 0.5 26.0 0.013 0.0 0.3 0.0 0.0 0.0
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1
    loads { load 3 1.0 0 }
}
proc build_elastomericBearing {fy dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 1
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 5000.0
    uniaxialMaterial Elastic 2 1000.0
    element elastomericBearing 1 1 2 100.0 $fy 0.1 -P 1 -Mz 2
    loads { load 2 8.0 -40.0 0 }
}
proc build_steel02Spring {fy dyn} {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    uniaxialMaterial Steel02 1 $fy 1000.0 0.05
    element zeroLength 1 1 2 -mat 1 -dir 1
    loads { load 2 9.0 }
}
proc build_dispBeamColumn3d {fy dyn} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 100
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Steel01 1 $fy 29000.0 0.02
    section Fiber 1 -GJ 1.0e6 { patch rect 1 2 2 -5.0 -2.0 5.0 2.0 }
    geomTransf Linear 1 1 0 0
    element dispBeamColumn 1 1 2 4 1 1
    loads { load 2 1.0 0 0 0 0 0 }
}
proc build_planeStressZeroLengthND {E dyn} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 0 1
    nDMaterial ElasticIsotropic 1 $E 0.25
    nDMaterial PlaneStress 2 1
    element zeroLengthND 1 1 2 2
    loads { load 2 3.0 2.0 0 }
}
proc build_coupledZeroLength {k dyn} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    uniaxialMaterial Elastic 1 $k
    element CoupledZeroLength 1 1 2 1 2 1
    loads { load 2 1.0 1.0 }
}

# ---- the table: name words theta responses; a response is {disp node dof}, {force ele dof}
# or {section ele sec dof}, with a trailing 0 when its closed-form derivative is 0 in that run
# (s static, d dynamic, sd both) ----
set cases {
    zeroLengthElastic {element 1 E} 100.0 {{disp 2 1} {force 1 2 s}}
    zeroLengthSteel {element 1 fy} 6.0 {{disp 2 1} {disp 2 2} {force 1 3}}
    zeroLengthSection {element 1 fy} 36.0 {{disp 2 1} {disp 2 3} {force 1 6} {section 1 1 2}}
    zeroLengthND {element 1 material G} 1.0e5 {{disp 2 1} {disp 2 2} {force 1 4}}
    truss {element 1 fy} 36.0 {{disp 3 1} {disp 3 2} {force 1 3}}
    corotTruss {element 1 fy} 36.0 {{disp 3 1} {disp 3 2} {force 1 3}}
    trussSection {element 1 section fy} 36.0 {{disp 3 1} {force 1 3}}
    corotTrussSection {element 1 section fy} 36.0 {{disp 3 1} {force 1 3}}
    twoNodeLink {element 1 fy} 5.0 {{disp 2 1} {force 1 4}}
    elasticBeam2d {element 1 E} 29000.0 {{disp 2 2} {disp 2 3} {force 1 3}}
    elasticBeam3d {element 1 Iz} 1000.0 {{disp 2 2} {disp 2 4} {force 1 8}}
    dispBeamColumn {element 1 fy} 50.0 {{disp 2 1} {disp 2 3} {force 1 3} {section 1 1 2}}
    forceBeamColumn {element 1 fy} 50.0 {{disp 2 1} {disp 2 3} {force 1 3} {section 1 1 2}}
    dispBeamColumnWithSensitivity {element 1 fy} 50.0 {{disp 2 1} {disp 2 3} {force 1 3} {section 1 1 2}}
    dispBeamColumnRho {element 1 rho} 0.1 {{disp 2 1 s} {disp 2 3 s} {force 1 3 s} {section 1 1 2 s}}
    forceBeamColumnRho {element 1 rho} 0.1 {{disp 2 1 s} {disp 2 3 s} {force 1 3 s} {section 1 1 2 s}}
    nodeMassXY {node 2 mass xy} 0.02 {{disp 2 1 s} {disp 2 2 s}}
    tubeBeam {element 1 tw} 0.25 {{disp 2 2} {disp 2 4} {force 1 8} {section 1 1 2}}
    quadWithSensitivity {element 1 material nu} 0.3 {{disp 2 2} {disp 3 1} {force 1 2}}
    clayQuad {element 1 material G} 1.0e5 {{disp 3 1} {disp 4 2} {force 1 1}}
    bbarBrickWithSensitivity {element 1 material nu} 0.3 {{disp 7 1} {disp 6 2} {force 1 3}}
}
set refusals {
    plainQuad {element 1 E} 1000.0 FourNodeQuad
    stdBrick {element 1 E} 1000.0 Brick
    shell {element 1 E} 1000.0 ShellMITC4
    pdmyQuad {element 1 material shearModulus 1} 9.0e4 PressureDependMultiYield
    elastomericBearing {element 1 fy} 10.0 {ElastomericBearing2d 1 has nothing that answers}
    steel02Spring {element 1 fy} 6.0 {ZeroLength 1 has nothing that answers}
    dispBeamColumn3d {element 1 fy} 50.0 DispBeamColumn3d
    coupledZeroLength {element 1 E} 100.0 CoupledZeroLength
    planeStressZeroLengthND {element 1 E} 1000.0 ZeroLengthND
}

# One run of a model at theta: its responses, and with sens their derivatives by the parameter.
proc runModel {name words theta dyn sens responses} {
    global staticSteps dynSteps dt
    wipe
    build_$name $theta $dyn
    if {$sens} { parameter 1 {*}$words }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-13 50; algorithm Newton
    if {$dyn} {
        integrator [expr {$sens ? "NewmarkWithSensitivity" : "Newmark"}] 0.5 0.25
        analysis Transient
    } else {
        integrator LoadControl [expr {1.0 / $staticSteps}]
        analysis Static
    }
    if {$sens} {
        sensitivityIntegrator [expr {$dyn ? "-definedAbove" : "-static"}]
        sensitivityAlgorithm -computeAtEachStep
    }
    set ok [expr {$dyn ? [analyze $dynSteps $dt] : [analyze $staticSteps]}]
    check {$ok == 0} "$name [expr {$dyn ? "Newmark" : "static"}] run at $theta"
    set out {}
    foreach r $responses {
        set kind [lindex $r 0]
        switch $kind {
            disp { set args [lrange $r 1 2]; set v [nodeDisp {*}$args]; set d [expr {$sens ? [sensNodeDisp {*}$args 1] : 0}] }
            force { set args [lrange $r 1 2]; set v [eleForce {*}$args]; set d [expr {$sens ? [sensEleForce {*}$args 1] : 0}] }
            section {
                # the section's resultants in full (sectionForce prints eight decimals)
                lassign [lrange $r 1 3] e sec dof
                set v [lindex [eleResponse $e section $sec force] [expr {$dof - 1}]]
                set d [expr {$sens ? [sensSectionForce $e $sec $dof 1] : 0}]
            }
        }
        lappend out [list $v $d]
    }
    return $out
}

set h 1e-5
foreach {name words theta responses} $cases {
    foreach dyn {0 1} {
        set run [expr {$dyn ? "Newmark" : "static"}]
        set base [runModel $name $words $theta $dyn 1 $responses]
        set up [runModel $name $words [expr {$theta * (1 + $h)}] $dyn 0 $responses]
        set dn [runModel $name $words [expr {$theta * (1 - $h)}] $dyn 0 $responses]
        set row "$name $run"
        foreach r $responses b $base u $up d $dn {
            set ddm [lindex $b 1]
            set cd [expr {([lindex $u 0] - [lindex $d 0]) / (2 * $h * $theta)}]
            set zeroRuns [expr {[llength $r] > ([lindex $r 0] eq "section" ? 4 : 3) ? [lindex $r end] : ""}]
            set closedZero [expr {[string first [expr {$dyn ? "d" : "s"}] $zeroRuns] >= 0}]
            set scale [expr {max(abs($cd), abs($ddm))}]
            set rel [expr {$scale > 0 ? abs($ddm - $cd) / $scale : 0.0}]
            append row [format " | %s %.6e cd %.6e rel %.1e" [lrange $r 0 end-[expr {$zeroRuns ne ""}]] $ddm $cd $rel]
            if {$closedZero} {
                check {abs($ddm) <= 1e-12 * (1.0 + abs([lindex $b 0]) / $theta) && abs($cd) <= 1e-7 * (1.0 + abs([lindex $b 0]) / $theta)} \
                    "$name $run: $r has the closed form 0 (ddm $ddm, cd $cd)"
            } else {
                check {$ddm != 0.0} "$name $run: $r is not silently 0 (central differences $cd)"
                check {abs($ddm - $cd) <= $relTol * abs($cd)} \
                    "$name $run: $r by direct differentiation $ddm against central differences $cd"
            }
        }
        logMessage $row
    }
}

# the oscillator by hand: u = F/k, du/dk = -F/k^2 statically; in the Newmark run of 100
# steps of 0.01 under a constant F the differences gave -4.32e-4 (displacement), -4.06e-3 (velocity)
set r [runModel zeroLengthElastic {element 1 E} 100.0 0 1 {{disp 2 1}}]
checkClose [lindex $r 0 1] [expr {-1.0 / 100.0 ** 2}] 1e-15 "zeroLength du/dk = -F/k^2"
wipe
set seriesSpec Constant
build_zeroLengthElastic 100.0 1
set seriesSpec Linear
parameter 1 element 1 E
system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-13 20; algorithm Newton
integrator NewmarkWithSensitivity 0.5 0.25
analysis Transient
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analyze 100 0.01
checkClose [sensNodeDisp 2 1 1] -4.318908e-4 1e-9 "the oscillator's du/dk"
checkClose [sensNodeVel 2 1 1] -4.061350e-3 1e-9 "the oscillator's dv/dk"
logMessage [format "zeroLength oscillator Newmark 100 x 0.01 | du/dk %.6e dv/dk %.6e" [sensNodeDisp 2 1 1] [sensNodeVel 2 1 1]]

# the refused families: the algorithm is not made, and the message names what gives no derivative;
# words no object answers to are refused by the parameter command already, naming the object
foreach {name words theta what} $refusals {
    wipe
    build_$name $theta 0
    if {[catch {parameter 1 {*}$words} refusal]} {
        check {[string first "has nothing that answers" $refusal] >= 0 && [string first $what $refusal] >= 0} \
            "$name: the parameter's refusal names $what (result: $refusal)"
        checkEqual [getParamTags] "" "$name: no parameter was made"
        logMessage "$name refused: [string trim $refusal]"
        continue
    }
    system BandGeneral; numberer Plain; constraints Plain; test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    sensitivityIntegrator -static
    set before [string length [logText]]
    checkError {sensitivityAlgorithm -computeAtEachStep} "$name: the sensitivity algorithm is refused"
    set written [string range [logText] $before end]
    check {[string first "cannot be differentiated" $written] >= 0 && [string first $what $written] >= 0} \
        "$name: the refusal names $what (wrote: $written)"
    # nothing was made: a step runs without derivatives, and none is stored
    check {[analyze 1] == 0} "$name: the model runs without the algorithm"
    logMessage "$name refused: [string trim $written]"
}
close $table
