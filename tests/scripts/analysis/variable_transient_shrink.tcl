source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# The adaptive step shrinks when a step needs more iterations than desired. A linear oscillator
# (m 2, k 50) under P = 10 t, Newton with NormDispIncr: every step takes 2 iterations, so with
# Jd = 1 the step halves after each one: 0.01, 0.005, 0.0025, 0.00125, then below dtMin = 0.001 it
# is held just under dtMin (dtMin - 2^-52) until the target 0.02 is reached or passed.
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 1.0
fix 1 1
mass 2 2.0
uniaxialMaterial Elastic 1 50.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 }
test NormDispIncr 1.0e-12 10
algorithm Newton
integrator Newmark 0.5 0.25
analysis VariableTransient
recorder Node -file t.out -precision 15 -time -node 2 -dof 1 disp
checkEqual [analyze 2 0.01 0.001 0.02 1] 0 "adaptive analyze"
checkEqual [testIter] 2 "iterations of the last step"
checkClose [getTime] 0.02075 1e-15 "time after the shrinking steps"

set eps [expr {pow(2.0, -52)}]
set steps [list 0.01 0.005 0.0025 0.00125 [expr {0.001 - $eps}] [expr {0.001 - $eps}]]
set f [open t.out]
set rows [split [string trim [read $f]] \n]
close $f
checkEqual [llength $rows] [llength $steps] "one recorded row per step"

# Newmark average acceleration with the step of each row, from rest (a0 = P(0)/m = 0).
set m 2.0; set k 50.0
set t 0.0; set u 0.0; set v 0.0; set a 0.0
foreach dt $steps row $rows {
    set t [expr {$t + $dt}]
    set p [expr {10.0 * $t}]
    set an [expr {($p - $k * ($u + $dt * $v + $dt * $dt / 4.0 * $a)) / ($m + $k * $dt * $dt / 4.0)}]
    set u [expr {$u + $dt * $v + $dt * $dt / 4.0 * ($a + $an)}]
    set v [expr {$v + $dt / 2.0 * ($a + $an)}]
    set a $an
    checkClose [lindex $row 0] $t 1e-12 "time of the step ending at $t"
    checkClose [lindex $row 1] $u [expr {1e-9 * abs($u)}] "displacement at $t"
}

# Failed attempts that shrink the step are not capped: the driver gives up only at dtMin or on a
# size that no longer shrinks. A yielding spring (Steel01 fy 10, E 100, b 0.001) with a tiny mass
# under a constant load of 50, ModifiedNewton on the initial tangent with 10 iterations desired:
# every failed attempt takes 11 iterations, so the step shrinks by 10/11 only; it needs more than
# 50 such retries (0.1 (10/11)^50 = 8.5e-4) before the first step converges, far above dtMin 1e-6.
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 0.0 -mass 1e-6
fix 1 1
uniaxialMaterial Steel01 1 10.0 100.0 0.001
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Constant 1
pattern Plain 1 1 { load 2 50.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-8 10 0
algorithm ModifiedNewton -initial
integrator Newmark 0.5 0.25; analysis VariableTransient
checkEqual [analyze 1 0.1 1e-6 0.1 10] 0 "the shrinking retries reach a step that converges"
check {[getTime] >= 0.1} "the analysis reaches its end time: [getTime]"
# past yield: u > fy / E = 0.1 (the static answer is 0.1 + 40 / 0.1 = 400.1, the tiny mass adds
# a dynamic overshoot)
check {[nodeDisp 2 1] > 0.1 && [nodeDisp 2 1] < 1000.0} "the spring yielded: u = [nodeDisp 2 1]"
puts "variable_transient_shrink: done"
