# Refused PySimple1Gen input: the message, a Tcl error, and no output file.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} {
    set f [open $name w]
    puts -nonewline $f $text
    close $f
}
set goodSoil "py1 0 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n"
set goodNodes "node 1 0.0 0.0\nnode 2 0.0 -1.0\nnode 101 0.0 0.0\nnode 102 0.0 -1.0\n"
set goodSprings "element zeroLength 201 101 1 -mat 201 -dir 1\nelement zeroLength 202 102 2 -mat 202 -dir 1\n"
set goodPiles "element elasticBeamColumn 1 1 2 1.0 1e14 1.0 1\n"

model basic -ndm 2 -ndf 3
# which file is replaced, its text, the message
set bad [list \
    [list soil "py5 0 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n" "Invalid MatType in PySimple1Gen."] \
    [list soil "py1 0 -10 10 10 1 1 50 x 0.01 0.01 0.3 0.3\n" "file b_soil.txt, line 1: the cu pair"] \
    [list soil "py1 0 -10 10 10 1 1 50 nan 0.01 0.01 0.3 0.3\n" "file b_soil.txt, line 1: the cu pair"] \
    [list soil "py1 0 -10 10 10 1 1 50 50 0.01 0.01 0.3\n" "file b_soil.txt, line 1: the Cd pair"] \
    [list soil "py1 -10 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n" "a layer of zero height"] \
    [list soil "${goodSoil}load 0 0 1 1\n" "file b_soil.txt, line 2: a record of zero height"] \
    [list soil "${goodSoil}sp 0 -1 inf 1\n" "file b_soil.txt, line 2: a record needs four finite numbers"] \
    [list soil "py1 -0.5 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n" "the elevation 0 lies in no soil layer"] \
    [list nodes "node 1 0.0 0.0\nnode 2 0.0 -1.0\nnode 101 0.0 0.0\nnode 102 0.0 1e999\n" \
        "file b_nodes.txt, line 4: a node line needs a tag and two finite coordinates"] \
    [list nodes "node 1 0.0 0.0\nnode 2 0.0 -1.0\nnode 101 0.0 0.0\n" \
        "element 202 of b_springs.txt names node 102, which b_nodes.txt does not define"] \
    [list piles "element elasticBeamColumn 1 1 3 1.0 1e14 1.0 1\n" \
        "element 1 of b_piles.txt names node 3, which b_nodes.txt does not define"] \
    [list springs "element zeroLength 201 101 1 -mat x -dir 1\n" \
        "file b_springs.txt, line 1: want: element type tag node1 node2 -mat matTag -dir dir"] \
    [list missing "" "File b_missing.txtdoes not exist.  Must exit."] \
]
foreach row $bad {
    lassign $row which text message
    foreach name {soil nodes springs piles} { writeFile b_$name.txt [set good[string totitle $name]] }
    if {$which ne "missing"} { writeFile b_$which.txt $text }
    set files [list b_soil.txt b_nodes.txt b_springs.txt b_piles.txt]
    if {$which eq "missing"} { lset files 1 b_missing.txt }
    file delete -force b_mat.tcl b_pat.tcl
    set f [open b_run.tcl w]
    puts $f "model basic -ndm 2 -ndf 3"
    puts $f "puts \"refused \[catch {PySimple1Gen $files b_mat.tcl b_pat.tcl}\]\""
    close $f
    set out [exec $env(TREMVALE) b_run.tcl 2>@1]
    check {[string first $message $out] >= 0} "$which: expected '$message' in:\n$out"
    check {[string first "refused 1" $out] >= 0} "$which ($message): a Tcl error"
    check {![file exists b_mat.tcl] && ![file exists b_pat.tcl]} "$which ($message): no output"
}

# An output file that cannot be created; the other is not left behind.
foreach name {soil nodes springs piles} { writeFile b_$name.txt [set good[string totitle $name]] }
file delete -force b_mat.tcl
set message [checkError {PySimple1Gen b_soil.txt b_nodes.txt b_springs.txt b_piles.txt b_mat.tcl no_dir/b_pat.tcl} \
    "unwritable pattern file"]
check {![file exists b_mat.tcl]} "no material file after a failed pattern file"
checkError {PySimple1Gen b_soil.txt b_nodes.txt b_springs.txt b_piles.txt no_dir/b_mat.tcl} "unwritable material file"
# the generator still works on good files
PySimple1Gen b_soil.txt b_nodes.txt b_springs.txt b_piles.txt b_mat.tcl
check {[file exists b_mat.tcl]} "good files write the material file"

# TzSimple1Gen: an unknown layer type and a missing file.
writeFile b_soil.txt "tz5 0 -10 10 10 3.14159 3.14159 40 40\n"
set f [open b_run.tcl w]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "puts \"refused \[catch {TzSimple1Gen b_soil.txt b_nodes.txt b_springs.txt b_piles.txt b_tmat.tcl}\]\""
puts $f "puts \"refused \[catch {TzSimple1Gen b_none.txt b_nodes.txt b_springs.txt b_piles.txt b_tmat.tcl}\]\""
close $f
set out [exec $env(TREMVALE) b_run.tcl 2>@1]
check {[string first "MatType tz5Is not supported in TzSimple1Gen." $out] >= 0} "t-z type refused:\n$out"
check {[string first "File b_none.txtdoes not exist.  Must exit." $out] >= 0} "t-z missing file:\n$out"
check {[regexp -all {refused 1} $out] == 2 && ![file exists b_tmat.tcl]} "t-z refusals write nothing:\n$out"
