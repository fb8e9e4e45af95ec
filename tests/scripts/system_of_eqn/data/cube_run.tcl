# Runs data/brick_cube.tcl in a child process of the program: runCube ?-prefix words? threads n
# system... asks for `threads` threads exactly (OMP_NUM_THREADS and OPENBLAS_NUM_THREADS, with
# OMP_DYNAMIC=false: the count as asked, whatever the load) and returns a dict: status, err (the
# standard error) and values (the displacements; empty when the run printed none). The prefix
# words come before the program (a command that runs it under a limit).
source [file join [file dirname [info script]] .. .. shell data run.tcl]
set cubeScript [file join [file dirname [info script]] brick_cube.tcl]

proc runCube {args} {
    set prefix {}
    if {[lindex $args 0] eq "-prefix"} {
        set prefix [lindex $args 1]
        set args [lrange $args 2 end]
    }
    set args [lassign $args threads n]
    set r [runProgram -prefix [list env OMP_NUM_THREADS=$threads OPENBLAS_NUM_THREADS=$threads \
                                   OMP_DYNAMIC=false {*}$prefix] $::cubeScript $n {*}$args]
    set values {}
    if {[regexp {displacements ([0-9a-f]+)} [dict get $r out] -> hex]} {
        binary scan [binary decode hex $hex] d* values
    }
    return [dict create status [dict get $r status] err [dict get $r err] values $values]
}

# The entries at which two lists of doubles differ in any bit.
proc bitsDiffer {a b} {
    set count 0
    foreach x $a y $b {
        if {[binary format d $x] ne [binary format d $y]} {
            incr count
        }
    }
    return $count
}

# max |a - b| / max |b|
proc relativeDifference {a b} {
    set num 0.0
    set den 0.0
    foreach x $a y $b {
        set num [expr {max($num, abs($x - $y))}]
        set den [expr {max($den, abs($y))}]
    }
    return [expr {$num / $den}]
}
