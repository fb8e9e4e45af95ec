# A store whose beam was moved onto two nodes at the same place (node 5 at (400, 0) changed to
# node 7 in the beam's record, the checksums made to match) is refused at `restore`, as the
# element command refuses a beam of zero length: in a new process, whose model stays as it was,
# and in the saving process (a rollback), whose beam keeps its nodes. Every frame keyword that
# saves takes part: the node tags sit in an ID record (the beam-columns) or among the doubles of
# the elastic beams' record.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]
foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }

# Node 5 changed to 7 in the first record of element 4 on nodes 5 and 6.
proc swapInID {tag values} {
    if {[lrange $values 0 2] eq {4 5 6}} { return [lreplace $values 1 1 7] }
    return {}
}
proc swapInVector {at tag values} {
    if {[lindex $values $at] == 5.0 && [lindex $values $at+1] == 6.0} { return [lreplace $values $at $at 7.0] }
    return {}
}

# {element words} {how the record is forged}
foreach {element forgery} {
    {dispBeamColumn 4 5 6 3 2 1}                 {forgeIDRecord db.IDs.9.1 9 swapInID}
    {forceBeamColumn 4 5 6 1 Lobatto 2 3}        {forgeIDRecord db.IDs.11.1 11 swapInID}
    {beamWithHinges 4 5 6 2 10.0 2 10.0 29000.0 100.0 1000.0 1}
                                                 {forgeIDRecord db.IDs.11.1 11 swapInID}
    {elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 1}
                                                 {forgeRecord db.VECs.15.1 15 {swapInVector 5}}
    {elasticBeamColumn 4 5 6 100.0 29000.0 1000.0 9}
                                                 {forgeRecord db.VECs.15.1 15 {swapInVector 5}}
    {ModElasticBeam2d 4 5 6 100.0 29000.0 1000.0 4.0 4.0 2.0 1}
                                                 {forgeRecord db.VECs.18.1 18 {swapInVector 5}}
} {
    set what [lindex $element 0][expr {[lindex $element end] == 9 ? " (Corotational)" : ""}]
    wipe
    model basic -ndm 2 -ndf 3
    node 5 400.0 0.0; node 6 400.0 120.0; node 7 400.0 120.0
    fix 5 1 1 1
    uniaxialMaterial Elastic 3 29000.0
    section Fiber 2 { patch rect 3 4 4 -5.0 -5.0 5.0 5.0 }
    geomTransf Linear 1
    geomTransf Corotational 9
    element {*}$element
    database File db
    save 1
    eval $forgery

    # a new process: its model (node 99) stays as it was
    set f [open child.tcl w]
    puts $f {model basic -ndm 2 -ndf 3; node 99 0.0 0.0; database File db}
    puts $f {puts "REFUSED [catch {restore 1} m] RESULT<$m>"; puts "MODEL [getNodeTags]| [getEleTags]|"}
    close $f
    catch {exec $env(TREMVALE) child.tcl 2>@1} out
    check {[string first "REFUSED 1 RESULT<restore: " $out] >= 0} "$what: restore is a Tcl error: $out"
    check {[string first "0 length" $out] >= 0} "$what: the refusal is the command's, a beam of zero length: $out"
    check {[string first "MODEL 99 | |" $out] >= 0} "$what: the model of the new process stays: $out"

    # the saving process: the beam keeps its nodes
    set message [checkError {restore 1} "$what: the rollback to the forged store"]
    check {[string first "0 length" $message] >= 0} "$what: the rollback says why: $message"
    checkNumbers [eleNodes 4] {5 6} "$what: the beam keeps its nodes"
    foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }
}

puts "bad_forged_beam_nodes: a beam forged onto coincident nodes was refused by every restore"
