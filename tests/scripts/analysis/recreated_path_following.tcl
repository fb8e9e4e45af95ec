# A path-following analysis created anew in the middle of a run (wipeAnalysis and the same
# commands again) continues bit for bit: the reference load of the new analysis is the same as the
# one of the first, though the model now carries internal forces and a load factor. Two plane-strain
# quads of pressure-independent multi-yield clay in simple shear (the side nodes tied by equalDOF),
# gravity carried elastically, then the clay plastic and the top pushed sideways by a load the
# scheme scales; 15 steps, the analysis re-created, 10 more, against 25 steps unbroken. Each
# scheme with each system and numberer of the table (the symmetric solvers see the tangent's upper
# triangle, so their iterations are the most sensitive to a reference off in the last bits).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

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
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
    pattern Plain 2 1 { load 5 1.0 0.0 }
    updateMaterialStage -material 1 -stage 1
}
proc shearAnalysis {integrator numberer system} {
    constraints Transformation; numberer $numberer; system $system; test NormDispIncr 1e-10 50; algorithm Newton
    integrator {*}$integrator; analysis Static
}
proc steps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { error "step failed at [getTime]" }
        set row [format %.17g [getTime]]
        foreach nd {3 5} { foreach dof {1 2} { lappend row [format %.17g [nodeDisp $nd $dof]] } }
        foreach e {1 2} { foreach q [eleResponse $e stresses] { lappend row [format %.17g $q] } }
        lappend lines $row
    }
    return $lines
}

set schemes {
    {DisplacementControl 5 1 0.002}
    {ArcLength 0.002 0.0}
    {MinUnbalDispNorm 0.3}
}
set systems {{RCM BandGeneral} {AMD BandGeneral} {Plain BandGeneral} {Plain ProfileSPD} {Plain SparseSYM}
    {RCM ProfileSPD} {Plain FullGeneral} {Plain UmfPack}}
set differ {}
foreach integrator $schemes {
    foreach pair $systems {
        lassign $pair numberer system
        set what "[lindex $integrator 0] / $numberer / $system"
        soilColumn
        shearAnalysis $integrator $numberer $system
        set unbroken [steps 25]
        # the clay yields in these steps: the secant shear modulus of the lower quad, its shear
        # stress over its shear strain u3, is well below G
        set last [lindex $unbroken end]
        check {abs([lindex $last 7]) < 0.8 * 1000.0 * [lindex $last 1]} "$what: the clay yields"
        soilColumn
        shearAnalysis $integrator $numberer $system
        set first [steps 15]
        wipeAnalysis
        shearAnalysis $integrator $numberer $system
        set later [steps 10]
        if {[concat $first $later] ne $unbroken} { lappend differ $what }
    }
}
checkEqual $differ {} "the schemes whose steps change when the analysis is re-created"
puts "recreated_path_following: every scheme continues bit for bit"
