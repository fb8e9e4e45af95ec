# A node recorder streaming over TCP to a receiver process: the receiver gets [2], then
# [2, t, u] at each of three steps, and [-1, t, u] when wipe deletes the recorder.
# Unit spring, load ramp 0.1 per step: u = t.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]

set receiver [open "|tclsh8.6 [file join $env(TREMVALE_TEST_LIB) stream_receiver.tcl]" r]
gets $receiver port
set r [runChild [string map [list %PORT% $port] {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    recorder Node -tcp 127.0.0.1 %PORT% -time -node 2 -dof 1 disp
    system BandGeneral; numberer Plain; constraints Plain; algorithm Linear
    integrator LoadControl 0.1
    analysis Static
    analyze 3
    wipe
    puts done
}]]
checkEqual [dict get $r status] 0 "streamed run: [dict get $r err]"
set lines {}
while {[gets $receiver line] >= 0} { lappend lines $line }
close $receiver
checkEqual [llength $lines] 5 "five messages: $lines"
checkEqual [lindex $lines 0] 2 "size notice"
foreach k {1 2 3} {
    lassign [lindex $lines $k] head t u
    checkEqual $head 2 "record $k head"
    checkClose $t [expr {0.1 * $k}] 1e-14 "record $k time"
    checkClose $u [expr {0.1 * $k}] 1e-12 "record $k displacement"
}
lassign [lindex $lines 4] head t u
checkEqual $head -1 "close signal"
checkClose $t 0.3 1e-14 "close signal keeps the last time"

# a port where nobody listens fails the recorder command and defines nothing: port 1, the closed
# port of the record host too (a port found free and closed again may meanwhile get a listener of
# a test running beside this one)
set r [runChild {
    model basic -ndm 1 -ndf 1
    node 2 0.0
    if {![catch {recorder Node -tcp 127.0.0.1 1 -time -node 2 -dof 1 disp}]} { exit 3 }
}]
checkEqual [dict get $r status] 0 "closed port: [dict get $r err]"
check {[string first "TCP_Stream - Failed to set up connection" [dict get $r err]] >= 0} "connect message"

# a listener that takes the connection and goes away: the failed send is reported once, naming the
# destination, which lostOutputFiles names beside the files, and the run ends with status 1, as a
# run whose file write failed does
set r [runChild {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 1.0
    element truss 1 1 2 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    set s [socket -server {apply {{c a p} {close $c}}} -myaddr 127.0.0.1 0]
    set p [lindex [fconfigure $s -sockname] 2]
    recorder Node -tcp 127.0.0.1 $p -time -node 2 -dof 1 disp
    update
    close $s
    system BandGeneral; numberer Plain; constraints Plain; algorithm Linear
    integrator LoadControl 0.1
    analysis Static
    for {set i 0} {$i < 20} {incr i} {
        analyze 1
        after 10
    }
    puts "PORT $p LOST [lostOutputFiles]"
}]
check {[regexp {PORT (\d+) LOST ([^\n]*)} [dict get $r out] -> p lost]} "the child's report: [dict get $r out]"
checkEqual [string trim $lost] "127.0.0.1:$p" "lostOutputFiles names the stream"
checkEqual [dict get $r status] 1 "the run that lost its stream ends with status 1"
checkEqual [regexp -all "TCP_Stream - failed to send data to 127.0.0.1:$p: the stream is incomplete" \
                [dict get $r err]] 1 "reported once: [dict get $r err]"
check {[string match "*output was lost*127.0.0.1:$p*" [dict get $r err]]} "named at the end: [dict get $r err]"
