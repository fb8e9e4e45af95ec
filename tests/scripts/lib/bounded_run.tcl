# Runs of a program bounded by the work they do, not by the clock, so that a busy machine cannot
# end a run that is merely slow. A run gets a budget of CPU seconds (RLIMIT_CPU: the kernel stops
# it with SIGXCPU once it has computed that long, and again every second should it go on); a
# process waiting for a core uses no CPU time, so the budget lasts however loaded the machine is.
# A run that waits without computing (on a peer, a lock, a timer) is held by a wall-clock backstop
# far above the budget, after which timeout(1) kills it with SIGKILL. The budget holds each
# process of the run on its own (a process it starts has a budget of its own).
#
#   boundedCommand cpuSeconds wallSeconds program ?arg ...?
#       the command line, for exec or open "|...", that runs the program within those bounds
#   boundedOutcome errorCode
#       what ended the run, from the -errorcode of its exec or close: "" (it exited, with any
#       status), "cpu" (its CPU budget ran out), "wall" (the backstop killed it) or "signal NAME"
#   boundedStatus errorCode
#       the exit status of a run that exited (0 when the exec or close raised no error)
#   childrenCpuSeconds
#       the CPU seconds, user and system, of every child this process has waited for, with their
#       own children: read after each run's close, the difference from the last reading is the
#       CPU time of that run's whole tree of processes

proc boundedCommand {cpuSeconds wallSeconds args} {
    if {![string is integer -strict $cpuSeconds] || $cpuSeconds < 1 ||
        ![string is integer -strict $wallSeconds] || $wallSeconds < 1} {
        error "boundedCommand: CPU and wall seconds are whole numbers of at least 1, not '$cpuSeconds' '$wallSeconds'"
    }
    # only the soft limit, so that every SIGKILL is the backstop's; no core file is written
    return [list sh -c {cpu=$1; wall=$2; shift 2
        ulimit -c 0; ulimit -S -t "$cpu"
        exec timeout -s KILL "$wall" "$@"} sh $cpuSeconds $wallSeconds {*}$args]
}

proc boundedOutcome {errorCode} {
    switch -- [lindex $errorCode 0] {
        CHILDKILLED {
            set signal [lindex $errorCode 2]
            if {$signal eq "SIGXCPU"} { return cpu }
            if {$signal eq "SIGKILL"} { return wall }
            return "signal $signal"
        }
        CHILDSTATUS {
            # timeout(1) gives 128 + the signal when it cannot die by the signal itself
            set status [lindex $errorCode 2]
            if {$status == 128 + 24} { return cpu }
            if {$status == 124 || $status == 128 + 9} { return wall }
        }
    }
    return ""
}

proc boundedStatus {errorCode} {
    if {[lindex $errorCode 0] eq "CHILDSTATUS"} { return [lindex $errorCode 2] }
    if {$errorCode eq "" || $errorCode eq "NONE"} { return 0 }
    return -1
}

# Fields 16 and 17 of /proc/self/stat (cutime, cstime) in clock ticks of 1/100 s, the unit the
# kernel gives user space on Linux; -1 where there is no such file.
proc childrenCpuSeconds {} {
    if {[catch {open /proc/self/stat r} f]} { return -1 }
    set text [read $f]
    close $f
    # the fields after the command name, which is in parentheses and may hold blanks
    set fields [string range $text [expr {[string last ")" $text] + 2}] end]
    return [expr {([lindex $fields 13] + [lindex $fields 14]) / 100.0}]
}
