# Printed formats of the plane beam-columns, read back from files written by "print": a cantilever
# under tip loads and a uniform span load has closed-form end forces and tip displacements.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {file} {
    set f [open $file]; set t [read $f]; close $f
    return [split [string trimright $t "\n"] "\n"]
}
# "print" appends to an existing file: each print here starts a fresh one
proc printTo {file args} {
    file delete -force $file
    print $file -ele {*}$args
    return [readLines $file]
}
proc checkNumbers {actual expected tol msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: count of $actual"
    foreach a $actual e $expected { checkClose $a $e $tol "$msg: $actual" }
}

# L = 100, EA = 1e4, EI = 5e4; tip loads Px 0.5, Py 1 and a uniform load wy = 0.02 (wL = 2)
proc cantilever {kind} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 100 0
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    element $kind 1 1 2 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 2 0.5 1.0 0
        eleLoad -ele 1 -type -beamUniform 0.02
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "analysis failed for $kind" }
}

# tip: PL^3/3EI + wL^4/8EI, PL^2/2EI + wL^3/6EI; end I: N, V = -(P + wL), M = -(PL + wL^2/2)
set tip {100 0 0.005 11.66666667 0.16666667}
set endI {-0.5 -3 -200}
set endJ {0.5 1 0}
# the span load's own chord rotations +-wL^3/(24 EI) remain in v - fe q
set hinge {0.016666667 -0.016666667 10 10}

foreach {kind header} {forceBeamColumn #ForceBeamColumn2D elasticForceBeamColumn #ElasticForceBeamColumn2D} {
    cantilever $kind
    set lines [printTo rec.out -flag 2 1]
    checkEqual [llength $lines] 6 "record count of $kind"
    checkEqual [lindex $lines 0] $header "first record of $kind"
    foreach line [lrange $lines 1 end] word {#NODE #NODE #END_FORCES #END_FORCES #PLASTIC_HINGE_ROTATION} \
            expected [list {0 0 0 0 0} $tip $endI $endJ $hinge] {
        set fields [split $line " "]
        checkEqual [lindex $fields 0] $word "record word of $kind"
        checkNumbers [lrange $fields 1 end] $expected 1e-5 "$word of $kind"
    }
}

# Readable blocks: the end forces with the span load's reactions, and with flag 1 the sections
foreach {kind sectionLine} {
    forceBeamColumn "Section %d :ElasticSection2d, tag: 1"
    elasticForceBeamColumn "umSections %d :ElasticSection2d, tag: 1"
    dispBeamColumn "ElasticSection2d, tag: 1"
} {
    cantilever $kind
    set lines [printTo block.out -flag 1 1]
    foreach end {1 2} expected [list $endI $endJ] {
        set heading "\tEnd $end Forces (P V M): "
        # the transformation's own text, printed before the forces, ends without a line break
        set line [lsearch -inline -glob $lines "*$heading*"]
        check {$line ne ""} "$kind end $end line"
        set at [expr {[string first $heading $line] + [string length $heading]}]
        checkNumbers [split [string range $line $at end] " "] $expected 1e-5 \
            "$kind end $end forces"
    }
    if {$kind eq "dispBeamColumn"} {
        # every section follows the rule's name, whatever the flag
        set at [lsearch $lines "Lobatto"]
        checkEqual [llength [lsearch -all [lrange $lines $at end] $sectionLine]] 3 "$kind prints its sections"
        set lines [printTo block.out 1]
        checkEqual [llength [lsearch -all $lines $sectionLine]] 3 "$kind prints its sections with flag 0"
    } else {
        foreach i {0 1 2} {
            set at [lsearch $lines [format $sectionLine $i]]
            check {$at > 0} "$kind lists section $i"
            checkEqual [lindex $lines [expr {$at - 1}]] "" "$kind: a line break before section $i"
        }
        set lines [printTo block.out 1]
        checkEqual [lsearch $lines [format $sectionLine 0]] -1 "$kind lists no sections with flag 0"
    }
}
