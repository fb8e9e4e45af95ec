# The interaction beam case by case: the curvature along the element for the rotation weight C1,
# the end forces of axial and point member loads, the local-force response and the printed forces,
# section responses by number, and the printed text for every flag. Elastic strips as in
# interaction_wall.tcl: EA = 1.2e7, EI = 3.96e6, GA = 6e6 (ten one-fiber strips of E 3e7).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set EA 1.2e7; set EI 3.96e6; set L 3.0
proc beam {nIP C1 {fixJ 0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3.0 0
    fix 1 1 1 1
    if {$fixJ} { fix 2 1 1 1 }
    uniaxialMaterial Elastic 1 3e7
    set body {}
    foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} { append body "fiber $y 0 0.04 1\n" }
    section FiberInt 1 -NStrip 10 0.2 0 0.2 0 0.2 $body
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 $nIP 1 1 $C1
    timeSeries Linear 1
}
proc solve {} {
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
proc printed {flag} {
    file delete -force ele.out
    print ele.out -ele -flag $flag 1
    set f [open ele.out]; set t [read $f]; close $f
    return $t
}

# The end J turned by theta2 = 0.001 (end I clamped): kappa(xi) = a(xi) (theta1 - theta2) / L with
# a = 3 (1 - 2 C1)(2 xi - 1) - 1 at the Gauss-Legendre points 0.5 -+ sqrt(3/5)/2, 0.5.
set points [list [expr {0.5 - sqrt(0.6) / 2}] 0.5 [expr {0.5 + sqrt(0.6) / 2}]]
foreach C1 {0.5 0.0 1.0} {
    beam 3 $C1
    pattern Plain 1 1 { sp 2 3 0.001 }
    checkEqual [solve] 0 "C1 $C1: the imposed rotation"
    set theta2 [nodeDisp 2 3]
    foreach k {1 2 3} xi $points {
        set a [expr {3.0 * (1.0 - 2.0 * $C1) * (2.0 * $xi - 1.0) - 1.0}]
        set kappa [lindex [eleResponse 1 section $k deformation] 1]
        checkClose $kappa [expr {$a * (0.0 - $theta2) / $L}] 1e-12 "C1 $C1: curvature at section $k"
    }
    set k1 [lindex [eleResponse 1 section 1 deformation] 1]
    set k3 [lindex [eleResponse 1 section 3 deformation] 1]
    if {$C1 == 0.5} {
        checkClose $k1 $k3 1e-15 "C1 0.5: one curvature along the element"
    } else {
        check {abs($k1 - $k3) > 1e-5} "C1 $C1: the curvature varies ($k1, $k3)"
    }
}

# An axial span load wa = 2 on L = 3 (one element, end J free): its end shares p0 = wa L / 2 = 3 at
# both ends make the consistent nodal load 3 at node 2, so u2 = 3 L / EA; the support holds wa L = 6.
beam 2 0.5
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform 0.0 2.0 }
checkEqual [solve] 0 "axial span load"
checkClose [nodeDisp 2 1] [expr {3.0 * $L / $EA}] 1e-12 "u2 = (wa L / 2) L / EA"
reactions
checkClose [nodeReaction 1 1] -6.0 1e-9 "the support holds wa L"

# A point load P = -8 at midspan, C1 = 0.5, both ends clamped: Mc = 0.125 P L = -3 is the end moment
# (the element's forces at zero displacement are its fixed-end reactions), half of P at each end.
beam 2 0.5 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamPoint -8.0 0.5 }
checkEqual [solve] 0 "point load"
set local [eleResponse 1 localForce]
checkClose [expr {abs([lindex $local 2])}] [expr {0.125 * 8.0 * $L}] 1e-12 "end moment at I: P L / 8"
checkClose [expr {[lindex $local 2] + [lindex $local 5]}] 0.0 1e-12 "end moments opposite"
checkClose [expr {abs([lindex $local 1])}] 4.0 1e-12 "half the load at end I"
# the local forces are (-q1, q2, q3, q4, -q5, q6) of the global end forces of a beam along x: the
# first and fifth entries of the global force with their signs turned
set global [eleResponse 1 force]
foreach i {0 1 2 3 4 5} sign {-1 1 1 1 -1 1} {
    checkClose [lindex $local $i] [expr {$sign * [lindex $global $i]}] 1e-12 "local entry $i"
}
# the printed end forces are the local force response
set text [printed 0]
regexp {End 1 Forces \(P V M\): (\S+) (\S+) (\S+)} $text -> p1 v1 m1
regexp {End 2 Forces \(P V M\): (\S+) (\S+) (\S+)} $text -> p2 v2 m2
foreach value [list $p1 $v1 $m1 $p2 $v2 $m2] i {0 1 2 3 4 5} {
    checkClose $value [lindex $local $i] 1e-6 "printed end force $i"
}
# the printed text is the same for every flag
foreach flag {1 2 -1} { checkEqual [printed $flag] $text "print with flag $flag" }
check {[string match "\nDispBeamColumn2dInt, element id:  1\n\tConnected external nodes:  1 2 \n\tCoordTransf: 1\n\tmass density:  0\n*" $text]} \
    "the printed header: $text"

# Section responses by number: section 2 of 3 reaches the second section's strips; section 4 none.
beam 3 0.5
pattern Plain 1 1 { load 2 0.0 1000.0 0.0 }
checkEqual [solve] 0 "tip load"
# M(x) = 1000 (L - x): the middle section's outer strip carries sigmaY = M(L/2) 0.9 / I, I = 0.132
set sy [eleResponse 1 section 2 sigmaY]
checkEqual [llength $sy] 10 "ten strips of section 2"
checkClose [expr {abs([lindex $sy 0])}] [expr {1000.0 * 1.5 * 0.9 / 0.132}] 1e-9 "section 2: outer strip stress"
checkError {eleResponse 1 section 4 sigmaY} "no section 4"
checkError {eleResponse 1 section 0 sigmaY} "no section 0"
