# A node against the surface of a 2-D beam with a multiplier: beam 1 (0,0) - 2 (2,0) fixed, width 0.2,
# slave 3 above it; multiplier node 4; control node 5 tied to the slave by an x spring of 500 and a
# y spring. ContactMaterial2D mu 0.3, G 2000.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc beamModel {ys mu cSwitch ky {fixSlaveX 0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1; fix 2 1 1 1
    model basic -ndm 2 -ndf 2
    node 3 0.5 $ys; node 4 0 0; node 5 0.5 $ys
    fix 5 0 1
    if {$fixSlaveX} { fix 3 1 0 }
    nDMaterial ContactMaterial2D 1 $mu 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 $ky
    element BeamContact2D 1 1 2 3 4 1 0.2 1e-8 1e-8 $cSwitch
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
}

# --- pressed onto the surface: xi = 0.25, gap 0, lambda = load; then stick and slide at mu N = 15
beamModel 0.1 0.3 0 1.0
timeSeries Constant 1
pattern Plain 1 1 { load 3 0 -50 }
timeSeries Linear 2
pattern Plain 2 2 { sp 5 1 1.0 }
integrator LoadControl 0.0025; analysis Static
set out {}
for {set i 1} {$i <= 20} {incr i} {
    checkEqual [analyze 1] 0 "step $i"
    set d [nodeDisp 5 1]
    set H [lindex [eleResponse 1 forcescalar] 1]
    checkClose $H [expr {500.0 * ($d - [nodeDisp 3 1])}] 1e-8 "friction balances the spring"
    lappend out $d $H
}
checkClose [nodeDisp 4 1] 50.0 1e-9 "lambda = load"
check {abs([nodeDisp 3 2]) < 1e-12} "no penetration"
foreach f [eleResponse 1 force] want {-15 50} { checkClose $f $want 1e-8 "contact force on the slave" }
# stick with k_eff = 400 (G on the unit surface tangent) to 15 at d = 0.0375
foreach {k d H} {10 0.025 10.0  15 0.0375 15.0  20 0.05 15.0} {
    checkClose [lindex $out [expr {2 * $k - 2}]] $d 1e-12 "d"
    checkClose [lindex $out [expr {2 * $k - 1}]] $H 1e-7 "H at d = $d"
}

# --- closing and opening (cSwitch 1, mu 0): slave at gap 0.004 on a y spring of 1000, loads down
# 2.5 ... 10 ... 0. The change shows one step late: the closing step penetrates, the release step holds.
beamModel 0.104 0.0 1 1000.0 1
timeSeries Path 1 -time {0 1 2 3 4 5 6 7 8} -values {0 2.5 5 7.5 10 7.5 5 2.5 0}
pattern Plain 1 1 { load 3 0 -1 }
integrator LoadControl 1.0; analysis Static
foreach {u lam} {-0.0025 0  -0.005 0  -0.004 3.5  -0.004 6  -0.004 3.5  -0.004 1  -0.004 -1.5  0 0} {
    checkEqual [analyze 1] 0 "load step [getTime]"
    checkClose [nodeDisp 3 2] $u 1e-10 "u_y at step [getTime]"
    checkClose [nodeDisp 4 1] $lam 1e-8 "lambda at step [getTime]"
    check {[testIter] <= 2} "at most 2 iterations at step [getTime]"
}

# --- friction carried into a beam that moves: beam 1 (0,0) - 2 (10,0), EA 1000, node 1 fixed,
# node 2 free along the beam only (so the centreline stays straight); the slave 3 below it at xi = 0.4 (width 0.2, gap 0) pressed up by 1 and dragged
# along x through an x spring of 500 by its control node 5. The centreline moves its point at xi with
# the Hermite shapes N1 = 0.648 and N3 = 0.352, so a friction force f on the beam reaches its ends as
# N1 f and N3 f along x, node 2 moves by N3 f L / EA, and the surface R below the axis takes the
# moment R f into the ends' rotations: the forces on the beam and the slave are in equilibrium. In
# stick the step is linear in the displacements (the contact point frozen): Newton converges at once.
proc movingBeam {mu} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10 0
    fix 1 1 1 1; fix 2 0 1 1
    geomTransf Linear 1
    element elasticBeamColumn 10 1 2 1.0 1000.0 1.0e6 1
    model basic -ndm 2 -ndf 2
    node 3 4.0 -0.1; node 4 0 0; node 5 4.0 -0.1
    fix 5 0 1
    nDMaterial ContactMaterial2D 1 $mu 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    element BeamContact2D 1 1 2 3 4 1 0.2 1e-10 1e-8 0
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 50; algorithm Newton
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0 1.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { sp 5 1 1.0 }
}
proc checkBeamEnds {f what} {
    # the step's forces at xi = 0.4 hold node 2
    checkClose [nodeDisp 2 1] [expr {0.352 * $f / 100.0}] 1e-9 "$what: node 2 along the beam"
    # the response after the commit is at its new contact point: 10 xi + u2 N3(xi) = x_s on the
    # stretched centreline (fixed point, contracting by u2 |dN3| / 10 < 1e-4)
    set u2 [nodeDisp 2 1]; set xs [expr {4.0 + [nodeDisp 3 1]}]
    set xi 0.4
    for {set k 0} {$k < 10} {incr k} { set xi [expr {($xs - $u2 * (3 * $xi**2 - 2 * $xi**3)) / 10.0}] }
    set N1 [expr {1 - 3 * $xi**2 + 2 * $xi**3}]
    set m [eleResponse 1 masterforce]
    checkClose [lindex $m 0] [expr {$N1 * $f}] 1e-9 "$what: the x force on node 1"
    checkClose [lindex $m 3] [expr {(1 - $N1) * $f}] 1e-9 "$what: the x force on node 2"
    # equilibrium of the beam and the slave: forces, and moments about node 1
    set s [eleResponse 1 force]
    set fx [expr {[lindex $m 0] + [lindex $m 3] + [lindex $s 0]}]
    set fy [expr {[lindex $m 1] + [lindex $m 4] + [lindex $s 1]}]
    set x2 [expr {10.0 + [nodeDisp 2 1]}]; set y2 [nodeDisp 2 2]
    set xs [expr {4.0 + [nodeDisp 3 1]}]; set ys [expr {-0.1 + [nodeDisp 3 2]}]
    set mz [expr {[lindex $m 2] + [lindex $m 5] + $x2 * [lindex $m 4] - $y2 * [lindex $m 3]
                  + $xs * [lindex $s 1] - $ys * [lindex $s 0]}]
    foreach v [list $fx $fy $mz] name {"x" "y" "moment"} {
        check {abs($v) < 1e-9} "$what: the contact forces balance in $name ($v)"
    }
}
# stick (mu 1000): the spring's force 500 (0.001 - u_s) is the friction force; the first step works
# at the contact point of the start, xi = 0.4, and every step converges at once
movingBeam 1000.0
integrator LoadControl 0.001; analysis Static
for {set i 1} {$i <= 3} {incr i} {
    checkEqual [analyze 1] 0 "stick step $i"
    check {[testIter] <= 2} "stick step $i converges at once ([testIter] iterations)"
    if {$i == 1} {
        set f [expr {500.0 * (0.001 - [nodeDisp 3 1])}]
        checkClose [lindex [eleResponse 1 forcescalar] 1] $f 1e-8 "the friction force in stick"
        checkBeamEnds $f "stick"
    }
}
# sliding (mu 0.5) in one step: f = mu N = 0.5
movingBeam 0.5
integrator LoadControl 0.01; analysis Static
checkEqual [analyze 1] 0 "the drag to 0.01"
checkClose [lindex [eleResponse 1 forcescalar] 1] 0.5 1e-8 "sliding at mu N"
checkBeamEnds 0.5 "sliding"
