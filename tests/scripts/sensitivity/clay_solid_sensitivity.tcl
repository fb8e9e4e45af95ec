# Past first yield: a multi-yield-surface clay in a plane-strain quadWithSensitivity and in a
# bbarBrickWithSensitivity, sheared in 10 load steps. Sensitivities of the displacements to the
# shear modulus G, the cohesion and a nodal load against central differences of full reanalyses
# (the surfaces' history derivatives are carried by the strain-sensitivity commit of every step).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log

proc push {sens} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "the clay model reaches its load"
}

proc runQuad {values sens} {
    dict with values {}
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1.1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    nDMaterial MultiYieldSurfaceClay 1 2 0.0 $G 2.0e5 $c 0.1 0 100 0 20
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 $P 0; load 4 12.0 0 }
    if {$sens} {
        parameter 1 element 1 material G
        parameter 2 element 1 material cohesion
        parameter 3 loadPattern 1 loadAtNode 3 1
    }
    push $sens
    return [list [nodeDisp 3 1] [nodeDisp 4 2] [nodeDisp 4 1]]
}

proc runBrick {values sens} {
    dict with values {}
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0.1 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1.1
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    nDMaterial MultiYieldSurfaceClay 1 3 0.0 $G 2.0e5 $c 0.1 0 100 0 20
    element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 7 $P 0 0; foreach n {5 6 8} { load $n 4.0 0 0 } }
    if {$sens} {
        parameter 1 element 1 material G
        parameter 2 element 1 material cohesion
        parameter 3 loadPattern 1 loadAtNode 7 1
    }
    push $sens
    return [list [nodeDisp 7 1] [nodeDisp 5 1] [nodeDisp 8 3]]
}

reliability
foreach {model base nodes} {
    runQuad  {G 1.0e5 c 30.0 P 12.0} {{3 1} {4 2} {4 1}}
    runBrick {G 1.0e5 c 30.0 P 4.0}  {{7 1} {5 1} {8 3}}
} {
    set plain [$model $base 1]
    set dds {}
    foreach k {1 2 3} {
        set row {}
        foreach nd $nodes { lappend row [sensNodeDisp {*}$nd $k] }
        lappend dds $row
    }
    # past yield: the response is not linear in the load, so du/dP differs from u/P
    set du [lindex $dds 2 0]
    check {abs($du * [dict get $base P] - [lindex $plain 0]) > 1e-3 * abs([lindex $plain 0])} "$model is past yield"
    foreach name {G c P} dd $dds {
        set v [dict get $base $name]
        set h [expr {1e-5 * $v}]
        set up [$model [dict replace $base $name [expr {$v + $h}]] 0]
        set dn [$model [dict replace $base $name [expr {$v - $h}]] 0]
        foreach d $dd a $up b $dn nd $nodes {
            set fd [expr {($a - $b) / (2 * $h)}]
            check {abs($fd) > 1e-14} "$model du($nd)/d$name is not trivially zero"
            checkClose [expr {$d / $fd}] 1.0 1e-4 "$model du($nd)/d$name against central differences"
        }
    }
}
