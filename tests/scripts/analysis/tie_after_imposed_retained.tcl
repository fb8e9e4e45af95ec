source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A tie must hold when a later analysis imposes a motion on its retained node: the constrained node
# then follows the retained node's whole displacement, the part reached in the earlier analysis
# included, under every constraint handler.

# A static analysis of the model as built, then, with its loads held, one of the later pattern.
proc twoAnalyses {model handler system tol later} {
    constraints {*}$handler; numberer Plain; system $system
    test NormDispIncr $tol 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "$model, first analysis, $handler"
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 $later
    checkEqual [analyze 1] 0 "$model, second analysis, $handler"
}

# --- One plane-strain quad (E 1000, nu 0.3, unit square), base fixed, top nodes tied by
# equalDOF 4 3 1 2. The tied top moves as a rigid edge: its vertical stiffness is the constrained
# modulus E (1 - nu) / ((1 + nu) (1 - 2 nu)), and its horizontal motion does not couple to it (the
# off-diagonal sum k2 + k4 + k6 + k8 of the bilinear element vanishes). Analysis 1: -10 down at node 4.
# Analysis 2 (loads held): the retained node's x imposed, and -5 more down at node 4.
set E 1000.0; set nu 0.3
set kv [expr {$E * (1 - $nu) / ((1 + $nu) * (1 - 2 * $nu))}]

proc quadTie {handler imposed} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.3 0
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1; fix 1 1 1; fix 2 1 1
    equalDOF 4 3 1 2
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1; pattern Plain 1 1 { load 4 0.0 -10.0 }
    twoAnalyses quad $handler FullGeneral 1e-12 "sp 4 1 $imposed; load 4 0.0 -5.0"
}

# The plain handler assumes every imposed value zero (it only drops the dof), so it gets a zero one.
# Penalty: Newton goes on until the increments are below 1e-12, and the penalties of 1e12 hold
# the tie and the imposed value to F / alpha ~ 1e-11 (F ~ 10): 1e-8 leaves a wide margin.
foreach {handler imposed tol} {
    Transformation            0.01 1e-12
    {Penalty 1.0e12 1.0e12}   0.01 1e-8
    Lagrange                  0.01 1e-12
    Plain                     0.0  1e-12
} {
    quadTie $handler $imposed
    foreach n {3 4} {
        checkClose [nodeDisp $n 1] $imposed $tol "quad, $handler: u_x of node $n is the imposed value"
        checkClose [expr {[nodeDisp $n 2] * $kv}] -15.0 $tol "quad, $handler: u_y of node $n is -15 / k_v"
    }
}

# --- A one-storey 3-D frame: four cantilever columns (h 3, EI 2e4 both ways, GJ 1.6e4) at the corners
# of a 4 x 4 plan, their tops tied by a rigid diaphragm to a master node at the centre. The floor
# sways with k = 4 * 3 E I / h^3 each way and twists with k_t = 4 (G J / h + 3 E I / h^3 r^2), r^2 = 8.
# Analysis 1: 12 along x and a torque of 5 at the master. Analysis 2 (loads held): the master's x
# imposed at 0.02 and 9 along y. A corner at (dx, dy) from the master then moves
# (0.02 - dy rz, uy + dx rz) and turns by rz, with uy = 9 / k and rz = 5 / k_t.
set h 3.0; set Ec 2.0e8; set Gc 8.0e7; set I 1.0e-4; set J 2.0e-4; set A 1.0e-2
set k [expr {4 * 3 * $Ec * $I / pow($h, 3)}]
set kt [expr {4 * ($Gc * $J / $h + 3 * $Ec * $I / pow($h, 3) * 8.0)}]
set uy [expr {9.0 / $k}]
set rz [expr {5.0 / $kt}]

proc floorTie {handler} {
    global h Ec Gc I J A
    wipe
    model basic -ndm 3 -ndf 6
    foreach {n x y} {1 0 0  2 4 0  3 4 4  4 0 4} {
        node $n $x $y 0.0
        node [expr {$n + 4}] $x $y $h
        fix $n 1 1 1 1 1 1
    }
    node 9 2.0 2.0 $h
    fix 9 0 0 1 1 1 0
    geomTransf Linear 1 1.0 0.0 0.0
    foreach {e i j} {1 1 5 2 2 6 3 3 7 4 4 8} {
        element elasticBeamColumn $e $i $j $A $Ec $Gc $J $I $I 1
    }
    rigidDiaphragm 3 9 5 6 7 8
    timeSeries Linear 1
    pattern Plain 1 1 { load 9 12.0 0.0 0.0 0.0 0.0 5.0 }
    twoAnalyses floor $handler BandGeneral 1e-9 { sp 9 1 0.02; load 9 0.0 9.0 0.0 0.0 0.0 0.0 }
}

# (the plain handler ignores a diaphragm, which is no identity constraint)
foreach {handler tol} {Transformation 1e-10 {Penalty 1.0e14 1.0e11} 1e-6 Lagrange 1e-10} {
    floorTie $handler
    foreach {n dx dy} {9 0 0  5 -2 -2  6 2 -2  7 2 2  8 -2 2} {
        set want [list [expr {0.02 - $dy * $rz}] [expr {$uy + $dx * $rz}] $rz]
        foreach dof {1 2 6} w $want {
            checkClose [expr {[nodeDisp $n $dof] / $w}] 1.0 $tol "floor, $handler: node $n dof $dof"
        }
    }
}
