# -info FILE: the run record written as XML at the end of the run, well-formed whatever the
# texts hold, with the units of defaultUnits, the types of metaData and the script in the file tree.
# The upload password never reaches the record or the output.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join [file dirname [info script]] data run.tcl]

file mkdir sub/deeper
writeFile sub/deeper/model.tcl {
    metaData -title {Frame <A> & "B"} -contact me -modelType frame -analysisType static -Bogus
    defaultUnits -force kN -length m -time sec
    puts $argv
    exit 2
}
set r [runProgram sub/deeper/model.tcl -info run.xml -upload -user u -pass TopSecret99]
checkEqual [dict get $r status] 2 "exit code kept"
check {[file exists run.xml]} "record written"
set xml [readFile run.xml]
set ok [expr {[catch {exec xmllint --noout run.xml} msg] == 0}]
check {$ok} "well-formed: $msg"
foreach {path value} {
    "string(//SimulationRun/title)"      {Frame <A> & "B"}
    "string(//SimulationRun/contact)"    me
    "string(//SimulationRun/lengthUnit)" m
    "string(//SimulationRun/forceUnit)"  kN
    "string(//SimulationRun/timeUnit)"   sec
    "string(//SimulationModelType)"      frame
    "string(//SimulationAnalysisType)"   static
    "string(//Software/program)"         Tremvale
    "string(//ComputerResource/OS)"      Linux
    "string(//Files//Directory\[@name='deeper'\]/File/@name)" model.tcl
} {
    checkEqual [exec xmllint --xpath $path run.xml] $value "$path"
}
check {[string length [exec xmllint --xpath "string(//startDate)" run.xml]] > 10} "start date"
check {[string first TopSecret99 $xml] < 0} "password not in the record"
check {[string first TopSecret99 [dict get $r err]] < 0} "password not echoed"
checkEqual [dict get $r out] "-info run.xml -upload -user u -pass ********" "password masked in argv"
check {[string match "*WARNING unknown arg type: -Bogus*" [dict get $r err]]} "unknown metaData word"

# Without -info nothing is written.
file delete run.xml
writeFile plain.tcl {metaData -title x}
set r [runProgram plain.tcl]
check {![file exists run.xml]} "no record without -info"

# A bad upload project number ends the run with status 1 (after the record is written).
set r [runProgram plain.tcl -info up.xml -upload -projID notANumber]
checkEqual [dict get $r status] 1 "bad project number"
check {[string match "*UPLOADING To Nivracentral*invalid projID*" [dict get $r err]]} "upload warning"
check {[file exists up.xml]} "record written before the upload"

# In a sweep the record restarts with every run: only the last run's types remain, and the
# texts set by metaData survive.
writeFile types.tcl {metaData -modelType "type$A"; if {$A == 1} {metaData -title first}}
set r [runProgram types.tcl -par A 1 -info sweep.xml]
writeFile three.txt "1 2 3"
set r [runProgram types.tcl -par A three.txt -info sweep.xml]
checkEqual [dict get $r status] 0 "sweep with record"
checkEqual [exec xmllint --xpath "count(//SimulationModelType)" sweep.xml] 1 "one model type"
checkEqual [exec xmllint --xpath "string(//SimulationModelType)" sweep.xml] type3 "last run's type"
checkEqual [exec xmllint --xpath "string(//title)" sweep.xml] first "title survives the restart"

# File names with markup characters stay well-formed in the record.
writeFile {a&b<"c">.tcl} {exit}
set r [runProgram {a&b<"c">.tcl} -info odd.xml]
set ok [expr {[catch {exec xmllint --noout odd.xml} msg] == 0}]
check {$ok} "well-formed with an odd file name: $msg"
checkEqual [exec xmllint --xpath {string(//File/@name)} odd.xml] {a&b<"c">.tcl} "file name kept"

# metaData: an option as the last word sets nothing, and each unknown word is named once.
writeFile meta.tcl {metaData -title First; metaData -bogus -other -contact me -title}
set r [runProgram meta.tcl -info meta.xml]
checkEqual [dict get $r status] 0 "metaData with unknown words and a last option succeeds"
checkEqual [exec xmllint --xpath "string(//SimulationRun/title)" meta.xml] First "the title without its value is not set"
checkEqual [exec xmllint --xpath "string(//SimulationRun/contact)" meta.xml] me "the contact is"
checkEqual [regexp -all {WARNING unknown arg type: -bogus\n} [dict get $r err]] 1 "-bogus named once"
checkEqual [regexp -all {WARNING unknown arg type: -other\n} [dict get $r err]] 1 "-other named once"
