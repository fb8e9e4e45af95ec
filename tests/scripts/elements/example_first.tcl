# The README's example runs and its printed results agree with the hand results it prints beside them.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples first.tcl]]
set output [exec $env(TREMVALE) $example 2>@1]
set rows 0
foreach line [split $output "\n"] {
    if {[regexp {^(static sway|base shear, column 1|sway period|peak dynamic sway) +([-0-9.]+) +\(hand: [^=]*= +([-0-9.]+)\)} \
             $line -> what value hand]} {
        checkClose $value $hand 1e-3 "$what"
        incr rows
    }
}
checkEqual $rows 4 "the four checked results are printed"
