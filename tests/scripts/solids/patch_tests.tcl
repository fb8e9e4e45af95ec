# Patch tests on distorted meshes: every boundary node is moved along a linear field, so every
# consistent element must put the interior nodes exactly on that field and give the same stress at
# every point.
#   2-D patch 0.24 x 0.12 (five distorted quadrilaterals), E = 1e6, nu = 0.25, t = 0.001,
#   u = 1e-3 (x + y/2), v = 1e-3 (y + x/2): eps = (1e-3, 1e-3, gamma 1e-3);
#     plane stress sigma = E/(1-nu^2) (eps + nu eps) = (1333.333, 1333.333), tau = G gamma = 400;
#     plane strain sigma = (lambda + 2 mu) eps + lambda eps = 1600, sigma33 = lambda (e11 + e22) = 800.
#   3-D patch: unit cube of 2 x 2 x 2 bricks with the centre node at (0.45, 0.55, 0.5),
#   u = A x, A = 1e-3 [[1, .4, .2], [.6, 2, .3], [.4, .5, 3]]:
#     sigma (11, 22, 33, 12, 23, 31) = (3200, 4000, 4800, 400, 320, 240), centre u = 1e-3 (.77, 1.52, 1.955).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc solve {} {
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-14 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the patch solves"
}

# every response value against the expected stress components, point after point
proc checkStresses {ele expected what} {
    set values [eleResponse $ele stresses]
    set n [llength $expected]
    check {[llength $values] > 0 && [llength $values] % $n == 0} "$what: element $ele gives stresses"
    set i 0
    foreach v $values {
        checkClose $v [lindex $expected [expr {$i % $n}]] 1e-9 "$what: element $ele stress $i"
        incr i
    }
}

# ---- 2-D: the five quadrilaterals, their nodes and the linear field ----------------------------
set corners {1 {0 0} 2 {0.24 0} 3 {0.24 0.12} 4 {0 0.12} 5 {0.04 0.02} 6 {0.18 0.03} 7 {0.16 0.08} 8 {0.08 0.08}}
set quads {{1 2 6 5} {2 3 7 6} {3 4 8 7} {4 1 5 8} {5 6 7 8}}
proc onBoundary {x y} { expr {$x == 0 || $y == 0 || abs($x - 0.24) < 1e-12 || abs($y - 0.12) < 1e-12} }
proc field2d {x y} { list [expr {1e-3*($x + $y/2)}] [expr {1e-3*($y + $x/2)}] }

# Builds the patch; `place` makes a node from the plane coordinates, `imposed` sets the field on a
# boundary node. Nine-node meshes add a node at each edge midpoint and at each element's corner mean.
proc buildPatch2d {kind material} {
    global corners quads
    array set xy $corners
    foreach {n c} $corners { place $n {*}$c }
    set e 1
    foreach q $quads {
        switch $kind {
            Tri31 {
                lassign $q a b c d
                element Tri31 $e $a $b $c 0.001 PlaneStress $material; incr e
                element Tri31 $e $a $c $d 0.001 PlaneStress $material; incr e
            }
            nineNodeMixedQuad {
                set mids {}
                foreach {i j} [list {*}[lrange $q 0 1] {*}[lrange $q 1 2] {*}[lrange $q 2 3] [lindex $q 3] [lindex $q 0]] {
                    set key [lsort -integer [list $i $j]]
                    if {![info exists midNode($key)]} {
                        set midNode($key) [expr {100 + [array size midNode]}]
                        set xy($midNode($key)) [list [expr {([lindex $xy($i) 0] + [lindex $xy($j) 0])/2}] \
                                                     [expr {([lindex $xy($i) 1] + [lindex $xy($j) 1])/2}]]
                        place $midNode($key) {*}$xy($midNode($key))
                    }
                    lappend mids $midNode($key)
                }
                set centre [expr {200 + $e}]
                set cx 0; set cy 0
                foreach n $q { set cx [expr {$cx + [lindex $xy($n) 0]/4}]; set cy [expr {$cy + [lindex $xy($n) 1]/4}] }
                set xy($centre) [list $cx $cy]
                place $centre $cx $cy
                element nineNodeMixedQuad $e {*}$q {*}$mids $centre $material; incr e
            }
            bbarQuad { element bbarQuad $e {*}$q $material; incr e }
            enhancedQuad { element enhancedQuad $e {*}$q PlaneStress $material; incr e }
            default { element $kind $e {*}$q 0.001 PlaneStress $material; incr e }
        }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [array names xy] {
            lassign $xy($n) x y
            if {[onBoundary $x $y]} { imposed $n {*}[field2d $x $y] }
        }
    }
    return [array get xy]
}

proc checkInterior2d {nodes what {dofs {1 2}}} {
    foreach {n c} $nodes {
        lassign $c x y
        if {[onBoundary $x $y]} continue
        foreach dof $dofs expected [field2d $x $y] {
            checkClose [nodeDisp $n $dof] $expected 1e-13 "$what: node $n dof $dof"
        }
    }
}

set planeStress {1333.3333333333333 1333.3333333333333 400.0}
set planeStrain4 {1600.0 1600.0 800.0 400.0}
set K [expr {1e6/(3*(1-2*0.25))}]
set G [expr {1e6/(2*1.25)}]

# kind, material command, expected stress per point
foreach {kind materialCmd expected} [list \
        quad         {nDMaterial ElasticIsotropic 1 1e6 0.25}                        $planeStress \
        quad         [list nDMaterial J2Plasticity 1 $K $G 1e9 1e9 0 0]              $planeStress \
        enhancedQuad {nDMaterial ElasticIsotropic 1 1e6 0.25}                        $planeStress \
        Tri31        {nDMaterial ElasticIsotropic 1 1e6 0.25}                        $planeStress \
        bbarQuad     {nDMaterial ElasticIsotropic 1 1e6 0.25}                        $planeStrain4 \
        nineNodeMixedQuad {nDMaterial ElasticIsotropic 1 1e6 0.25}                   $planeStrain4] {
    wipe
    model basic -ndm 2 -ndf 2
    eval $materialCmd
    proc place {n x y} { node $n $x $y }
    proc imposed {n u v} { sp $n 1 $u; sp $n 2 $v }
    set nodes [buildPatch2d $kind 1]
    solve
    set what "$kind ([lindex $materialCmd 1])"
    checkInterior2d $nodes $what
    foreach ele [getEleTags] { checkStresses $ele $expected $what }
}

# plane strain through the plain and the enhanced quadrilateral: sigma33 is the material's business,
# the in-plane stresses are (1600, 1600, 400)
foreach kind {quad enhancedQuad} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1e6 0.25
    proc place {n x y} { node $n $x $y }
    proc imposed {n u v} { sp $n 1 $u; sp $n 2 $v }
    foreach {n c} $corners { place $n {*}$c }
    set e 1
    foreach q $quads {
        if {$kind eq "quad"} { element quad $e {*}$q 0.001 PlaneStrain 1 } else { element enhancedQuad $e {*}$q PlaneStrain 1 }
        incr e
    }
    timeSeries Linear 1
    pattern Plain 1 1 { foreach {n c} $corners { if {[onBoundary {*}$c]} { imposed $n {*}[field2d {*}$c] } } }
    solve
    checkInterior2d $corners "$kind plane strain"
    foreach ele [getEleTags] { checkStresses $ele {1600.0 1600.0 400.0} "$kind plane strain" }
}

# quad3d in the y-z plane of a space model: the patch's (x, y) become (y, z); x is fixed
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1e6 0.25
proc place {n x y} { node $n 7.5 $x $y; fix $n 1 0 0 }
proc imposed {n u v} { sp $n 2 $u; sp $n 3 $v }
set nodes [buildPatch2d quad3d 1]
solve
checkInterior2d $nodes "quad3d in y-z" {2 3}
foreach ele [getEleTags] { checkStresses $ele $planeStress "quad3d in y-z" }

# ---- 3-D: 2 x 2 x 2 bricks on the unit cube, centre node moved --------------------------------
set A {{1e-3 0.4e-3 0.2e-3} {0.6e-3 2e-3 0.3e-3} {0.4e-3 0.5e-3 3e-3}}
proc field3d {x y z} {
    global A
    set u {}
    foreach row $A { lappend u [expr {[lindex $row 0]*$x + [lindex $row 1]*$y + [lindex $row 2]*$z}] }
    return $u
}
proc onCubeBoundary {x y z} {
    foreach c [list $x $y $z] { if {abs($c) < 1e-12 || abs($c - 1) < 1e-12} { return 1 } }
    return 0
}
set expected3d {3200.0 4000.0 4800.0 400.0 320.0 240.0}

# grid node (i, j, k) of the 3 x 3 x 3 corner grid; the centre is moved
proc gridPoint {i j k} {
    if {$i == 1 && $j == 1 && $k == 1} { return {0.45 0.55 0.5} }
    list [expr {$i/2.0}] [expr {$j/2.0}] [expr {$k/2.0}]
}
proc gridTag {i j k} { expr {1 + $i + 3*$j + 9*$k} }
# corner offsets of brick node a (node order of the brick: bottom face counter-clockwise, then top)
set brickCorners {{0 0 0} {1 0 0} {1 1 0} {0 1 0} {0 0 1} {1 0 1} {1 1 1} {0 1 1}}
set edgeNodes {{0 1} {1 2} {2 3} {3 0} {4 5} {5 6} {6 7} {7 4} {0 4} {1 5} {2 6} {3 7}}

foreach {kind materialCmd} [list \
        stdBrick   {nDMaterial ElasticIsotropic 1 1e6 0.25} \
        stdBrick   [list nDMaterial J2Plasticity 1 $K $G 1e9 1e9 0 0] \
        bbarBrick  {nDMaterial ElasticIsotropic 1 1e6 0.25} \
        20NodeBrick {nDMaterial ElasticIsotropic 1 1e6 0.25}] {
    wipe
    model basic -ndm 3 -ndf 3
    eval $materialCmd
    array unset crd
    for {set k 0} {$k < 3} {incr k} { for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
        set crd([gridTag $i $j $k]) [gridPoint $i $j $k]
        node [gridTag $i $j $k] {*}$crd([gridTag $i $j $k])
    } } }
    set e 1
    array unset mid
    for {set k 0} {$k < 2} {incr k} { for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
        set ns {}
        foreach c $brickCorners { lappend ns [gridTag [expr {$i + [lindex $c 0]}] [expr {$j + [lindex $c 1]}] [expr {$k + [lindex $c 2]}]] }
        if {$kind eq "20NodeBrick"} {
            foreach pair $edgeNodes {
                set a [lindex $ns [lindex $pair 0]]; set b [lindex $ns [lindex $pair 1]]
                set key [lsort -integer [list $a $b]]
                if {![info exists mid($key)]} {
                    set mid($key) [expr {100 + [array size mid]}]
                    set p {}
                    foreach ca $crd($a) cb $crd($b) { lappend p [expr {($ca + $cb)/2}] }
                    set crd($mid($key)) $p
                    node $mid($key) {*}$p
                }
                lappend ns $mid($key)
            }
        }
        element $kind $e {*}$ns 1
        incr e
    } } }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [array names crd] {
            if {[onCubeBoundary {*}$crd($n)]} { foreach dof {1 2 3} u [field3d {*}$crd($n)] { sp $n $dof $u } }
        }
    }
    solve
    set what "$kind ([lindex $materialCmd 1])"
    foreach dof {1 2 3} u {0.77e-3 1.52e-3 1.955e-3} { checkClose [nodeDisp 14 $dof] $u 1e-13 "$what: centre node dof $dof" }
    foreach n [array names crd] {
        if {[onCubeBoundary {*}$crd($n)]} continue
        foreach dof {1 2 3} u [field3d {*}$crd($n)] { checkClose [nodeDisp $n $dof] $u 1e-13 "$what: interior node $n dof $dof" }
    }
    foreach ele [getEleTags] { checkStresses $ele $expected3d $what }
    if {$kind ne "20NodeBrick"} {
        # strains in the material's order 11 22 33 12 23 31, engineering shears
        set strains [eleResponse 1 strains]
        foreach v [lrange $strains 0 5] x {1e-3 2e-3 3e-3 1e-3 0.8e-3 0.6e-3} { checkClose $v $x 1e-12 "$what: strains" }
    }
}
