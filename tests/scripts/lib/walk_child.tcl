# One process of a walk case (see walk.tcl): tremvale walk_child.tcl table case mode store ?port?
# Mode "case" runs the case's other processes and prints "WALK PASS|FAIL|REFUSED message".
source [file join [file dirname [info script]] walk.tcl]
lassign $argv table name mode store port
if {$mode eq "case"} {
    source $table
    if {[catch {walkRunCase $table $name $store} result]} {
        set result [list FAIL "the case runner failed: $result\n$::errorInfo"]
    }
    puts "WALK [lindex $result 0] [lindex $result 1]"
} else {
    walkChild $table $name $mode $store $port
}
