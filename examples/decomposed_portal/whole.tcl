# The same portal in one process, for comparison with the decomposed run.
set whole 1
source [file join [file dirname [info script]] outer.tcl]
