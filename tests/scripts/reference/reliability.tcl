# The reliability and optimization commands of docs/commands.md: each example follows its entry's
# words and runs as the entry says (tests/scripts/lib/reference.tcl).
source [file join $env(TREMVALE_TEST_LIB) reference.tcl]
referenceRun reliability
