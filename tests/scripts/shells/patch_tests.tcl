# Membrane and bending patch tests of both shell elements on the distorted five-element patch
# 0.24 x 0.12 (MacNeal & Harder 1985), flat in the x-y plane and turned into a tilted plane.
# Section E = 1.092e7, nu = 0.3, h = 0.01: C = E h / (1 - nu^2) = 120000, G h = 42000, D = 1.
# In the patch's own axes the boundary nodes follow
#   u = 1e-3 (x + y/2), v = 1e-3 (y + x/2)               (eps11 = eps22 = gamma12 = 1e-3, no drilling)
#   w = 1e-3 (x^2 + x y + y^2)/2, rx = w,y, ry = -w,x    (constant curvature, no transverse shear)
# so every interior node must lie on the fields and every Gauss point must give, in the patch axes,
#   p11 = p22 = C (1 + nu) 1e-3 = 156, p12 = 42, m11 = m22 = -(1 + nu) 1e-3, m12 = -(1 - nu)/2 1e-3,
#   q1 = q2 = 0 (the sections' bending block is negative definite); each element reports them in its
#   own in-plane axes, so the checks compare the tensor invariants.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set corners {1 {0 0} 2 {0.24 0} 3 {0.24 0.12} 4 {0 0.12} 5 {0.04 0.02} 6 {0.18 0.03} 7 {0.16 0.08} 8 {0.08 0.08}}
set quads {{1 2 6 5} {2 3 7 6} {3 4 8 7} {4 1 5 8} {5 6 7 8}}
proc onBoundary {x y} { expr {$x == 0 || $y == 0 || abs($x - 0.24) < 1e-12 || abs($y - 0.12) < 1e-12} }

# the six local DOF values of the fields at (x, y)
proc field {x y} {
    set w [expr {1e-3*($x*$x + $x*$y + $y*$y)/2}]
    list [expr {1e-3*($x + $y/2)}] [expr {1e-3*($y + $x/2)}] $w [expr {1e-3*($y + $x/2)}] [expr {-1e-3*($x + $y/2)}] 0.0
}

# Q v for the rotation Q given as three rows
proc turn {Q v} {
    set r {}
    foreach row $Q { lappend r [expr {[lindex $row 0]*[lindex $v 0] + [lindex $row 1]*[lindex $v 1] + [lindex $row 2]*[lindex $v 2]}] }
    return $r
}

set pi [expr {acos(-1)}]
set a [expr {30*$pi/180}]; set b [expr {20*$pi/180}]
# rotation about x by 30 degrees, then about z by 20 degrees
set tilted [list \
    [list [expr {cos($b)}] [expr {-sin($b)*cos($a)}] [expr {sin($b)*sin($a)}]] \
    [list [expr {sin($b)}] [expr {cos($b)*cos($a)}] [expr {-cos($b)*sin($a)}]] \
    [list 0.0 [expr {sin($a)}] [expr {cos($a)}]]]
set flat {{1 0 0} {0 1 0} {0 0 1}}
# the resultants depend on the element's own in-plane axes; their invariants do not:
# trace and determinant of the membrane and moment tensors, length of the shear vector
set invariants [list 312.0 [expr {156.0*156.0 - 42.0*42.0}] -2.6e-3 [expr {1.3e-3*1.3e-3 - 0.35e-3*0.35e-3}] 0.0]
# each checked to 1e-9 of its scale (the shear force against 5/6 G h = 35000 times a strain of 1e-5:
# the shear strain is a difference of terms of 1e-4 in w,x and theta, left at round-off by the solve)
set scale {312 24336 2.6e-3 1.69e-6 0.35}

# The nine-node patch adds a node at each edge midpoint and at each element's corner mean.
proc ninePatch {} {
    global corners quads
    array set xy $corners
    set e 1
    set elements {}
    foreach q $quads {
        set mids {}
        foreach {i j} [list {*}[lrange $q 0 1] {*}[lrange $q 1 2] {*}[lrange $q 2 3] [lindex $q 3] [lindex $q 0]] {
            set key [lsort -integer [list $i $j]]
            if {![info exists midNode($key)]} {
                set midNode($key) [expr {100 + [array size midNode]}]
                set xy($midNode($key)) [list [expr {([lindex $xy($i) 0] + [lindex $xy($j) 0])/2}] \
                                             [expr {([lindex $xy($i) 1] + [lindex $xy($j) 1])/2}]]
            }
            lappend mids $midNode($key)
        }
        set cx 0; set cy 0
        foreach n $q { set cx [expr {$cx + [lindex $xy($n) 0]/4}]; set cy [expr {$cy + [lindex $xy($n) 1]/4}] }
        set xy([expr {200 + $e}]) [list $cx $cy]
        lappend elements [list {*}$q {*}$mids [expr {200 + $e}]]
        incr e
    }
    list [array get xy] $elements
}

foreach {kind planeName Q} [list ShellMITC4 flat $flat ShellMITC4 tilted $tilted ShellNL flat $flat \
                                ShellNL tilted $tilted] {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 1.092e7 0.3 0.01
    if {$kind eq "ShellNL"} {
        lassign [ninePatch] points elements
    } else {
        set points $corners
        set elements $quads
    }
    foreach {n c} $points { node $n {*}[turn $Q [list {*}$c 0.0]] }
    set e 1
    foreach q $elements { element $kind $e {*}$q 1; incr e }
    set planeName "$kind $planeName"
    pattern Plain 1 Linear {
        foreach {n c} $points {
            if {![onBoundary {*}$c]} continue
            set f [field {*}$c]
            set u [turn $Q [lrange $f 0 2]]
            set r [turn $Q [lrange $f 3 5]]
            foreach dof {1 2 3 4 5 6} v [list {*}$u {*}$r] { sp $n $dof $v }
        }
    }
    constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-14 10
    algorithm Linear; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "$planeName patch solves"
    foreach {n c} $points {
        if {[onBoundary {*}$c]} continue
        set f [field {*}$c]
        set exact [list {*}[turn $Q [lrange $f 0 2]] {*}[turn $Q [lrange $f 3 5]]]
        foreach dof {1 2 3 4 5 6} v $exact {
            set got [nodeDisp $n $dof]
            check {abs($got - $v) <= 1e-10*1e-3} "$planeName patch node $n dof $dof: $got against $v"
        }
    }
    foreach ele [getEleTags] {
        set values [eleResponse $ele stresses]
        set numPoints [expr {$kind eq "ShellNL" ? 9 : 4}]
        checkEqual [llength $values] [expr {8*$numPoints}] "$planeName patch element $ele: eight resultants per point"
        for {set i 0} {$i < $numPoints} {incr i} {
            lassign [lrange $values [expr {8*$i}] [expr {8*$i + 7}]] p11 p22 p12 m11 m22 m12 q1 q2
            set got [list [expr {$p11 + $p22}] [expr {$p11*$p22 - $p12*$p12}] [expr {$m11 + $m22}] \
                         [expr {$m11*$m22 - $m12*$m12}] [expr {hypot($q1, $q2)}]]
            foreach g $got e $invariants sc $scale name {trace(p) det(p) trace(m) det(m) |q|} {
                check {abs($g - $e) <= 1e-9*$sc} "$planeName patch element $ele point [expr {$i + 1}] $name: $g against $e"
            }
        }
    }
}
