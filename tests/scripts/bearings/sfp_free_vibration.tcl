# Free vibration of a mass W/g on a single friction pendulum bearing (Reff 2, mu 0.01) released from
# 0.2: each half cycle loses 2 mu Reff = 0.04 of amplitude, the turning points are -0.16, 0.12, -0.08,
# and a half period is pi sqrt(Reff/g) = 1.418503 s.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set g 9.81
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 0
fix 1 1 1 1
fix 2 0 0 1
mass 2 [expr {1000.0 / $g}] 0 0
uniaxialMaterial Elastic 1 1e8
uniaxialMaterial Elastic 2 1e6
frictionModel Coulomb 1 0.01
element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
pattern Plain 1 Linear {load 2 0 -1000 0}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 50
algorithm Newton
integrator LoadControl 1
analysis Static
check {[analyze 1] == 0} "gravity"
loadConst -time 0
pattern Plain 2 Linear {load 2 1 0 0}
integrator DisplacementControl 2 1 0.002
for {set i 0} {$i < 100} {incr i} { check {[analyze 1] == 0} "push" }
loadConst -time 0
remove loadPattern 2
wipeAnalysis
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 50
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient

set turns {}
set times {}
set uPrev [nodeDisp 2 1]
set vPrev 0.0
for {set i 0} {$i < 6000 && [llength $turns] < 3} {incr i} {
    check {[analyze 1 0.001] == 0} "step $i"
    set v [nodeVel 2 1]
    if {$i > 10 && $vPrev * $v < 0.0} {
        lappend turns [nodeDisp 2 1]
        lappend times [getTime]
    }
    set vPrev $v
}
check {[llength $turns] == 3} "three turning points: $turns"
foreach u $turns expected {-0.16 0.12 -0.08} {
    checkClose $u $expected 2e-3 "turning point"
}
set half [expr {acos(-1.0) * sqrt(2.0 / $g)}]
checkClose [lindex $times 0] $half 0.015 "first half period"
checkClose [expr {[lindex $times 1] - [lindex $times 0]}] $half 0.015 "second half period"
