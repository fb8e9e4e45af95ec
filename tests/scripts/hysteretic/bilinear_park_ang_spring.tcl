# A zeroLength spring with Bilinear (k 100, Fy 1, alfa 0, Resfac 1: elastic-perfectly-plastic)
# whose strength model is Park-Ang (deltaU 0.1, beta 0.1, Fy 1), driven 0 -> 0.06 -> -0.06 -> -0.05
# in steps of 0.01 that end on yield points. The material feeds the model its committed
# (d, F, k), so the recorded index is
#   I = max|d| / 0.1 + 0.1 (E - F^2 / 2k) / (1 x 0.1),   ratcheted,
# with E the trapezoidal work: 0.10, 0.21, ..., 0.65 at 0.06, then 0.65 until the reversed yielding
# adds 0.01 a step, 0.75 at -0.06 (E_h = 0.05 + 0.10).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0
fix 1 1
damageModel ParkAng 7 0.1 0.1 1.0
uniaxialMaterial Bilinear 1 100 1 -1 0 -0.1 1 -1 0 1 7 0 0
element zeroLength 1 1 2 -mat 1 -dir 1
# a soft elastic spring beside it keeps the stiffness regular on the plastic plateau
uniaxialMaterial Elastic 2 1.0
element zeroLength 2 1 2 -mat 2 -dir 1
recorder Element -file spring_damage.out -ele 1 material 1 damage
timeSeries Linear 1
pattern Plain 1 1 {load 2 1.0}
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-12 30
algorithm Newton
integrator DisplacementControl 2 1 0.01
analysis Static

set targets {}
for {set i 1} {$i <= 6} {incr i} { lappend targets [expr {0.01 * $i}] }
for {set i 5} {$i >= -6} {incr i -1} { lappend targets [expr {0.01 * $i}] }
lappend targets -0.05
set expected {0.10 0.21 0.32 0.43 0.54 0.65 0.65 0.65 0.66 0.67 0.68 0.69 0.70 0.71 0.72 0.73 0.74 0.75 0.75}
set forces {1 1 1 1 1 1 0 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 0}

set u 0.0
foreach target $targets f $forces {
    integrator DisplacementControl 2 1 [expr {$target - $u}]
    check {[analyze 1] == 0} "step to $target"
    set u [nodeDisp 2 1]
    checkClose [lindex [eleResponse 1 force] 1] $f 1e-9 "spring force at $target"
}
remove recorders

set fh [open spring_damage.out]
set rows [split [string trim [read $fh]] "\n"]
close $fh
checkEqual [llength $rows] [llength $expected] "one row per step"
foreach row $rows e $expected target $targets {
    # strength, stiffness and capping indices; only the strength model exists
    checkEqual [llength $row] 3 "three indices at $target"
    checkClose [lindex $row 0] $e 1e-9 "Park-Ang index at $target"
    checkClose [lindex $row 1] 0.0 1e-15 "no stiffness model at $target"
}
