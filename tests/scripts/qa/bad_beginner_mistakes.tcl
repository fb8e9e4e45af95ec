# The five mistakes of a new user's first scripts, each run as a script of its own: one message,
# printed once, that names what is wrong and where (the script's name and line), then, for a
# refusal that ends the script, Tcl's report of where it stopped and status 1. A misspelt option
# of `node` is passed over with its warning and the run goes on (status 0).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set start "model basic -ndm 2 -ndf 3\nnode 1 0 0\nnode 2 0 144\n"
# name, the lines after the start, the status, the message (a glob, matched once), the number of
# message lines before the report of where the script stopped
set mistakes [list \
    no-analysis "fix 1 1 1 1\ntimeSeries Linear 1\npattern Plain 1 1 { load 2 1 0 0 }\nanalyze 1\n" 1 \
        "WARNING No Analysis type has been specified (no-analysis.tcl line 7)*" 1 \
    node-twice "node 2 1 0\n" 1 \
        "WARNING failed to add node to the domain: node with tag 2 already exists in model (node-twice.tcl line 4)" 1 \
    missing-node "uniaxialMaterial Elastic 1 100\nelement truss 1 1 3 1.0 1\n" 1 \
        "WARNING element truss 1: no node with tag 3 exists (missing-node.tcl line 5)" 1 \
    missing-material "element truss 1 1 2 1.0 7\n" 1 \
        "WARNING: Invalid material not found element Truss 1 - no uniaxial material with tag 7 (missing-material.tcl line 4)" 1 \
    misspelt-mas "node 3 0 288 -mas 1.0 1.0 0.0\n" 0 \
        "WARNING node 3: word -mas is not an option of node, skipped (misspelt-mas.tcl line 4)" 1 \
    misspelt-mas-element "geomTransf Linear 1\nelement elasticBeamColumn 1 1 2 20.0 29000.0 500.0 1 -mas 2\n" 1 \
        "WARNING unknown option -mas - elasticBeamColumn 1 (the option is -mass m) (misspelt-mas-element.tcl line 5)" 1]

foreach {name body status message count} $mistakes {
    set script [file join [pwd] $name.tcl]
    set f [open $script w]; puts -nonewline $f "$start$body"; close $f
    set code [catch {exec $env(TREMVALE) $script 2>@1} out opts]
    set got [expr {$code ? [lindex [dict get $opts -errorcode] 2] : 0}]
    # exec adds its own line for a child that ended with a status other than 0
    regsub {\nchild process exited abnormally$} $out {} out
    checkEqual $got $status "$name: the status"
    # the banner ends with the line on results being the user's responsibility and two blank lines
    set at [string first "hand calculations.\n\n\n" $out]
    check {$at >= 0} "$name: the banner"
    set said [string trimright [string range $out [expr {$at + 21}] end] \n]
    set lines [split $said \n]
    set where [lsearch -glob $lines "    while executing"]
    set messageLines [expr {$where < 0 ? [llength $lines] : $where}]
    checkEqual $messageLines $count "$name: one message line before the report: $said"
    check {[string match $message [lindex $lines 0]]} "$name: the message names what and where: $said"
    set key [lindex [split [string trimright $message *] :] end]
    checkEqual [llength [lsearch -all -glob $lines "*[string trim $key]*"]] 1 "$name: printed once: $said"
    if {$status} {
        set stopped [string match "*$name.tcl\" line *" [lindex $lines end]]
        check {$where >= 0 && $stopped} "$name: the report says where the script stopped: $said"
    }
}
