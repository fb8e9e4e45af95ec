# Section damage of a cantilever (L = 2, section Elastic E 1000, A 1, Iz 0.1: EI = 100) of one
# forceBeamColumn with three Lobatto points, tip pushed by displacement control (reference load 1):
# lambda = 3 EI Delta / L^3 = 37.5 Delta, the fixed-end curvature kappa1 = lambda L / EI = 0.75 Delta,
# the middle section half of it. Park-Ang (deltaU 0.1, beta 0.1, sigmaY 10) fed (kappa, M, 0):
#   I = kappa_max / 0.1 + 0.1 (EI kappa^2 / 2) / (10 x 0.1),   ratcheted.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 2.0 0.0
fix 1 1 1 1
section Elastic 1 1000 1 0.1
geomTransf Linear 1
element forceBeamColumn 1 1 2 1 Lobatto 1 3
damageModel ParkAng 1 0.1 0.1 10.0
recorder Damage 1 -time -file damage.out -section 1 2 -dof 1 -damage 1
recorder Damage 1 -dT 1.4 -file damage_dt.out -section 2 -dof 1 -damage 1
checkError {recorder Damage 1 -file bad.out -section 1 -dof 2 -damage 1} "dof outside the section response"
checkError {recorder Damage 9 -file bad.out -section 1 -dof 1 -damage 1} "no element 9"
checkError {recorder Damage 1 -file bad.out -section 1 -dof 1 -damage 5} "no damage model 5"
timeSeries Linear 1
pattern Plain 1 1 {load 2 0.0 1.0 0.0}
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-12 20
algorithm Newton
integrator DisplacementControl 2 2 0.02
analysis Static

set targets {0.02 0.04 0.06 0.08 0.04 0.0 -0.04 -0.08}
set u 0.0
foreach target $targets {
    integrator DisplacementControl 2 2 [expr {$target - $u}]
    check {[analyze 1] == 0} "step to $target"
    set u [nodeDisp 2 2]
}
remove recorders

proc index {kappaMax kappa} {
    return [expr {$kappaMax / 0.1 + 0.1 * (100.0 * $kappa * $kappa / 2.0) / 1.0}]
}
set fh [open damage.out]
set rows [split [string trim [read $fh]] "\n"]
close $fh
checkEqual [llength $rows] [llength $targets] "one row per step"
set peak1 0.0
set peak2 0.0
set i 0
foreach row $rows target $targets {
    checkEqual [llength $row] 3 "time and two indices"
    checkClose [lindex $row 0] [expr {37.5 * $target}] 1e-6 "time at $target"
    set k1 [expr {0.75 * $target}]
    set k2 [expr {0.375 * $target}]
    # the work of a linear section is path independent: E = EI kappa^2 / 2 at every step
    set i1 [index [expr {max(abs($k1), $peak1 > 0 ? $peak1 : 0)}] $k1]
    set peak1 [expr {max($peak1, abs($k1))}]
    set i2 [index [expr {max(abs($k2), $peak2)}] $k2]
    set peak2 [expr {max($peak2, abs($k2))}]
    if {$i > 0} {
        set i1 [expr {max($i1, $last1)}]
        set i2 [expr {max($i2, $last2)}]
    }
    checkClose [lindex $row 1] $i1 1e-5 "section 1 at $target"
    checkClose [lindex $row 2] $i2 1e-5 "section 2 at $target"
    set last1 $i1
    set last2 $i2
    incr i
}
checkClose [lindex [lindex $rows 0] 1] 0.151125 1e-6 "section 1 at 0.02"
checkClose [lindex [lindex $rows 3] 1] 0.618 1e-6 "section 1 at 0.08"
checkClose [lindex [lindex $rows 3] 2] 0.3045 1e-6 "section 2 at 0.08"
checkClose [lindex [lindex $rows 7] 1] 0.618 1e-6 "section 1 ratcheted"
checkClose [lindex [lindex $rows 7] 2] 0.3045 1e-6 "section 2 ratcheted"

# -dT 1.4 with steps of 0.75 in time: samples at 0.75 and 2.25, the calls between repeat the row
set fh [open damage_dt.out]
set dt [split [string trim [read $fh]] "\n"]
close $fh
checkEqual [llength [lindex $dt 0]] 1 "no time column"
checkEqual [lindex $dt 1] [lindex $dt 0] "second call repeats the first sample"
checkEqual [lindex $dt 3] [lindex $dt 2] "fourth call repeats the third"
check {[lindex $dt 2] > [lindex $dt 0]} "a new sample at 2.25"
