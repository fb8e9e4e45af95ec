# Bending and volumetric locking.
# Cantilever 10 x 1 x 1, E = 1000, nu = 0, tip load P = 1 by consistent nodal loads, root clamped:
# Timoshenko PL^3/(3EI) + PL/(kGA) = 4.0 + 0.024 = 4.024. At nu = 0 the bricks repeat their plane
# counterparts: the trilinear brick locks in shear to the bilinear quad's values (10x1x1 2.6800,
# 20x2x2 3.57333), the twenty-node brick converges (2x1x1 3.84143, 5x1x1 4.00857, 10x1x1 4.01909),
# the enhanced quadrilateral is nearly exact (10x1 4.01000).
# Lame ring a = 1, b = 2, internal pressure 1, plane strain, E = 1000, quarter on an 8 x 8 polar grid:
# u_r(a) = p a^2 (1+nu) [(1-2nu) a + b^2/a] / (E (b^2 - a^2)). At nu = 0.4999 the plain quad and brick
# lock (0.1996 of it), the enhanced, B-bar and mixed elements do not.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]
set pi [expr {acos(-1.0)}]

proc linearSolve {} {
    constraints Plain; numberer RCM; system UmfPack
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the analysis converges"
}

# ---- cantilever ----------------------------------------------------------------------------------
# Tip deflection (z) of an nx x ny x nz mesh; every tip node must move the same for the 20-node brick.
proc cantilever {kind nx ny nz} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.0
    if {$kind eq "20NodeBrick"} {
        twentyNodeGrid $nx $ny $nz [expr {10.0/$nx}] [expr {1.0/$ny}] [expr {1.0/$nz}]
    } else {
        block3D $nx $ny $nz 1 1 $kind 1 {1 0 0 0 2 10 0 0 3 10 1 0 4 0 1 0 5 0 0 1 6 10 0 1 7 10 1 1 8 0 1 1}
    }
    set tip {}
    foreach n [getNodeTags] {
        set x [nodeCoord $n 1]
        if {abs($x) < 1e-12} { fix $n 1 1 1 }
        if {abs($x - 10) < 1e-12} { lappend tip $n }
    }
    # consistent loads of a uniform shear of total 1 on the tip face
    timeSeries Linear 1
    pattern Plain 1 1 {
        set faces [expr {double($ny*$nz)}]
        foreach n $tip {
            set y [expr {[nodeCoord $n 2]*$ny}]; set z [expr {[nodeCoord $n 3]*$nz}]
            if {$kind eq "20NodeBrick"} {
                # serendipity face: -1/12 at the corners, 1/3 at the mid-edge nodes of every face
                set cy [expr {abs($y - round($y)) < 1e-9}]; set cz [expr {abs($z - round($z)) < 1e-9}]
                set share [expr {$cy && $cz ? -1.0/12 : 1.0/3}]
                set k [expr {($cy ? (round($y) == 0 || round($y) == $ny ? 1 : 2) : 1) * ($cz ? (round($z) == 0 || round($z) == $nz ? 1 : 2) : 1)}]
            } else {
                set share 0.25
                set k [expr {(round($y) == 0 || round($y) == $ny ? 1 : 2) * (round($z) == 0 || round($z) == $nz ? 1 : 2)}]
            }
            load $n 0 0 [expr {$share*$k/$faces}]
        }
    }
    linearSolve
    set sum 0.0
    foreach n $tip { set sum [expr {$sum + [nodeDisp $n 3]}] }
    set mean [expr {$sum/[llength $tip]}]
    if {$kind eq "20NodeBrick"} {
        foreach n $tip { checkClose [nodeDisp $n 3] $mean 1e-9 "$kind $nx x $ny x $nz: tip node $n moves with the others" }
    }
    return $mean
}

# the plane counterpart, 10 x 1 (t = 1), through block2D
proc cantilever2d {kind nx ny} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.0
    if {$kind eq "quad"} { set args "1.0 PlaneStress 1" } else { set args "PlaneStress 1" }
    block2D $nx $ny 1 1 $kind $args {1 0 0 2 10 0 3 10 1 4 0 1}
    set tip {}
    foreach n [getNodeTags] {
        if {abs([nodeCoord $n 1]) < 1e-12} { fix $n 1 1 }
        if {abs([nodeCoord $n 1] - 10) < 1e-12} { lappend tip $n }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n $tip {
            set y [expr {round([nodeCoord $n 2]*$ny)}]
            load $n 0 [expr {($y == 0 || $y == $ny ? 0.5 : 1.0)/$ny}]
        }
    }
    linearSolve
    return [nodeDisp [lindex $tip end] 2]
}

foreach {kind nx ny nz expected tol} {
    stdBrick    10 1 1 2.6800  1e-4
    stdBrick    20 2 2 3.57333 1e-5
    20NodeBrick  2 1 1 3.84143 1e-5
    20NodeBrick  5 1 1 4.00857 1e-5
    20NodeBrick 10 1 1 4.01909 1e-5
} {
    checkClose [cantilever $kind $nx $ny $nz] $expected $tol "$kind cantilever $nx x $ny x $nz"
}
checkClose [cantilever 20NodeBrick 5 1 1] 4.024 0.004 "20NodeBrick 5x1x1 within 0.4 % of Timoshenko"
checkClose [cantilever2d quad 10 1] 2.6800 1e-4 "quad cantilever 10 x 1 equals the brick"
checkClose [cantilever2d enhancedQuad 10 1] 4.01000 1e-5 "enhancedQuad cantilever 10 x 1"

# ---- Lame ring -----------------------------------------------------------------------------------
proc lame {nu} { expr {(1 + $nu)*((1 - 2*$nu) + 4.0)/(1000.0*3.0)} }

# u_x at (1, 0). Plane elements on the 8 x 8 polar grid (nine-node: 4 x 4 elements on it); bricks one
# layer thick (z = 0 and 1) with u_z fixed, each face node taking half of the load.
proc ring {kind nu} {
    global pi
    wipe
    set brick [expr {$kind in {stdBrick bbarBrick}}]
    if {$brick} { model basic -ndm 3 -ndf 3 } else { model basic -ndm 2 -ndf 2 }
    nDMaterial ElasticIsotropic 1 1000 $nu
    set layers [expr {$brick ? {0 1} : {0}}]
    foreach layer $layers {
        for {set j 0} {$j <= 8} {incr j} { for {set i 0} {$i <= 8} {incr i} {
            set r [expr {1 + $i/8.0}]; set t [expr {$pi/2*$j/8.0}]
            set n [expr {1 + $i + 9*$j + 100*$layer}]
            if {$brick} { node $n [expr {$r*cos($t)}] [expr {$r*sin($t)}] $layer } else { node $n [expr {$r*cos($t)}] [expr {$r*sin($t)}] }
        } }
    }
    set step [expr {$kind eq "nineNodeMixedQuad" ? 2 : 1}]
    set e 1
    for {set j 0} {$j < 8} {incr j $step} { for {set i 0} {$i < 8} {incr i $step} {
        set n0 [expr {1 + $i + 9*$j}]
        set q [list $n0 [expr {$n0 + $step}] [expr {$n0 + $step + 9*$step}] [expr {$n0 + 9*$step}]]
        switch $kind {
            quad         { element quad $e {*}$q 1.0 PlaneStrain 1 }
            enhancedQuad { element enhancedQuad $e {*}$q PlaneStrain 1 }
            bbarQuad     { element bbarQuad $e {*}$q 1 }
            nineNodeMixedQuad {
                element nineNodeMixedQuad $e {*}$q [expr {$n0 + 1}] [expr {$n0 + 2 + 9}] [expr {$n0 + 1 + 18}] [expr {$n0 + 9}] [expr {$n0 + 10}] 1
            }
            default { element $kind $e {*}$q {*}[lmap n $q {expr {$n + 100}}] 1 }
        }
        incr e
    } }
    foreach n [getNodeTags] {
        set x [nodeCoord $n 1]; set y [nodeCoord $n 2]
        set fx [expr {abs($x) < 1e-12}]; set fy [expr {abs($y) < 1e-12}]
        if {$brick} { fix $n $fx $fy 1 } else { if {$fx || $fy} { fix $n $fx $fy } }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        set dt [expr {$pi/16}]
        foreach layer $layers {
            for {set j 0} {$j <= 8} {incr j} {
                if {$kind eq "nineNodeMixedQuad"} {
                    set w [expr {$j == 0 || $j == 8 ? 1.0/3 : ($j % 2 ? 4.0/3 : 2.0/3)}]
                } else {
                    set w [expr {$j == 0 || $j == 8 ? 0.5 : 1.0}]
                }
                set f [expr {$w*$dt/[llength $layers]}]
                set t [expr {$pi/2*$j/8.0}]
                set n [expr {1 + 9*$j + 100*$layer}]
                if {$brick} { load $n [expr {$f*cos($t)}] [expr {$f*sin($t)}] 0 } else { load $n [expr {$f*cos($t)}] [expr {$f*sin($t)}] }
            }
        }
    }
    linearSolve
    return [nodeDisp 1 1]
}

checkClose [lame 0.4999] 1.999967e-3 1e-9 "Lame at nu = 0.4999"
checkClose [lame 0.3] 1.906667e-3 1e-9 "Lame at nu = 0.3"
foreach {kind locked free} {
    quad              0.1996 1.0009
    stdBrick          0.1996 1.0009
    enhancedQuad      1.0032 1.0043
    bbarQuad          1.0021 1.0025
    bbarBrick         1.0021 1.0025
    nineNodeMixedQuad 0.9976 0.9979
} {
    set ratio [expr {[ring $kind 0.4999]/[lame 0.4999]}]
    checkClose $ratio $locked 1e-4 "$kind ring at nu = 0.4999"
    if {$locked > 0.5} { check {abs($ratio - 1) < 0.005} "$kind does not lock (within 0.5 %)" } else { check {$ratio < 0.25} "$kind locks" }
    set ratio [expr {[ring $kind 0.3]/[lame 0.3]}]
    checkClose $ratio $free 1e-4 "$kind ring at nu = 0.3"
    check {abs($ratio - 1) < 0.005} "$kind at nu = 0.3 within 0.5 %"
}
checkClose [ring stdBrick 0.4999] 3.99185e-4 1e-8 "the locked brick's displacement"
