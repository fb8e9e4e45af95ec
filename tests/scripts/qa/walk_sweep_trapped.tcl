# A sample of the keyword walk's one-number sweep (tests/scripts/lib/walk_sweep.tcl): the walk's
# models, each with one number replaced by a value at the edges of a double's range (0, -0.0, -1, a
# subnormal, the smallest double, 1e150 and 1e300 of both signs), run to their last step in children
# with invalid operations trapped. A law must refuse the value with its reason, or take it and run
# without forming a NaN: no run may trap, crash or run out of time. The sample is every 25th run of
# the full sweep (tremvale tests/scripts/lib/walk_sweep_main.tcl runs it whole, -j 4 in about 12
# minutes); TREMVALE_SWEEP_SHARD=k/n picks another. It belongs to the run with invalid operations
# trapped and skips in the plain one.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) walk_sweep.tcl]

if {![info exists env(TREMVALE_TRAP_INVALID)] || $env(TREMVALE_TRAP_INVALID) ne "1"} {
    puts "SKIPPED: the sweep runs with invalid operations trapped (TREMVALE_TRAP_INVALID=1)"
    exit 77
}
set shard [expr {[info exists env(TREMVALE_SWEEP_SHARD)] ? $env(TREMVALE_SWEEP_SHARD) : "0/25"}]
lassign [split $shard /] k n
set runs [sweepRuns [lsort [glob [file join $sweepLib walk *.tcl]]] $sweepValues $k $n]
set results [sweepRun $runs 4]
set counts [sweepCounts $results]
puts "walk sweep $shard: [llength $runs] runs: $counts"
check {[dict get $counts RAN] > 0 && [dict get $counts REFUSED] > 0} "the sample runs models and refuses values: $counts"
set faults {}
dict for {run result} $results {
    lassign $result status detail
    if {$status in {TRAPPED CRASHED TIMEOUT}} { lappend faults "$status at $detail: [sweepDescribe $run]" }
}
check {[llength $faults] == 0} "[llength $faults] runs of the sample trap, crash or run out of time:\n[join $faults \n]"
