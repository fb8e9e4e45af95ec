# A script run by a child program with invalid floating-point operations trapped
# (TREMVALE_TRAP_INVALID=1): a NaN the program forms from finite numbers ends the child by SIGFPE,
# with the backtrace of where it was formed. The child runs in the current directory.
#
#   trappedRun name script
#       writes the script to name.tcl, after a line that sources check.tcl, runs it and returns its
#       output; an error when the child does not end normally, with status 0 and the script run to
#       its end
proc trappedRun {name script} {
    set f [open $name.tcl w]
    puts $f [list source [file join $::env(TREMVALE_TEST_LIB) check.tcl]]
    puts $f $script
    puts $f {puts "CASE ENDED"}
    close $f
    # a sanitizer build that catches SIGFPE itself would end the child without the program's own report
    set asan [expr {[info exists ::env(ASAN_OPTIONS)] ? "$::env(ASAN_OPTIONS):handle_sigfpe=0" : "handle_sigfpe=0"}]
    set status [catch {exec env TREMVALE_TRAP_INVALID=1 ASAN_OPTIONS=$asan $::env(TREMVALE) $name.tcl 2>@1} output options]
    if {$status != 0 || [string first "CASE ENDED" $output] < 0} {
        set how [expr {$status ? [dict get $options -errorcode] : "no CASE ENDED line"}]
        error "$name: the trapped run did not end cleanly ($how):\n[join [lrange [split $output \n] end-25 end] \n]"
    }
    return $output
}
