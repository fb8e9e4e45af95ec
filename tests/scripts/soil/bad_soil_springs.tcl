# Refused soil-spring commands: the message on the error stream, a Tcl error, nothing added, and
# the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test 1

# command, text its message must hold
set bad {
    {{PySimple1 10 1 100.0 0.01}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial PySimple1 10 1 100.0 0.01 \nWant: uniaxialMaterial PySimple1 tag? soilType? pult? y50? drag? dashpot? \n"}
    {{PySimple1 ten 1 100.0 0.01 0.3}
        "WARNING invalid uniaxialMaterial tag\nInput command: uniaxialMaterial PySimple1 ten"}
    {{PySimple1 10 one 100.0 0.01 0.3}  "WARNING invalid soilType\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 1 p 0.01 0.3}        "WARNING invalid pult\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 1 100.0 y 0.3}       "WARNING invalid y50\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 1 100.0 0.01 d}      "WARNING invalid drag\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 1 100.0 0.01 0.3 c}  "WARNING invalid dashpot\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 0 100.0 0.01 0.3}    "WARNING -- only accepts soilType of 1 or 2\nPyLiq1: \nsoilType: 0\n"}
    {{PySimple1 10 3 100.0 0.01 0.3}    "WARNING -- only accepts soilType of 1 or 2\nPyLiq1: \nsoilType: 3\n"}
    {{PySimple1 10 1 0.0 0.01 0.3}
        "WARNING -- only accepts positive nonzero pult and y50\nPyLiq1: \npult: 0   y50: 0.01\n"}
    {{PySimple1 10 1 100.0 -0.01 0.3}   "WARNING -- only accepts positive nonzero pult and y50"}
    {{PySimple1 10 1 nan 0.01 0.3}      "WARNING invalid pult\nuniaxialMaterial PySimple1: 10\n"}
    {{PySimple1 10 1 inf 0.01 0.3}      "WARNING -- only accepts positive nonzero pult and y50"}
    {{PySimple2 10 3 100.0 0.01 0.3}    "WARNING -- only accepts soilType of 1 or 2"}
    {{PySimple2 10 1 100.0 0.01}        "Want: uniaxialMaterial PySimple2 tag? soilType? pult? y50? drag? dashpot? "}
    {{TzSimple1 10 1 50.0}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial TzSimple1 10 1 50.0 \nWant: uniaxialMaterial TzSimple1 tag? tzType? tult? z50? dashpot? \n"}
    {{TzSimple1 10 t 50.0 0.005}        "WARNING invalid tzType\nuniaxialMaterial TzSimple1: 10\n"}
    {{TzSimple1 10 1 t 0.005}           "WARNING invalid tult\nuniaxialMaterial TzSimple1: 10\n"}
    {{TzSimple1 10 1 50.0 z}            "WARNING invalid z50\nuniaxialMaterial TzSimple1: 10\n"}
    {{TzSimple1 10 1 50.0 0.005 d}      "WARNING invalid dashpot\nuniaxialMaterial TzSimple1: 10\n"}
    {{TzSimple1 10 3 50.0 0.005}        "WARNING -- only accepts tzType of 1 or 2\nTzLiq1: \ntzType: 3\n"}
    {{TzSimple1 10 1 -50.0 0.005}
        "WARNING -- only accepts positive nonzero tult and z50\nTzLiq1: \ntzType: 1\n"}
    {{TzSimple1 10 1 50.0 0.0}          "WARNING -- only accepts positive nonzero tult and z50"}
    {{TzSimple2 10 0 50.0 0.005}        "WARNING -- only accepts tzType of 1 or 2"}
    {{QzSimple1 10 1 500.0}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial QzSimple1 10 1 500.0 \nWant: uniaxialMaterial QzSimple1 tag? QzType? Qult? z50? suction? dashpot? \n"}
    {{QzSimple1 10 q 500.0 0.02}        "WARNING invalid QzType\nuniaxialMaterial QzSimple1: 10\n"}
    {{QzSimple1 10 1 q 0.02}            "WARNING invalid Qult\nuniaxialMaterial QzSimple1: 10\n"}
    {{QzSimple1 10 1 500.0 z}           "WARNING invalid z50\nuniaxialMaterial QzSimple1: 10\n"}
    {{QzSimple1 10 1 500.0 0.02 s}      "WARNING invalid suction\nuniaxialMaterial QzSimple1: 10\n"}
    {{QzSimple1 10 1 500.0 0.02 0.1 d}  "WARNING invalid dashpot\nuniaxialMaterial QzSimple1: 10\n"}
    {{QzSimple1 10 0 500.0 0.02}        "QzSimple1::QzSimple1 -- only accepts QzType of 1 or 2\n"}
    {{QzSimple1 10 3 500.0 0.02}        "QzSimple1::QzSimple1 -- only accepts QzType of 1 or 2\n"}
    {{QzSimple1 10 1 0.0 0.02}          "QzSimple1::QzSimple1 -- only accepts positive nonzero Qult and z50\n"}
    {{QzSimple2 10 1 500.0 -0.02}       "QzSimple2::QzSimple2 -- only accepts positive nonzero Qult and z50\n"}
    {{Foo x 1 100.0 0.01}
        "WARNING invalid uniaxialMaterial tag\nInput command: uniaxialMaterial Foo x 1 100.0 0.01 \nWARNING could not create uniaxialMaterial Foo"}
    {{pyZORV 10 1 100.0 0.01}
        "Invalid #args,  want: uniaxialMaterial pyZORV tag? soilType? pult? y50? Cd? \n"}
    {{PYZORV 10 1 100.0 0.01 0.3 1}
        "Invalid #args,  want: uniaxialMaterial pyZORV tag? soilType? pult? y50? Cd? \n"}
    {{pyZORV 10 x 100.0 0.01 0.3}      "WARNING invalid tag or soilType uniaxialMaterial pyZORVMaterial\n"}
    {{pyZORV 10 1 100.0 y 0.3}         "Invalid pyData data for material uniaxial pyZORV 10\n"}
    {{pyZORV 10 1 0.0 0.01 0.3}        "Invalid pyData data for material uniaxial pyZORV 10\n"}
    {{pyZORV 10 1 100.0 -0.01 0.3}     "Invalid pyData data for material uniaxial pyZORV 10\n"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 10.0 11}
        "Want: uniaxialMaterial PyLiq1 tag? soilType? pult? y50? drag? dashpot? pRes? solidElem1? solidElem2?\nor: uniaxialMaterial PyLiq1 tag? soilType? pult? y50? drag? dashpot? -timeSeries seriesTag?\n"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 10.0 -timeseries 5}
        "WARNING invalid solidElem\nuniaxialMaterial PyLiq1: 10\n"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 10.0 11 x}  "WARNING invalid solidElem\nuniaxialMaterial PyLiq1: 10\n"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 10.0 -timeSeries x}  "WARNING time Series\nuniaxialMaterial PyLiq1: 10\n"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 10.0 -timeSeries 99}
        "WARNING uniaxialMaterial PyLiq1 10: no time series with tag 99 exists"}
    {{PyLiq1 10 1 100.0 0.01 0.0 0.0 r 11 12}    "WARNING invalid pRes\nuniaxialMaterial PyLiq1: 10\n"}
    {{PyLiq1 10 3 100.0 0.01 0.0 0.0 10.0 11 12} "WARNING -- only accepts soilType of 1 or 2"}
    {{PyLiq1 10 1 100.0 0.0 0.0 0.0 10.0 11 12}  "WARNING -- only accepts positive nonzero pult and y50"}
    {{TzLiq1 10 1 50.0 0.005 0.0 -timeSeries}
        "Want: uniaxialMaterial TzLiq1 tag? tzType? tult? z50? dashpot? solidElem1? solidElem2?\nor: uniaxialMaterial TzLiq1"}
    {{TzLiq1 10 1 50.0 0.005 0.0 -TimeSeries 5}  "WARNING invalid solidElem\nuniaxialMaterial TzLiq1: 10\n"}
    {{TzLiq1 10 1 50.0 0.005 0.0 -timeSeries 99} "WARNING uniaxialMaterial TzLiq1 10: no time series with tag 99 exists"}
    {{TzLiq1 10 2 -50.0 0.005 0.0 11 12}         "WARNING -- only accepts positive nonzero tult and z50"}
    {{TzLiq1 10 1 50.0 0.005 d 11 12}            "WARNING invalid dashpot\nuniaxialMaterial TzLiq1: 10\n"}
}

set f [open bad_springs_cmds.tcl w]
puts $f "model test 1"
foreach row $bad {
    lassign $row cmd text
    checkError [linsert $cmd 0 uniaxialMaterial] "refused: $cmd"
    checkError {uniaxialTest 10} "nothing added by: $cmd"
    puts $f "catch {[linsert $cmd 0 uniaxialMaterial]}"
    puts $f "puts \"<<end>>\""
}
close $f

# Each command's message, in its own section of the output of a separate run.
set out [exec $env(TREMVALE) bad_springs_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}

# A taken tag is refused and the first spring stays.
uniaxialMaterial TzSimple1 1 1 50.0 0.005
checkError {uniaxialMaterial PySimple1 1 1 100.0 0.01 0.3} "taken tag"
uniaxialTest 1
checkClose [tangUniaxialTest] [expr {0.572757 * 50.0 / 0.005}] 1e-6 "the t-z spring with tag 1 is unchanged"

# Too large a suction is cut to 0.1 with its message; the spring is built.
set f [open suction.tcl w]
puts $f {
model test 1
uniaxialMaterial QzSimple1 3 1 500.0 0.02 0.5
uniaxialTest 3
puts "built"
}
close $f
set out [exec $env(TREMVALE) suction.tcl 2>@1]
check {[string first "QzSimple1::QzSimple1 -- setting suction to max value of 0.1" $out] >= 0 &&
       [string first "built" $out] >= 0} "suction cut to 0.1:\n$out"

# Run-time faults of the liquefaction springs fail the step with their message: elements that
# are not there, a consolidation stress of 0, a stage other than 0 or 1.
set f [open liquefaction_faults.tcl w]
puts $f {
model basic -ndm 1 -ndf 1
node 1 0; node 2 0; node 3 0; node 4 0
fix 1 1; fix 3 1
timeSeries Constant 7
timeSeries Path 8 -time {0 10} -values {0 0}
uniaxialMaterial PyLiq1 1 1 100.0 0.01 0.0 0.0 10.0 11 12
uniaxialMaterial TzLiq1 2 1 100.0 0.01 0.0 -timeSeries 8
element zeroLength 1 1 2 -mat 1 -dir 1
element zeroLength 2 3 4 -mat 2 -dir 1
pattern Plain 1 7 { load 2 1.0; load 4 1.0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 5; algorithm Newton
integrator LoadControl 0.1; analysis Static
puts "stage 0: [analyze 1]"
puts "bad stage: [catch {updateMaterialStage -material 1 -stage 2}]"
puts "stage 0 kept: [analyze 1]"
updateMaterialStage -material 1 -stage 1
puts "elements missing: [analyze 1]"
updateMaterialStage -material 1 -stage 0
updateMaterialStage -material 2 -stage 1
puts "zero p'c: [analyze 1]"
puts "script-done"
}
close $f
set out [exec $env(TREMVALE) liquefaction_faults.tcl 2>@1]
foreach text {
    "stage 0: 0" "WARNING updateMaterialStage for PyLiq1 material must be 0 or 1" "stage 0 kept: 0"
    "WARNING solid element not found in getEffectiveStress\nPyLiq1: \nAdjacent solidElems: 11, 12\n"
    "WARNING meanConsolStress is 0 in solid elements, ru will divide by zeroTzLiq1: \nEffective Stress file seriesTag: 8\n"
    "script-done"
} {
    set text [subst -nocommands -novariables $text]
    check {[string first $text $out] >= 0} "'$text' in:\n$out"
}
check {[regexp {elements missing: -?[1-9]} $out] && [regexp {zero p'c: -?[1-9]} $out]} "the steps fail:\n$out"
