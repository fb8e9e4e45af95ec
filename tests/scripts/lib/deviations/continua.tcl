# Plane, solid and shell elements: each case is a small model and the number or the text the
# program gives, with what the reference rule would give in its comment.

# A unit square quad of thickness 1 with its own rho = 2 over a material without density, every
# node held in y and free in x, pushed by 2 along x at each node: it moves as a rigid body of mass 2
# under 8, a = 4, and the first step of the average-acceleration rule from rest gives
# u = dt^2 / 4 (0 + a) = 0.01 at dt = 0.1. The reference lumps rho into the mass (the tangent) but
# takes the inertia force and the ground motion's load from the materials' densities alone, so
# the residual has no inertia: the free body takes the load against no resistance at all. The
# triangle alike: two triangles on the square lump 2/3 on nodes 1 and 3 and 1/3 on nodes 2 and 4,
# which take 4 times their mass as load.
deviation solid-element-density-inertia {
    foreach kind {quad Tri31} {
        wipe
        model basic -ndm 2 -ndf 2
        node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        if {$kind eq "quad"} {
            element quad 1 1 2 3 4 1.0 PlaneStress 1 0.0 2.0 0.0 0.0
        } else {
            element Tri31 1 1 2 3 1.0 PlaneStress 1 0.0 2.0 0.0 0.0
            element Tri31 2 1 3 4 1.0 PlaneStress 1 0.0 2.0 0.0 0.0
        }
        foreach n {1 2 3 4} { fix $n 0 1 }
        timeSeries Constant 1
        set P [expr {$kind eq "quad" ? {2.0 2.0 2.0 2.0} : [list [expr {8.0/3}] [expr {4.0/3}] [expr {8.0/3}] [expr {4.0/3}]]}]
        pattern Plain 1 1 { foreach n {1 2 3 4} p $P { load $n $p 0.0 } }
        constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
        integrator Newmark 0.5 0.25; analysis Transient
        checkEqual [analyze 1 0.1] 0 "$kind: the step"
        foreach n {1 2 3 4} {
            checkClose [nodeDisp $n 1] 0.01 1e-12 "$kind: node $n moves with the body, dt^2 a / 4"
            checkClose [nodeAccel $n 1] 4.0 1e-10 "$kind: node $n accelerates at F / m"
        }
    }
}

# The space quad's "force" response has twelve values, three per node; its description labels
# them P1_a, P2_a, P3_a for node a. The reference lists the eight labels of the plane quad
# (P1_1 ... P2_4) over the twelve values, so the columns are misnamed from the third on.
deviation quad3d-force-labels {
    model basic -ndm 3 -ndf 3
    node 1 0 2 0; node 2 1 2 0; node 3 1 2 1; node 4 0 2 1
    nDMaterial ElasticIsotropic 1 1000.0 0.3
    element quad3d 1 1 2 3 4 1.0 PlaneStress 1
    recorder Element -xml forces.xml -ele 1 forces
    fix 1 1 1 1; fix 2 0 1 1; fix 3 0 1 0; fix 4 1 1 0
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1 0 0; load 3 1 0 0 }
    constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    remove recorders
    set f [open forces.xml]; set xml [read $f]; close $f
    set names {}
    foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
    checkEqual $names {P1_1 P2_1 P3_1 P1_2 P2_2 P3_2 P1_3 P2_3 P3_3 P1_4 P2_4 P3_4} "twelve labels"
    check {[regexp {<Data>\s*([^<\n]*)} $xml -> row] && [llength $row] == 12} "twelve values a row"
}

# A space quad lies in a coordinate plane when its nodes share one coordinate. block2D puts the
# nodes of a 5 x 5 mesh of the plane y = 5.1 at y = 5.0999999999999988, 5.0999999999999996 and
# 5.1000000000000005 (the rounding of its bilinear map); the reference compares the coordinates
# exactly and refuses every element of that mesh as "not in a coordinate plane". A coordinate is
# taken as shared when its spread is within 1e-10 of the element's largest: the mesh is built,
# and a truly skew element is still refused.
deviation quad3d-plane-rounding {
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000.0 0.3
    block2D 5 5 1 1 quad3d "1.0 PlaneStress 1" {1 0 5.1 0 2 1 5.1 0 3 1 5.1 1 4 0 5.1 1}
    set ys {}
    foreach n [getNodeTags] { lappend ys [nodeCoord $n 2] }
    check {[llength [lsort -unique -real $ys]] > 1} "the nodes' y differ in the last bits: [lsort -unique -real $ys]"
    checkEqual [llength [getEleTags]] 25 "every element of the mesh is built"
    node 100 0 0 0; node 101 1 0.1 0; node 102 1 1 0.2; node 103 0 1 0.3
    set why [checkError {element quad3d 100 100 101 102 103 1.0 PlaneStress 1} "a skew element"]
    check {[string first "needs four nodes to be in x-y, y-z, or x-z plane" $why] >= 0} "the skew element: $why"
}

# The reference's parsers of the triangle, the nine-node shell, the soil laws and elements called
# through the plug-in input routines (nDMaterial DruckerPrager and BoundingCamClay, the elements
# SSPquad, SSPquadUP, SSPbrick, SSPbrickUP and SurfaceLoad), the triple pendulum bearings (TFP,
# TPB1D) and the eight panel materials write a one-line banner on the error stream the first time
# each is called in a run (of a run that succeeds; a panel's also when that first call fails);
# they write nothing.
deviation parser-no-banner {
    set said [written {
        model basic -ndm 2 -ndf 2
        node 1 0 0; node 2 1 0; node 3 0 1
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        element Tri31 1 1 2 3 1.0 PlaneStress 1
        element tri31 2 1 2 3 1.0 PlaneStress 1
    }]
    checkEqual [string trim [getEleTags]] "1 2" "both triangles are built"
    wipe
    append said [written {
        model basic -ndm 3 -ndf 6
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} { node $n $x $y 0 }
        section ElasticMembranePlateSection 1 1000.0 0.25 0.1
        element ShellNL 1 1 2 3 4 5 6 7 8 9 1
        element shellNL 2 1 2 3 4 5 6 7 8 9 1
    }]
    checkEqual [string trim [getEleTags]] "1 2" "both nine-node shells are built"
    wipe
    append said [written {
        model basic -ndm 3 -ndf 3
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
        nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0
        nDMaterial BoundingCamClay 2 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
        element SSPbrick 1 1 2 3 4 5 6 7 8 1
        element SurfaceLoad 2 5 6 7 8 10.0
    }]
    checkEqual [lsort -integer [getEleTags]] {1 2} "the 3-D elements are built"
    wipe
    append said [written {
        model basic -ndm 2 -ndf 2
        node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
        nDMaterial ElasticIsotropic 1 1.0e4 0.25
        element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0
        model basic -ndm 2 -ndf 3
        node 11 0 2; node 12 1 2; node 13 1 3; node 14 0 3
        nDMaterial ElasticIsotropic 1 1.0e4 0.25
        element SSPquadUP 2 11 12 13 14 1 1.0 2.2e6 1.0 1.0e-4 1.0e-4 0.6 1.0e-4
    }]
    checkEqual [lsort -integer [getEleTags]] {1 2} "the plane elements are built"
    wipe
    append said [written {
        model basic -ndm 3 -ndf 4
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
        nDMaterial ElasticIsotropic 1 1.0e4 0.25
        element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.6 1.0e-4
    }]
    checkEqual [string trim [getEleTags]] 1 "the u-p brick is built"
    wipe
    append said [written {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 0 0 0
        element TFP 1 1 2 16.0 84.0 84.0 16.0 10.0 30.0 30.0 10.0 5.0 12.0 12.0 5.0 0.02 0.1 0.1 0.02 1.0 4.0 4.0 1.0 8.0 100.0 1.0e4 1.0e6
        element TFPbearing 2 1 2 16.0 84.0 84.0 16.0 10.0 30.0 30.0 10.0 5.0 12.0 12.0 5.0 0.02 0.1 0.1 0.02 1.0 4.0 4.0 1.0 8.0 100.0 1.0e4 1.0e6
        element TPB1D 3 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
    }]
    checkEqual [lsort -integer [getEleTags]] {1 2 3} "the triple pendulum bearings are built"
    wipe
    model basic -ndm 2 -ndf 2
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 3 -30.0 -0.002
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
    set h 1.5707963267949
    # the first call of a panel parser fails at its count: its usage line alone
    set short [written {nDMaterial ReinforcedConcretePlaneStress 9 0.0 1 1 3 3}]
    check {[string match "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress *epsc0?>\n" $short]} \
        "a failed first call writes its usage line alone: $short"
    append said [written [string map [list @h $h] {
        nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 1 3 3 0.0 @h 0.01 0.01 30.0 400.0 200000.0 0.002
        nDMaterial FAReinforcedConcretePlaneStress 11 0.0 1 1 3 3 0.0 @h 0.01 0.01 30.0 400.0 200000.0 0.002
        nDMaterial FAFourSteelRCPlaneStress 12 0.0 1 1 1 1 3 3 0.0 @h 0.0 @h 0.01 0.01 0.0 0.0 30.0 400.0 200000.0 0.002
        nDMaterial RAFourSteelRCPlaneStress 13 0.0 1 1 1 1 3 3 0.0 @h 0.0 @h 0.01 0.01 0.0 0.0 30.0 400.0 200000.0 0.002
        nDMaterial PrestressedConcretePlaneStress 14 0.0 5 1 6 6 0.0 @h 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 0.002
        nDMaterial FAPrestressedConcretePlaneStress 15 0.0 5 1 6 6 0.0 @h 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 0.002
        nDMaterial FAFourSteelPCPlaneStress 16 0.0 5 5 1 1 6 6 0.0 @h 0.0 @h 0.005 0.0 0.01 0.0 0.002 0.0 30.0 1600.0 400.0 200000.0 0.002
        nDMaterial RAFourSteetPCPlaneStress 17 0.0 5 5 1 1 6 6 0.0 @h 0.0 @h 0.005 0.0 0.01 0.0 0.002 0.0 30.0 1600.0 400.0 200000.0 0.002
    }]]
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    foreach m {10 11 12 13 14 15 16 17} { element quad $m 1 2 3 4 1.0 PlaneStress $m }
    checkEqual [llength [getEleTags]] 8 "a quad on each panel"
    checkEqual $said "" "nothing written"
}

# An element whose nodes lie on one line (plane) or in one plane (brick) has det J = 0 at its
# points. The reference's shape functions form 1 / det J and give infinite and NaN derivatives
# (0 x inf); they take the reciprocal of 0 as 0, so the derivatives are 0 and the determinant says
# what it is: the element is refused at creation naming a determinant of 0, and no invalid
# operation happens on the way (this case runs with them trapped in the checked build).
deviation collapsed-jacobian-derivatives {
    model basic -ndm 3 -ndf 3
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 0 6 1 0 0 7 1 1 0 8 0 1 0} { node $n $x $y $z }
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    foreach kind {stdBrick bbarBrick} {
        set why [checkError "element $kind 1 1 2 3 4 5 6 7 8 1" "a flat $kind"]
        check {[regexp {non-positive Jacobian determinant 0 } $why]} "$kind: a determinant of 0 ($why)"
    }
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 2 0; node 4 3 0
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    set why [checkError {element quad 1 1 2 3 4 1.0 PlaneStress 1} "a quad on a line"]
    check {[regexp {non-positive Jacobian determinant 0 } $why]} "quad: a determinant of 0 ($why)"
    checkEqual [getEleTags] "" "nothing added"
}

# The object broker of the reference has no entry for FourNodeQuad3d (1011), Twenty_Node_Brick
# (7014) and ShellNL (2025): a model that holds one is saved, and its restore cannot make the element
# again. The broker makes all three, and the model comes back with its elements.
deviation restore-quad3d-brick20-shellnl {
    source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    twentyNodeGrid 1 1 1 1.0 1.0 1.0
    node 101 5 0 0; node 102 6 0 0; node 103 6 0 1; node 104 5 0 1
    element quad3d 2 101 102 103 104 1.0 PlaneStress 1
    model basic -ndm 3 -ndf 6
    foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} { node [expr {200 + $n}] $x $y 10 }
    section ElasticMembranePlateSection 1 1000.0 0.25 0.1
    element ShellNL 3 201 202 203 204 205 206 207 208 209 1
    set before [lmap e {1 2 3} { eleNodes $e }]
    database File store
    save 1
    wipe
    database File store
    restore 1
    checkEqual [string trim [getEleTags]] "1 2 3" "the three elements are restored"
    checkEqual [lmap e {1 2 3} { eleNodes $e }] $before "on their nodes"
}

# A cantilever strip of four-node shells (4 x 1, h 0.1, E 1000) under a tip load that bends it
# far (a tip deflection of about a fifth of its length): the shell is the small-displacement shell
# of its reference corners, so its displacements are linear in the load, that of P a thousand times
# that of P / 1000. The reference forms its local basis anew from the current positions at every
# force and tangent request while the strains stay linear in the total displacements and the tangent
# leaves the turning basis out: the tangent is not the derivative of the force once the element
# carries stress, and the answer of a large load is neither the linear one nor a large-rotation one.
deviation shell-reference-basis {
    proc tip {P} {
        wipe
        model basic -ndm 3 -ndf 6
        for {set i 0} {$i <= 4} {incr i} { node [expr {1 + $i}] $i 0 0; node [expr {11 + $i}] $i 1 0 }
        section ElasticMembranePlateSection 1 1000.0 0.0 0.1
        for {set i 1} {$i <= 4} {incr i} { element ShellMITC4 $i $i [expr {$i + 1}] [expr {$i + 11}] [expr {$i + 10}] 1 }
        fix 1 1 1 1 1 1 1; fix 11 1 1 1 1 1 1
        timeSeries Linear 1
        pattern Plain 1 1 "load 5 0 0 [expr {$P / 2}] 0 0 0; load 15 0 0 [expr {$P / 2}] 0 0 0"
        constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 20; algorithm Newton
        integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the strip under $P"
        return [list [nodeDisp 5 1] [nodeDisp 5 3] [nodeDisp 5 5]]
    }
    set large [tip 0.02]
    set small [tip 0.00002]
    check {abs([lindex $large 1]) > 0.7} "a deflection of a fifth of the length: $large"
    foreach a $large b $small { checkClose $a [expr {1000.0 * $b}] 1e-9 "linear in the load" }
}

# A warped four-node shell (corners 0.05 above and below their mean plane) under a small rigid
# rotation w = (0.001, 0.002, 0.003) about the origin, imposed at its four nodes (u = w x X, r = w):
# no force. The reference's strains ignore the nodes' offsets from the element's plane, so the
# rigid motion strains it (forces of the order of 1e-2 E h theta); the nodes are tied to their
# projections on the mean plane by rigid links.
deviation shell-warped-rigid-links {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0.05; node 2 1 0 -0.05; node 3 1 1 0.05; node 4 0 1 -0.05
    section ElasticMembranePlateSection 1 1000.0 0.3 0.1
    element ShellMITC4 1 1 2 3 4 1
    set w {0.001 0.002 0.003}
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {1 2 3 4} {
            lassign [nodeCoord $n] x y z
            lassign $w a b c
            set u [list [expr {$b * $z - $c * $y}] [expr {$c * $x - $a * $z}] [expr {$a * $y - $b * $x}] $a $b $c]
            for {set d 1} {$d <= 6} {incr d} { sp $n $d [lindex $u [expr {$d - 1}]] }
        }
    }
    constraints Transformation; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the rigid rotation"
    foreach f [eleForce 1] { checkClose $f 0.0 1e-12 "no force from a rigid motion" }
}

# The shell parsers' usage lines read "Want: element ShellMITC4 $tag $iNode $jNoe $kNode $lNode
# $secTag" and "Want: element ShellNL $tag $node1 $node2 .... $node9 $secTag", without a line end
# (the next message runs on); they name the words as the other usage lines do and end their line.
deviation shell-usage-lines {
    model basic -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 1000.0 0.25 0.1
    set said [checkError {element ShellMITC4 1 1 2 3 4} "five words"]
    checkEqual $said "Want: element ShellMITC4 tag? iNode? jNode? kNode? lNode? secTag?" "the four-node usage"
    set said [checkError {element ShellNL 1 1 2 3 4 5 6 7 8 9} "ten words"]
    checkEqual $said "Want: element ShellNL tag? node1? node2? .... node9? secTag?" "the nine-node usage"
}
