# Piped standard input runs the interactive loop without prompt and without echo of results;
# errors are still reported and the loop goes on; a command may span several lines.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

writeFile in1.txt "expr {6*7}\n"
set r [runProgram -stdin in1.txt]
checkEqual [dict get $r out] "" "no prompt, no echo"
checkEqual [dict get $r status] 0 "status"

writeFile in2.txt "puts 42\n"
set r [runProgram -stdin in2.txt]
checkEqual [dict get $r out] "42" "puts reaches stdout"

writeFile in3.txt "error first\nproc twice {x} {\n  return \[expr {2*\$x}\]\n}\nputs \[twice 21\]\n"
set r [runProgram -stdin in3.txt]
checkEqual [dict get $r out] "42" "multi-line command after a failed one"
check {[string match "*first*" [dict get $r err]]} "failed command reported on stderr"

writeFile in4.txt "puts \$tcl_interactive\nexit 5\nputs never\n"
set r [runProgram -stdin in4.txt]
checkEqual [dict get $r out] "0" "tcl_interactive is 0 on piped input"
checkEqual [dict get $r status] 5 "exit from the loop"
