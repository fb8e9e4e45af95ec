# A node against the surface of a 3-D beam of radius 0.5: beam 1 (0,0,0) - 2 (2,0,0) fixed, local
# axes the global ones, slave 3 at (0.5, 0.3, 0.4) on the surface (xi = 0.25, n = (0, 0.6, 0.8));
# multiplier node 4; control node 5 tied to the slave by an x spring of 500 and y, z springs of ky.
# ContactMaterial3D mu 0.3, G 2000: with g1 = (0.5, 0, 0) and M00 = 4 the stick stiffness along x is G,
# so k_eff = 400 and sliding starts at mu N = 15 (d = 0.0375).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc beamModel {form ky {cSwitch 0} {controlX 0}} {
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0.5 0.3 0.4; node 4 0 0 0; node 5 0.5 0.3 0.4
    fix 5 $controlX 1 1
    if {$form ne "lagrange"} { fix 4 1 1 1 }
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 2 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
    geomTransf Linear 1 0 0 1
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 $ky
    if {$form eq "lagrange"} {
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8 $cSwitch
    } else {
        element BeamContact3Dp 1 1 2 3 0.5 1 1 1e5 $cSwitch
    }
    element zeroLength 2 5 3 -mat 9 8 8 -dir 1 2 3
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
}

# loads on the 3-DOF slave need a 3-DOF builder again (the element holds its own copies)
proc pressAndSolve {fy fz} {
    model basic -ndm 3 -ndf 3
    timeSeries Constant 1
    pattern Plain 1 1 "load 3 0 $fy $fz"
    integrator LoadControl 0.0; analysis Static
    return [analyze 1]
}

# steps of the control node by du; returns {d H} per step with H the spring force 500 (d - u_s)
proc steps {n du} {
    integrator LoadControl $du
    set out {}
    for {set i 1} {$i <= $n} {incr i} {
        checkEqual [analyze 1] 0 "step $i of $du"
        set d [nodeDisp 5 1]
        set H [expr {500.0 * ($d - [nodeDisp 3 1])}]
        checkClose [lindex [eleResponse 1 frictionforce] 0] $H 1e-8 "the friction force is the spring force"
        lappend out $d $H
    }
    return $out
}

proc startPush {} {
    loadConst -time 0.0
    timeSeries Linear 2
    pattern Plain 2 2 { sp 5 1 1.0 }
}

# --- pressed onto the surface: lambda = load, no penetration, the contact force on the slave
beamModel lagrange 1.0
checkEqual [pressAndSolve -30.0 -40.0] 0 "normal load solved"
checkClose [nodeDisp 4 1] 50.0 1e-9 "lambda = load"
foreach k {1 2 3} { check {abs([nodeDisp 3 $k]) < 1e-12} "no penetration, dof $k" }
foreach f [eleResponse 1 force] want {0 30 40} { checkClose $f $want 1e-9 "contact force (0, 30, 40)" }
checkClose [lindex [eleResponse 1 forcescalar] 0] 50.0 1e-9 "s0 = lambda"
# the beam ends carry the reaction: their forces add up to minus the force on the slave
set master [eleResponse 1 masterforce]
foreach k {0 1 2} want {0 -30 -40} {
    checkClose [expr {[lindex $master $k] + [lindex $master [expr {$k + 3}]]}] $want 1e-9 "beam-end forces sum"
}
# the end moments of the Hermite rows, (H2 L, H4 L) = (0.28125, -0.09375) times -lambda (a1 x n):
# with the end forces they balance the load's moment (0, 20, -15) about node 1
foreach m [eleResponse 1 mastermoment] want {0 11.25 -8.4375 0 -3.75 2.8125} {
    checkClose $m $want 1e-9 "beam-end moments"
}
checkEqual [llength [eleResponse 1 masterreaction]] 12 "masterreaction has 12 entries"

# --- stick and slide along x, then a loop that dissipates 2 * 15 * (0.2 - 0.075) = 3.75
startPush
set push [steps 40 0.0025]
foreach {k d H} {10 0.025 10.0  15 0.0375 15.0  16 0.04 15.0  40 0.1 15.0} {
    checkClose [lindex $push [expr {2 * $k - 2}]] $d 1e-12 "push: d"
    checkClose [lindex $push [expr {2 * $k - 1}]] $H 1e-7 "push: H at d = $d"
}
checkClose [nodeDisp 4 1] 50.0 1e-8 "sliding keeps lambda = 50"
checkClose [lindex [eleResponse 1 slip] 0] 0.00125 1e-9 "the slip of the last step: 0.0025 along g1 = (0.5, 0, 0)"
check {abs([nodeDisp 3 2]) < 1e-10 && abs([nodeDisp 3 3]) < 1e-10} "sliding keeps the slave on the surface"
set back [steps 80 -0.0025]
foreach {k d H} {10 0.075 5.0  30 0.025 -15.0  80 -0.1 -15.0} {
    checkClose [lindex $back [expr {2 * $k - 2}]] $d 1e-12 "back: d"
    checkClose [lindex $back [expr {2 * $k - 1}]] $H 1e-7 "back: H at d = $d"
}
set fwd [steps 80 0.0025]
set energy 0.0
set prevD 0.1; set prevH 15.0
foreach {d H} [concat $back $fwd] {
    set energy [expr {$energy + 0.5 * ($H + $prevH) * ($d - $prevD)}]
    set prevD $d; set prevH $H
}
checkClose [expr {abs($energy)}] 3.75 1e-7 "friction energy of one loop"

# --- friction off: the slave follows node 5 with no force; back on, it sticks from where it is
beamModel lagrange 1.0
checkEqual [pressAndSolve -30.0 -40.0] 0 "normal load solved"
startPush
setParameter -val 0 -ele 1 friction
foreach {d H} [steps 4 0.0025] {
    checkClose $H 0.0 1e-9 "friction off: no force at d = $d"
}
checkClose [nodeDisp 3 1] 0.01 1e-10 "friction off: the slave follows"
setParameter -val 1 -ele 1 friction
set on [steps 10 0.0025]
foreach {k d H} {5 0.0225 5.0  10 0.035 10.0} {
    checkClose [lindex $on [expr {2 * $k - 2}]] $d 1e-12 "friction on: d"
    checkClose [lindex $on [expr {2 * $k - 1}]] $H 1e-7 "friction on: sticks, H at d = $d"
}

# --- a tensile multiplier holds for its step and releases at the next commit (y, z springs 1000,
# the control node held)
beamModel lagrange 1000.0 0 1
checkEqual [pressAndSolve 30.0 40.0] 0 "pull solved"
checkClose [nodeDisp 4 1] -50.0 1e-9 "the step of the pull holds the slave: lambda = -50"
check {abs([nodeDisp 3 2]) < 1e-12} "held on the surface"
checkEqual [analyze 1] 0 "released step solved"
checkClose [nodeDisp 3 2] 0.03 1e-10 "released: the y spring alone, 30 / 1000"
checkClose [nodeDisp 3 3] 0.04 1e-10 "released: the z spring alone, 40 / 1000"
checkClose [nodeDisp 4 1] 0.0 1e-12 "released: lambda = 0"

# --- reset repeats the first run: the contact starts closed again, holds the pull, then releases
reset
checkEqual [analyze 1] 0 "pull after reset"
checkClose [nodeDisp 4 1] -50.0 1e-9 "after reset the pull is held again"
checkEqual [analyze 1] 0 "released after reset"
checkClose [nodeDisp 3 2] 0.03 1e-10 "released again after reset"

# --- penalty form: a slave on the surface is in contact; the penetration is load / penalty, less the
# share of the y, z springs of 1
beamModel penalty 1.0
checkEqual [pressAndSolve -30.0 -40.0] 0 "penalty: pressed"
set u [expr {-50.0 / (1e5 + 1.0)}]
checkClose [nodeDisp 3 2] [expr {0.6 * $u}] 1e-12 "penalty: u_y"
checkClose [nodeDisp 3 3] [expr {0.8 * $u}] 1e-12 "penalty: u_z"
checkClose [lindex [eleResponse 1 forcescalar] 0] [expr {-1e5 * $u}] 1e-8 "penalty: normal force"
foreach f [eleResponse 1 force] want [list 0 [expr {-0.6e5 * $u}] [expr {-0.8e5 * $u}]] {
    checkClose $f $want 1e-8 "penalty: contact force on the slave"
}
startPush
set push [steps 40 0.0025]
# stick at k_eff = 400, then sliding at mu times the penalty normal force
foreach {k d H} [list 10 0.025 10.0  40 0.1 [expr {-0.3e5 * $u}]] {
    checkClose [lindex $push [expr {2 * $k - 1}]] $H 1e-8 "penalty push: H at d = $d"
}

# --- closing and opening (cSwitch 1, mu 0): the slave 0.004 above the surface at (0.5, 0, 0.504),
# held in x and y, hangs from a z spring of 1000 under loads 2.5 ... 10 ... 0. The multiplier form
# changes one step late (the closing step penetrates, the release step holds); the penalty form
# within the step, with u = (P + p g0) / (k_s + p) in contact.
proc gapModel {form} {
    wipe
    model basic -ndm 3 -ndf 3
    node 3 0.5 0 0.504; node 4 0 0 0; node 5 0.5 0 0.504
    fix 3 1 1 0; fix 5 1 1 1
    if {$form ne "lagrange"} { fix 4 1 1 1 }
    timeSeries Path 1 -time {0 1 2 3 4 5 6 7 8} -values {0 2.5 5 7.5 10 7.5 5 2.5 0}
    pattern Plain 1 1 { load 3 0 0 -1 }
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 2 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    nDMaterial ContactMaterial3D 1 0.0 2000.0 0.0 0.0
    geomTransf Linear 1 0 0 1
    uniaxialMaterial Elastic 8 1000.0
    if {$form eq "lagrange"} {
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8 1
    } else {
        element BeamContact3Dp 1 1 2 3 0.5 1 1 1e5 1
    }
    element zeroLength 2 5 3 -mat 8 -dir 3
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
gapModel lagrange
foreach {u lam} {-0.0025 0  -0.005 0  -0.004 3.5  -0.004 6  -0.004 3.5  -0.004 1  -0.004 -1.5  0 0} {
    checkEqual [analyze 1] 0 "load step [getTime]"
    checkClose [nodeDisp 3 3] $u 1e-10 "u_z at step [getTime]"
    checkClose [nodeDisp 4 1] $lam 1e-8 "lambda at step [getTime]"
    check {[testIter] <= 2} "at most 2 iterations at step [getTime]"
}
gapModel penalty
foreach {P force} {2.5 0  5 0.990099  7.5 3.465347  10 5.940594  7.5 3.465347  5 0.990099  2.5 0  0 0} {
    checkEqual [analyze 1] 0 "penalty load step [getTime]"
    set u [expr {$force > 0 ? -($P + 1e5 * 0.004) / (1000.0 + 1e5) : -$P / 1000.0}]
    checkClose [nodeDisp 3 3] $u 1e-10 "penalty: u_z at P = $P"
    checkClose [lindex [eleResponse 1 forcescalar] 0] $force 1e-6 "penalty: normal force at P = $P"
    check {[testIter] <= 4} "at most 4 iterations at step [getTime]"
}

# --- a flexible cantilever: node 1 fixed, node 2 free, one elastic beam of EI = 1e6; the slave at
# (0.5, 0.3, 0.4) pressed by 50 along -n loads the beam through the Hermite rows (forces and end
# moments), which are the consistent loads of a point load at a = 0.5: the tip deflects along -n by
# P a^2 (3 L - a) / (6 EI) and turns by P a^2 / (2 EI), and the slave follows the contact surface, whose
# centreline is the Hermite cubic of the end values: H3 d_tip + H4 L theta_tip at xi = 0.25
# (lambda = 50, no penetration).
wipe
model basic -ndm 3 -ndf 3
node 3 0.5 0.3 0.4; node 4 0 0 0
timeSeries Constant 1
pattern Plain 1 1 { load 3 0 -30.0 -40.0 }
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 2 0 0
fix 1 1 1 1 1 1 1
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
geomTransf Linear 1 0 0 1
element elasticBeamColumn 10 1 2 1.0 1e6 1e6 1.0 1.0 1.0 1
element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "cantilever pressed"
set dtip [expr {50.0 * 0.25 * 5.5 / 6e6}]
set da [expr {0.15625 * $dtip - 0.09375 * 50.0 * 0.25 / 2e6}]
checkClose [nodeDisp 4 1] 50.0 1e-6 "cantilever: lambda = load"
foreach k {2 3} c {0.6 0.8} {
    checkClose [expr {[nodeDisp 2 $k] / (-$c * $dtip)}] 1.0 1e-5 "cantilever: tip deflection, dof $k"
    checkClose [expr {[nodeDisp 3 $k] / (-$c * $da)}] 1.0 1e-5 "cantilever: the slave follows the surface, dof $k"
}
