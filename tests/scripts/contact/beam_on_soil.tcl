# A stiff beam on four contact springs (BeamContact2D, mu 0): beam nodes 1 (-2,0), 3 (1,0), 2 (2,0),
# E 1e10, A = I = 1, node 1 held in x; slaves under the beam surface (half-width 0.001) at
# x = -1.5, -0.5, 0.5 (on 1-3) and 1.5 (on 3-2), each held in x on a y spring of 1e4; 100 down at
# node 3 in two steps of 0.5. Step 1 gives the rigid-beam forces 12.5 + 10 x, and the tensile -2.5 at
# x = -1.5 releases at that commit; step 2 carries 100 on three springs, 33.3333 + 25 (x - 0.5).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc soilModel {system} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 -2 0; node 3 1 0; node 2 2 0
    fix 1 1 0 0
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 1.0 1e10 1.0 1
    element elasticBeamColumn 2 3 2 1.0 1e10 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -100 0 }
    model basic -ndm 2 -ndf 2
    nDMaterial ContactMaterial2D 1 0.0 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 1e4
    set k 0
    foreach x {-1.5 -0.5 0.5 1.5} {
        incr k
        set s [expr {10 + $k}]; set lam [expr {20 + $k}]; set ground [expr {30 + $k}]
        node $s $x -0.001; node $lam 0 0; node $ground $x -0.001
        fix $s 1 0; fix $ground 1 1
        if {$x < 1.0} { set ends {1 3} } else { set ends {3 2} }
        element BeamContact2D [expr {10 + $k}] {*}$ends $s $lam 1 0.002 1e-10 1e-8
        element zeroLength [expr {30 + $k}] $ground $s -mat 9 -dir 2
    }
    system $system; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 0.5; analysis Static
}

foreach system {BandGeneral UmfPack} {
    soilModel $system
    checkEqual [analyze 1] 0 "$system: step 1"
    check {[testIter] <= 3} "$system: step 1 in at most 3 iterations"
    foreach k {1 2 3 4} x {-1.5 -0.5 0.5 1.5} {
        checkClose [nodeDisp [expr {20 + $k}] 1] [expr {12.5 + 10.0 * $x}] 1e-6 "$system: step 1 force at x = $x"
    }
    checkEqual [analyze 1] 0 "$system: step 2"
    check {[testIter] <= 3} "$system: step 2, after the release decided at the commit, in at most 3 iterations"
    foreach k {1 2 3 4} x {-1.5 -0.5 0.5 1.5} {
        set want [expr {$k == 1 ? 0.0 : 100.0 / 3.0 + 25.0 * ($x - 0.5)}]
        checkClose [nodeDisp [expr {20 + $k}] 1] $want 1e-5 "$system: step 2 force at x = $x"
    }
    foreach n {1 3 2} want {0.00291667 -0.00458333 -0.00708333} {
        checkClose [nodeDisp $n 2] $want 1e-4 "$system: beam node $n"
    }
    foreach f [eleResponse 11 force] { checkClose $f 0.0 1e-12 "$system: the released contact carries nothing" }
    checkClose [expr {[nodeDisp 1 2] * 5.0 / 6.0 + [nodeDisp 3 2] / 6.0 - [nodeDisp 11 2]}] 0.00166667 1e-4 \
        "$system: the gap opened at x = -1.5"
}
