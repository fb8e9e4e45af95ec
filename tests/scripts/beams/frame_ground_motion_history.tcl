# The fiber frame of the ground-motion benchmark (10 storeys, 3 bays, force-based members of Steel01
# fibers, P-Delta columns) through 2,000 Newmark steps of 0.01: the roof displacement history stays
# within 1e-12 of its peak of the stored history (data/frame_ground_motion_roof.txt, written by the state
# determination before the fixed-size kernels), so that a change
# of the state determination that moves results by more than round-off shows here.
# Run with the word "write" after the script name to store a new history.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set here [file dirname [info script]]
source [file join $here data frame_ground_motion.tcl]
set referenceFile [file join $here data frame_ground_motion_roof.txt]

buildGroundMotionFrame forceBeamColumn
set history {}
for {set k 1} {$k <= 2000} {incr k} {
    check {[analyze 1 0.01] == 0} "step $k converges"
    lappend history [nodeDisp 1001 1]
}

if {[lindex $argv 0] eq "write"} {
    set out [open $referenceFile w]
    foreach u $history { puts $out [format %.17g $u] }
    close $out
    puts "wrote [llength $history] roof displacements to $referenceFile"
    exit 0
}

set in [open $referenceFile r]
set reference [split [string trim [read $in]] "\n"]
close $in
checkEqual [llength $reference] 2000 "stored history length"
set peak 0.0
foreach r $reference { if {abs($r) > $peak} { set peak [expr {abs($r)}] } }
check {$peak > 1.0} "the frame yields and sways (peak $peak)"
set worst 0.0
set worstStep 0
for {set k 0} {$k < 2000} {incr k} {
    set d [expr {abs([lindex $history $k] - [lindex $reference $k])}]
    if {$d > $worst} { set worst $d; set worstStep [expr {$k + 1}] }
}
puts "roof history: largest difference [format %.3g [expr {$worst / $peak}]] of the peak [format %.6g $peak] (step $worstStep)"
check {$worst <= 1e-12 * $peak} "roof history within 1e-12 of its peak: [expr {$worst / $peak}] at step $worstStep"
