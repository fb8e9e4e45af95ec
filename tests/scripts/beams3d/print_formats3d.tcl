# Printed formats of the spatial force-based beam-columns, read back from files written by "print":
# a cantilever under tip loads has closed-form end forces, tip displacements and deflected shape.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {file} {
    set f [open $file]; set t [read $f]; close $f
    return [split [string trimright $t "\n"] "\n"]
}
# the lines of a file that start with a word, each as its list of numbers after that word
proc records {file word} {
    set out {}
    foreach line [readLines $file] {
        set fields [split [string map {"\t" " "} $line] " "]
        if {[lindex $fields 0] eq $word} { lappend out [lrange [lsearch -all -inline -not $fields {}] 1 end] }
    }
    return $out
}
# "print" appends to an existing file: each print here starts a fresh one
proc printTo {file args} {
    file delete -force $file
    print $file -ele {*}$args
}
proc checkNumbers {actual expected tol msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: count of $actual"
    foreach a $actual e $expected { checkClose $a $e $tol "$msg: $actual" }
}

# L = 100, EA = 1e4, EIz = 5e4, EIy = 8e4, GJ = 4e4; tip loads Px 0.5, Py 1, Pz -2, Mx 3
proc cantilever {elementArgs} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 100 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    eval element $elementArgs
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.5 1.0 -2.0 3.0 0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "analysis failed for $elementArgs" }
}

set L 100.0
set tip {100 0 0 0.005 6.666666667 -8.333333333 0.0075 0.125 0.1}
# end forces N, Vy, Vz, T, My, Mz at I and at J: My_I = L Pz, Mz_I = -L Py
set endI {-0.5 -1 2 -3 -200 -100}
set endJ {0.5 1 -2 3 0 0}

foreach {elementArgs header} {
    {forceBeamColumn 1 1 2 4 1 1} "#ForceBeamColumn3D"
    {elasticForceBeamColumn 1 1 2 4 1 1} "#ForceBeamColumn3D"
} {
    cantilever $elementArgs
    printTo rec.out -flag 2 1
    checkEqual [lindex [readLines rec.out] 0] $header "first record of $elementArgs"
    checkNumbers [lindex [records rec.out #LocalAxis] 0] {1 0 0 0 1 0 0 0 1} 1e-12 "local axes of $elementArgs"
    set nodes [records rec.out #NODE]
    checkNumbers [lindex $nodes 0] {0 0 0 0 0 0 0 0 0} 1e-12 "node I of $elementArgs"
    checkNumbers [lindex $nodes 1] $tip 1e-5 "node J of $elementArgs"
    set ends [records rec.out #END_FORCES]
    checkNumbers [lindex $ends 0] $endI 1e-5 "end I forces of $elementArgs"
    checkNumbers [lindex $ends 1] $endJ 1e-5 "end J forces of $elementArgs"
    # elastic member: no plastic deformations; hinge lengths 0.1 L
    checkNumbers [lindex [records rec.out #PLASTIC_HINGE_ROTATION] 0] {0 0 0 0 10 10} 1e-9 \
        "plastic hinge rotations of $elementArgs"

    # flag -1: model line; flag -3: force lines of block 2
    printTo model.out -flag -1 1
    checkEqual [readLines model.out] [list "EL_BEAM\t1\t1\t1\t1\t2\t0\t0.0000000"] "model line of $elementArgs"
    printTo force.out -flag -3 1
    set lines [readLines force.out]
    checkEqual [llength $lines] 4 "four force lines of $elementArgs"
    foreach line $lines {prefix end} [list {FORCE 1 2 0} 0 {FORCE 1 2 1} 1 {MOMENT 1 2 0} 0 {MOMENT 1 2 1} 1] {
        set fields [split $line "\t "]
        checkEqual [lrange $fields 0 3] $prefix "force line heading of $elementArgs"
        set numbers [lrange $fields 4 end]
        set values [expr {[lindex $prefix 0] eq "FORCE" ? ($end == 0 ? [lrange $endI 0 2] : [lrange $endJ 0 2])
                                                          : ($end == 0 ? [lrange $endI 3 5] : [lrange $endJ 3 5])}]
        checkNumbers $numbers $values 1e-5 "force line '$line' of $elementArgs"
        # the second line of each pair separates its numbers with blanks after the first tab
        check {[llength [split $line "\t"]] == ($end == 0 ? 7 : 5)} "separators of '$line'"
    }
}

# Deflected shape of the force-based element: the section records follow the closed-form cubic
# v(x) = Py x^2 (3L - x) / (6 EIz) and w(x) = Pz x^2 (3L - x) / (6 EIy) along the axis.
cantilever {forceBeamColumn 1 1 2 4 1 1}
printTo shape.out -flag 2 1
set sections [records shape.out #SECTION]
checkEqual [llength $sections] 4 "one section record per section"
set s5 [expr {1.0 / sqrt(5.0)}]
foreach rec $sections xi [list 0.0 [expr {(1 - $s5) / 2}] [expr {(1 + $s5) / 2}] 1.0] {
    set x [expr {$xi * $L}]
    set expected [list $x 0 0 [expr {0.5 * $x / 1e4}] [expr {$x**2 * (3 * $L - $x) / (6 * 5e4)}] \
                      [expr {-2.0 * $x**2 * (3 * $L - $x) / (6 * 8e4)}]]
    checkNumbers $rec $expected 1e-5 "section record at x = $x"
}

# Readable block: T at end 1 and -T at end 2; flag 1 lists the sections after their "umSections" lines
printTo block.out 1
set lines [readLines block.out]
foreach end {1 2} expected {{-0.5 -100 -1 -200 2 3} {0.5 0 1 0 -2 -3}} {
    set heading "\tEnd $end Forces (P MZ VY MY VZ T): "
    set line [lsearch -inline -glob $lines "$heading*"]
    check {$line ne ""} "readable end $end line"
    checkNumbers [split [string range $line [string length $heading] end] " "] $expected 1e-5 \
        "readable end $end forces"
}
check {[lsearch $lines "umSections *"] < 0} "flag 0 lists no sections"
printTo list.out -flag 1 1
set lines [readLines list.out]
set listed [lsearch -all $lines "umSections * :ElasticSection3d*"]
checkEqual [llength $listed] 4 "flag 1 lists the four sections"
foreach at $listed i {0 1 2 3} {
    checkEqual [lindex $lines [expr {$at - 1}]] "" "a line break before section $i"
    check {[string match "umSections $i :*" [lindex $lines $at]]} "section $i numbered"
}

# A section without a moment about z or y has no deflected shape: the element prints everything else,
# writes the message and leaves out the section records; the program goes on.
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0
node 2 100 0 0
uniaxialMaterial Elastic 1 1000
section Uniaxial 2 1 P
section Uniaxial 3 1 Mz
geomTransf Linear 1 0 0 1
element forceBeamColumn 1 1 2 3 2 1
element forceBeamColumn 2 1 2 3 3 1
logFile run.log
foreach {ele missing} {1 Mz 2 My} {
    printTo partial.out -flag 2 $ele
    checkEqual [llength [records partial.out #PLASTIC_HINGE_ROTATION]] 1 "element $ele still prints its records"
    checkEqual [llength [records partial.out #SECTION]] 0 "element $ele prints no section records"
    set f [open run.log]; set log [read $f]; close $f
    check {[string first "FATAL ForceBeamColumn3d::compSectionResponse - section does not provide $missing response" \
                $log] >= 0} "message for the missing $missing"
}

# The removal criteria answer -1 through eleResponse: the first computes nothing and the second needs the
# node and file data that only the removal recorder supplies.
cantilever {forceBeamColumn 1 1 2 4 1 1}
checkError {eleResponse 1 getRemCriteria1} "first removal criterion"
checkError {eleResponse 1 getRemCriteria2} "infill criterion without its node data"
checkClose [lindex [eleResponse 1 basicForce] 1] -100.0 1e-8 "basic forces still answer"
