# Laterally loaded pile (examples/laterally_loaded_pile.tcl): the stiff pile's head displacement
# against its closed form, and a flexible pile that softens as the springs near the head yield.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples laterally_loaded_pile.tcl]]
set out [exec $env(TREMVALE) $example 2>@1]
check {[regexp {head displacement \(model\) (\S+)   hand (\S+)} $out -> model hand]} "stiff-pile line in:\n$out"
checkClose [expr {$model / $hand}] 1.0 1e-4 "stiff pile"
check {[regexp {\s20\s+(\S+)} $out -> u20] && [regexp {\s400\s+(\S+)} $out -> u400]} "pushover lines in:\n$out"
check {$u400 > 20.0 * $u20} "the pile softens: u(400) = $u400, u(20) = $u20"
