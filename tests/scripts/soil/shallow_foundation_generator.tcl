# ShallowFoundationGen on a strip footing L 2, B 1, h 0.5, Df 0.5 in clay (c 100, gamma 18,
# G 10000, nu 0.4), mesh Rk 2, Re 0.2, le 0.1: Qult = (q + 5.7 c 1.1 1.1) L B = 1397.4,
# Kv = G L/(1 - nu)(0.73 + 1.54 (B/L)^0.75) = 54856.3, Kx = G L/(2 - nu)(2 + 2.5 (B/L)^0.85) = 42337;
# 14 elements, 15 nodes, middle node 8, x = -1, -0.9, ..., -0.6, -0.4, ..., 0.6, 0.7, ..., 1.
# A rigid footing (E 2e12) settles P/Kv and slides H/Kx.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set f [open footing.txt w]
puts $f "# strip footing on clay\nSoilProp 1 100 0 18 10000 0.4 0 0\nFootProp 2 1 0.5 0.5 2e12 0 0\nMeshProp 2 0.2 0.1"
close $f

proc footingLines {prefix} {
    set f [open Foundation_1.tcl]
    set lines {}
    foreach line [split [read $f] "\n"] {
        if {[string match "$prefix*" [string trim $line]]} { lappend lines [string trim $line] }
    }
    close $f
    return $lines
}

# T, load on the connecting node {Fx Fy}, DOF, expected displacement
foreach {T load dof expected} {
    2 {0.0 -100.0} 2 -1.82294e-3
    3 {100.0 0.0} 1 2.36200e-3
    4 {0.0 -10.0} 2 -1.82400e-4
} {
    wipe
    model basic -ndm 2 -ndf 3
    node 5 0.0 0.0
    file delete -force Foundation_1.tcl
    ShallowFoundationGen 1 5 footing.txt $T
    set nodes [footingLines "node  10?? *"]
    checkEqual [llength $nodes] 15 "15 footing nodes (T $T)"
    checkEqual [lindex $nodes 0] "node  1001  -1 0" "left end node"
    checkEqual [lindex $nodes 4] "node  1005  -0.6 0" "end-region node"
    checkEqual [lindex $nodes 5] "node  1006  -0.4 0" "middle-region node"
    checkEqual [lindex [footingLines "equalDOF"] 0] "equalDOF 5  1008 1 2 3" "coupled to the middle node"
    if {$T == 4} {
        set q [footingLines "uniaxialMaterial  QzSimple2"]
        checkEqual [lindex $q 2] "uniaxialMaterial  QzSimple2 103  1 139.74 0.0187233 0 0" "middle q-z spring"
        checkEqual [lindex $q 1] "uniaxialMaterial  QzSimple2 102  1 69.87 0.00936163 0 0" "end q-z spring"
    } else {
        set e [footingLines "uniaxialMaterial  Elastic"]
        checkEqual [lindex $e 2] "uniaxialMaterial  Elastic 103  3918.31" "middle spring"
        checkEqual [lindex $e 0] "uniaxialMaterial  Elastic 101  1959.15" "extreme spring"
    }
    if {$T == 3} {
        checkEqual [lindex [footingLines "uniaxialMaterial  Elastic 104"] 0] "uniaxialMaterial  Elastic 104  42337" "Kx"
    }
    source Foundation_1.tcl
    checkEqual $endFootNodeR_1 1015 "right end node variable"
    timeSeries Linear 1
    pattern Plain 1 1 [list load 5 {*}$load 0.0]
    system BandGeneral; numberer RCM; constraints Transformation
    test NormDispIncr 1e-14 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "footing analysis (T $T)"
    checkClose [expr {[nodeDisp 5 $dof] / $expected}] 1.0 1e-5 "connecting node displacement (T $T)"
}

# The capacities and stiffnesses of a CapSoil line read after SoilProp are written as given (a
# middle q-z spring of Qult 1000 over its share, Pp 200, Tult 300), with SoilType 2, TpSoil 0.3
# and CradSoil 0.7 from SoilProp; the id word 07 names the file and ID 7 numbers the tags; the
# horizontal springs of T = 5 hang at the right end node 7015, and T = 3 at 1015.
set f [open footing_cap.txt w]
puts $f "SoilProp 2 100 0 18 10000 0.4 0.7 0.3\nCapSoil 1000 200 300 5e4 4e4\nFootProp 2 1 0.5 0.5 2e12 0 0\nMeshProp 2 0.2 0.1"
close $f
wipe
model basic -ndm 2 -ndf 3
file delete -force Foundation_07.tcl
ShallowFoundationGen 07 5 footing_cap.txt 5
check {[file exists Foundation_07.tcl]} "the file is named after the id word"
set f [open Foundation_07.tcl]; set text [read $f]; close $f
set lines [lmap line [split $text "\n"] {string trim $line}]
foreach want {
    "# Foundation Tag =7"
    "uniaxialMaterial  QzSimple2 703  2 100 0.03892 0.3 0.7"
    "uniaxialMaterial  PySimple2 705  2 200 0.00271 0.1 0.7"
    "uniaxialMaterial  TzSimple2 706  2 300 0.004065 0.7"
    "element   zeroLength 700016  7015  700016 -mat 705   -dir  1"
    "element   zeroLength 700017  7015  700017 -mat 706   -dir  1"
    "set endFootNodeR_7   7015"
} {
    check {[lsearch -exact $lines $want] >= 0} "line '$want' in Foundation_07.tcl"
}
file delete -force Foundation_1.tcl
ShallowFoundationGen 1 5 footing.txt 3
set f [open Foundation_1.tcl]; set text [read $f]; close $f
check {[string first " element   zeroLength 100016  1015  100016 -mat 104   -dir  1 " $text] >= 0} "T 3: the spring at 1015"

# Refused input: nothing written.
foreach {text T message} {
    "SoilProp 1 100 0 18 10000 0.4 0 0\nFootProp 2 1 0.5 0.5 2e12 0 0\nMeshProp 2 0.2 0.1" 6
        "FoundationMatType 6 is not one of 1 to 5"
    "SoilProp 1 100 0 18 10000 0.4 0 0\nFootProp\nMeshProp 2 0.2 0.1" 2 "FootProp gives no values"
    "SoilProp 1 100 0 18 10000 0.4 0 x\nFootProp 2 1 0.5 0.5 2e12 0 0\nMeshProp 2 0.2 0.1" 2
        "value 8 of SoilProp (x) is not a finite number"
    "SoilProp 1 100 0 18 10000 0.4 0 0\nFootProp 2 1 0.5 0.5 inf 0 0\nMeshProp 2 0.2 0.1" 2
        "value 5 of FootProp (inf) is not a finite number"
    "SoilProp 1 100 0 18 10000 0.4 0 0\nFootProp 2 1 0.5 0.5 2e12 0 0" 2 "no MeshProp line"
} {
    set f [open bad_footing.txt w]; puts $f $text; close $f
    file delete -force Foundation_1.tcl
    set f [open b_run.tcl w]
    puts $f "model basic -ndm 2 -ndf 3"
    puts $f "puts \"refused \[catch {ShallowFoundationGen 1 5 bad_footing.txt $T}\]\""
    puts $f "puts \"refused \[catch {ShallowFoundationGen 1 5 no_such_file.txt 2}\]\""
    close $f
    set out [exec $env(TREMVALE) b_run.tcl 2>@1]
    check {[string first $message $out] >= 0} "expected '$message' in:\n$out"
    check {[string first "File no_such_file.txtdoes not exist.  Must exit." $out] >= 0} "missing file:\n$out"
    check {[regexp -all {refused 1} $out] == 2 && ![file exists Foundation_1.tcl]} "refused, nothing written:\n$out"
}
