# Runs the program as a child process: runProgram ?-stdin file? ?-prefix words? arg ... returns a
# dict with status (the exit status), out (standard output) and err (standard error). The prefix
# words come before the program (a command that runs it, such as env NAME=value).
proc runProgram {args} {
    set stdin {}
    set prefix {}
    while {[lindex $args 0] in {-stdin -prefix}} {
        set [string range [lindex $args 0] 1 end] [lindex $args 1]
        set args [lrange $args 2 end]
    }
    set cmd [list exec {*}$prefix $::env(TREMVALE) {*}$args 2> child.err]
    if {$stdin ne ""} {
        lappend cmd < $stdin
    } else {
        lappend cmd < /dev/null
    }
    set status 0
    if {[catch $cmd out opts]} {
        set code [dict get $opts -errorcode]
        if {[lindex $code 0] ne "CHILDSTATUS"} {
            error "could not run the program: $out ($code)"
        }
        set status [lindex $code 2]
        regsub {\n?child process exited abnormally$} $out {} out
    }
    set f [open child.err]
    set err [read $f]
    close $f
    return [dict create status $status out $out err $err]
}

proc writeFile {name text} {
    set f [open $name w]
    puts -nonewline $f $text
    close $f
}

proc readFile {name} {
    set f [open $name]
    set text [read $f]
    close $f
    return $text
}
