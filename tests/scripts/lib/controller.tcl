# A stand-in for a laboratory's experimental-control program, run under tclsh8.6:
#   tclsh8.6 controller.tcl port commands
# It connects to a hybrid-simulation server element on 127.0.0.1:port and runs the commands:
#   announce s0 s3 s5 s8 size   the 11-int size announcement (the other positions 0)
#   send action v1 v2 ...       one data vector of size doubles: the action, then values, zeros
#   read                        reads one data vector, prints its first two values (%.17g)
# Ints and doubles go in the machine's byte order, as the sockets send them.
lassign $argv port commands
set s [socket 127.0.0.1 $port]
fconfigure $s -translation binary -buffering none
set size 0
foreach command [split $commands ";"] {
    set words [string trim $command]
    switch -- [lindex $words 0] {
        announce {
            lassign [lrange $words 1 end] s0 s3 s5 s8 size
            puts -nonewline $s [binary format n11 [list $s0 $s0 $s0 $s3 1 $s5 0 0 $s8 0 $size]]
        }
        send {
            set values [lrange $words 1 end]
            while {[llength $values] < $size} { lappend values 0.0 }
            puts -nonewline $s [binary format d$size $values]
        }
        read {
            set data [read $s [expr {8 * $size}]]
            if {[string length $data] != 8 * $size} { puts "closed"; exit 0 }
            binary scan $data d2 values
            puts [format "%.17g %.17g" {*}$values]
        }
        "" {}
    }
}
close $s
