# Node recorder through every file stream on a spring k = 1000 from a fixed node 1 to node 2,
# load P = 1 in ten load steps of 0.1: u(lambda) = lambda / k, reaction -lambda.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} {
    set f [open $name r]; set text [read $f]; close $f
    return $text
}
proc readLines {name} { split [string trimright [readFile $name] "\n"] "\n" }

proc springModel {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    uniaxialMaterial Elastic 1 1000.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
}
proc solve {steps} {
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 0.1; algorithm Linear; analysis Static
    analyze $steps
}

springModel
set first [recorder Node -file n.out -time -node 2 -dof 1 disp]
check {[string is integer -strict $first]} "recorder returns its tag"
checkEqual [recorder Node -fileCSV c.out -time -node 2 -dof 1 disp] [expr {$first + 1}] "tags count up"
recorder Node -csv c2.out -time -node 2 -dof 1 disp
recorder Node -binary b.out -time -node 2 -dof 1 disp
recorder Node -xml x.out -time -node 2 -dof 1 disp
recorder Node -file xf.out -xml -time -node 2 -dof 1 disp
recorder Node -file dt.out -time -dT 0.25 -node 2 -dof 1 disp
recorder Node -file notime.out -node 2 -dof 1 disp
recorder Node -file p3.out -precision 3 -time -node 2 -dof 1 disp
recorder Node -file all.out -time -dof 1 reaction
recorder Node -file def.out -time -node 2 -dof 1 ;# no response word: displacements
checkEqual [algorithmRecorder Node -file alg.out -node 2 -dof 1 disp] "" "algorithmRecorder before any algorithm"
solve 10
check {![file exists alg.out]} "algorithmRecorder before any algorithm makes nothing"
checkEqual [readLines def.out] [readLines n.out] "displacements are the default response"
# the rows are on disk while the recorders live; the XML document is closed when they go
checkEqual [llength [readLines n.out]] 10 "rows flushed during the run"
remove recorders

# text: "t u", one blank between, nothing after the last value
set lines [readLines n.out]
checkEqual [llength $lines] 10 "ten rows"
checkEqual [lindex $lines 0] "0.1 0.0001" "first row"
checkEqual [lindex $lines 9] "1 0.001" "last row"
for {set i 1} {$i <= 10} {incr i} {
    set row [lindex $lines [expr {$i - 1}]]
    checkClose [lindex $row 0] [expr {0.1 * $i}] 1e-12 "time of row $i"
    checkClose [lindex $row 1] [expr {1e-4 * $i}] 1e-12 "u of row $i"
}
checkEqual [lindex [readLines c.out] 0] "0.1,0.0001" "CSV row"
checkEqual [readLines c2.out] [readLines c.out] "-csv is -fileCSV"
checkEqual [lindex [readLines notime.out] 4] "0.0005" "no time column"
checkEqual [lindex [readLines p3.out] 2] "0.3 0.0003" "precision 3"
# all nodes, reaction: node 1 carries -lambda, the free node 0
set row [lindex [readLines all.out] 9]
checkEqual [llength $row] 3 "time and one column per node"
checkClose [lindex $row 1] -1.0 1e-12 "reaction at the support"
checkClose [lindex $row 2] 0.0 1e-12 "no reaction at the free node"

# -dT 0.25: recorded at 0.1 (next 0.35), 0.4 (next 0.65), 0.7 (next 0.95), 1.0
set times {}
foreach row [readLines dt.out] { lappend times [lindex $row 0] }
checkEqual $times {0.1 0.4 0.7 1} "sampling measured from the recorded step"

# binary: 10 records of two doubles and a line end; converted text equals the text file
checkEqual [file size b.out] [expr {10 * 17}] "binary record size"
convertBinaryToText b.out t.txt
set text [readLines t.txt]
checkEqual [llength $text] 10 "converted rows"
foreach a $text b [readLines n.out] {
    checkEqual [string index $a end] " " "converted value followed by a blank"
    foreach x $a y $b { checkEqual [format %.6g $x] [format %.6g $y] "binary value = text value" }
}

# XML: well-formed, one NodeOutput for node 2 labelled D1, ten data lines
foreach name {x.out xf.out} {
    check {[catch {exec xmllint --noout $name} msg] == 0} "$name is well-formed XML"
    checkEqual [exec xmllint --xpath {string(//NodeOutput/@nodeTag)} $name] 2 "$name nodeTag"
    checkEqual [exec xmllint --xpath {string(//NodeOutput/ResponseType)} $name] D1 "$name label"
    set data [string trim [exec xmllint --xpath {string(//Data)} $name]]
    set rows [split $data "\n"]
    checkEqual [llength $rows] 10 "$name data lines"
    checkEqual [string trim [lindex $rows 9]] "1 0.001" "$name last data line"
}

# the recorder numbering goes on after wipe
springModel
checkEqual [recorder Node -file again.out -node 2 -dof 1 disp] [expr {$first + 11}] "numbering continues after wipe"
