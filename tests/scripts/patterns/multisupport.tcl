# Two supports of a multi-support pattern follow their own ground motions through penalty
# constraints (nodes with no stiffness of their own):
#   node 1: displacement given, d(t) = 0.01 t                     -> u = 0.01 t
#   node 2: acceleration a = 1 only; the trapezoidal integrator at 0.01 gives
#           v_i = 0.005 + 0.01 i, d_i = 2.5e-5 + 5e-5 i (i + 1)     -> at t = 0.5: 0.127525
#           (the exact t^2/2 = 0.125; the difference is the half-step start of the rule)
#   node 3: motion 3 = 0.4 motion 1 + 0.6 motion 2                 -> 0.4 (0.005) + 0.6 (0.127525)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0
node 2 1.0
node 3 2.0
pattern MultipleSupport 1 {
    groundMotion 1 Plain -disp {Linear -factor 0.01}
    imposedMotion 1 1 1
    groundMotion 2 Plain -accel [list Path -dt 0.01 -values [lrepeat 101 1.0]]
    imposedMotion 2 1 2
    groundMotion 3 Interpolated 1 2 -fact 0.4 0.6
    imposedMotion 3 1 3
}
constraints Penalty 1.0e12 1.0e12
integrator LoadControl 0.01
analysis Static
check {[analyze 50] == 0} "fifty steps"
checkClose [nodeDisp 1 1] 0.005 1e-9 "displacement-driven support"
checkClose [nodeDisp 2 1] 0.127525 1e-9 "acceleration-driven support"
checkClose [nodeDisp 3 1] [expr {0.4*0.005 + 0.6*0.127525}] 1e-9 "interpolated support"
checkClose [getLoadFactor 1] 0.0 1e-15 "a multi-support pattern has no factor"
