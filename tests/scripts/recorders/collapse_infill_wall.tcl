# recorder Collapse with the infill-wall criterion on a 3-D storey: two cantilever columns from node 1
# (0,0,0) to node 2 (0,3,0), elastic sections E 1000, A 100, Iz = Iy = 0.009, so each takes
# k = 3 EI / L^3 = 1 in x and ux2 = lambda / 2 under P = lambda at node 2. The check nodes 3 (-4,0,0),
# 4 (-2,1.5,0) and 2 with gravity along axis 3 give the in-plane drift R = 0.8 ux2 and the
# out-of-plane G = 0.3 ux2; the capacity file holds R = 1.9 at any G. Element 1 leaves at the commit
# of lambda = 5 (R = 2.0; 1.6 at 4), after which the remaining column carries it all: ux2 = 6 at
# lambda = 6, base reaction -6. With -mass 2.0 -g 9.81 2 1 the removed column's weight stays on its
# nodes as constant loads of 9.81 in y, so Ry1 = -19.62 from then on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc storey {massOptions} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0; node 2 0.0 3.0 0.0
    node 3 -4.0 0.0 0.0; node 4 -2.0 1.5 0.0
    fix 1 1 1 1 1 1 1
    fix 2 0 0 1 1 1 0
    fix 3 1 1 1 1 1 1; fix 4 1 1 1 1 1 1
    geomTransf Linear 1 0 0 1
    section Elastic 1 1000.0 100.0 0.009 0.009 400.0 0.018
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    element forceBeamColumn 2 1 2 1 Lobatto 1 3
    set f [open infill_capacity.txt w]; puts $f "0 1.9 10 1.9"; close $f
    eval recorder Collapse -ele 1 -crit INFILLWALL -file_infill infill_capacity.txt -checknodes 3 4 2 \
        -global_gravaxis 3 -file infill_removal.log $massOptions
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0 0 0 0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

foreach {massOptions} {{} {-mass 2.0 -g 9.81 2 1}} {
    storey $massOptions
    set what "infill wall [expr {$massOptions eq {} ? {without} : {with}}] mass"
    for {set lambda 1} {$lambda <= 6} {incr lambda} {
        if {[analyze 1] != 0} { error "$what: step $lambda failed" }
        reactions
        set present [expr {[lsearch [getEleTags] 1] >= 0}]
        checkEqual $present [expr {$lambda < 5}] "$what: element 1 present after lambda = $lambda"
        if {$lambda <= 5} {
            checkClose [nodeDisp 2 1] [expr {$lambda / 2.0}] 1e-12 "$what: ux2 at lambda = $lambda"
        }
        set gravity [expr {$massOptions ne {} && $lambda >= 6 ? -19.62 : 0.0}]
        checkClose [nodeReaction 1 2] $gravity 1e-9 "$what: Ry1 at lambda = $lambda"
    }
    checkClose [nodeDisp 2 1] 6.0 1e-12 "$what: ux2 at lambda = 6 on one column"
    checkClose [nodeReaction 1 1] -6.0 1e-9 "$what: base reaction at lambda = 6"
    set f [open infill_removal.log]; set log [string trim [read $f]]; close $f
    checkEqual $log "5 Elem 1" "$what: the log line"
}
