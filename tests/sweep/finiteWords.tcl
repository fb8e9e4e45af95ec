# With invalid operations trapped (TREMVALE_TRAP_INVALID=1, see README) an infinite word would form
# NaN on purpose (inf - inf, 0 * inf): there the sweeps' infinite words become the largest finite
# words they use, +-1e300, so that a trap is a NaN the program forms from finite numbers (a value
# near the limits of a double overflowing on the way). Without the trap the words stay as given.
#
#   finiteWords words    the list with each infinite number word replaced when the trap is on
proc finiteWords {words} {
    global env
    if {![info exists env(TREMVALE_TRAP_INVALID)] || $env(TREMVALE_TRAP_INVALID) ne "1"} {
        return $words
    }
    set finite {}
    foreach word $words {
        if {[string is double -strict $word] && ![catch {expr {abs($word) == Inf}} infinite] && $infinite} {
            set word [expr {$word > 0 ? "1e300" : "-1e300"}]
        }
        lappend finite $word
    }
    return $finite
}
