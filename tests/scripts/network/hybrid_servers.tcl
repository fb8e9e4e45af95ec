# A controller drives an adapter and an actuator on a spring k_s = 100, coupling stiffness
# kb = 10^6 (adapter kb, actuator EA/L). At target t the model satisfies k_s u + kb (u - t) = 0:
#   u = kb t / (k_s + kb),  measured force -q = k_s u:
#   t = 0.01: u = 0.00999900009999, -q = 0.999900009999
#   t = 0.02: u = 0.0199980002,     -q = 1.99980002
# The controller's 99 ends the run with the completion line and status 0.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }

# Runs the model with the server element in a child program, finds the port it listens on,
# runs the controller against it; returns the controller's output, the child's output and status.
proc runHybrid {element commands {after {}}} {
    set f [open child.tcl w]
    puts $f [string map [list %ELEMENT% $element %AFTER% $after] {
        model basic -ndm 1 -ndf 1
        node 1 0.0
        node 2 1.0
        fix 1 1
        uniaxialMaterial Elastic 1 100.0
        element truss 1 1 2 1.0 1
        if {[catch {%ELEMENT%} message]} { puts "element refused"; exit 0 }
        recorder Node -file disp.out -time -node 2 -dof 1 disp
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 1.0
        analysis Static
        for {set k 1} {$k <= 3} {incr k} { puts "analyze [analyze 1]" }
        %AFTER%
    }]
    close $f
    set child [open "|$::env(TREMVALE) child.tcl 2>@1" r]
    set port ""
    set out ""
    while {[gets $child line] >= 0} {
        append out $line\n
        if {[regexp {Channel successfully created: +1 +[0-9.]+ +([0-9]+)} $line -> port]} break
    }
    check {$port ne ""} "server port reported: $out"
    set controller [exec tclsh8.6 [file join $::env(TREMVALE_TEST_LIB) controller.tcl] $port $commands]
    append out [read $child]
    set status 0
    if {[catch {close $child} message opts]} { set status [lindex [dict get $opts -errorcode] 2] }
    return [list $controller $out $status]
}

set run {announce 1 0 1 1 8; send 3 0.01; send 10; read; send 3 0.02; send 10; read; send 99}
foreach element {
    {element adapter 2 -node 2 -dof 1 -stif 1.0e6 0}
    {element actuator 2 1 2 1.0e6 0}
    {element corotActuator 2 1 2 1.0e6 0}
} {
    lassign [runHybrid $element $run] controller out status
    checkEqual $status 0 "$element: the end code ends the run with 0: $out"
    check {[string first "The Simulation has successfully completed." $out] >= 0} "completion line: $out"
    lassign [split [string trim $controller] "\n"] first second
    lassign $first u1 f1
    lassign $second u2 f2
    checkClose $u1 0.00999900009999 1e-9 "$element: u at t = 0.01"
    checkClose $f1 0.999900009999 1e-9 "$element: measured force at t = 0.01"
    checkClose $u2 0.0199980002 1e-9 "$element: u at t = 0.02"
    checkClose $f2 1.99980002 1e-9 "$element: measured force at t = 0.02"
    # the recorder file is complete: both committed steps are in it
    set rows [split [string trim [readFile disp.out]] "\n"]
    checkEqual [llength $rows] 2 "$element: recorded steps"
    checkClose [lindex $rows 1 1] 0.0199980002 1e-9 "$element: recorded u at t = 2"
}

# A 5 where a 3 belongs fails that step; the program goes on.
lassign [runHybrid {element adapter 2 -node 2 -dof 1 -stif 1.0e6 0} \
             {announce 1 0 1 1 8; send 3 0.01; send 10; read; send 5} {puts "went on"}] controller out status
checkEqual $status 0 "wrong action: $out"
check {[string first "Adapter::getResistingForce() - wrong action received: expecting 3 but got 5" $out] >= 0} "message: $out"
check {[regexp {analyze 0\n.*analyze -[0-9]+\n} $out]} "the second step fails: $out"
check {[string first "went on" $out] >= 0} "the script goes on"

# Announcements that do not fit are refused and the element command fails.
foreach {element announcement message} {
    {element adapter 2 -node 2 -dof 1 -stif 1.0e6 0} {announce 2 0 1 1 8} "Adapter::Adapter() - wrong data sizes != 1 received"
    {element adapter 2 -node 2 -dof 1 -stif 1.0e6 0} {announce 1 0 1 1 1} "Adapter::Adapter() - wrong data sizes != 1 received"
    {element adapter 2 -node 2 -dof 1 -stif 1.0e6 0} {announce 1 0 1 1 99999999} "Adapter::Adapter() - wrong data sizes != 1 received"
    {element actuator 2 1 2 1.0e6 0} {announce 2 0 1 1 8} "Actuator::setupConnection() - wrong data sizes > 1 received"
} {
    lassign [runHybrid $element $announcement] controller out status
    checkEqual $status 0 "$announcement: $out"
    check {[string first $message $out] >= 0} "$announcement refused: $out"
    check {[string first "element refused" $out] >= 0} "$announcement: the command fails: $out"
}
