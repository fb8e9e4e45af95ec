# Beam-columns between two nodes at the same point cannot be oriented: the command is refused and
# nothing is added, in the plane and in space, for every beam-column keyword.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

foreach {ndm ndf crd} {2 3 {0.0 0.0} 3 6 {0.0 0.0 0.0}} {
    wipe
    model basic -ndm $ndm -ndf $ndf
    node 1 {*}$crd
    node 2 {*}$crd
    if {$ndm == 2} {
        section Elastic 1 29000.0 10.0 100.0
        geomTransf Linear 1
    } else {
        section Elastic 1 29000.0 10.0 100.0 100.0 11000.0 50.0
        geomTransf Linear 1 0.0 0.0 1.0
    }
    set tag 0
    foreach cmd {
        {forceBeamColumn %d 1 2 1 Lobatto 1 3}
        {dispBeamColumn %d 1 2 3 1 1}
        {nonlinearBeamColumn %d 1 2 3 1 1}
        {elasticForceBeamColumn %d 1 2 1 Lobatto 1 3}
    } {
        incr tag
        checkError [list element {*}[format $cmd $tag]] "ndm $ndm: [lindex $cmd 0] between coincident nodes"
        checkEqual [getEleTags] "" "ndm $ndm: nothing added by [lindex $cmd 0]"
    }
}
