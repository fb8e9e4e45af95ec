# Starts the record-database fixture (lib/http_fixture.tcl under tclsh8.6) and points the child
# programs this test runs at it. runChild writes a script and runs it in a child program.
proc startRecordFixture {} {
    set fixture [open "|tclsh8.6 [file join $::env(TREMVALE_TEST_LIB) http_fixture.tcl]" r+]
    gets $fixture port
    set ::env(TREMVALE_RECORD_HOST) 127.0.0.1:$port
    return $fixture
}

# Runs the body in a child program; a dict of status, out (stdout) and err (stderr).
proc runChild {body args} {
    set f [open child.tcl w]
    puts $f $body
    close $f
    set status 0
    if {[catch {exec $::env(TREMVALE) child.tcl {*}$args 2>child.err} out opts]} {
        set status [lindex [dict get $opts -errorcode] 2]
        if {$status eq ""} { set status 1 }
    }
    set ef [open child.err]; set err [read $ef]; close $ef
    return [dict create status $status out $out err $err]
}
