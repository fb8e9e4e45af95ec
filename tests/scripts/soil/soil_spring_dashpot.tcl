# A unit mass on a zeroLength PySimple1 spring (type 1, pult 100, y50 0.01, k0 9876.543) with
# dashpot 10, released from a static 1e-5: free vibration decays at
# zeta = c share / (2 sqrt(k0 m)) with the far-field share 0.967901 (zeta 0.0486966); Newmark
# average acceleration at dt = T/200 gives the peak ratio 0.736141.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set pi [expr {acos(-1.0)}]
set k0 [expr {100.0 / 0.01 / (1.0/80 + 1.0/50 + 0.98)}]
set T [expr {2.0 * $pi / sqrt($k0)}]
checkClose $T 0.0632233 1e-6 "undamped period"

model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
mass 2 1.0
uniaxialMaterial PySimple1 1 1 100.0 0.01 0.0 10.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Constant 1
pattern Plain 1 1 { load 2 [expr {$k0 * 1.0e-5}] }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
analyze 1
checkClose [nodeDisp 2 1] 1.0e-5 1e-4 "static displacement"

remove loadPattern 1
wipeAnalysis
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
set dt [expr {$T / 200.0}]
set history [list [nodeDisp 2 1]]
for {set i 0} {$i < 700} {incr i} {
    analyze 1 $dt
    lappend history [nodeDisp 2 1]
}
# positive peaks after the release
set peaks {}
for {set i 1} {$i < [llength $history] - 1} {incr i} {
    set u [lindex $history $i]
    if {$u > 0 && $u >= [lindex $history [expr {$i - 1}]] && $u > [lindex $history [expr {$i + 1}]]} {
        lappend peaks $u
    }
}
check {[llength $peaks] >= 3} "three positive peaks: $peaks"
set zeta [expr {10.0 * 0.967901 / (2.0 * sqrt($k0))}]
checkClose $zeta 0.0486966 1e-6 "damping ratio"
checkClose [expr {[lindex $peaks 0] / 1.0e-5}] 0.736141 1e-3 "first peak over the release"
checkClose [expr {[lindex $peaks 1] / [lindex $peaks 0]}] 0.736141 1e-3 "ratio of successive peaks"
