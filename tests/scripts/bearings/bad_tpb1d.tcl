# Refused TPB1D commands: the message, a Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
}
eval $setup
set args19 "1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0"
set bad [list \
    [list "element TPB1D" "ERROR - TPB1D2D not enough args provided, want: element TPB1D2D tag?"] \
    [list "element TPB1D 1 $args19 7" "ERROR - TPB1D2D not enough args provided"] \
    [list "element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3" \
        "ERROR - TPB1D2D not enough args provided"] \
    [list "element TPB1D 1 1 2 0 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "WARNING invalid element data\nTPB1D direction 0 < 1\n"] \
    [list "element TPB1D 1 1 2 x 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "WARNING invalid element data\n"] \
    [list "element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 w 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "WARNING error reading element area for element1\n"] \
    [list "element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 0.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "every R must exceed its h"] \
    [list "element TPB1D 1 1 3 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "WARNING element TPB1D 1: no node with tag 3 exists"] \
    [list "element TPB1D 1 1 2 4 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0" \
        "WARNING TPB1D::setDomain cannot handle 2dofs at nodes in 3 d problem\n"] \
]

set f [open bad_tpb1d_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_tpb1d_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
