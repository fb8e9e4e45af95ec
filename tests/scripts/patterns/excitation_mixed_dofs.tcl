# A uniform excitation shakes the nodes that have its direction and leaves the others alone. A model
# of two oscillators from rest under a constant ground acceleration ag = 3: node 2 has 3 dofs, a
# rotational inertia J = 2 on a rotational spring k = 50 (zeroLength direction 6); node 4 has 2 dofs,
# a mass m = 1 on a spring k = 50 along x. Pattern 1 shakes direction 3, which only node 2 has;
# pattern 2 shakes direction 1 (node 2's is fixed). One average-acceleration Newmark step of dt = 0.1
# from rest (a0 = 0) solves (k + 4 M / dt^2) u = -M ag: theta2 = -6 / 850 and u4 = -3 / 450, and
# neither pattern moves the other node. A direction no node has is refused; a restart from a save
# goes on as the unbroken run.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain store.*] { file delete $f }
logFile mixed.log
proc logText {} { set f [open mixed.log]; set t [read $f]; close $f; return $t }

proc oscillators {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0 -mass 0 0 2.0
    fix 1 1 1 1; fix 2 1 1 0
    uniaxialMaterial Elastic 1 50.0
    element zeroLength 1 1 2 -mat 1 -dir 6
    model basic -ndm 2 -ndf 2
    node 3 1 0; node 4 1 0 -mass 1.0 1.0
    fix 3 1 1; fix 4 0 1
    uniaxialMaterial Elastic 1 50.0
    element zeroLength 2 3 4 -mat 1 -dir 1
    timeSeries Constant 1 -factor 3.0
}
proc dynamics {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator Newmark 0.5 0.25; analysis Transient
}

oscillators
set why [checkError {pattern UniformExcitation 3 4 -accel 1} "direction 4, which no node has"]
check {[string match "*direction 4*" $why]} "the direction is named: $why"
checkError {pattern UniformExcitation 3 0 -accel 1} "direction 0"
pattern UniformExcitation 1 3 -accel 1
dynamics
set before [string length [logText]]
checkEqual [analyze 1 0.1] 0 "direction 3 alone: the step"
checkEqual [string range [logText] $before end] "" "the step passes node 4 over in silence"
# a few operations on exact values: rounding only
checkClose [nodeDisp 2 3] [expr {-2.0 * 3.0 / (50.0 + 4.0 * 2.0 / 0.01)}] 1e-14 "node 2 turns"
check {[nodeDisp 4 1] == 0.0} "node 4 has no direction 3: at rest"

oscillators
pattern UniformExcitation 1 3 -accel 1
pattern UniformExcitation 2 1 -accel 1
dynamics
checkEqual [analyze 1 0.1] 0 "both patterns: the step"
checkClose [nodeDisp 2 3] [expr {-2.0 * 3.0 / (50.0 + 4.0 * 2.0 / 0.01)}] 1e-14 "node 2 turns, as alone"
checkClose [nodeDisp 4 1] [expr {-1.0 * 3.0 / (50.0 + 4.0 * 1.0 / 0.01)}] 1e-14 "node 4 moves along x"
checkEqual [analyze 1 0.1] 0 "the second step"
set unbroken [list [nodeDisp 2 3] [nodeDisp 4 1]]

# the same two steps with a save and a restore between them
oscillators
pattern UniformExcitation 1 3 -accel 1
pattern UniformExcitation 2 1 -accel 1
dynamics
checkEqual [analyze 1 0.1] 0 "the first step before the save"
database File store
save 1
wipe
database File store
restore 1
dynamics
checkEqual [analyze 1 0.1] 0 "the step after the restore"
checkEqual [list [nodeDisp 2 3] [nodeDisp 4 1]] $unbroken "the restart goes on bit for bit"
