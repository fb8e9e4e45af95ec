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
