# The model and element entries of docs/commands.md, each example checked against its
source [file join $env(TREMVALE_TEST_LIB) reference.tcl]
referenceRun element
