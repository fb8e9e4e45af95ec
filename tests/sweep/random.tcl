# The sweeps' random numbers: a linear congruential generator of 31 bits (the multiplier of Park
# and Miller), in Tcl's own big-integer arithmetic so the sequence is the same everywhere.
proc rngSeed {seed} {
    global rngState
    set rngState [expr {(($seed * 7919 + 12345) % 2147483646) + 1}]
}
proc rng {n} {
    global rngState
    set rngState [expr {($rngState * 48271) % 2147483647}]
    return [expr {$rngState % $n}]
}
proc pick {list} {
    return [lindex $list [rng [llength $list]]]
}
