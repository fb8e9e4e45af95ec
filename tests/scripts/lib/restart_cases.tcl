# A restart case: the model of a script runs some steps, is saved to a file store, and runs more
# steps (the unbroken run); a new process then restores the store alone and runs the same steps,
# which must agree with the unbroken run bit for bit. Each row of a step is the step's values
# printed with 17 digits, so equal text is equal bits.
#
# restartCase name ndm ndf model analysis row before after
#   model    a script that builds the model (after wipe and `model basic -ndm ndm -ndf ndf`)
#   analysis a script that sets up the analysis (run again after the restore)
#   row      a script whose result is the list of values recorded after each step
#   step     a script that makes one step and returns 0 when it converged
#   atSave   when 1, the row is also taken at the save and must come back at the restore, before
#            any step (what a recorder or a query sees of the restored state)
# Returns the rows of the steps after the save.
proc restartCase {name ndm ndf model analysis row step before after {atSave 0}} {
    foreach f [glob -nocomplain $name.*] { file delete $f }
    wipe
    model basic -ndm $ndm -ndf $ndf
    uplevel #0 $model
    uplevel #0 $analysis
    for {set i 0} {$i < $before} {incr i} {
        if {[uplevel #0 $step] != 0} { error "$name: step $i before the save failed" }
    }
    database File $name
    save 7
    set first {}
    if {$atSave} { lappend first [restartRow [uplevel #0 $row]] }
    for {set i 0} {$i < $after} {incr i} {
        if {[uplevel #0 $step] != 0} { error "$name: step $i after the save failed" }
        lappend first [restartRow [uplevel #0 $row]]
    }
    wipe

    set script [file join [pwd] $name.child.tcl]
    set f [open $script w]
    puts $f "proc restartRow {values} {[info body restartRow]}"
    puts $f "model basic -ndm $ndm -ndf $ndf"
    puts $f "database File $name"
    puts $f "restore 7"
    if {$atSave} { puts $f "puts \"ROW \[restartRow \[eval [list $row]\]\]\"" }
    puts $f $analysis
    puts $f "for {set i 0} {\$i < $after} {incr i} {"
    puts $f "    if {\[eval [list $step]\] != 0} { error \"step \$i after the restore failed\" }"
    puts $f "    puts \"ROW \[restartRow \[eval [list $row]\]\]\""
    puts $f "}"
    close $f
    set out [exec $::env(TREMVALE) $script 2>@1]
    set rows {}
    foreach line [split $out \n] {
        if {[string match "ROW *" $line]} { lappend rows [string range $line 4 end] }
    }
    checkEqual [join $rows \n] [join $first \n] "$name: the steps after a restore in a new process"
    file delete $script
    foreach f [glob -nocomplain $name.*] { file delete $f }
    return $first
}

proc restartRow {values} {
    set out {}
    foreach v $values { lappend out [format %.17g $v] }
    return [join $out " "]
}
