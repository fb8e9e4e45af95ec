# A cantilever column (elasticBeamColumn 1, L = 100, EI = 1e4 * 1e4, 3EI/L^3 = 300) with a
# limit-state spring (zeroLength 2, dir 1) at its tip, node 3 pushed laterally after gravity 50.
# The limit curves watch the column: its drift between nodes 1 and 3 and its localForce (entry 0
# axial, positive in compression; entry 1 end shear). Hand values from the curves' equations.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set spring {60 0.2 90 1.0 100 3.0 -60 -0.2 -90 -1.0 -100 -3.0 1 1 0 0 0}

# Builds the column with the given curve and LimitState words after the backbone, pushes it by
# du for n steps and returns the spring force at each step (the first entry after gravity).
proc pushColumn {curve stateWords gravity du n} {
    global spring
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    node 3 0 100
    fix 1 1 1 1
    fix 3 0 0 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 144 1e4 1e4 1
    uniaxialMaterial Elastic 2 1e6
    limitCurve {*}$curve
    uniaxialMaterial LimitState 20 {*}$spring {*}$stateWords
    element zeroLength 2 2 3 -mat 20 2 -dir 1 2
    timeSeries Linear 1
    pattern Plain 1 1 [list load 3 0 [expr {-$gravity}] 0]
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-10 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
    pattern Plain 2 1 {load 3 1 0 0}
    integrator DisplacementControl 3 1 $du
    set forces {}
    for {set i 1} {$i <= $n} {incr i} {
        check {[analyze 1] == 0} "push step $i"
        lappend forces [expr {-[lindex [eleForce 2] 0]}]
    }
    return $forces
}

# Spring force at tip displacement u before failure: spring and column (300) in series; the
# spring backbone 300 to 60, 37.5 to 90, 5 beyond.
proc intact {u} {
    if {$u <= 0.4} { return [expr {300.0 * $u / 2.0}] }
    if {$u <= 1.3} { return [expr {60.0 + ($u - 0.4) / (1.0/37.5 + 1.0/300.0)}] }
    return [expr {90.0 + ($u - 1.3) / (1.0/5.0 + 1.0/300.0)}]
}

# C1: shear curve, Vn = 3984.4699 (0.0358299 - d); at d 0.013 V 90 < 90.9649, at 0.014
# V 90.4918033 >= 86.9804: failure. Then Kdeg = 1/(1/Kt - 1/300), Kt = -V/((0.0857803 - d) 100),
# so the force falls by -Kt * 0.1 = 1.26068 a step.
set shear {Shear 1 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2}
set V [pushColumn $shear {1 2} 50.0 0.1 20]
for {set i 1} {$i <= 13} {incr i} {
    checkClose [lindex $V [expr {$i - 1}]] [intact [expr {0.1 * $i}]] 1e-9 "C1 intact step $i"
}
checkClose [lindex $V 13] 90.4918032787 1e-9 "C1 failure step (d 0.014)"
set t [expr {tan(65.0 * acos(-1.0) / 180.0)}]
set axialDrift [expr {0.04 * (1.0 + $t * $t) / (1.0 / $t + $t)}]
set Kt [expr {-90.4918032787 / (($axialDrift - 0.014) * 100.0)}]
for {set i 15} {$i <= 20} {incr i} {
    checkClose [lindex $V [expr {$i - 1}]] [expr {90.4918032787 + $Kt * 0.1 * ($i - 14)}] 1e-8 "C1 degrading step $i"
}

# After the shear failure the reshaped positive backbone (second point the failure point, third
# the residual 10 on the degrading slope) is mirrored onto the negative side: pushed far back, the
# spring ends on the mirrored residual -10 instead of the intact -100.
integrator DisplacementControl 3 1 -0.5
for {set i 1} {$i <= 24} {incr i} {
    check {[analyze 1] == 0} "C1 push back step $i"
}
checkClose [nodeDisp 3 1] -10.0 1e-9 "C1 pushed back to -10"
checkClose [expr {-[lindex [eleForce 2] 0]}] -10.0 1e-6 "C1 mirrored residual strength"

# C1 without gravity: failure at d 0.016 (V 91.4754 >= 87.6583; at 0.015 90.9836 < 91.6428).
set V [pushColumn {Shear 4 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2} {4 2} 0.0 0.1 17]
checkClose [lindex $V 14] [intact 1.5] 1e-9 "C1 without gravity intact at d 0.015"
checkClose [lindex $V 15] [intact 1.6] 1e-9 "C1 without gravity failure at d 0.016"
check {[lindex $V 16] < [lindex $V 15] - 1.0} "C1 without gravity degrades after d 0.016: $V"

# C2: three-point curve on the spring force, limit 100 - 1000 d: fails at d 0.013 (V 90 >= 87;
# at 0.012 86.667 < 88), then falls 1.25 a step (1/(1/300 - 1/12) = -12.5).
set V [pushColumn {ThreePoint 3 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1 2} {3 2} 50.0 0.1 18]
checkClose [lindex $V 12] 90.0 1e-9 "C2 failure step (d 0.013)"
for {set i 14} {$i <= 18} {incr i} {
    checkClose [lindex $V [expr {$i - 1}]] [expr {90.0 - 1.25 * ($i - 13)}] 1e-9 "C2 degrading step $i"
}

# C3: axial curve, P(x) = Fsw t ((1 + t^2)/(25 x) - t) falls to the gravity load 50 at the drift
# 0.0857803: with steps of 0.5 the check at d 0.09 finds it (P 36.874). It writes the file with the
# check count, the last intact drift, the drift where the excess crossed zero and the present one,
# sets fail_1, and the spring adds the excess load to its force.
proc axialLimit {x} {
    global t
    return [expr {50.0 * $t * ((1.0 + $t * $t) / (25.0 * $x) - $t)}]
}
file delete AxialFailureOfElement1.txt
set V [pushColumn {Axial 2 1 50.0 -20.0 5.0 2 2 1 3 1 2} {2 1} 50.0 0.5 18]
checkEqual $fail_1 1 "C3 fail_1 after the failing step"
set e17 [expr {50.0 - [axialLimit 0.085]}]
set e18 [expr {50.0 - [axialLimit 0.09]}]
set f [open AxialFailureOfElement1.txt]
lassign [gets $f] count last failDeform now
close $f
checkEqual $count 19 "C3 check count (gravity and 18 steps)"
checkClose $last 0.085 1e-9 "C3 last intact drift"
checkClose $failDeform [expr {($e18 * 0.085 - $e17 * 0.09) / ($e18 - $e17)}] 1e-8 "C3 interpolated failure drift"
checkClose $now 0.09 1e-9 "C3 failure drift"
checkClose [lindex $V 16] [intact 8.5] 1e-9 "C3 intact at d 0.085"
checkClose [lindex $V 17] [expr {[intact 9.0] + $e18}] 1e-7 "C3 spring force with the shed load"

# C3 with eleRemove 1: the column is removed at the end of the commit that finds the failure.
set V [pushColumn {Axial 5 1 50.0 -20.0 5.0 2 2 1 3 1 2 0.0 1} {5 1} 50.0 0.5 17]
checkEqual [string trim [getEleTags]] {1 2} "C3 column intact at d 0.085"
check {[analyze 1] == 0} "C3 failing step with removal"
checkEqual [string trim [getEleTags]] {2} "C3 column removed at d 0.09"

# fail_<eleTag> is a global: a curve checked inside a procedure still sets it.
unset fail_1
proc runInside {} { pushColumn {Axial 6 1 50.0 -20.0 5.0 2 2 1 3 1 2} {6 1} 50.0 0.5 2 }
runInside
checkEqual $fail_1 0 "fail_1 set globally while intact"

# C3 continued: while the axial force stays above the falling capacity every commit sheds the
# excess 50 - P(d) and reports the running total, "Axial load loss: " (six digits); once the
# capacity is at its residual the curve is not consulted again.
set f [open axial_loss_run.tcl w]
puts $f "set spring {$spring}"
puts $f {proc check {c m} { if {![uplevel 1 [list expr $c]]} { error $m } }}
puts $f "proc pushColumn {curve stateWords gravity du n} {[info body pushColumn]}"
puts $f {pushColumn {Axial 2 1 50.0 -20.0 5.0 2 2 1 3 1 2} {2 1} 50.0 0.5 23}
close $f
set out [exec $env(TREMVALE) axial_loss_run.tcl 2>@1]
set totals [regexp -all -inline {Axial load loss: ([0-9.e+-]+)} $out]
checkEqual [expr {[llength $totals] / 2}] 4 "C3 load-loss reports at d 0.09 to 0.105 in:\n$out"
set sum 0.0
for {set k 0} {$k < 4} {incr k} {
    # the capacity never falls below Fres 5 (at d 0.105 it is there: code 4, no further checks)
    set sum [expr {$sum + 50.0 - max([axialLimit [expr {0.005 * (18 + $k)}]], 5.0)}]
    checkClose [lindex $totals [expr {2 * $k + 1}]] $sum 1e-5 "C3 load loss after d [expr {0.005 * (18 + $k)}]"
}
