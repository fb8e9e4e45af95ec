# Assertions for script tests. A failed check raises an error, which ends the program with a
# non-zero status, so ctest reports the test as failed.

proc check {cond msg} {
    if {![uplevel 1 [list expr $cond]]} {
        error "check failed: $msg"
    }
}

# |actual - expected| <= tol * max(1, |expected|)
proc checkClose {actual expected tol msg} {
    if {![string is double -strict $actual]} {
        error "check failed: $msg: '$actual' is not a number"
    }
    set scale [expr {abs($expected) > 1.0 ? abs($expected) : 1.0}]
    if {abs($actual - $expected) > $tol * $scale} {
        error "check failed: $msg: got $actual, expected $expected (tol $tol)"
    }
}

# The numbers of a list equal those expected, one for one (as numbers, not as text).
proc checkNumbers {actual expected msg} {
    if {[llength $actual] != [llength $expected]} {
        error "check failed: $msg: got [llength $actual] values '$actual', expected [llength $expected] '$expected'"
    }
    foreach a $actual e $expected {
        if {![string is double -strict $a] || $a != $e} {
            error "check failed: $msg: got '$actual', expected '$expected'"
        }
    }
}

proc checkEqual {actual expected msg} {
    if {$actual ne $expected} {
        error "check failed: $msg: got '$actual', expected '$expected'"
    }
}

# Runs the body, which must fail (a Tcl error); returns the error message.
proc checkError {body msg} {
    if {![catch {uplevel 1 $body} result]} {
        error "check failed: $msg: expected an error, got '$result'"
    }
    return $result
}
