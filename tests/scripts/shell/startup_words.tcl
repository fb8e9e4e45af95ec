# How the command line and the console start a run: a sweep beside -info keeps every option word in
# argv; an option before the script name makes the run interactive, which sources the rc file
# first; a prompt script that fails is reported and the default prompt shown in its place.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

# One run per word of the values file, E set to that word, argv the five option words.
writeFile values.txt "10 20\n30\n"
writeFile model.tcl {set f [open seen.txt a]; puts $f "$E|$argc|$argv"; close $f}
set r [runProgram model.tcl -par E values.txt -info run.xml]
checkEqual [dict get $r status] 0 "sweep with -info"
checkEqual [readFile seen.txt] \
    "10|5|-par E values.txt -info run.xml\n20|5|-par E values.txt -info run.xml\n30|5|-par E values.txt -info run.xml\n" \
    "three runs, argc 5, argv the option words"
check {[file exists run.xml]} "the run record is written at the end"

# An option first: no script, the rc file of HOME is sourced, then the loop reads standard input.
file mkdir home
writeFile home/.tclshrc {set f [open rc.txt w]; puts $f "rc $tcl_interactive"; close $f}
writeFile loop.in {set f [open loop.txt w]; puts $f "loop [file exists rc.txt]"; close $f}
file delete -force seen.txt
set r [runProgram -stdin loop.in -prefix [list env HOME=[file join [pwd] home]] -par E 1 model.tcl]
checkEqual [dict get $r status] 0 "interactive run"
checkEqual [readFile rc.txt] "rc 0\n" "rc file sourced (input piped: not interactive)"
checkEqual [readFile loop.txt] "loop 1\n" "the loop ran after the rc file"
check {![file exists seen.txt]} "model.tcl after an option is not run"

# On a terminal (script(1) makes one): a failing tcl_prompt1 is reported and "Tremvale > " shown.
writeFile prompt.in "set tcl_prompt1 {error promptBroken}\nexpr {6*7}\nexit 3\n"
set status 0
if {[catch {exec script -qec $env(TREMVALE) /dev/null < prompt.in 2>@1} out opts]} {
    set code [dict get $opts -errorcode]
    check {[lindex $code 0] eq "CHILDSTATUS"} "program ran under a terminal: $out"
    set status [lindex $code 2]
    regsub {\n?child process exited abnormally$} $out {} out
}
# the terminal ends each line with CR LF, which the pipe may read as two line ends
regsub -all {\n+} [string map {"\r" "\n"} $out] "\n" out
checkEqual $status 3 "exit status through the terminal"
check {[string match "*\npromptBroken\nTremvale > 42\n*" $out]} "failure reported, default prompt, result echoed: $out"
check {[string match "*\npromptBroken\nTremvale > " $out]} "again before the last command: $out"
