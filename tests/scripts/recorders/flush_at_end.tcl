# Every recorded row survives the end of the run, whether the script calls exit or fails half way;
# envelopes are written then, and XML documents are complete.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}

set model {
model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
uniaxialMaterial Elastic 1 1000.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
recorder Node -file n.out -time -node 2 -dof 1 disp
recorder Node -binary b.out -time -node 2 -dof 1 disp
recorder Node -xml x.out -time -node 2 -dof 1 disp
recorder EnvelopeNode -file e.out -node 2 -dof 1 disp
recorder EnvelopeElement -xml ee.out -ele 1 force
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 0.1; test NormUnbalance 1e-10 10; algorithm Newton; analysis Static
algorithmRecorder EnvelopeNode -file ae.out -node 2 -dof 1 disp
analyze 5
}

foreach {ending status} {"exit" 0 "error boom" 1 "exit 3" 3} {
    foreach f [glob -nocomplain *.out] { file delete $f }
    set f [open child.tcl w]; puts $f $model; puts $f $ending; close $f
    set code [catch {exec $env(TREMVALE) child.tcl 2>@1} out opts]
    set got 0
    if {$code != 0} { set got [lindex [dict get $opts -errorcode] 2] }
    checkEqual $got $status "exit status after '$ending'"
    checkEqual [llength [readLines n.out]] 5 "text rows after '$ending'"
    checkEqual [lindex [readLines n.out] 4] "0.5 0.0005" "last text row after '$ending'"
    checkEqual [file size b.out] [expr {5 * 17}] "binary rows after '$ending'"
    check {[catch {exec xmllint --noout x.out}] == 0} "XML complete after '$ending'"
    checkEqual [llength [split [string trim [exec xmllint --xpath {string(//Data)} x.out]] "\n"]] 5 "XML rows after '$ending'"
    checkEqual [readLines e.out] {0.0001 0.0005 0.0005} "envelope written after '$ending'"
    checkEqual [llength [readLines ae.out]] 3 "algorithm's envelope written after '$ending'"
    check {[catch {exec xmllint --noout ee.out}] == 0} "element envelope XML complete after '$ending'"
}
