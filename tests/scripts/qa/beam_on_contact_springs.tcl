# Beam on contact springs (examples/beam_on_contact_springs.tcl): every value it prints agrees with the
# hand value printed beside it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples beam_on_contact_springs.tcl]]
set out [exec $env(TREMVALE) $example 2>@1]
set lines 0
foreach line [split $out \n] {
    if {![regexp {^([^:]+):\s+([-0-9. ]+?)\s{4}hand\s+([-0-9. ]+)$} $line -> what model hand]} continue
    incr lines
    checkEqual [llength $model] [llength $hand] "$what: as many values as hand values"
    foreach m $model h $hand {
        if {$h == 0} { checkClose $m 0.0 1e-9 $what } else { checkClose [expr {$m / $h}] 1.0 2e-5 "$what: $m" }
    }
}
checkEqual $lines 4 "four result lines in:\n$out"
