# A rollback in one process: the model is saved, runs on, is restored over itself (the same
# objects receive their records in place), the analysis is set up again and the steps after the
# save are run again; they must repeat the saving run's steps, and those the unbroken run's, bit
# for bit (rows of 17 digits: equal text is equal bits).
#   - plane interaction beams (dispBeamColumnInt on FiberInt sections and LinearInt): the element
#     receives a new transformation, which must be given the element's nodes again;
#   - a space column whose x-z vector is neither of unit length nor normal to the member, on the
#     linear and P-Delta transformations: the local axes must stay those the nodes gave, not be
#     taken again from the record's plane vector.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain rollback.*] { file delete $f }

proc interactionBeams {} {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 3.0 0.0; node 3 6.0 0.0; fix 1 1 1 1
    uniaxialMaterial Steel02 1 3.0e4 3.0e7 0.02 18.0 0.925 0.15
    set f {}
    foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} { append f "fiber $y 0 0.04 1\n" }
    section FiberInt 1 -NStrip 10 0.2 0 0.2 0 0.2 $f
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 1 1 1 0.5; element dispBeamColumnInt 2 2 3 1 1 1 0.5
    timeSeries Linear 1; pattern Plain 1 1 { load 3 0.0 1.0 0.0 }
}
proc interactionAnalysis {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-10 100 0; algorithm Newton
    integrator DisplacementControl 3 2 0.001; analysis Static
}

proc obliqueColumn {transf} {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0; node 2 0.0 0.0 100.0; fix 1 1 1 1 1 1 1
    geomTransf $transf 1 2.0 0.0 1.0
    element elasticBeamColumn 1 1 2 100.0 29000.0 11000.0 1400.0 833.0 500.0 1
    timeSeries Constant 1; pattern Plain 1 1 { load 2 0.0 0.0 -50.0 0.0 0.0 0.0 }
    timeSeries Linear 2; pattern Plain 2 2 { load 2 1.0 0.3 0.0 0.0 0.0 2.0 }
}
proc obliqueAnalysis {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20 0; algorithm Newton
    integrator LoadControl 0.5; analysis Static
}

# name, the model, the analysis, the element whose forces join the row, steps before and after the save
set cases {
    {dispBeamColumnInt interactionBeams interactionAnalysis 2 5 5}
    {Linear/3d {obliqueColumn Linear} obliqueAnalysis 1 3 3}
    {PDelta/3d {obliqueColumn PDelta} obliqueAnalysis 1 3 3}
}

proc rows {n element} {
    set out {}
    for {set k 0} {$k < $n} {incr k} {
        if {[analyze 1] != 0} { error "a step did not converge" }
        set row [list [getTime]]
        foreach node [lsort -integer [getNodeTags]] { lappend row {*}[nodeDisp $node] }
        lappend row {*}[eleResponse $element force]
        set text {}
        foreach v $row { lappend text [format %.17g $v] }
        lappend out [join $text " "]
    }
    return $out
}

set db 0
foreach c $cases {
    lassign $c name model analysis element before after
    incr db
    wipe
    eval $model
    $analysis
    set unbroken [lrange [rows [expr {$before + $after}] $element] $before end]

    wipe
    eval $model
    $analysis
    rows $before $element
    database File rollback.$db
    checkEqual [catch {save 20} message] 0 "$name: the model saves ($message)"
    set saved [rows $after $element]
    checkEqual $saved $unbroken "$name: the steps after the save are those of the unbroken run"
    checkEqual [catch {restore 20} message] 0 "$name: the model rolls back ($message)"
    $analysis
    checkEqual [rows $after $element] $saved "$name: the steps after the rollback repeat those after the save"
}
wipe
foreach f [glob -nocomplain rollback.*] { file delete $f }
puts "bad_rollback: [llength $cases] models roll back bit for bit"
