# The program runs a script and the check library works.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
checkClose [expr {6.0*7.0}] 42.0 1e-12 "arithmetic"
