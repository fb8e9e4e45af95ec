# Element responses of the plane beam-columns: section responses one by one and all at once, by
# location, integration points and weights, recorder output of a section force.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

foreach kind {forceBeamColumn dispBeamColumn elasticForceBeamColumn} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    element $kind 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 0 }
    recorder Element -file $kind.out -ele 1 section 1 force
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    # Lobatto 3: sections at 0, 50, 100; moments P (L - x)
    checkEqual [llength [eleResponse 1 integrationPoints]] 3 "$kind integration points"
    checkClose [lindex [eleResponse 1 integrationPoints] 1] 50.0 1e-12 "$kind middle point"
    checkClose [lindex [eleResponse 1 integrationWeights] 0] [expr {100.0 / 6}] 1e-10 "$kind end weight"
    checkClose [lindex [eleResponse 1 section 1 force] 1] 100.0 1e-9 "$kind base moment"
    checkClose [lindex [eleResponse 1 sectionX 49.0 force] 1] 50.0 1e-9 "$kind moment nearest x = 49"
    if {$kind ne "elasticForceBeamColumn"} {
        set all [eleResponse 1 section force]
        checkEqual [llength $all] 6 "$kind all sections answer"
        checkClose [lindex $all 5] 0.0 1e-9 "$kind tip moment"
    }
    checkError {eleResponse 1 section 4 force} "$kind no fourth section"
    checkClose [sectionForce 1 2 2] 50.0 1e-7 "$kind sectionForce query"
    checkClose [sectionDeformation 1 1 2] [expr {100.0 / 5.0e4}] 1e-7 "$kind sectionDeformation query"
    set p [eleResponse 1 plasticDeformation]
    foreach value $p { checkClose $value 0.0 1e-10 "$kind elastic plastic deformation" }
    remove recorders
    set f [open $kind.out]; set line [string trim [gets $f]]; close $f
    checkClose [lindex $line end] 100.0 1e-6 "$kind recorded base moment"
}
