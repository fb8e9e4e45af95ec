# Refused recorder commands: each writes its message, fails with that message as its result, and
# leaves no recorder and no output file behind; the run goes on. (The nodes, elements and patterns a
# recorder names are looked up at its first record: recorders_first.tcl.)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} {
    set f [open $name r]; set text [read $f]; close $f
    return $text
}

model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
uniaxialMaterial Elastic 1 1000.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
logFile messages.log

set cases {
    {}                                                  "WARNING need to specify a Recorder type"
    {Node -file n.out -node 2 -dof 1 Disp}              "dataToStore Disp"
    {Node -file n.out -node 2 -dof 1 eigen0}            "dataToStore eigen0"
    {Node -file n.out -node 2 -dof 1 sensitivity}       "dataToStore sensitivity"
    {EnvelopeNode -file n.out -node 2 -dof 1 eigen}     "dataToStore eigen"
    {EnvelopeNode -file n.out -node 2 -dof 1 Disp}      "dataToStore Disp"
    {Node -file n.out -node 2 -dof 0 disp}              "invalid dof  -1 will be ignored"
    {Node -file n.out -node 2 -time disp}               "no dofs specified"
    {Node -node 2 -dof 1}                               "-node <list nodes> -dof <doflist> -file <fileName> -dT <dT> reponse"
    {Node -file n.out -node all -dof 1 disp}            "-all option has been removed, use -nodeRange instaed"
    {Node -file n.out -nodeRange 1 x -dof 1 disp}       "-nodeRange start? end? - invalid end x"
    {Node -file n.out -region 99 -dof 1 disp}           "-region 99 - region does not exist"
    {Node -file n.out -node 2 -dof 1 -dT abc disp}      "invalid dt abc"
    {Node -file n.out -node 2 -dof 1 -precision 0 disp} "invalid precision 0"
    {Node -file n.out -node 2 -dof 1 -timeSeries 99 disp} "WARNING recorder Node -timeSeries: no time series with tag 99 exists"
    {Node -file n.out -node 2 -dof 1 -sensitivity x disp} "ERROR: Invalid gradient number to node recorder."
    {Node -file no/such/dir/n.out -node 2 -dof 1 disp}  "could not open file no/such/dir/n.out"
    {Node -xml no/such/dir/n.xml -node 2 -dof 1 disp}   "could not open file no/such/dir/n.xml"
    {Node -binary no/such/dir/n.bin -node 2 -dof 1 disp} "could not open file no/such/dir/n.bin"
    {Node -database ../db -node 2 -dof 1 disp}          "-database ../db - not a table name of the database"
    {Node -tcp localhost 8000 -node 2 -dof 1 disp}      "TCP_Stream - Failed to set up connection"
    {Node -tcp 127.0.0.1 0 -node 2 -dof 1 disp}         "invalid port 0"
    {Node -node 2 -dof 1 -time -tcp 127.0.0.1}          "no port given"
    {Element -ele 1 2}                                  "ERROR: No response type specified for element recorder. "
    {Element -file f.out -ele}                          "-ele tag1? .. - no ele tags specified"
    {Element -file f.out -eleRange 1}                   "-eleRange start? end?  .. - no ele tags specified"
    {Element -file f.out -eleRange x 2 force}           "-eleRange start? end? - invalid start x"
    {Element -file no/such/dir/f.out -ele 1 force}      "could not open file no/such/dir/f.out"
    {Drift -file d.out -iNode 1 2 -jNode 3}             "the number of iNodes and jNodes must be the same 1 2"
    {Pattern p.out}                                     "WARNING recorder Pattern filename? <startFlag> patternTag?"
    {Pattern no/such/dir/p.out 1}                       "could not open file no/such/dir/p.out"
    {Damage 1 -time -file d.out -section 1 -dof 1 -damage 1} "no damage model with tag 1 exists"
    {Collapse -ele 1 -node 9}                           "WARNING recorder Collapse -node - invalid node 9"
    {display w 0 0 10}                                  "WARNING recorder display title xLoc yLoc pixelsX pixelsY <-file fileName?>"
    {display w 0 0 ten 10}                              "WARNING recorder display title xLoc yLoc pixelsX pixelsY <-file fileName?>"
    {display w 0 0 10 10 -file a b}                     "WARNING ran out of memory - recorder display"
    {display w 0 0 0 10 -wipe}                          "window size 0 x 10 outside"
    {display w 0 0 10 100000}                           "window size 10 x 100000 outside"
    {plot d.out w 0 0 10 10 -columns 1}                 "WARNING recorder display fileName? windowTitle? xLoc yLoc pixelsX pixelsY -columns"
    {plot d.out w 0 0 10 10 -dT 1}                      "WARNING recorder display fileName? windowTitle? xLoc yLoc pixelsX pixelsY -columns"
    {plotDifferent d.out e.out w 0 0 10 10 -columns 0 1} "FilePlotter::setCol() - the value 0 is less than 1"
    {increments w 0 0 10 10}                            "WARNING recorder increments - only allowed as algorithmRecorder"
    {NoSuchRecorderType 1 2 3}                          "No recorder type exists for recorder of type:NoSuchRecorderType"
}
foreach {words message} $cases {
    set before [string length [readFile messages.log]]
    set result [checkError {recorder {*}$words} "recorder $words"]
    set said [string range [readFile messages.log] $before end]
    check {[string first $message $said] >= 0} "message of 'recorder $words': '$message' not in '$said'"
    check {[string first [string trim $message] $result] >= 0} "result of 'recorder $words': '$message' not in '$result'"
}
check {[string first "NoSuchRecorderType NOT FOUND" [readFile messages.log]] >= 0} "extension lookup reported"

# An output file name that begins with "-" is an option word taken for a name: refused, and the
# Tcl result names the word ("-csv -time" would otherwise write a file named -time, without a
# time column).
set dashCases {
    {Node -file a.csv -csv -time -node 2 -dof 1 disp}     -csv -time
    {Node -file -time -node 2 -dof 1 disp}                -file -time
    {EnvelopeNode -xml -node -node 2 -dof 1 disp}         -xml -node
    {Node -binary -dT 0.1 -node 2 -dof 1 disp}            -binary -dT
    {Element -fileCSV -time -ele 1 force}                 -fileCSV -time
    {Drift -file -iNode -iNode 1 -jNode 2}                -file -iNode
    {Pattern -time 1}                                     {} -time
    {Damage 1 -file -section -section 1 -dof 1 -damage 1} -file -section
    {Collapse -ele 1 -file -time}                         -file -time
}
foreach {words option name} $dashCases {
    set before [string length [readFile messages.log]]
    set result [checkError {recorder {*}$words} "recorder $words"]
    set said [string range [readFile messages.log] $before end]
    set expected "the file name \"$name\" begins with \"-\""
    check {[string first $expected $result] >= 0} "result of 'recorder $words' names $name: '$result'"
    check {[string first "WARNING recorder" $said] >= 0 && [string first $expected $said] >= 0} \
        "message of 'recorder $words': '$said'"
    check {[string first "$option $name" $result] >= 0} "result of 'recorder $words' names the option: '$result'"
    check {![file exists $name] && ![file exists a.csv]} "no file from 'recorder $words'"
}

# nothing was left behind: no output files, and the only recorder is the one added now
foreach name {n.out f.out d.out p.out} { check {![file exists $name]} "no file $name from a refused recorder" }
recorder Node -file good.out -node 2 -dof 1 disp
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 0.5; algorithm Linear; analysis Static
analyze 2
checkEqual [string trim [readFile good.out]] "0.0005\n0.001" "the good recorder records"
foreach name {n.out f.out d.out p.out} { check {![file exists $name]} "still no file $name after the run" }
