# The frame walk cases (tests/scripts/lib/walk/frame.tcl) saved, rolled back in the saving process,
# restored in a new process and served from a subdomain (tests/scripts/lib/walk.tcl).
source [file join $env(TREMVALE_TEST_LIB) walk.tcl]
walkRun [list [file join $env(TREMVALE_TEST_LIB) walk frame.tcl]]
