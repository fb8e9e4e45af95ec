# Saving and restoring.

# A save that could not come back is refused before anything is written: a spring of BoucWen (a
# law with no record) is named in the refusal and no record file exists afterwards. The reference
# writes the records it can, then fails on the one it cannot, leaving a store that does not
# restore.
deviation save-checked-first {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    uniaxialMaterial BoucWen 2 0.1 100.0 1.0 0.5 0.5 1.0 0.0 0.0 0.0
    element zeroLength 1 1 2 -mat 2 -dir 1
    database File store
    set why [checkError {save 1} "a law without a record"]
    check {[string match "*BoucWen*nothing was written*" $why]} "the class named: $why"
    checkEqual [glob -nocomplain store.IDs* store.VECs* store.MATs* store.MANIFEST] "" "no record file"
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8
    database File store2
    set why [checkError {save 1} "a triple friction pendulum"]
    check {[string match "*element 1 (TFP_Bearing2d) cannot be saved*nothing was written*" $why]} "the bearing named: $why"
}

# A parameter that reaches model objects makes a save refuse (its derivatives and targets are in
# no record), and so does a parameter of a value alone (its record carries nothing to make it
# again): the reference saves both and the restore then fails ("cannot create Parameter with
# classTag 1"). Without the parameters the same model saves and restores.
deviation save-refused-with-parameters {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    fix 1 1 1; fix 2 0 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    parameter 1 element 1 E
    database File store
    set why [checkError {save 1} "a parameter on the bar"]
    check {[string match "*parameter 1 refers to model objects*" $why]} "the reason: $why"
    remove parameter 1
    parameter 2 5.0
    set why [checkError {save 1} "a parameter of a value"]
    check {[string match "*parameter 2 (Parameter) cannot be saved*nothing was written*" $why]} "the reason: $why"
    remove parameter 2
    save 1
    wipe
    database File store
    restore 1
    checkEqual [lsort -integer [getNodeTags]] {1 2} "the model comes back"
}

# Records carry what a continuation needs beyond the documented fields (here InitStress's initial
# stress, which the documented record of the wrapper leaves out): a spring of InitStress 5 over
# Elastic 100 under a load of 10 is saved, wiped and restored, and gives its force and the next step
# exactly as the run that was never broken. The store's format names that layout, and a store of
# an earlier one is refused.
deviation records-carry-state {
    proc build {} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0
        fix 1 1
        uniaxialMaterial Elastic 1 100.0
        uniaxialMaterial InitStress 2 1 5.0
        element zeroLength 1 1 2 -mat 2 -dir 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 10.0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 0.5; analysis Static
    }
    build
    checkEqual [analyze 1] 0 "the first step"
    database File store
    save 1
    checkEqual [analyze 1] 0 "the second step, unbroken"
    set unbroken [list [nodeDisp 2 1] [eleResponse 1 force]]
    build
    database File store
    restore 1
    checkEqual [analyze 1] 0 "the second step after the restore"
    checkEqual [list [nodeDisp 2 1] [eleResponse 1 force]] $unbroken "bit for bit with the unbroken run"
    # the store names the layout of its records; one of another format is refused
    set f [open store.MANIFEST]; set manifest [read $f]; close $f
    check {[string match "tremvale-file-datastore 3\n*" $manifest]} "the store's format: $manifest"
    set f [open store.MANIFEST w]
    puts -nonewline $f [string map {"tremvale-file-datastore 3" "tremvale-file-datastore 1"} $manifest]
    close $f
    build
    database File store
    set why [checkError {restore 1} "a store of an earlier format"]
    check {[string match "*store format 1 (*) cannot be read by this program: an earlier build wrote it*" $why]} \
        "the reason: $why"
}

# A beam with a member load answers the end forces it answered when it was saved, right after the
# restore: fixed-fixed, L 100, w = -0.01 at factor 1 (the fixed-end forces V 0.5, M 8.3333 alone),
# saved, taken to factor 2 and rolled back, then restored after wipe. The reference's records carry
# no loads: a beam made from its record answers without them (0 0 0 0 0 0 here, after the rollback as
# after wipe), one received in place with those of factor 2, until the next step applies them again.
deviation restore-element-loads {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 100.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -0.01 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step to factor 1"
    set saved [eleForce 1]
    # w L / 2 and w L^2 / 12 of the closed form: rounding only
    checkClose [lindex $saved 1] 0.5 1e-12 "the shear at end I"
    checkClose [lindex $saved 2] [expr {1.0e4 / 1.2e3}] 1e-12 "the moment at end I"
    database File store
    save 1
    checkEqual [analyze 1] 0 "the step to factor 2"
    restore 1
    checkNumbers [eleForce 1] $saved "rolled back from factor 2"
    wipe
    database File store
    restore 1
    checkNumbers [eleForce 1] $saved "restored after wipe"
}

# An element another element works through (the source of a genericCopy) is not removed, with a
# message and a Tcl error, as a node in use is not; the copy then still solves: node 4 takes the
# source's EA/L = 100, u4 = 1 / 100. The reference removes the source and leaves the copy on freed
# memory.
deviation remove-element-in-use {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 0.0; node 4 1.0
    fix 1 1; fix 3 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element genericCopy 2 -node 3 4 -src 1
    set why [checkError {remove element 1} "the source of a copy"]
    check {[string match "*element 1 is still used by element 2 (GenericCopy), not removed*" $why]} "the reason: $why"
    timeSeries Linear 1; pattern Plain 1 1 { load 4 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the copy solves"
    checkClose [nodeDisp 4 1] 0.01 1e-12 "u4 = P / (EA / L) through the copy"
    remove element 2
    remove element 1
    checkEqual [getEleTags] "" "the source goes once nothing works through it"
}

# A save checks everything added since the last save that passed: a random-process ground motion
# (which has no record) added to a multi-support pattern after a save is refused at the next save,
# naming the series, though the pattern's other motion had passed; so is a parameter given after a
# save. The reference checks only what a save writes anew, so the order of the commands decides
# whether a model that cannot travel is saved.
deviation save-checks-every-change {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    reliability
    randomNumberGenerator CStdLib
    spectrum 1 points 1.0 0.5 20.0 0.5
    timeSeries Linear 14
    timeSeries SimulatedRandomProcess 15 1 0.0 16
    database File motion
    pattern MultipleSupport 1 {
        groundMotion 1 Plain -disp 14
        imposedMotion 1 1 1
        save 1
        groundMotion 2 Plain -accel 15
        set why [checkError {save 2} "a random-process motion added after a save"]
    }
    check {[string match "*timeSeries 15 (SimulatedRandomProcessSeries) of pattern 1*nothing was written*" $why]} \
        "the series named: $why"
    remove loadPattern 1
    save 3
    parameter 1 element 1 E
    set why [checkError {save 4} "a parameter given after a save"]
    check {[string match "*parameter 1 (Parameter) cannot be saved*" $why]} "the parameter named: $why"
}

# PyLiq1 (and TzLiq1) refuse save, naming the law: they read their pore-pressure ratio from the
# solid elements or the series of their domain, which a restored spring cannot reach. The reference
# writes their record, and the restored spring reads nothing.
deviation liquefaction-springs-refuse-save {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1; fix 2 0 1
    timeSeries Constant 1
    uniaxialMaterial PyLiq1 11 1 10.0 0.01 0.3 0.0 0.1 -timeSeries 1
    element zeroLength 1 1 2 -mat 11 -dir 1
    database File store
    set why [checkError {save 1} "a PyLiq1 spring"]
    check {[string match "*PyLiq1*nothing was written*" $why]} "the law named: $why"
    checkEqual [glob -nocomplain store.*] "" "no record file"
}

# A genericCopy whose tag is below its source's is refused at save, with the reason: a restore makes
# the elements in the order of their tags, and the copy would not find its source. The reference
# saves it, and the restore fails.
deviation generic-copy-tag-order {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 1.0; fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 5 1 2 10.0 1000.0 10.0 1
    element genericCopy 1 -node 1 2 -src 5
    database File copy
    set why [checkError {save 1} "a copy below its source"]
    check {[string match "*element 1 (GenericCopy) cannot be saved: its source, element 5, has a higher tag*" $why]} \
        "the reason: $why"
    element genericCopy 7 -node 1 2 -src 5
    remove element 1
    save 1
}

# An element's loads go with it: `remove element 2` takes beam 2's member load out of its pattern,
# naming it, the model saves and restores, and a beam made again under tag 2 takes no load while
# beam 1 keeps its fixed-end moment w L^2 / 12 = 2 * 120^2 / 12 = 2400. The reference leaves the
# load in its pattern, holding the deleted element, and the restore of a model saved then is refused.
deviation remove-element-takes-its-loads {
    proc fixedEnded {tag i j} { element elasticBeamColumn $tag $i $j 100.0 29000.0 1000.0 1 }
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 120 0; node 3 0 50; node 4 120 50
    fix 1 1 1 1; fix 2 0 1 1; fix 3 1 1 1; fix 4 0 1 1
    geomTransf Linear 1
    fixedEnded 1 1 2
    fixedEnded 2 3 4
    timeSeries Constant 1
    pattern Plain 1 1 { eleLoad -ele 1 2 -type -beamUniform -2.0 }
    set said [written {remove element 2}]
    check {[string match "*remove element 2 - its elemental loads are removed with it: load 1 of pattern 1\n" $said]} \
        "the loads named: $said"
    database File store
    save 1
    wipe
    model basic -ndm 2 -ndf 3
    database File store
    restore 1
    geomTransf Linear 1
    fixedEnded 2 3 4
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step after the restore"
    checkClose [expr {abs([lindex [eleResponse 1 localForce] 2])}] 2400.0 1e-12 "beam 1 keeps its load"
    checkNumbers [eleResponse 2 localForce] {0 0 0 0 0 0} "the beam made again under tag 2 takes none"
}

# Two runs save into one store: 50 nodes as commit 1, then 80 as commit 2, each with one fixed
# node. Each commit restores with its own nodes: the second run numbered its records above the
# store's largest tag, where the reference numbers them from 1 again and writes its constraint list
# over the one commit 1 reads. A model saved to another store first is refused by this one, whose
# tags its records would meet, and the store is left as it was.
deviation store-tags-unique {
    source [file join $::env(TREMVALE_TEST_LIB) store_files.tcl]
    foreach {commit n} {1 50 2 80} {
        lassign [stderrOfScript "model basic -ndm 1 -ndf 1
            for {set i 1} {\$i <= $n} {incr i} { node \$i \$i.0 }
            fix 1 1
            database File [file join [pwd] shared]
            save $commit\n"] text status
        checkEqual $status 0 "run $commit saves: $text"
    }
    foreach {commit n} {1 50 2 80} {
        wipe
        model basic -ndm 1 -ndf 1
        database File shared
        restore $commit
        checkEqual [llength [getNodeTags]] $n "commit $commit restores its nodes"
    }
    set before [storeFiles shared]
    lassign [stderrOfScript "model basic -ndm 1 -ndf 1; node 1 0.0; fix 1 1
        database File [file join [pwd] other]; save 1
        database File [file join [pwd] shared]; puts \"REFUSED \[catch {save 3}\]\"\n"] text status
    check {[string first "REFUSED 1" $text] >= 0} "a model numbered for another store is refused: $text"
    check {[string first "was numbered for another store, under a tag this store has given to a record of its own" $text] >= 0} \
        "the reason: $text"
    checkEqual [storeFiles shared] $before "the store is left as it was"
}

# A file of the store that cannot be made (a store in a folder that does not exist) fails the save
# with the file and the system's reason, and the run goes on with its model. The reference calls it
# "FATAL" in a run that goes on.
deviation store-open-failure-reason {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    database File no/such/folder/store
    set why [checkError {save 1} "a store in a missing folder"]
    check {[string match "*FileDatastore - no/such/folder/store: could not open file no/such/folder/store.LOCK: ?*" $why]} \
        "the file and the reason: $why"
    check {[string first FATAL $why] < 0} "not called fatal: $why"
    checkNumbers [getNodeTags] 1 "the model stays"
}

# save and restore without a database, without a commit tag, with a word for one or with a negative
# one are Tcl errors with their warnings, and nothing is written; the reference answers success to
# the first three (a script goes on as if its state were saved) and writes the records of a
# negative tag before it reports the failure.
deviation save-restore-refusals-fail {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    database File store
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    foreach command {save restore} {
        set why [checkError [list $command 1] "$command without a database"]
        check {[string match "*$command - no database has been constructed*" $why]} "the reason: $why"
    }
    database File store
    foreach {words reason} {
        save            "*save no commit tag*"
        {save abc}      "*save could not read commitTag abc*"
        {save -1}       "*save commitTag must not be negative*"
        restore         "*restore no commit tag*"
        {restore abc}   "*restore could not read commitTag abc*"
    } {
        set why [checkError $words "$words"]
        check {[string match $reason $why]} "$words: the reason: $why"
    }
    checkEqual [glob -nocomplain store.*] "" "nothing was written"
    save 1
    restore 1
    checkNumbers [getNodeTags] 1 "a save and a restore with a tag work"
}

# The pulse and triangle series, a record read by `pattern Uniform` and a record-database series
# (here from a fixture server) are saved and come back: a model loaded through all four, saved
# after two steps and restored, takes the next steps bit for bit as the unbroken run. The
# documented broker makes none of them (class tags 9, 10 and 11 of the series, 2 of the motion),
# so such a model is saved and its restore fails.
deviation every-series-travels {
    set f [open rec.txt w]; puts $f "0.0 0.3 -0.2 0.5 -0.6 0.1 0.0 0.25 0.1 -0.3"; close $f
    source [file join $::env(TREMVALE_TEST_LIB) record_fixture.tcl]
    set fixture [startRecordFixture]
    set r [runChild {
        proc build {} {
            wipe
            model basic -ndm 1 -ndf 1
            node 1 0.0; node 2 1.0 -mass 1.0; node 3 2.0 -mass 1.0
            fix 1 1
            uniaxialMaterial Elastic 1 100.0
            element truss 1 1 2 1.0 1
            element truss 2 2 3 1.0 1
            timeSeries Pulse 1 0.0 10.0 0.05 -width 0.4 -factor 2.0
            timeSeries Triangle 2 0.0 10.0 0.08 -factor 3.0
            timeSeries VeskHVTMotion 3 REC0001_H1 0.5
            pattern Plain 1 1 { load 2 1.0 }
            pattern Plain 2 2 { load 3 1.0 }
            pattern Plain 3 3 { load 3 1.0 }
            pattern Uniform 4 1 1.0 -accel rec.txt 0.02 {}
            constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
            algorithm Linear; integrator Newmark 0.5 0.25; analysis Transient
        }
        build
        database File store
        analyze 2 0.01
        save 1
        set unbroken {}
        for {set i 0} {$i < 6} {incr i} { analyze 1 0.01; lappend unbroken [nodeDisp 2 1] [nodeDisp 3 1] }
        build
        database File store
        restore 1
        set restored {}
        for {set i 0} {$i < 6} {incr i} { analyze 1 0.01; lappend restored [nodeDisp 2 1] [nodeDisp 3 1] }
        puts [expr {$restored eq $unbroken}]
        puts [expr {[lindex $unbroken end] != 0.0}]
    }]
    close $fixture
    checkEqual [dict get $r status] 0 "save and restore: [dict get $r err]"
    checkEqual [string trim [dict get $r out]] "1\n1" "bit for bit with the unbroken run, and moving"
}

# A spring of the Backbone law (class tag 10) saved after three steps of a pull, restored after
# wipe, and two steps on: the force equals that of the unbroken run to the bit. The reference's
# broker passes tag 10 to its creator list, finds none, and the restore fails.
deviation backbone-law-travels {
    proc build {} {
        wipe
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0
        fix 1 1
        hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20
        uniaxialMaterial Backbone 2 1
        element zeroLength 1 1 2 -mat 2 -dir 1
        timeSeries Linear 1; pattern Plain 1 1 { sp 2 1 0.02 }
        constraints Penalty 1e12 1e12; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
        algorithm Newton; integrator LoadControl 0.1; analysis Static
    }
    build
    database File store
    analyze 3
    save 1
    analyze 2
    set unbroken [eleResponse 1 force]
    build
    database File store
    restore 1
    analyze 2
    checkNumbers [eleResponse 1 force] $unbroken "the restored spring goes on as the unbroken one"
    # 0.01 of stretch is the backbone's second point
    checkClose [lindex $unbroken 1] 15.0 1e-6 "on the backbone"
}
