# On a terminal the interactive loop shows the prompt "Tremvale > " before each command and echoes
# each non-empty result; tcl_interactive is 1. The terminal is a pseudo-terminal made by script(1).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

writeFile in.txt "puts \$tcl_interactive\nexpr {6*7}\nexit 4\n"
set status 0
if {[catch {exec script -qec $env(TREMVALE) /dev/null < in.txt 2>@1} out opts]} {
    set code [dict get $opts -errorcode]
    check {[lindex $code 0] eq "CHILDSTATUS"} "program ran under a terminal: $out"
    set status [lindex $code 2]
    regsub {\n?child process exited abnormally$} $out {} out
}
set out [string map {"\r" ""} $out]
checkEqual $status 4 "exit status through the terminal"
check {[string match "*\nTremvale > 1\n*" $out]} "prompt, then tcl_interactive 1: $out"
check {[string match "*Tremvale > 42\n*" $out]} "result of expr echoed after the prompt"
check {[string match "*Tremvale > " $out]} "prompt before the last command"
