# The forms of the elasticBeamColumn and beamWithHinges commands: which words choose which form,
# which elements and sections they build, the options they take or pass over, and the messages of
# the forms they refuse.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

proc printed {tag} {
    file delete -force ele.out
    print ele.out -ele -flag 1 $tag
    set f [open ele.out]; set t [read $f]; close $f
    return $t
}
# The section tags in the order the element holds them ("Section k :<class>, tag: t").
proc sectionTags {tag} {
    set tags {}
    foreach {match t} [regexp -all -inline -line {^Section \d+ :\S+, tag: (\d+)$} [printed $tag]] { lappend tags $t }
    return $tags
}

# --- elasticBeamColumn, plane: eight words from the type word on build a beam without thermal
# expansion or mass; ten words take alpha and d. A fully fixed beam (EA 1e4 on L 100, EI 2.9e6)
# under a uniform temperature rise of 10: N = -EA alpha T = -1.2 with alpha 1.2e-5, 0 without;
# top 10 / bottom -10 over d = 20: M = EI alpha dT / d = 34.8.
foreach {words alpha d} {
    {1 1 2 10 1000 2900 1} 0.0 0.0
    {1 1 2 10 1000 2900 1.2e-5 20 1} 1.2e-5 20.0
} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn {*}$words
    check {[string match "*mass density:  0*" [printed 1]]} "[llength $words] words: no mass"
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 10.0 10.0 }
    pattern Plain 2 1 { eleLoad -ele 1 -type -beamTemp 10.0 -10.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "[llength $words] words: the step"
    set q [eleResponse 1 basicForce]
    checkClose [lindex $q 0] [expr {-10.0 * 1000.0 * $alpha * 10.0}] 1e-9 \
        "[llength $words] words: axial force of the mean temperature"
    if {$d > 0.0} {
        checkClose [expr {abs([lindex $q 1])}] [expr {1000.0 * 2900.0 * $alpha * 20.0 / $d}] 1e-9 \
            "[llength $words] words: moment of the gradient"
    } else {
        checkClose [lindex $q 1] 0.0 1e-12 "[llength $words] words: no moment"
    }
}

# A transformation that is not registered: one line naming the element and the tag; a model of
# ndm 1 has no beam.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
set before [string length [logText]]
set why [checkError {element elasticBeamColumn 1 1 2 10 29000 100 7} "an unregistered transformation"]
set said [string trim [string range [logText] $before end]]
check {[string match "WARNING element elasticBeamColumn 1: no coordinate transformation with tag 7 exists*" $said]
       && [llength [split $said "\n"]] == 1} "one line: $said"
checkEqual [getEleTags] "" "nothing added"
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 1
checkCases {
    {{element elasticBeamColumn 1 1 2 10 29000 100 1} "WARNING elasticBeamColumn command only works when ndm is 2 or 3, ndm: 1\n"}
}

# --- elasticBeamColumn, space: six words from the type word on are the section form; seven to
# ten fail with the bad-command message and the echo; eleven build the full form.
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
geomTransf Linear 1 0 0 1
section Elastic 8 1000 10 50 20 400 30
set full {1 1 2 10 1000 400 30 20 50 1}
for {set n 7} {$n <= 10} {incr n} {
    set words [lrange $full 0 [expr {$n - 2}]]
    checkCases [list [list [list element elasticBeamColumn {*}$words] \
        "WARNING bad command - want: elasticBeamColumn beamId iNode jNode A E G Jx Iy Iz transTag\nInput command: element elasticBeamColumn $words"]]
}
element elasticBeamColumn 1 1 2 8 1
element elasticBeamColumn 2 1 2 {*}[lrange $full 3 end]
checkEqual [getEleTags] "1 2 " "the section form and the full form"
check {[string match "*ElasticBeam3d: 1*" [printed 1]]} "the section form is a space beam"

# --- beamWithHinges, plane: the type word chooses the hinge rule and the order of the sections
# (hinge I 10, interior 8, hinge J 11); the element is a force-based beam without mass.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1
section Elastic 10 1000 10 25
section Elastic 11 1000 10 10
geomTransf Linear 1
foreach {type tags rule} {
    beamWithHinges  {10 8 8 8 8 11}   HingeRadau
    beamWithHinges3 {10 8 8 8 8 11}   HingeRadau
    beamWithHinges1 {10 8 8 11}       HingeMidpoint
    beamWithHinges2 {10 10 8 8 11 11} HingeRadauTwo
    beamWithHinges4 {10 8 8 11}       HingeEndpoint
} {
    element $type 1 1 2 10 0.5 11 0.5 29000 10 100 1
    set text [printed 1]
    checkEqual [sectionTags 1] $tags "$type: the sections in order"
    check {[string match "*Type: ForceBeamColumn2d*Mass density: 0*\n$rule\n lpI = 0.5 lpJ = 0.5*" $text]} \
        "$type: a force-based beam with the $rule rule: $text"
    remove element 1
}
# HingeRadau under a tip moment of 1: the curvature is uniform, so the tip rotation is
# L / EI + lpI (1/EIi - 1/EI) + lpJ (1/EIj - 1/EI), with hinge I of EI 25000 and J of EI 10000
element beamWithHinges 1 1 2 10 0.5 11 0.5 29000 10 100 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 0 1.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the tip moment"
set EI [expr {29000.0 * 100.0}]
checkClose [nodeDisp 2 3] [expr {100.0 / $EI + 0.5 * (1.0 / 25000.0 - 1.0 / $EI) + 0.5 * (1.0 / 10000.0 - 1.0 / $EI)}] \
    1e-12 "tip rotation with both hinges"

# The element's iteration limit: a hinge of two Steel01 fibers taken past yield in one step fails
# with "-iter 1 1e-30" (the option is taken: no energy increment falls below 1e-30); "-iter 1" at
# the end is passed over (10 iterations and 1e-10), and so is a lone value after "-iter";
# "-iter 20 1e-8" is taken. The same in space.
proc hingeStep {ndm options} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1
        uniaxialMaterial Steel01 1 2.0 1000.0 0.01
        section Fiber 3 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1 }
        geomTransf Linear 1
        element beamWithHinges 1 1 2 3 4.0 3 4.0 1000 10 50 1 {*}$options
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0 1.0 0 }
        integrator DisplacementControl 2 2 4.0
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 100 0 0
        fix 1 1 1 1 1 1 1
        uniaxialMaterial Steel01 1 2.0 1000.0 0.01
        uniaxialMaterial Elastic 2 1.0e6
        section Fiber 3 -GJ 1.0e6 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1; fiber 0.0 5.0 1.0 2; fiber 0.0 -5.0 1.0 2 }
        geomTransf Linear 1 0 0 1
        element beamWithHinges 1 1 2 3 4.0 3 4.0 1000 10 50 50 400 100 1 {*}$options
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 0 1.0 0 0 0 0 }
        integrator DisplacementControl 2 2 4.0
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    analysis Static
    return [analyze 1]
}
foreach ndm {2 3} {
    checkEqual [hingeStep $ndm {}] 0 "ndm $ndm: 10 iterations by default"
    checkEqual [hingeStep $ndm {-iter 1 1e-30}] -2 "ndm $ndm: -iter 1 1e-30 taken"
    checkEqual [hingeStep $ndm {-iter 1}] 0 "ndm $ndm: -iter with one word passed over"
    checkEqual [hingeStep $ndm {-iter 1 1e-30 -iter 1}] -2 "ndm $ndm: a second, short -iter passed over"
    checkEqual [hingeStep $ndm {-iter 20 1e-8}] 0 "ndm $ndm: -iter 20 1e-8 taken"
}
# "-shear" with a value: in space read and without effect (a word that is no number fails), in a
# plane model passed over with its value
checkEqual [hingeStep 3 {-shear 2.0}] 0 "space: -shear 2.0 taken"
checkEqual [hingeStep 2 {-shear 2.0}] 0 "plane: -shear 2.0 passed over"
set why [checkError {hingeStep 3 {-shear abc}} "space: -shear abc"]
check {[string match "*WARNING invalid shearLength*" $why]} "the shear length's reason: $why"
checkEqual [getEleTags] "" "nothing added"

# A type word that holds beamWithHinges reaches the command and is refused; so is a model of ndf 2.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
section Elastic 10 1000 10 25
geomTransf Linear 1
checkCases {
    {{element mybeamWithHinges 1 1 2 10 0.5 10 0.5 29000 10 100 1} "Unknown element type: mybeamWithHinges\n"}
}
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 100 0
checkCases {
    {{element beamWithHinges 1 1 2 10 0.5 10 0.5 29000 10 100 1}
     "ERROR -- model dimension: 2 and nodal degrees of freedom: 2 are incompatible for BeamWithHinges element\n"}
}
