# Spatial node-to-node contact and node-to-segment contact, by hand. Kn 1000, Kt 500, fs 0.4, the
# contact node tied to a fixed node by springs of 10 in every direction.
# 3-D, direction 3, c = 5: under (0,0,101) p = 100, Phi = fs p + c = 45; stick 510u to 0.09 (45.9),
# slide 45 + 10u. With no normal load the gap stays 0 and c alone holds |t| <= 5.
# Node-to-segment: the secondary node at (0.25,0) on the segment 11 (1,0) - 12 (-1,0), whose left
# normal (0,-1) points into the primary body: the numbers of the node-to-node case, the primary
# nodes sharing the forces by the lever rule (0.625 to 11, 0.375 to 12).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc analysisSetup {} {
    system UmfPack; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
# runs n steps of du on node/dof, returning u and the load factor after each
proc steps {node dof n du} {
    integrator DisplacementControl $node $dof $du
    set out {}
    for {set i 1} {$i <= $n} {incr i} {
        checkEqual [analyze 1] 0 "step $i of $du"
        lappend out [nodeDisp $node $dof] [getTime]
    }
    return $out
}
proc checkPath {path cases label} {
    foreach {k u H} $cases {
        checkClose [lindex $path [expr {2 * $k}]] $u 1e-12 "$label: u"
        checkClose [lindex $path [expr {2 * $k + 1}]] $H 1e-8 "$label: force at u = $u"
    }
}

# --- 3-D node-to-node contact
foreach {pz cases label} {
    101.0 {0 0.01 5.1  8 0.09 45.9  19 0.2 47.0} "normal load 101"
    0.0   {0 0.01 5.1  4 0.05 5.5  19 0.2 7.0} "zero gap, cohesion only"
} {
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 0 0 0; node 3 0 0 0
    fix 1 1 1 1; fix 3 1 1 1
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthContact3D 1 1 2 1000 500 0.4 5 3
    element zeroLength 2 3 2 -mat 9 9 9 -dir 1 2 3
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 0 0 $pz"
    analysisSetup
    checkEqual [analyze 1] 0 "$label: normal load"
    checkClose [nodeDisp 2 3] [expr {$pz / 1010.0}] 1e-12 "$label: u_z"
    loadConst -time 0.0
    pattern Plain 2 1 { load 2 1.0 0.0 0.0 }
    checkPath [steps 2 1 20 0.01] $cases $label
    checkClose [nodeDisp 2 2] 0.0 1e-14 "$label: no y motion"
    checkClose [lindex [eleForce 1] 1] 0.0 1e-10 "$label: no y force"
    checkClose [lindex [eleForce 1] 2] [expr {-1000.0 * $pz / 1010.0}] 1e-8 "$label: normal force on node 1"
}

# --- node-to-segment contact and the interface form with 3-DOF primary nodes
foreach {form label} {
    {element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 21.80140949} "NTS"
    {element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 3 -Nodes 1 11 12 1000 500 21.80140949} "interface"
} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.25 0; node 3 0.25 0
    fix 3 1 1
    if {$label eq "NTS"} {
        node 11 1 0; node 12 -1 0
        fix 11 1 1; fix 12 1 1
    } else {
        model basic -ndm 2 -ndf 3
        node 11 1 0; node 12 -1 0
        fix 11 1 1 1; fix 12 1 1 1
        model basic -ndm 2 -ndf 2
    }
    uniaxialMaterial Elastic 9 10.0
    eval $form
    element zeroLength 2 3 1 -mat 9 9 -dir 1 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 1 0 -101 }
    analysisSetup
    checkEqual [analyze 1] 0 "$label: normal load"
    checkClose [nodeDisp 1 2] -0.1 1e-12 "$label: u_y = -101/1010"
    set f [eleForce 1]
    if {$label eq "NTS"} {
        set want {0 -100 0 62.5 0 37.5}
    } else {
        set want {0 -100 0 62.5 0 0 37.5 0}
    }
    checkEqual [llength $f] [llength $want] "$label: force entries"
    foreach v $f w $want { checkClose $v $w 1e-8 "$label: forces ($f)" }
    loadConst -time 0.0
    pattern Plain 2 1 { load 1 1.0 0.0 }
    checkPath [steps 1 1 20 0.01] {2 0.03 15.3  7 0.08 40.8  19 0.2 42.0} "$label push"
    checkPath [steps 1 1 40 -0.01] {3 0.16 21.6  15 0.04 -39.6  39 -0.2 -42.0} "$label back"
    if {$label eq "interface"} {
        checkClose [nodeDisp 11 3] 0.0 1e-14 "$label: rotations 0"
    }
}
