# Parameter sweeps: one run per combination, the first parameter varying slowest; the option
# words stay in argv; a failed combination does not stop the sweep but fails the run.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

writeFile a.txt "1 2"
writeFile b.txt "x y z"
writeFile sweep.tcl {set f [open out.txt a]; puts $f "$A$B $argc [llength $argv]"; close $f
if {[info exists failAt] && "$A$B" eq $failAt} {error boom}
}
set expected "1x 6 6\n1y 6 6\n1z 6 6\n2x 6 6\n2y 6 6\n2z 6 6\n"

set r [runProgram sweep.tcl -par A a.txt -par B b.txt]
checkEqual [dict get $r status] 0 "sweep status"
checkEqual [readFile out.txt] $expected "sweep order, argc and argv"
check {[string match "*Tremvale*2.3.2*" [dict get $r err]]} "banner with name and version on stderr"
checkEqual [dict get $r out] "" "nothing on stdout"

# A failing combination: every combination still runs, the trace is on stderr, status 1.
file delete out.txt
writeFile fail.txt "2y"
set r [runProgram sweep.tcl -par A a.txt -par B b.txt -par failAt fail.txt]
checkEqual [dict get $r status] 1 "failed combination gives status 1"
checkEqual [string map {" 9 9" " 6 6"} [readFile out.txt]] $expected "all combinations ran"
check {[string match "*boom*sweep.tcl*" [dict get $r err]]} "error trace of the failed run"

# A literal value when no such file exists; three parameters give the full product.
file delete out.txt
writeFile sweep.tcl {set f [open out.txt a]; puts $f "$A$B$C"; close $f}
set r [runProgram sweep.tcl -par A a.txt -par B 7 -par C b.txt]
checkEqual [readFile out.txt] "17x\n17y\n17z\n27x\n27y\n27z\n" "literal value and three parameters"

# An empty parameter file means no run at all.
file delete out.txt
writeFile empty.txt ""
set r [runProgram sweep.tcl -par A empty.txt -par B b.txt]
checkEqual [dict get $r status] 0 "empty sweep status"
check {![file exists out.txt]} "empty sweep runs nothing"

# -par followed by a single word records nothing: the script runs once, A unset.
writeFile once.tcl {set f [open out.txt a]; puts $f [info exists A]; close $f}
set r [runProgram once.tcl -par A]
checkEqual [readFile out.txt] "0\n" "incomplete -par is ignored"

# An option before the script name makes the run interactive; empty stdin: nothing runs.
file delete out.txt
writeFile empty.in ""
set r [runProgram -stdin empty.in -par A 1 sweep.tcl]
checkEqual [dict get $r status] 0 "interactive run on empty input"
check {![file exists out.txt]} "script after an option is not run"
checkEqual [dict get $r out] "" "no prompt on piped input"
