# Restart of a table of cases in one script (a law or an element each, in its own small model).
# The model of a case has run the steps before the save and stands where it is saved; the rows of
# a step are the text the script's `cycle` proc returns for it, so equal text is equal bits.
#
# A restart is a dict:
#   store     the file stores are <store>.<db>, the new process's script <store>.child.tcl
#   commit    the commit tag the model is saved as and restored from
#   ndm ndf   the model's dimensions
#   analysis  the proc that sets up the analysis (again after each restore)
#   column    the column of a row that must take more than ten values in the cycle ...
#   what      ... which shows that "the <what> answers the cycle"
#
# restartTableCase restart name db start after expectedVar childVar
#   saves the model as store <db>, runs the steps `after` (increments for `cycle`), checks the rows of
#   `start` (the steps before the save) and of these for a response, restores the store after `wipe`
#   and checks that the steps repeat those after the save. Appends their rows to the list in
#   expectedVar, and to the commands in childVar those with which a new process restores the case and
#   prints the rows as "row <name> <rows joined by |>".
proc restartTableCase {restart name db start after expectedVar childVar} {
    upvar 1 $expectedVar expected $childVar child
    dict with restart {}
    database File $store.$db
    save $commit
    set first [cycle $after]
    set values {}
    foreach row [concat $start $first] { lappend values [lindex $row $column] }
    check {[llength [lsort -unique -real $values]] > 10} "$name: the $what answers the cycle"
    wipe
    database File $store.$db
    restore $commit
    $analysis
    checkEqual [cycle $after] $first "$name: the steps after a restore past wipe"
    lappend expected $first
    lappend child "wipe" "model basic -ndm $ndm -ndf $ndf" "database File $store.$db" "restore $commit" $analysis \
        "puts \"row $name \[join \[cycle [list $after]\] |\]\""
}

# restartTableInNewProcess restart names expected child
#   runs the commands of child in a new process and checks that it prints a row for each case, in
#   the order of names, with the rows of expected.
proc restartTableInNewProcess {restart names expected child} {
    set script [file join [pwd] [dict get $restart store].child.tcl]
    set f [open $script w]
    puts $f [join $child \n]
    close $f
    set out [exec $::env(TREMVALE) $script 2>@1]
    file delete $script
    set lines [lsearch -all -inline [split $out \n] "row *"]
    checkEqual [llength $lines] [llength $names] "a row of steps from the new process for each case"
    foreach name $names first $expected line $lines {
        checkEqual [lindex $line 1] $name "the rows of a new process in the order of the cases"
        checkEqual [split [string range $line [expr {[string length $name] + 5}] end] |] $first \
            "$name: the steps after a restore in a new process"
    }
}
