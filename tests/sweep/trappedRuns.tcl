# The sweeps' side of a run with invalid operations trapped (TREMVALE_TRAP_INVALID=1, see README).
#
#   finiteWords words
#       the list with each infinite number word (a digit string beyond the largest double too)
#       replaced, when the trap is on, by the largest finite word the sweeps use, +-1e300: an
#       infinite word would form NaN on purpose (inf - inf, 0 * inf), so that a trap is a NaN the
#       program forms from finite numbers (a value near the limits of a double overflowing on the
#       way). Without the trap the words stay as given.
#   trappedInTcl output
#       1 when the output ends with a trap whose first frame is in Tcl's own library (or in the C
#       library's mathematics that Tcl called): a script's own expression formed the NaN (Tcl
#       computes 0.0 / 0.0, inf - inf or sqrt(-1) and then reports the domain error), which says
#       nothing of the program's code.
proc finiteWords {words} {
    global env
    if {![info exists env(TREMVALE_TRAP_INVALID)] || $env(TREMVALE_TRAP_INVALID) ne "1"} {
        return $words
    }
    set finite {}
    foreach word $words {
        if {[string is double -strict $word] && ![catch {expr {abs(double($word)) == Inf}} infinite] && $infinite} {
            set word [expr {$word > 0 ? "1e300" : "-1e300"}]
        }
        lappend finite $word
    }
    return $finite
}

proc trappedInTcl {output} {
    set at [string last "FATAL invalid floating-point operation" $output]
    if {$at < 0} {
        return 0
    }
    # the first frame that is not the C library's mathematics (Tcl's sqrt() calls libm's)
    foreach line [lrange [split [string range $output $at end] \n] 1 end] {
        if {![regexp {^\s+#\d+ .* in (\S+) \[} $line -> object]} {
            return 0
        }
        set object [file tail $object]
        if {![string match libm.so* $object] && ![string match libc.so* $object]} {
            return [string match libtcl* $object]
        }
    }
    return 0
}
