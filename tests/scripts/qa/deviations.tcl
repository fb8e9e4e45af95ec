# The program's deliberate departures from the documented behaviour: the README's list "Deviations
# from the documented behaviour" (between its markers, one line per departure, "- `id`: ...") and
# the cases of tests/scripts/lib/deviations/*.tcl (one `deviation id {body}` per line) are the same
# set, and every case shows its line's behaviour. Each case runs in a process of its own, in an
# empty folder of its own, with the checks of check.tcl, the procedures the case files give in
# `deviationHelpers {script}` (a model several cases build) and two helpers: `written {body}` runs
# the body at global level and returns what the error stream received meanwhile (the body may
# fail: the failure is caught), and `stderrOfScript text` runs the text as a script in another
# process and returns its error stream without the banner and its exit status.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set lib $env(TREMVALE_TEST_LIB)
set readme [file normalize [file join $lib .. .. .. README.md]]

# The README's ids, in their order.
proc readmeIds {path} {
    set f [open $path r]; set text [read $f]; close $f
    set ids {}
    set inSection 0
    set inList 0
    foreach line [split $text \n] {
        if {[string match "## *" $line]} {
            set inSection [expr {$line eq "## Deviations from the documented behaviour"}]
            set inList 0
            continue
        }
        if {!$inSection} continue
        if {[string first "<!-- deviations -->" $line] >= 0} { set inList 1; continue }
        if {[string first "<!-- end deviations -->" $line] >= 0} { set inList 0; continue }
        if {$inList && [regexp {^- `([a-z0-9-]+)`: \S} $line -> id]} {
            check {[lsearch -exact $ids $id] < 0} "README lists $id twice"
            lappend ids $id
        } elseif {$inList && [string match "- *" $line]} {
            error "check failed: a README deviation line without its id: $line"
        }
    }
    return $ids
}

set cases {}
array set caseBody {}
proc deviation {id body} {
    global cases caseBody
    check {![info exists caseBody($id)]} "two cases for $id"
    lappend cases $id
    set caseBody($id) $body
}
set helpers ""
proc deviationHelpers {script} {
    global helpers
    append helpers $script \n
}
foreach file [lsort [glob -directory [file join $lib deviations] *.tcl]] { source $file }

set listed [readmeIds $readme]
check {[llength $listed] > 0} "the README lists its deviations between <!-- deviations --> and <!-- end deviations -->"
foreach id $listed { check {[info exists caseBody($id)]} "README line $id has no case" }
foreach id $cases { check {[lsearch -exact $listed $id] >= 0} "case $id is not listed in the README" }

# What every case's process starts with.
set prelude [string map [list @LIB@ $lib] {
source [file join {@LIB@} check.tcl]
proc written {body} {
    set log [file join [pwd] written.log]
    logFile $log
    catch {uplevel #0 $body}
    logFile [file join [pwd] rest.log]
    set f [open $log r]; set text [read $f]; close $f
    return $text
}
proc stderrOfScript {text} {
    set name [file join [pwd] child[incr ::childCount].tcl]
    set f [open $name w]; puts -nonewline $f $text; close $f
    set status [catch {exec $::env(TREMVALE) $name 2>@1} out opts]
    set code 0
    if {$status && [lindex [dict get $opts -errorcode] 0] eq "CHILDSTATUS"} {
        set code [lindex [dict get $opts -errorcode] 2]
    }
    # exec adds its own line for a child that ended with a status other than 0
    regsub {\nchild process exited abnormally$} $out {} out
    # the banner ends with the line on results being the user's responsibility and two blank lines
    set at [string first "hand calculations.\n\n\n" $out]
    if {$at >= 0} { set out [string range $out [expr {$at + 21}] end] }
    return [list $out $code]
}
set childCount 0
}]

set failures {}
foreach id $cases {
    # an empty folder: nothing an earlier run left (a store, a log) reaches the case
    file delete -force $id
    file mkdir $id
    set script [file join [pwd] $id case.tcl]
    set f [open $script w]; puts $f $prelude; puts $f $helpers; puts $f $caseBody($id); close $f
    set here [pwd]
    cd $id
    set status [catch {exec $env(TREMVALE) $script 2>@1} out]
    cd $here
    if {$status} { lappend failures "$id:\n$out" }
}
check {[llength $failures] == 0} "[llength $failures] of [llength $cases] cases fail:\n[join $failures \n\n]"
puts "[llength $cases] deviations, each shown"
