source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Fixed portal frame: columns h = 3 (EIc), beam L = 6 (EIb = 2 EIc), lateral load H at the left
# top joint, gravity P at both top joints. Slope-deflection with a = EIc/h, b = EIb/L (members
# axially rigid):
#   sway  D = H h^2 (2a + 3b) / (4a (3a + 18b)),  joint rotation  theta = 3 a D / (h (2a + 3b)),
# and the mean vertical displacement of the top joints is the columns' shortening -P h / (E A).
# A = 1e4 makes the axial flexibility change the sway by about 12 I / (A h^2) ~ 1e-8 relative.
set h 3.0; set L 6.0; set E 2.0e8; set Ic 1.0e-4; set Ib 2.0e-4; set A 1.0e4; set H 10.0; set P 100.0
set a [expr {$E * $Ic / $h}]
set b [expr {$E * $Ib / $L}]
set D [expr {$H * $h * $h * (2 * $a + 3 * $b) / (4 * $a * (3 * $a + 18 * $b))}]
set theta [expr {3 * $a * $D / ($h * (2 * $a + 3 * $b))}]
set shortening [expr {-$P * $h / ($E * $A)}]

proc portal {handler numberer {tie none}} {
    global h L E Ic Ib A H P
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 $L 0.0
    node 3 0.0 $h
    node 4 $L $h
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 $A $E $Ic 1
    element elasticBeamColumn 2 2 4 $A $E $Ic 1
    if {$tie ne "rigidLink"} {
        element elasticBeamColumn 3 3 4 $A $E $Ib 1
    }
    if {$tie eq "equalDOF"} {
        equalDOF 3 4 1
    } elseif {$tie eq "rigidLink"} {
        rigidLink beam 3 4
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 3 $H [expr {-$P}] 0.0
        load 4 0.0 [expr {-$P}] 0.0
    }
    system BandGeneral
    algorithm Linear
    integrator LoadControl 1.0
    constraints {*}$handler
    numberer $numberer
    analysis Static
    checkEqual [analyze 1] 0 "analyze: $handler $numberer $tie"
}

# Tolerances: one solve (algorithm Linear). The penalty tie (alpha 1e12) leaves only eps alpha / k
# of the frame's sway stiffness k = H / D = 1.2e4 after its elimination, 2e-8 relative; the fixities' 1e20
# sit on the diagonal alone and cost nothing; the tie stretches by F / alpha ~ 1e-11. 1e-6 for
# Penalty, 1e-7 (the axial flexibility left out of D, 1e-8) for the others.
set handlers {Plain Transformation {Penalty 1.0e20 1.0e12} Lagrange}
foreach handler $handlers {
    set tol [expr {[lindex $handler 0] eq "Penalty" ? 1e-6 : 1e-7}]
    foreach numberer {Plain RCM AMD} {
        set what "$handler / $numberer"
        portal $handler $numberer
        checkClose [expr {[nodeDisp 3 1] / $D}] 1.0 $tol "sway at joint 3: $what"
        checkClose [expr {[nodeDisp 4 1] / $D}] 1.0 $tol "sway at joint 4: $what"
        checkClose [expr {-[nodeDisp 3 3] / $theta}] 1.0 $tol "rotation at joint 3: $what"
        checkClose [expr {([nodeDisp 3 2] + [nodeDisp 4 2]) / (2 * $shortening)}] 1.0 $tol \
            "mean shortening: $what"
    }
    # The top joints tied horizontally: the beam is already nearly inextensible, so the sway stays.
    portal $handler RCM equalDOF
    checkClose [expr {[nodeDisp 3 1] / $D}] 1.0 $tol "sway with equalDOF: $handler"
    set tieTol [expr {[lindex $handler 0] eq "Penalty" ? 1e-6 : 1e-12}]
    checkClose [expr {[nodeDisp 4 1] / [nodeDisp 3 1]}] 1.0 $tieTol "tied joints move together: $handler"
}

# The beam replaced by a rigid link (a constraint matrix that is not the identity): each column
# is fixed at both ends against rotation, D = H h^3 / (24 E Ic). The plain handler warns, ignores
# the link and leaves two free cantilevers: the loaded one sways H h^3 / (3 E Ic), the other not.
set Drigid [expr {$H * pow($h, 3) / (24 * $E * $Ic)}]
foreach handler {Transformation {Penalty 1.0e20 1.0e12} Lagrange} {
    portal $handler RCM rigidLink
    set tol [expr {[lindex $handler 0] eq "Penalty" ? 1e-6 : 1e-7}]
    checkClose [expr {[nodeDisp 3 1] / $Drigid}] 1.0 $tol "rigid link sway: $handler"
    checkClose [expr {[nodeDisp 4 1] / $Drigid}] 1.0 $tol "rigid link sway at 4: $handler"
    checkClose [expr {[nodeDisp 3 3] / $Drigid}] 0.0 1e-6 "no joint rotation: $handler"
}
portal Plain RCM rigidLink
checkClose [expr {[nodeDisp 3 1] / ($H * pow($h, 3) / (3 * $E * $Ic))}] 1.0 1e-7 "Plain ignores the link"
checkClose [nodeDisp 4 1] 0.0 1e-12 "the unloaded cantilever stays"
