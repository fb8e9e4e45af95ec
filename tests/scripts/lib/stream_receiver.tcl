# The receiving end of a recorder's TCP stream, run under tclsh8.6:
#   tclsh8.6 stream_receiver.tcl
# Listens on a free loopback port and prints it, takes one connection and reads the stream's
# messages: one double [m] first, then messages of 1 + m doubles; a first value other than m
# announces the new size, -1 the end. Each message is printed as one line of %.17g numbers.
# Exits at the end signal or when the sender closes.

proc readDoubles {s n} {
    set data [read $s [expr {8 * $n}]]
    if {[string length $data] != 8 * $n} { return {} }
    binary scan $data d$n values
    return $values
}

proc serve {s addr port} {
    fconfigure $s -translation binary -blocking 1
    set first [readDoubles $s 1]
    if {$first eq {}} { exit 0 }
    puts [format %.17g [lindex $first 0]]
    set m [expr {int([lindex $first 0])}]
    while 1 {
        set message [readDoubles $s [expr {1 + $m}]]
        if {$message eq {}} { puts "closed"; exit 0 }
        set line {}
        foreach v $message { lappend line [format %.17g $v] }
        puts $line
        set head [lindex $message 0]
        if {$head == -1} { exit 0 }
        if {$head != $m} { set m [expr {int($head)}] }
    }
}

set server [socket -server serve -myaddr 127.0.0.1 0]
puts [lindex [fconfigure $server -sockname] 2]
flush stdout
vwait forever
