# One-directional triple pendulum bearing: mu 0.02 0.06 0.10, L = R - h = 0.4, 2.0, 3.0, W 1000,
# displacement capacities u2bar 0.2, u3bar 0.28. The five regimes of the published force lines:
#   I   F = mu1 W + W u / (2 L1)                      up to u* = 2 L1 (mu2 - mu1) = 0.032 (F 60)
#   II  slope W / (L1 + L2) = 416.667                 up to u1 = 0.128 (F 100)
#   III slope W / (L2 + L3) = 200                     up to u2 = 0.428 (F = W (mu2 + u2bar/L2) = 160)
#   IV  slope W / (L1 + L3) = 294.118                 up to u3 = 0.541333 (F = W (mu3 + u3bar/L3) = 193.333)
#   V   slope W / (2 L1) = 1250                       F(0.6) = 266.667
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 0
fix 1 1 1 1
fix 2 0 1 1
element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
pattern Plain 1 Linear {load 2 1 0 0}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 50
algorithm Newton
analysis Static

proc forceAt {u} {
    set du [expr {($u - [nodeDisp 2 1]) / 20.0}]
    integrator DisplacementControl 2 1 $du
    for {set i 0} {$i < 20} {incr i} {
        check {[analyze 1] == 0} "step to $u"
    }
    return [lindex [eleForce 1] 3]
}

set W 1000.0
set u1 0.128
set u2 0.428
set u3 [expr {0.428 + (0.28 / 3.0 - 0.2 / 2.0 + 0.10 - 0.06) * 3.4}]
checkClose $u3 0.541333333 1e-8 "u3"
foreach {u F} [list \
        0.02  [expr {20.0 + 1250.0 * 0.02}] \
        0.032 60.0 \
        0.1   [expr {60.0 + $W / 2.4 * (0.1 - 0.032)}] \
        $u1   100.0 \
        0.3   [expr {100.0 + $W / 5.0 * (0.3 - $u1)}] \
        $u2   160.0 \
        0.5   [expr {160.0 + $W / 3.4 * (0.5 - $u2)}] \
        $u3   193.3333333 \
        0.6   [expr {193.3333333 + $W / 0.8 * (0.6 - $u3)}]] {
    checkClose [forceAt $u] $F 1e-7 "TPB1D force at $u"
}
checkClose [forceAt 0.6] 266.6666667 1e-7 "F(0.6)"
# equal and opposite; the lateral reaction at the base
set f [eleForce 1]
checkClose [expr {[lindex $f 0] + [lindex $f 3]}] 0.0 1e-12 "equal and opposite"
