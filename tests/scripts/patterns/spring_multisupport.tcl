# Two springs in series (k = 100 each) between a fixed node 1 and node 3, whose support motion a
# multi-support pattern imposes; node 2 takes half of it (u2 = u3 / 2).
#   displacement given, d(t) = 0.01 t, LoadControl 1, 2 steps: u3 = 0.02, u2 = 0.01
#   acceleration 1 only, LoadControl 0.01, 50 steps: the trapezoidal integrator at 0.01 gives
#   d_i = 2.5e-5 + 5e-5 i (i + 1): u3 = 0.127525, u2 = 0.0637625 (the exact t^2/2 is 0.125; the
#   difference is the half-step start of the rule)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc springs {motion} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    node 3 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    pattern MultipleSupport 1 "
        groundMotion 1 Plain $motion
        imposedMotion 3 1 1
    "
    constraints Transformation
}

springs {-disp {Linear -factor 0.01}}
integrator LoadControl 1.0
analysis Static
check {[analyze 2] == 0} "two steps"
checkClose [nodeDisp 3 1] 0.02 1e-12 "imposed support displacement"
checkClose [nodeDisp 2 1] 0.01 1e-12 "middle node"

springs [list -accel [list Path -dt 0.01 -values [lrepeat 101 1.0]]]
integrator LoadControl 0.01
analysis Static
check {[analyze 50] == 0} "fifty steps"
checkClose [nodeDisp 3 1] 0.127525 1e-12 "support displacement integrated from acceleration"
checkClose [nodeDisp 2 1] 0.0637625 1e-12 "middle node"
