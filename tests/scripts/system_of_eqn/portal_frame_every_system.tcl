# Portal frame (two columns, one beam, lateral and gravity loads at the top, a rigid-floor
# equalDOF between the two top joints): every system of equations and every constraint handler
# that suits it gives the same displacements as the dense LU of FullGeneral.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc portal {handler} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 300; node 3 400 300; node 4 400 0
    fix 1 1 1 1; fix 4 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 100.0 29000.0 800.0 1
    element elasticBeamColumn 2 2 3 120.0 29000.0 1200.0 1
    element elasticBeamColumn 3 4 3 100.0 29000.0 800.0 1
    equalDOF 2 3 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 50.0 -10.0 0.0; load 3 0.0 -10.0 500.0 }
    constraints {*}$handler
}

proc solveWith {handler sys} {
    portal $handler
    numberer RCM
    system {*}$sys
    test NormDispIncr 1.0e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "analyze, constraints $handler, system $sys"
    set u {}
    foreach n {2 3} { foreach d {1 2 3} { lappend u [nodeDisp $n $d] } }
    return $u
}

set reference [solveWith Transformation FullGeneral]
check {abs([lindex $reference 0] - [lindex $reference 3]) < 1.0e-12} "rigid floor: u2 = u3"

# Tolerances: Newton runs until the increments are below 1e-12, so each system meets the
# reference to round-off (1e-10); Penalty's tie of 1e12 stretches by F / alpha ~ 5e-11 under the
# floor force F ~ 50, and the other systems reach it to the same increments: 1e-6 holds with a
# wide margin.
set spd {ProfileSPD BandSPD SparseSPD {SparseSYM 1} {SparseSYM 2} {SparseSYM 3} {SparseSYM 4}}
set general {BandGeneral FullGeneral SuperLU {SuperLU symmetric} UmfPack {UmfPack -factorOnce}}
foreach {handler systems tol} [list \
        Transformation [concat $spd $general] 1.0e-10 \
        {Penalty 1.0e12 1.0e12} [concat $spd $general] 1.0e-6 \
        Lagrange $general 1.0e-10] {
    foreach sys $systems {
        set u [solveWith $handler $sys]
        foreach got $u want $reference {
            checkClose $got $want $tol "constraints $handler, system $sys"
        }
    }
}
