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
}

# A parameter that reaches model objects makes a save refuse (its derivatives and targets are in
# no record): the reference saves it and the restore then fails ("cannot create Parameter with
# classTag 1"). Without the parameter the same model saves and restores.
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
    save 1
    wipe
    database File store
    restore 1
    checkEqual [lsort -integer [getNodeTags]] {1 2} "the model comes back"
}

# Records carry what a continuation needs beyond the documented fields (here InitStress's initial
# stress, which the documented record of the wrapper leaves out): a spring of InitStress 5 over
# Elastic 100 under a load of 10 is saved, wiped and restored, and gives its force and the next step
# exactly as the run that was never broken.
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
}
