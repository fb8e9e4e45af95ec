# The joint subassembly example runs and every computed value agrees with the hand value printed
# beside it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples joint_subassembly.tcl]]
set output [exec $env(TREMVALE) $example 2>@1]
set rows 0
foreach line [split $output "\n"] {
    if {[regexp {^(panel moment|panel distortion|theta_v \(node 100\)|theta_h \(node 100\)|tip deflection|rigid panel tip) +([-0-9.]+) +([-0-9.]+)$} \
             $line -> what value hand]} {
        checkClose $value $hand 1e-7 "$what"
        incr rows
    }
}
checkEqual $rows 6 "the six results are printed"
