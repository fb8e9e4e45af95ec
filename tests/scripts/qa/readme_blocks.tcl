# The README's Tcl code blocks run as the README shows them: every ```tcl block is a complete
# model, run by the program in a folder of its own, and must end with status 0 without writing a
# WARNING (a model that works only with a warning is not the model shown). A block that is
# only a piece of a model has the line "<!-- fragment -->" just before its opening fence and is
# not run; a line "<!-- expect: text -->" just after a block's closing fence names text its
# output must hold (a reader of the rendered README sees neither).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set readme [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. README.md]]
set f [open $readme r]; set lines [split [read $f] "\n"]; close $f

# {firstLine fragment expect code} for each tcl block
set blocks {}
set n [llength $lines]
for {set i 0} {$i < $n} {incr i} {
    if {[string trim [lindex $lines $i]] ne "```tcl"} continue
    set first [expr {$i + 1}]
    set fragment [expr {$i > 0 && [string trim [lindex $lines [expr {$i - 1}]]] eq "<!-- fragment -->"}]
    set code {}
    for {incr i} {$i < $n && [string trim [lindex $lines $i]] ne "```"} {incr i} {
        lappend code [lindex $lines $i]
    }
    check {$i < $n} "README.md line $first: a tcl block without its closing fence"
    set expect ""
    regexp {^<!-- expect: (.*) -->$} [string trim [lindex $lines [expr {$i + 1}]]] -> expect
    lappend blocks [list $first $fragment $expect [join $code "\n"]]
}
check {[llength $blocks] > 0} "README.md has tcl blocks"

set ran 0
foreach block $blocks {
    lassign $block first fragment expect code
    if {$fragment} continue
    set dir [file join [pwd] block$first]
    file delete -force $dir
    file mkdir $dir
    set script [file join $dir block.tcl]
    set out [open $script w]; puts $out $code; close $out
    set here [pwd]
    cd $dir
    set status [catch {exec $env(TREMVALE) $script 2>@1} result]
    cd $here
    check {$status == 0} "README.md block at line $first failed:\n$result"
    check {[string first WARNING $result] < 0} "README.md block at line $first warns:\n$result"
    if {$expect ne ""} {
        check {[string first $expect $result] >= 0} "README.md block at line $first: '$expect' not in\n$result"
    }
    incr ran
}
check {$ran > 0} "no complete model among the README's tcl blocks"
