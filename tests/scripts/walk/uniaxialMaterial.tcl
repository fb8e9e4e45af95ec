# Every uniaxialMaterial keyword saved, rolled back in the saving process, restored in a new
# process and served from a subdomain (tests/scripts/lib/walk.tcl); the cases are in tests/scripts/lib/walk/uniaxialMaterial.tcl.
source [file join $env(TREMVALE_TEST_LIB) walk.tcl]
walkRun [list [file join $env(TREMVALE_TEST_LIB) walk uniaxialMaterial.tcl]]
