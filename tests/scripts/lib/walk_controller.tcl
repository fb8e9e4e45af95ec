# A stand-in experimental control for the walk's hybrid server elements, run under tclsh8.6:
#   tclsh8.6 walk_controller.tcl port
# It connects to 127.0.0.1:port as soon as the element listens there (trying for 120 s, the
# network timeout the element waits for it in the script tests, since a busy machine may be slow
# to start the element's process), announces a basic DOF of one (the 11-int size announcement,
# vectors of 8 doubles), and holds the connection until the element's process goes away.
lassign $argv port
for {set tries 0} {$tries < 2400} {incr tries} {
    if {![catch {socket 127.0.0.1 $port} s]} break
    after 50
}
if {[catch {fconfigure $s -translation binary -buffering none}]} { exit 1 }
puts -nonewline $s [binary format n11 [list 1 1 1 0 1 1 0 0 1 0 8]]
catch {read $s}
catch {close $s}
