# SurfaceLoad: the consistent nodal forces of a uniform pressure on a four-node face,
# p * integral of N_a (g1 x g2), on a unit square and on a trapezoid, through eleForce and through
# an analysis where each face node hangs on unit springs (u = F, so a tangent of the face element
# other than zero would show).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Face nodes 1-4 at the given corners, each on three unit springs to a fixed twin; SurfaceLoad 9
# on the node order `order` with pressure 4.
proc face {corners order} {
    wipe
    model basic -ndm 3 -ndf 3
    uniaxialMaterial Elastic 1 1.0
    set n 1
    foreach c $corners {
        node $n {*}$c
        node [expr {$n + 10}] {*}$c
        fix [expr {$n + 10}] 1 1 1
        element zeroLength $n [expr {$n + 10}] $n -mat 1 1 1 -dir 1 2 3
        incr n
    }
    element SurfaceLoad 9 {*}$order 4.0
}

# corners, node order, expected z forces at nodes 1-4 (load on the nodes, pressure 4)
set cases {
    {{{0 0 0} {1 0 0} {1 1 0} {0 1 0}} {1 2 3 4} {1.0 1.0 1.0 1.0}}
    {{{0 0 0} {1 0 0} {1 1 0} {0 1 0}} {1 4 3 2} {-1.0 -1.0 -1.0 -1.0}}
    {{{0 0 0} {2 0 0} {1.5 1 0} {0.5 1 0}} {1 2 3 4} {1.6666666666666667 1.6666666666666667 1.3333333333333333 1.3333333333333333}}
}
foreach c $cases {
    lassign $c corners order expected
    face $corners $order
    # the resisting force is minus the nodal loads, in the element's node order
    set f [eleForce 9]
    set i 0
    foreach n $order {
        checkClose [lindex $f [expr {3 * $i + 2}]] [expr {-[lindex $expected [expr {$n - 1}]]}] 1e-12 \
            "resisting z force at node $n of order $order"
        checkClose [lindex $f [expr {3 * $i}]] 0.0 1e-12 "no x force"
        checkClose [lindex $f [expr {3 * $i + 1}]] 0.0 1e-12 "no y force"
        incr i
    }
    # a pattern with factor 0.5 sets the load factor: half the pressure, u = F/k
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 9 -type -surfaceLoad }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.5; analysis Static
    check {[analyze 1] == 0} "analysis of $order"
    foreach n {1 2 3 4} {
        checkClose [nodeDisp $n 3] [expr {0.5 * [lindex $expected [expr {$n - 1}]]}] 1e-12 \
            "uz of node $n under half the pressure ($order)"
    }
}

# A tilted face: the load is along g1 x g2 (area 1, normal (0, -1, 1)/sqrt 2).
face {{0 0 0} {1 0 0} {1 1 1} {0 1 1}} {1 2 3 4}
set f [eleForce 9]
set fy 0.0; set fz 0.0
foreach i {0 1 2 3} {
    set fy [expr {$fy + [lindex $f [expr {3 * $i + 1}]]}]
    set fz [expr {$fz + [lindex $f [expr {3 * $i + 2}]]}]
}
checkClose $fy 4.0 1e-12 "total resisting y force of the tilted face"
checkClose $fz -4.0 1e-12 "total resisting z force of the tilted face"
