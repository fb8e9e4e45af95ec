# A store saved after a step whose node record alone was forged (node 6 at (400, 120) moved onto
# node 5 at (400, 0), the checksums made to match) is refused at `restore`, as the element command
# refuses a beam between two nodes at one place: in a new process, whose model stays as it was, and
# in the saving process (a rollback), whose model keeps its nodes. The step matters: the nodes have
# moved, and a check that took the moved node's displacement as the start of a new element would
# find a length where the restored beam, which keeps the start of its record, finds none. A
# joint panel whose forged nodes put K onto I, or leave the axes I-K and J-L without a common
# midpoint, is refused as its command refuses it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]
foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }

proc moveTo {from to tag values} {
    if {$values == $from} { return $to }
    return {}
}

# Saves the model after one step of a unit lateral load at node 6, forges one node record, and
# checks both restores. what names the case; ndm the model's dimension; model the commands after
# `model`; forged {old new} coordinates of the node record; reason what the refusal must say.
proc forgedCase {what ndm model forged reason {watched {5 6}}} {
    set ndf [expr {$ndm == 2 ? 3 : 6}]
    wipe
    model basic -ndm $ndm -ndf $ndf
    eval $model
    timeSeries Linear 1
    pattern Plain 1 1 [list load 6 1.0 {*}[lrepeat [expr {$ndf - 1}] 0.0]]
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20
    algorithm Linear; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "$what: the step before the save"
    check {[nodeDisp 6 1] != 0.0} "$what: node 6 has moved"
    set before {}
    foreach nd $watched { lappend before [nodeCoord $nd] }
    database File db
    save 1
    forgeRecord db.VECs.$ndm.1 $ndm [list moveTo [lindex $forged 0] [lindex $forged 1]]

    set f [open child.tcl w]
    puts $f "model basic -ndm $ndm -ndf $ndf; node 99 [lrepeat $ndm 0.0]; database File db"
    puts $f {puts "REFUSED [catch {restore 1} m] RESULT<$m>"; puts "MODEL [getNodeTags]| [getEleTags]|"}
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    check {[string first "REFUSED 1 RESULT<restore: " $out] >= 0} "$what: restore is a Tcl error: $out"
    check {[string first $reason $out] >= 0} "$what: the refusal is the command's ($reason): $out"
    check {[string first "MODEL 99 | |" $out] >= 0} "$what: the model of the new process stays: $out"

    set message [checkError {restore 1} "$what: the rollback to the forged store"]
    check {[string first $reason $message] >= 0} "$what: the rollback says why: $message"
    set after {}
    foreach nd $watched { lappend after [nodeCoord $nd] }
    checkEqual $after $before "$what: the nodes keep their coordinates"
    foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }
}

set plane {
    node 5 400.0 0.0; node 6 400.0 120.0
    fix 5 1 1 1
    uniaxialMaterial Elastic 3 29000.0
    section Fiber 2 { patch rect 3 4 4 -5.0 -5.0 5.0 5.0 }
    geomTransf Linear 1
    geomTransf PDelta 8
    geomTransf Corotational 9
}
set space {
    node 5 400.0 0.0 0.0; node 6 400.0 120.0 0.0
    fix 5 1 1 1 1 1 1
    section Elastic 2 29000.0 100.0 1000.0 800.0 11000.0 500.0
    geomTransf Linear 1 0 0 1
    geomTransf PDelta 8 0 0 1
    geomTransf Corotational 9 0 0 1
}
set onto2 {{400.0 120.0} {400.0 0.0}}
set onto3 {{400.0 120.0 0.0} {400.0 0.0 0.0}}

# {case} {dimension} {element}
foreach {what ndm element} {
    "elasticBeamColumn"               2 {elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 1}
    "elasticBeamColumn PDelta"        2 {elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 8}
    "elasticBeamColumn Corotational"  2 {elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 9}
    "ModElasticBeam2d"                2 {ModElasticBeam2d 4 5 6 100.0 29000.0 1000.0 4.0 4.0 2.0 1}
    "forceBeamColumn"                 2 {forceBeamColumn 4 5 6 1 Lobatto 2 3}
    "dispBeamColumn"                  2 {dispBeamColumn 4 5 6 3 2 1}
    "beamWithHinges"                  2 {beamWithHinges 4 5 6 2 10.0 2 10.0 29000.0 100.0 1000.0 1}
    "beamWithHinges PDelta"           2 {beamWithHinges 4 5 6 2 10.0 2 10.0 29000.0 100.0 1000.0 8}
    "beamWithHinges Corotational"     2 {beamWithHinges 4 5 6 2 10.0 2 10.0 29000.0 100.0 1000.0 9}
    "elasticBeamColumn 3-D"           3 {elasticBeamColumn 4 5 6 100.0 29000.0 11000.0 500.0 800.0 1000.0 1}
    "elasticBeamColumn 3-D PDelta"    3 {elasticBeamColumn 4 5 6 100.0 29000.0 11000.0 500.0 800.0 1000.0 8}
    "elasticBeamColumn 3-D Corotational" 3 {elasticBeamColumn 4 5 6 100.0 29000.0 11000.0 500.0 800.0 1000.0 9}
    "forceBeamColumn 3-D"             3 {forceBeamColumn 4 5 6 1 Lobatto 2 3}
    "dispBeamColumn 3-D"              3 {dispBeamColumn 4 5 6 3 2 1}
} {
    set model [expr {$ndm == 2 ? $plane : $space}]
    forgedCase $what $ndm "$model; element $element" [expr {$ndm == 2 ? $onto2 : $onto3}] "0 length"
}

# the source of a genericCopy: the copy, on nodes of its own, repeats the beam's stiffness
forgedCase "the source of a genericCopy" 2 "$plane
    node 7 0.0 0.0; node 8 0.0 120.0; fix 7 1 1 1
    element elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 1
    element genericCopy 20 -node 7 8 -src 4" $onto2 "0 length"

# A plane joint panel: I = 1, J = 2, K = 3, L = 4 around the internal node 100, the column below
# at node 1 and the beam to node 6 at node 2.
set joint {
    node 10 0.0 -3.3; node 1 0.0 -0.3; node 2 0.25 0.0; node 3 0.0 0.3; node 4 -0.25 0.0; node 6 2.25 0.0
    fix 10 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 6 0.01 2e8 1e-4 1
    uniaxialMaterial Elastic 6 5e3
    element Joint2D 1 1 2 3 4 100 0 6 0 6 6 0
}
forgedCase "Joint2D, K onto I" 2 $joint {{0.0 0.3} {0.0 -0.3}} "zero length" {1 2 3 4}
forgedCase "Joint2D, no parallelogram" 2 $joint {{0.0 0.3} {0.0 0.5}} "paralelogram" {1 2 3 4}

puts "bad_forged_node_coordinates: every restore of a forged node record was refused"
