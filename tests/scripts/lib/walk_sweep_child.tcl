# One run of the one-number sweep (walk_sweep.tcl): tremvale walk_sweep_child.tcl table case word value
# builds the case's model with its word-th number replaced by value, runs every step of its
# unbroken run and prints "SWEEP RAN|NONFINITE|REFUSED|FAILED detail".
source [file join [file dirname [info script]] walk_sweep.tcl]
lassign $argv table name word value
source $table
set c $walkCase($name)
dict set c model [sweepModel $c $word $value]
# a helper the model starts beside itself (the stand-in controller of a hybrid server element)
# writes elsewhere than the sweep's pipe and ends with this run
set sweepHelpers {}
rename exec sweepExec
proc exec {args} {
    if {[lindex $args end] ne "&"} { return [sweepExec {*}$args] }
    set pids [sweepExec {*}[lrange $args 0 end-1] </dev/null >/dev/null 2>/dev/null &]
    lappend ::sweepHelpers {*}$pids
    return $pids
}
proc sweepSay {status detail} {
    puts "SWEEP $status [string map {\n { }} [string trim $detail]]"
    foreach pid $::sweepHelpers { catch {sweepExec kill $pid} }
    exit 0
}
if {[catch {walkBuild $c} message]} { sweepSay REFUSED $message }
if {[catch {uplevel #0 [dict get $c analysis]} message]} { sweepSay FAILED "the analysis: $message" }
lassign [dict get $c steps] before after
set nonfinite ""
for {set ::walkStep 0} {$::walkStep < $before + $after} {incr ::walkStep} {
    if {[catch {uplevel #0 [dict get $c step]} ok]} { sweepSay FAILED "step $::walkStep: $ok" }
    if {$ok != 0} { sweepSay FAILED "step $::walkStep did not converge ($ok)" }
    set row [walkNodeRow]
    if {[dict get $c row] ne "" && [catch {uplevel #0 [dict get $c row]} values] == 0} { lappend row {*}$values }
    if {$nonfinite eq "" && [regexp -nocase {nan|inf} $row]} { set nonfinite "step $::walkStep: $row" }
}
if {$nonfinite ne ""} { sweepSay NONFINITE $nonfinite }
sweepSay RAN "[expr {$before + $after}] steps"
