# The penalty form of beam contact (penalty 1e5): beam 1 (0,0) - 2 (2,0) fixed, width 0.2, slave 3 and
# a control node 5 tied to it by an x spring of 500 and a y spring.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc beamModel {ys mu cSwitch ky {fixSlaveX 0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1; fix 2 1 1 1
    model basic -ndm 2 -ndf 2
    node 3 0.5 $ys; node 5 0.5 $ys
    fix 5 1 1
    if {$fixSlaveX} { fix 3 1 0 }
    nDMaterial ContactMaterial2D 1 $mu 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 $ky
    element BeamContact2Dp 1 1 2 3 1 0.2 1e5 $cSwitch
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
}

# --- a slave 1e-4 inside the surface under 50: penetration 50 / 1e5 = 5e-4, so u_y = -4e-4 (with the
# y spring of 1 also taking its share: u = -(50 - 1e5 * 1e-4) / (1e5 + 1))
beamModel 0.0999 0.3 0 1.0
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -50 }
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "pressed"
set u [expr {-40.0 / 100001.0}]
checkClose [nodeDisp 3 2] $u 1e-12 "u_y = -4e-4 less the spring's share"
checkClose [lindex [eleResponse 1 forcescalar] 0] [expr {50.0 + $u}] 1e-8 "s0 = 50 less the spring's share"
checkClose [lindex [eleResponse 1 force] 1] [expr {50.0 + $u}] 1e-8 "contact force on the slave"

# --- closing and opening (cSwitch 1, mu 0): gap 0.004, y spring 1000; in contact
# u = (P + p g0) / (k_s + p) and the force is P - k_s u, within the step where the contact changes
beamModel 0.104 0.0 1 1000.0 1
timeSeries Path 1 -time {0 1 2 3 4 5 6 7 8} -values {0 2.5 5 7.5 10 7.5 5 2.5 0}
pattern Plain 1 1 { load 3 0 -1 }
integrator LoadControl 1.0; analysis Static
foreach {P force} {2.5 0  5 0.990099  7.5 3.465347  10 5.940594  7.5 3.465347  5 0.990099  2.5 0  0 0} {
    checkEqual [analyze 1] 0 "load step [getTime]"
    set u [expr {$force > 0 ? -($P + 1e5 * 0.004) / (1000.0 + 1e5) : -$P / 1000.0}]
    checkClose [nodeDisp 3 2] $u 1e-10 "u_y at P = $P"
    checkClose [lindex [eleResponse 1 forcescalar] 0] $force 1e-6 "normal force at P = $P"
    check {[testIter] <= 4} "at most 4 iterations at step [getTime]"
}
