# The one-number sweep of the keyword walk (walk_sweep.tcl), run whole or in part:
#   tremvale walk_sweep_main.tcl ?-j jobs? ?-shard k/n? ?-tables names? ?-out file? ?-again file?
# runs of positions k modulo n (all: 0/1), of the walk tables given (all by default), jobs at once
# (4); prints the counts, every place of a trap with its runs, and the runs that ran to their end
# with values that are not finite; -out writes every run's status to file, -again runs only the
# runs of such a file that did not end cleanly (trapped, crashed, out of time, not finite). Exit status 1 when a
# run trapped, crashed or ran out of time.
source [file join [file dirname [info script]] walk_sweep.tcl]
set jobs 4
set shard 0
set count 1
set out ""
set names {}
set again ""
foreach {option value} $argv {
    switch -- $option {
        -j { set jobs $value }
        -shard { lassign [split $value /] shard count }
        -tables { set names $value }
        -out { set out $value }
        -again { set again $value }
        default { error "walk_sweep_main: unknown option $option" }
    }
}
set tables {}
foreach t [lsort [glob [file join $sweepLib walk *.tcl]]] {
    if {[llength $names] == 0 || [file rootname [file tail $t]] in $names} { lappend tables $t }
}
if {$again ne ""} {
    set runs {}
    set f [open $again]
    while {[gets $f line] >= 0} {
        if {[lindex $line 1] in {TRAPPED CRASHED TIMEOUT NONFINITE}} { lappend runs [lindex $line 0] }
    }
    close $f
} else {
    set runs [sweepRuns $tables $sweepValues $shard $count]
}
set started [clock milliseconds]
set results [sweepRun $runs $jobs 2000]
set seconds [expr {([clock milliseconds] - $started) / 1000.0}]
if {$out ne ""} {
    set f [open $out w]
    dict for {run result} $results { puts $f [list $run {*}$result] }
    close $f
}
set counts [sweepCounts $results]
set places [sweepPlaces $results]
puts "sweep: [llength $runs] runs in $seconds s ($jobs at once): $counts; [dict size $places] places trapped"
dict for {place trapped} $places {
    puts "TRAP $place ([llength $trapped] runs)"
    foreach run [lrange $trapped 0 4] { puts "    [sweepDescribe $run]" }
}
dict for {run result} $results {
    lassign $result status detail
    if {$status in {CRASHED TIMEOUT}} { puts "$status [sweepDescribe $run]: $detail" }
    if {$status eq "NONFINITE"} { puts "NONFINITE [sweepDescribe $run]: $detail" }
}
exit [expr {[dict get $counts TRAPPED] + [dict get $counts CRASHED] + [dict get $counts TIMEOUT] > 0}]
