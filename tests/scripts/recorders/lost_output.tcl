# Output that cannot be written (a full disk: /dev/full answers every write with ENOSPC) is reported
# once per file, naming it and the reason, by the command whose write failed; the run goes on and
# ends with status 1, naming the files. A folder that does not exist is named as the reason.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) .. shell data run.tcl]

set model {
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 1000.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.0 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 0.1; test NormUnbalance 1e-10 10; algorithm Newton; analysis Static
recorder Node -file good.out -time -node 2 -dof 1 disp
}

# Each kind of recorder stream on the full device: the step that hits it warns (once, however many
# rows follow), the analysis goes on to its end, and so does the script. An envelope writes when it
# is deleted, at the exit: the script cannot see its loss, the exit status does.
foreach {kind lostDuringRun words} {
    text      /dev/full {recorder Node -file /dev/full -time -node 2 -dof 1 disp}
    csv       /dev/full {recorder Node -csv /dev/full -time -node 2 -dof 1 disp}
    xml       /dev/full {recorder Node -xml /dev/full -time -node 2 -dof 1 disp}
    binary    /dev/full {recorder Node -binary /dev/full -time -node 2 -dof 1 disp}
    element   /dev/full {recorder Element -file /dev/full -time -ele 1 axialForce}
    envelope  {}        {recorder EnvelopeNode -file /dev/full -node 2 -dof 1 disp}
    drift     /dev/full {recorder Drift -file /dev/full -time -iNode 1 -jNode 2 -dof 1 -perpDirn 1}
    pattern   /dev/full {recorder Pattern /dev/full -time 1}
    logFile   /dev/full {logFile /dev/full; print -node 2}
} {
    writeFile child.tcl "$model\n$words\nputs \"analyze \[analyze 5\]\"\nputs \"lost \[lostOutputFiles\]\"\n"
    set r [runProgram child.tcl]
    set err [dict get $r err]
    checkEqual [dict get $r status] 1 "$kind: the run that lost output ends with status 1"
    checkEqual [dict get $r out] "analyze 0\nlost $lostDuringRun" "$kind: the analysis goes on, and the script asks"
    checkEqual [regexp -all {could not write to file /dev/full: No space left on device} $err] 1 \
        "$kind: one warning, naming the file and the reason: $err"
    check {[string match "*output was lost*incomplete: /dev/full\n" $err]} "$kind: the end names the file: $err"
    checkEqual [llength [split [string trim [readFile good.out]] \n]] 5 "$kind: the other recorder keeps its rows"
}

# An exit status the script asks for stays; a run without lost output ends with 0 and no summary.
writeFile child.tcl "$model\nrecorder Node -file /dev/full -node 2 -dof 1 disp\nanalyze 2\nexit 3\n"
checkEqual [dict get [runProgram child.tcl] status] 3 "exit 3 with lost output"
writeFile child.tcl "$model\nanalyze 2\n"
set r [runProgram child.tcl]
checkEqual [dict get $r status] 0 "a run that loses nothing"
check {![string match "*lost*" [dict get $r err]]} "no summary: [dict get $r err]"

# print: a folder that does not exist fails the command with one warning that names the folder,
# and a write that fails fails it too, with one warning that names the file and the reason (the
# run goes on, and the file is lost).
writeFile child.tcl "$model
puts \[catch {print -file nodir/p.txt} why\]
puts \[catch {print -file /dev/full -node 2} why\]
puts \$why
puts \[lostOutputFiles\]
puts \[catch {recorder Node -file nodir/n.out -node 2 -dof 1 disp} why\]
puts \$why
"
set r [runProgram child.tcl]
set err [dict get $r err]
set fullLine "WARNING - FileStream - could not write to file /dev/full: No space left on device; what the file should hold from here on is lost"
checkEqual [dict get $r out] [join [list 1 1 "print: $fullLine" /dev/full 1 \
    {WARNING recorder Node - could not open file nodir/n.out: the folder nodir does not exist}] \n] \
    "print and recorder refused"
checkEqual [regexp -all {could not open file nodir/p.txt: the folder nodir does not exist} $err] 1 \
    "one line for the print: $err"
checkEqual [regexp -all {could not write to file /dev/full} $err] 1 "one line for the failed print: $err"
check {[string match "*output was lost*incomplete: /dev/full\n" $err]} "the end names the print's file: $err"
checkEqual [dict get $r status] 1 "the print that lost output decides the status"

# The file commands fail when their output cannot be written.
set f [open rows.txt w]; puts $f "1 2\n3 4"; close $f
convertTextToBinary rows.txt rows.bin
set f [open rows.xml w]; puts $f "<Tremvale>\n<Data>\n1 2\n</Data>\n</Tremvale>"; close $f
foreach {what command} {
    convertBinaryToText {convertBinaryToText rows.bin /dev/full}
    convertTextToBinary {convertTextToBinary rows.txt /dev/full}
    stripXML            {stripXML rows.xml /dev/full}
    stripXML-header     {stripXML rows.xml rows.dat /dev/full}
} {
    check {[catch $command] == 1} "$what to a full device fails"
}
checkEqual [lostOutputFiles] {} "the commands that failed lost nothing behind the script's back"
