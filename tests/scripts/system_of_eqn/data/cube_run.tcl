# Runs data/brick_cube.tcl in a child process of the program: runCube ?-prefix words? threads n
# system... asks for `threads` threads exactly (OMP_NUM_THREADS and OPENBLAS_NUM_THREADS, with
# OMP_DYNAMIC=false: the count as asked, whatever the load) and returns a dict: status, err (the
# standard error) and values (the displacements; empty when the run printed none). The prefix
# words come before the program (a command that runs it under a limit).
proc runCube {args} {
    set prefix {}
    if {[lindex $args 0] eq "-prefix"} {
        set prefix [lindex $args 1]
        set args [lrange $args 2 end]
    }
    set args [lassign $args threads n]
    set cmd [list exec env OMP_NUM_THREADS=$threads OPENBLAS_NUM_THREADS=$threads OMP_DYNAMIC=false \
                 {*}$prefix $::env(TREMVALE) $::cubeScript $n {*}$args 2> cube.err < /dev/null]
    set status 0
    if {[catch $cmd out opts]} {
        set code [dict get $opts -errorcode]
        if {[lindex $code 0] ne "CHILDSTATUS"} {
            error "could not run the program: $out ($code)"
        }
        set status [lindex $code 2]
    }
    set f [open cube.err]
    set err [read $f]
    close $f
    set values {}
    if {[regexp {displacements ([0-9a-f]+)} $out -> hex]} {
        binary scan [binary decode hex $hex] d* values
    }
    return [dict create status $status err $err values $values]
}
set cubeScript [file join [file dirname [info script]] brick_cube.tcl]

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
