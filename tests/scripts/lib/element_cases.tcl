# Bad-input cases for element commands. The script sends its log to run.log (`logFile run.log`);
# each case is {command expected-text}: the command must fail with a Tcl error, write the text to
# the log, and leave the model's elements as they were.

proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}

proc checkCases {cases} {
    set tags [getEleTags]
    foreach case $cases {
        lassign $case command expected
        set before [string length [logText]]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded, expected an error"
        }
        set written [string range [logText] $before end]
        check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
        checkEqual [getEleTags] $tags "'$command' added nothing"
    }
}
