# The uniaxialMaterial entries of docs/commands.md, each example checked against its
# entry's words and run.
source [file join $env(TREMVALE_TEST_LIB) reference.tcl]
referenceRun uniaxialMaterial
