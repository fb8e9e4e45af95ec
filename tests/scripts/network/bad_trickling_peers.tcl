# Peers that trickle their bytes, and a subdomain client that sends actions and targets that are
# not numbers. The network timeout (5 s here) bounds a whole transfer, not each receive: a server
# that sends one byte every 2 s is given up after 5 s, with the message, by the HTTP record client
# and by the subdomain server reading the client's announcement, long before the last byte would
# come (a timeout of each receive would wait for them all). A subdomain server ends its service
# with a message, the command failing and the subdomain's state untouched, on an action or a
# target that is not a finite number. What is checked does not depend on the machine's load: a
# busy machine can only delay the child's end, never bring it before the 5 s, and the bytes
# trickle by the clock of this process, so it gives up with fewer of them sent, never more.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set env(TREMVALE_NET_TIMEOUT) 5

# One byte of the text every 2 s to the socket, while it stays open; ::trickled counts them.
set trickled 0
proc trickle {sock text at} {
    if {$at >= [string length $text] || [catch {puts -nonewline $sock [string index $text $at]; flush $sock}]} {
        catch {close $sock}
        return
    }
    incr ::trickled
    after 2000 [list trickle $sock $text [expr {$at + 1}]]
}
# The bytes trickled when the child ended, checked against the whole text: it must give up first.
proc checkGaveUpEarly {what text} {
    check {$::trickledAtEnd < [string length $text]} \
        "$what gives up before the last byte: $::trickledAtEnd of [string length $text] bytes came"
}

# Runs a child program while the event loop serves the sockets; its output and run time (s).
proc runChild {script} {
    global childOut childDone env
    set f [open child.tcl w]; puts $f $script; close $f
    set start [clock milliseconds]
    set childOut ""
    set childDone 0
    set pipe [open "|$env(TREMVALE) child.tcl 2>@1" r]
    fconfigure $pipe -blocking 0
    fileevent $pipe readable [list childOutput $pipe]
    set guard [after 300000 {set childDone timeout}]
    vwait childDone
    set ::trickledAtEnd $::trickled
    after cancel $guard
    catch {close $pipe}
    return [list $childOut [expr {([clock milliseconds] - $start) / 1000.0}]]
}
proc childOutput {pipe} {
    global childOut childDone
    append childOut [read $pipe]
    if {[eof $pipe]} { set childDone 1 }
}

# --- the HTTP record client against a server that trickles a well-formed reply
set body [string repeat "0.0\n" 40]
set reply "HTTP/1.1 200 OK\r\nContent-Length: [string length $body]\r\n\r\n$body"
proc httpAccept {sock addr port} {
    fconfigure $sock -translation binary -blocking 0
    fileevent $sock readable [list catch [list read $sock]]
    trickle $sock $::reply 0
}
set server [socket -server httpAccept -myaddr 127.0.0.1 0]
set env(TREMVALE_RECORD_HOST) 127.0.0.1:[lindex [fconfigure $server -sockname] 2]
set trickled 0
lassign [runChild {
    model basic -ndm 1 -ndf 1
    puts "refused [catch {timeSeries VeskHVTMotion 1 REC0001_H1 1.0}]"
    puts "defined [expr {![catch {timeSeries Linear 1}]}]"
}] out seconds
close $server
check {$seconds > 4.0} "the record fetch waits its 5 s, not $seconds s:\n$out"
check {[string first "refused a reply not whole after 5 s" $out] >= 0} "the HTTP message:\n$out"
checkGaveUpEarly "the record fetch" $reply
check {[string first "refused 1" $out] >= 0 && [string first "defined 1" $out] >= 0} "the series refused, nothing defined:\n$out"

# --- the subdomain server (node 2 free: 3 external equations)
set serverScript {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 1.0 0.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
    puts "served [catch {serveSubdomain 0 -node 2} message]: $message"
    puts "committed [nodeDisp 2 1] [nodeDisp 2 2] [nodeDisp 2 3]"
    puts script-done
}
# Starts the server child; connects to it once it waits and hands the socket to `talk`.
proc serveAndTalk {talk} {
    global childOut childDone env serverScript
    set f [open child.tcl w]; puts $f $serverScript; close $f
    set pipe [open "|$env(TREMVALE) child.tcl 2>@1" r]
    set childOut ""
    while {[gets $pipe line] >= 0} {
        append childOut $line\n
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} break
    }
    set sock [socket 127.0.0.1 $port]
    fconfigure $sock -translation binary -buffering none
    set start [clock milliseconds]
    {*}$talk $sock
    set childDone 0
    fconfigure $pipe -blocking 0
    fileevent $pipe readable [list childOutput $pipe]
    set guard [after 300000 {set childDone timeout}]
    vwait childDone
    set ::trickledAtEnd $::trickled
    after cancel $guard
    catch {close $pipe}
    catch {close $sock}
    return [list $childOut [expr {([clock milliseconds] - $start) / 1000.0}]]
}

# the announcement (11 ints: 3 basic dofs, ..., vectors of 11 doubles) one byte every 2 s
set announcement [binary format i11 {3 0 0 0 0 0 0 0 0 0 11}]
set trickled 0
lassign [serveAndTalk [list apply {{text sock} { trickle $sock $text 0 }} $announcement]] out seconds
check {$seconds > 4.0} "the subdomain server waits its 5 s, not $seconds s:\n$out"
checkGaveUpEarly "the subdomain server" $announcement
check {[string first "recvID() - timed out after 5 s" $out] >= 0 && [string first "served 1" $out] >= 0} \
    "the announcement's timeout ends the service:\n$out"

# actions and targets that are not numbers: 11 little-endian doubles after the announcement
proc vector {values} {
    set bytes ""
    foreach v $values {
        switch -- $v {
            nan { append bytes [binary format H* 000000000000f87f] }
            inf { append bytes [binary format H* 000000000000f07f] }
            -inf { append bytes [binary format H* 000000000000f0ff] }
            default { append bytes [binary format q $v] }
        }
    }
    return $bytes
}
set still {0.0 0.0 0.0}
foreach {values message} {
    {nan 0 0 0 0 0 0 0 0 0 0}        "serveSubdomain - the client's action"
    {inf 0 0 0 0 0 0 0 0 0 0}        "serveSubdomain - the client's action"
    {-1e300 0 0 0 0 0 0 0 0 0 0}     "serveSubdomain - the client's action"
    {2147483648 0 0 0 0 0 0 0 0 0 0} "serveSubdomain - the client's action"
    {3 nan 0 0 0 0 0 0 0 0 1}        "serveSubdomain - the client's target displacement 1 is"
    {3 0.001 inf 0 0 0 0 0 0 0 1}    "serveSubdomain - the client's target displacement 2 is"
    {3 0.001 0 -inf 0 0 0 0 0 0 1}   "serveSubdomain - the client's target displacement 3 is"
    {3 0.001 0 0 0 0 0 0 0 0 nan}    "serveSubdomain - the client's target time is"
} {
    # the bad vector, then a commit: a target taken would be committed
    set talk [list apply {{bytes sock} { puts -nonewline $sock $bytes }} \
        "$announcement[vector $values][vector {5 0 0 0 0 0 0 0 0 0 0}][vector {99 0 0 0 0 0 0 0 0 0 0}]"]
    lassign [serveAndTalk $talk] out seconds
    check {[string first $message $out] >= 0} "'$values': '$message' in:\n$out"
    check {[string first "served 1" $out] >= 0 && [string first "script-done" $out] >= 0} \
        "'$values' ends the service, the command fails, the script goes on:\n$out"
    check {[regexp {committed\s+(\S+)\s+(\S+)\s+(\S+)} $out -> u1 u2 u3] && $u1 == 0.0 && $u2 == 0.0 && $u3 == 0.0} \
        "'$values' leaves the subdomain where it was:\n$out"
}
