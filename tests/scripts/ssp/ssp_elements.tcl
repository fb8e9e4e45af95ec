# The stabilized single-point elements (SSPquad and SSPbrick; SSPquadUP and SSPbrickUP with every
# pressure fixed).
# Patch: five distorted quadrilaterals on 0.24 x 0.12, E = 1e6, nu = 0.25, t = 0.001, every boundary
# node moved along u = 1e-3 (x + y/2), v = 1e-3 (y + x/2): the interior nodes land on the field and
# every centre stress is the constant one (plane stress (1333.33, 1333.33, 400), plane strain
# (1600, 1600, 400)); the hourglass stiffness sees no linear field.
# Modes: a free distorted element with lumped mass has exactly three zero eigenvalues of eight (the
# rigid motions), the stabilization restrains both hourglass modes.
# Cantilever 10 x 1, E = 1000, nu = 0, tip load 1 (consistent), plane stress: the stabilization
# (4/3) G t b/a is softer than bending needs, so the mean tip deflection converges from above to
# Timoshenko's 4.024 (10 x 1: 8.0000, 20 x 2: 4.5886) where the plain quad converges from below.
# SSPbrick: the 3-D patch (u = A x on a 2 x 2 x 2 cube, centre node moved) is exact, a free element
# has six zero eigenvalues of 24, and the cantilever in z gives the enhanced quadrilateral's values
# (10 x 1 x 1: 4.0100, 20 x 2 x 2: 4.0175).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc solve {{tol 1e-14} {soe FullGeneral}} {
    constraints Transformation; numberer RCM; system $soe
    test NormDispIncr $tol 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the analysis converges"
}

# ---- patch ----
set corners {1 {0 0} 2 {0.24 0} 3 {0.24 0.12} 4 {0 0.12} 5 {0.04 0.02} 6 {0.18 0.03} 7 {0.16 0.08} 8 {0.08 0.08}}
set quads {{1 2 6 5} {2 3 7 6} {3 4 8 7} {4 1 5 8} {5 6 7 8}}
proc onBoundary {x y} { expr {$x == 0 || $y == 0 || abs($x - 0.24) < 1e-12 || abs($y - 0.12) < 1e-12} }
proc field2d {x y} { list [expr {1e-3*($x + $y/2)}] [expr {1e-3*($y + $x/2)}] }
foreach {type expected} {PlaneStress {1333.3333333333333 1333.3333333333333 400.0} PlaneStrain {1600.0 1600.0 400.0}} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1e6 0.25
    foreach {n c} $corners { node $n {*}$c }
    set e 1
    foreach q $quads { element SSPquad $e {*}$q 1 $type 0.001; incr e }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach {n c} $corners {
            if {[onBoundary {*}$c]} { lassign [field2d {*}$c] u v; sp $n 1 $u; sp $n 2 $v }
        }
    }
    solve
    foreach {n c} $corners {
        if {[onBoundary {*}$c]} continue
        foreach dof {1 2} value [field2d {*}$c] { checkClose [nodeDisp $n $dof] $value 1e-13 "$type patch: node $n dof $dof" }
    }
    foreach e [getEleTags] {
        set s [eleResponse $e stress]
        foreach i {0 1 2} { checkClose [lindex $s $i] [lindex $expected $i] 1e-9 "$type patch: element $e stress $i" }
    }
}

# the u-p form with every pressure fixed is the same plane-strain element
wipe
model basic -ndm 2 -ndf 3
nDMaterial ElasticIsotropic 1 1e6 0.25
foreach {n c} $corners { node $n {*}$c; fix $n 0 0 1 }
set e 1
foreach q $quads { element SSPquadUP $e {*}$q 1 0.001 2.2e6 1.0 1e-4 1e-4 1.0 1e-6; incr e }
timeSeries Linear 1
pattern Plain 1 1 {
    foreach {n c} $corners {
        if {[onBoundary {*}$c]} { lassign [field2d {*}$c] u v; sp $n 1 $u; sp $n 2 $v }
    }
}
solve
foreach {n c} $corners {
    if {[onBoundary {*}$c]} continue
    foreach dof {1 2} value [field2d {*}$c] { checkClose [nodeDisp $n $dof] $value 1e-13 "SSPquadUP patch: node $n dof $dof" }
}
foreach e [getEleTags] {
    set s [eleResponse $e stress]
    foreach i {0 1 2} value {1600.0 1600.0 400.0} { checkClose [lindex $s $i] $value 1e-9 "SSPquadUP patch: element $e stress $i" }
}

# ---- zero-energy modes of a free distorted element ----
wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000.0 0.3 2.0
node 1 0.0 0.0; node 2 2.0 0.2; node 3 2.2 1.6; node 4 -0.1 1.3
element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0
set lambdas [eigen -fullGenLapack 8]
checkEqual [llength $lambdas] 8 "eight eigenvalues"
set lmax 0.0
foreach l $lambdas { if {abs($l) > $lmax} { set lmax [expr {abs($l)}] } }
set zeros 0
foreach l $lambdas { if {abs($l) < 1e-8*$lmax} { incr zeros } }
checkEqual $zeros 3 "three zero eigenvalues (rigid motions) in $lambdas"
set sorted [lsort -real $lambdas]
check {[lindex $sorted 3] > 1e-3*$lmax} "the fourth eigenvalue [lindex $sorted 3] is clearly positive"

# ---- cantilever ----
proc cantilever {kind nx ny} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000.0 0.0
    if {$kind eq "SSPquad"} { set args "1 PlaneStress 1.0" } else { set args "1.0 PlaneStress 1" }
    block2D $nx $ny 1 1 $kind $args {1 0 0 2 10 0 3 10 1 4 0 1}
    set tip {}
    foreach n [getNodeTags] {
        set x [nodeCoord $n 1]
        if {abs($x) < 1e-12} { fix $n 1 1 }
        if {abs($x - 10) < 1e-12} { lappend tip $n }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n $tip {
            set y [expr {round([nodeCoord $n 2]*$ny)}]
            load $n 0.0 [expr {($y == 0 || $y == $ny ? 0.5 : 1.0)/$ny}]
        }
    }
    solve 1e-10 UmfPack
    set sum 0.0
    foreach n $tip { set sum [expr {$sum + [nodeDisp $n 2]}] }
    return [expr {$sum/[llength $tip]}]
}
checkClose [cantilever SSPquad 10 1] 8.0 1e-4 "SSPquad 10 x 1"
checkClose [cantilever SSPquad 20 2] 4.5886 1e-4 "SSPquad 20 x 2"
check {[cantilever SSPquad 20 2] > 4.024 && [cantilever quad 20 2] < 4.024} "SSPquad from above, quad from below"
check {[cantilever SSPquad 40 4] < [cantilever SSPquad 20 2]} "SSPquad converges"

# ---- SSPbrick: the 3-D patch (2 x 2 x 2 on the unit cube, centre node at (0.45, 0.55, 0.5)) ----
set A {{1e-3 0.4e-3 0.2e-3} {0.6e-3 2e-3 0.3e-3} {0.4e-3 0.5e-3 3e-3}}
proc field3d {x y z} {
    global A
    set u {}
    foreach row $A { lappend u [expr {[lindex $row 0]*$x + [lindex $row 1]*$y + [lindex $row 2]*$z}] }
    return $u
}
proc brickGrid {} {
    for {set k 0} {$k < 3} {incr k} { for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
        set p [list [expr {$i/2.0}] [expr {$j/2.0}] [expr {$k/2.0}]]
        if {$i == 1 && $j == 1 && $k == 1} { set p {0.45 0.55 0.5} }
        node [expr {1 + $i + 3*$j + 9*$k}] {*}$p
    } } }
    set e 1
    for {set k 0} {$k < 2} {incr k} { for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
        set a [expr {1 + $i + 3*$j + 9*$k}]
        element SSPbrick $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] [expr {$a + 9}] [expr {$a + 10}] [expr {$a + 13}] [expr {$a + 12}] 1
        incr e
    } } }
}
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1e6 0.25
brickGrid
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n [getNodeTags] {
        if {$n == 14} continue
        set d 1
        foreach u [field3d {*}[nodeCoord $n]] { sp $n $d $u; incr d }
    }
}
solve
foreach d {1 2 3} value {0.77e-3 1.52e-3 1.955e-3} { checkClose [nodeDisp 14 $d] $value 1e-13 "SSPbrick patch: centre dof $d" }
foreach e [getEleTags] {
    set s [eleResponse $e stress]
    foreach i {0 1 2 3 4 5} value {3200.0 4000.0 4800.0 400.0 320.0 240.0} { checkClose [lindex $s $i] $value 1e-9 "SSPbrick patch: element $e stress $i" }
}

# the u-p brick with every pressure fixed is the same patch
wipe
model basic -ndm 3 -ndf 4
nDMaterial ElasticIsotropic 1 1e6 0.25
for {set k 0} {$k < 3} {incr k} { for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
    set p [list [expr {$i/2.0}] [expr {$j/2.0}] [expr {$k/2.0}]]
    if {$i == 1 && $j == 1 && $k == 1} { set p {0.45 0.55 0.5} }
    node [expr {1 + $i + 3*$j + 9*$k}] {*}$p
    fix [expr {1 + $i + 3*$j + 9*$k}] 0 0 0 1
} } }
set e 1
for {set k 0} {$k < 2} {incr k} { for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
    set a [expr {1 + $i + 3*$j + 9*$k}]
    element SSPbrickUP $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] [expr {$a + 9}] [expr {$a + 10}] [expr {$a + 13}] [expr {$a + 12}] 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6
    incr e
} } }
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n [getNodeTags] {
        if {$n == 14} continue
        set d 1
        foreach u [field3d {*}[nodeCoord $n]] { sp $n $d $u; incr d }
    }
}
solve
foreach d {1 2 3} value {0.77e-3 1.52e-3 1.955e-3} { checkClose [nodeDisp 14 $d] $value 1e-13 "SSPbrickUP patch: centre dof $d" }
foreach e [getEleTags] {
    set s [eleResponse $e stress]
    foreach i {0 1 2 3 4 5} value {3200.0 4000.0 4800.0 400.0 320.0 240.0} { checkClose [lindex $s $i] $value 1e-9 "SSPbrickUP patch: element $e stress $i" }
}

# ---- SSPbrick: six zero eigenvalues of 24 for a free distorted element ----
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 5.2 0.3 1.0
foreach {n x y z} {1 0 0 0 2 1.1 -0.05 0.05 3 1.35 1.3 -0.05 4 -0.05 1.2 0 5 0.05 0 1.3 6 1.3 0.05 1.35 7 1.4 1.35 1.3 8 0 1.25 1.25} { node $n $x $y $z }
element SSPbrick 1 1 2 3 4 5 6 7 8 1
set lambdas [eigen -fullGenLapack 24]
set lmax 0.0
foreach l $lambdas { if {abs($l) > $lmax} { set lmax [expr {abs($l)}] } }
set zeros 0
foreach l $lambdas { if {abs($l) < 1e-8*$lmax} { incr zeros } }
checkEqual $zeros 6 "SSPbrick: six zero eigenvalues (rigid motions)"
check {[lindex [lsort -real $lambdas] 6] > 1e-3*$lmax} "SSPbrick: the seventh eigenvalue is clearly positive"

# ---- SSPbrick cantilever 10 x 1 x 1 and 20 x 2 x 2: the enhanced quadrilateral's values ----
proc brickCantilever {nx ny nz} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000.0 0.0
    block3D $nx $ny $nz 1 1 SSPbrick 1 {1 0 0 0 2 10 0 0 3 10 1 0 4 0 1 0 5 0 0 1 6 10 0 1 7 10 1 1 8 0 1 1}
    set tip {}
    foreach n [getNodeTags] {
        if {abs([nodeCoord $n 1]) < 1e-12} { fix $n 1 1 1 }
        if {abs([nodeCoord $n 1] - 10) < 1e-12} { lappend tip $n }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n $tip {
            set y [expr {round([nodeCoord $n 2]*$ny)}]; set z [expr {round([nodeCoord $n 3]*$nz)}]
            set k [expr {($y == 0 || $y == $ny ? 1 : 2) * ($z == 0 || $z == $nz ? 1 : 2)}]
            load $n 0 0 [expr {0.25*$k/($ny*$nz)}]
        }
    }
    solve 1e-10 UmfPack
    set sum 0.0
    foreach n $tip { set sum [expr {$sum + [nodeDisp $n 3]}] }
    return [expr {$sum/[llength $tip]}]
}
checkClose [brickCantilever 10 1 1] 4.0100 1e-4 "SSPbrick 10 x 1 x 1"
checkClose [brickCantilever 20 2 2] 4.0175 1e-4 "SSPbrick 20 x 2 x 2"
puts "SSPquad, SSPquadUP, SSPbrick and SSPbrickUP: patches, modes and cantilevers"
