# The one-number sweep of the keyword walk: every model of the walk's cases (tests/scripts/lib/walk/
# *.tcl) with one of its numbers replaced by a value from the edges of a double's range, run once
# from its start to its last step in a child program with invalid operations trapped
# (TREMVALE_TRAP_INVALID=1). A run ends in one of
#   RAN      every step converged (NONFINITE when a row holds a value that is not finite)
#   REFUSED  a command of the model refused it, with its reason
#   FAILED   a step did not converge, or the analysis was refused
#   TRAPPED  the child formed a NaN from finite numbers: the program's place is frame #0 of the
#            trap's backtrace
# A trap is a fault wherever it happens: the law must refuse the value that leads there, or take it
# and run without forming the NaN.
#
#   sweepRuns tables values ?shard count?
#       the runs {table case word value} of the tables: every number of every case's model (the
#       word's index among them) with each value; with shard/count only those whose position in
#       the list is shard modulo count
#   sweepRun runs jobs ?progress?
#       runs them, jobs children at once; returns a dict run -> {status detail}
#   sweepPlaces results
#       the places of the traps: a dict place -> list of the runs trapped there

# the values a number is replaced by: zeros of both signs, a negative one, a subnormal and the
# smallest double, and values whose squares, products or powers overflow
set sweepValues {0 -0.0 -1 1e-310 5e-324 1e150 -1e150 1e300 -1e300}

set sweepLib [file dirname [info script]]
source [file join $sweepLib walk.tcl]

# The spans {first last} of the numbers of a model script: the words of digits and signs between
# white space, braces, brackets, quotes and semicolons that are doubles.
proc sweepWords {script} {
    set spans {}
    foreach span [regexp -all -inline -indices {[^\s{};\[\]"$]+} $script] {
        set w [string range $script {*}$span]
        if {[string is double -strict $w] && [regexp {^[-+.0-9]} $w]} { lappend spans $span }
    }
    return $spans
}

# The case's model with its word-th number replaced by value.
proc sweepModel {c word value} {
    set model [dict get $c model]
    set span [lindex [sweepWords $model] $word]
    if {$span eq ""} { error "the model has no number $word" }
    return [string replace $model {*}$span $value]
}

proc sweepRuns {tables values {shard 0} {count 1}} {
    global walkCases walkCase
    set runs {}
    set k 0
    foreach table $tables {
        set walkCases {}
        array unset walkCase
        uplevel #0 [list source $table]
        foreach name $walkCases {
            set c $walkCase($name)
            if {[dict get $c refused] eq "unbuilt"} continue
            set n [llength [sweepWords [dict get $c model]]]
            for {set w 0} {$w < $n} {incr w} {
                foreach v $values {
                    if {$k % $count == $shard} { lappend runs [list $table $name $w $v] }
                    incr k
                }
            }
        }
    }
    return $runs
}

# The place of a trap: the first function of the backtrace that is the program's own (a frame in a
# library, the root of a negative number in libm, is named after it), without its offset; a
# function the dynamic symbols leave unnamed (one local to its file) is looked up with addr2line.
proc sweepPlace {output} {
    set via {}
    foreach line [split $output \n] {
        if {![regexp {^\s*#[0-9]+ (.*) in (\S+) \[(0x[0-9a-f]+)\]$} $line -> name object address]} continue
        regsub {\+0x[0-9a-f]+$} $name {} name
        if {[string match *.so* [file tail $object]]} {
            if {$name ne "??" && [llength $via] == 0} { lappend via $name }
            continue
        }
        if {$name eq "??" && ![catch {exec addr2line -f -C -e $object $address} found]} {
            set name [lindex [split $found \n] 0]
        }
        return [expr {[llength $via] ? "$name (in $via)" : $name}]
    }
    return "(no backtrace)"
}

proc sweepClassify {output} {
    if {[string first "FATAL invalid floating-point operation" $output] >= 0} {
        return [list TRAPPED [sweepPlace $output]]
    }
    # the child's last word; what the model wrote before may leave it within a line
    if {![regexp {SWEEP (RAN|NONFINITE|REFUSED|FAILED) ([^\n]*)} $output -> status detail]} {
        return [list CRASHED [join [lrange [split [string trim $output] \n] end-5 end] " / "]]
    }
    return [list $status $detail]
}

proc sweepRun {runs jobs {progress 0}} {
    set child [file join $::sweepLib walk_sweep_child.tcl]
    set ::sweepRunning 0
    set ::sweepResults [dict create]
    set started 0
    set total [llength $runs]
    while {$started < $total || $::sweepRunning > 0} {
        while {$::sweepRunning < $jobs && $started < $total} {
            set run [lindex $runs $started]
            # a model that waits for a peer (a hybrid-test server) waits a second, and no run takes
            # more than a minute
            set pipe [open "|[list env TREMVALE_TRAP_INVALID=1 TREMVALE_NET_TIMEOUT=1 timeout -s KILL 60 \
                                  $::env(TREMVALE) $child {*}$run] 2>@1" r]
            fconfigure $pipe -blocking 0
            set ::sweepOut($pipe) ""
            set ::sweepStart($pipe) [clock milliseconds]
            fileevent $pipe readable [list sweepCollect $pipe $run]
            incr ::sweepRunning
            incr started
            if {$progress > 0 && $started % $progress == 0} { puts stderr "sweep: $started of $total started" }
        }
        vwait ::sweepRunning
    }
    return $::sweepResults
}

proc sweepCollect {pipe run} {
    append ::sweepOut($pipe) [read $pipe]
    if {![eof $pipe]} return
    fconfigure $pipe -blocking 1
    set result [sweepClassify $::sweepOut($pipe)]
    if {[catch {close $pipe} message options] && [lindex [dict get $options -errorcode] 0] eq "CHILDKILLED" &&
        [lindex $result 0] eq "CRASHED"} {
        set result [list TIMEOUT "killed after 60 s"]
    }
    dict set ::sweepResults $run [linsert $result end \
                                      [expr {[clock milliseconds] - $::sweepStart($pipe)}]]
    unset ::sweepOut($pipe) ::sweepStart($pipe)
    incr ::sweepRunning -1
}

proc sweepPlaces {results} {
    set places [dict create]
    dict for {run result} $results {
        lassign $result status detail
        if {$status eq "TRAPPED"} { dict lappend places $detail $run }
    }
    return $places
}

# The counts of the statuses, "RAN 100 REFUSED 20 ...".
proc sweepCounts {results} {
    set counts [dict create RAN 0 NONFINITE 0 REFUSED 0 FAILED 0 TRAPPED 0 CRASHED 0 TIMEOUT 0]
    dict for {run result} $results { dict incr counts [lindex $result 0] }
    return $counts
}

# A run as a reader finds it: the case, the word as written and the value put in its place, and
# the command it sits in.
proc sweepDescribe {run} {
    global walkCase walkCases
    lassign $run table name word value
    if {![info exists walkCase($name)]} {
        set walkCases {}
        array unset walkCase
        uplevel #0 [list source $table]
    }
    set model [dict get $walkCase($name) model]
    lassign [lindex [sweepWords $model] $word] a b
    set from [string last \n $model $a]
    set to [string first \n $model $b]
    if {$to < 0} { set to [string length $model] }
    set before [string range $model [expr {$from + 1}] [expr {$a - 1}]]
    set after [string range $model [expr {$b + 1}] [expr {$to - 1}]]
    set at [expr {max([string last ";" $before], [string last "\{" $before]) + 1}]
    set before [string range $before $at end]
    set end [string first ";" $after]
    if {$end >= 0} { set after [string range $after 0 [expr {$end - 1}]] }
    return "$name: [string trim "$before\[[string range $model $a $b] -> $value\]$after"]"
}
