# File names with a character beyond the Basic Multilingual Plane (an emoji, a surrogate pair in
# Tcl's internal form): every command opens the file the script names, the one Tcl's own `open`,
# `file exists` and `glob` see, for writing and for reading.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# U+1F642 from its UTF-8 bytes: Tcl 8.6 reads "\U1F642" as a character of the first plane
set s [encoding convertfrom utf-8 "\xF0\x9F\x99\x82"]
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }

# inputs the script writes: the series read them
writeFile "acc$s.txt" "0.0 1.0 2.0 3.0\n"
writeFile "time$s.txt" "0.0 1.0 2.0 3.0\n"
writeFile "pairs$s.txt" "0.0 0.0\n1.0 1.0\n2.0 2.0\n3.0 3.0\n"

model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Path 2 -filePath "acc$s.txt" -dt 1.0
timeSeries Path 3 -fileTime "time$s.txt" -filePath "acc$s.txt"
timeSeries Path 4 -file "pairs$s.txt"
pattern Plain 1 2 { load 2 1.0 }
pattern Plain 2 3 { load 2 1.0 }
pattern Plain 3 4 { load 2 1.0 }
foreach {option name} {-file text -xml xml -binary binary -csv csv} {
    recorder Node $option "$name$s.out" -time -node 2 -dof 1 disp
}
recorder Pattern "pattern$s.out" -time 1
logFile "log$s.txt"
print -node 2
foreach f [glob -nocomplain "db$s.*"] { file delete $f }  ;# a store left by an earlier run
database File "db$s"
# a table of the store is a file beside it
recorder Node -database "table$s" -time -node 2 -dof 1 disp
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; test NormUnbalance 1e-10 10; algorithm Newton; analysis Static
analyze 2
# three series of value 2 at t = 2 on a bar of stiffness 100: u = 6 / 100
checkClose [nodeDisp 2 1] 0.06 1e-12 "the three series read their files"
save 1
print -file "print$s.txt" -node 2
remove recorders
convertBinaryToText "binary$s.out" "converted$s.out"
stripXML "xml$s.out" "stripped$s.out"

foreach name {text csv pattern converted stripped} {
    check {[file exists "$name$s.out"]} "$name: the file the script names exists"
    checkEqual [llength [split [string trim [readFile "$name$s.out"]] \n]] 2 "$name: two rows"
}
checkEqual [lindex [split [string trim [readFile "text$s.out"]] \n] 1] "2 0.06" "the text rows"
foreach name {xml binary} { check {[file size "$name$s.out"] > 0} "$name: written" }
check {[string match "*Node*2*" [readFile "print$s.txt"]]} "print -file"
check {[file size "log$s.txt"] > 0} "logFile"
check {[file exists "db$s.MANIFEST"]} "database File"
check {[file size "db$s.table$s"] > 0} "recorder -database: the table the script names"
# glob lists the files by the names the script gave, where the system's encoding holds the
# character (in another, Tcl's own commands and the program's replace it alike)
if {[encoding system] eq "utf-8"} {
    foreach name {text xml binary csv pattern} {
        check {[lsearch -exact [glob *.out] "$name$s.out"] >= 0} "$name: listed as named: [glob *.out]"
    }
}
