# updateMaterialStage: its messages, the parameter tag each call takes, and a given tag that is
# taken (refused, the stage unchanged). A PyLiq1 spring (series form: p' from 100 at time 0 to 20
# at time 1) beside its PySimple1 shows the stage: in stage 1 it carries p'/p'c of it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0; node 2 0; node 3 0; node 4 0
fix 1 1; fix 3 1
timeSeries Path 8 -time {0 1 10} -values {100 20 20}
uniaxialMaterial PyLiq1 1 1 100.0 0.01 0.0 0.0 10.0 -timeSeries 8
uniaxialMaterial PySimple1 2 1 100.0 0.01 0.0 0.0
element zeroLength 1 1 2 -mat 1 -dir 1
element zeroLength 2 3 4 -mat 2 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 0.01; sp 4 1 0.01 }

set f [open stage_words.tcl w]
puts $f {
model basic -ndm 1 -ndf 1
catch {updateMaterialStage -material 1 -stage}
puts "<<end>>"
catch {updateMaterialStage -materials 1 -stage 1}
puts "<<end>>"
catch {updateMaterialStage -mat 1 -stage 1}
puts "<<end>>"
}
close $f
set sections [split [string map {"<<end>>" \x01} [exec $env(TREMVALE) stage_words.tcl 2>@1]] \x01]
check {[string first "WARNING insufficient number of UpdateMaterialStage arguments\nWant: UpdateMaterialStage material matTag? stage value?\n" [lindex $sections 0]] >= 0} \
    "four words: [lindex $sections 0]"
foreach i {1 2} {
    check {[string first "WARNING UpdateMaterialStage: Only accept parameter '-material' for now\n" [lindex $sections $i]] >= 0} \
        "a word 1 other than -material: [lindex $sections $i]"
}

# each call without -parameter takes the number of parameters plus 1
updateMaterialStage -material 1 -stage 1
checkEqual [string trim [getParamTags]] 1 "the first call's parameter"
updateMaterialStage -material 1 -stage 1
checkEqual [lsort -integer [getParamTags]] {1 2} "the second call's parameter"
# a given tag that names a parameter already: refused, and the stage stays 1
checkError {updateMaterialStage -material 1 -stage 0 -parameter 2} "a taken parameter tag"
checkEqual [lsort -integer [getParamTags]] {1 2} "nothing added"
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.1; analysis Static
checkEqual [analyze 10] 0 "ten steps to time 1"
set ps [lindex [eleResponse 2 force] 1]
# p'c is found at the first step in stage 1, time 0.1 (92): p'/p'c = 20/92 at time 1
checkClose [lindex [eleResponse 1 force] 1] [expr {20.0 / 92.0 * $ps}] 1e-9 "still in stage 1: p'/p'c of the p-y force"
# a free tag given is taken
updateMaterialStage -material 1 -stage 0 -parameter 9
checkEqual [lsort -integer [getParamTags]] {1 2 9} "the given tag"
puts "updateMaterialStage words and tags"
