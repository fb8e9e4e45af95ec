# The analysis pieces of docs/commands.md (constraints ... analysis), each example checked against its
# entry's words and run.
source [file join $env(TREMVALE_TEST_LIB) reference.tcl]
referenceRun analysis
