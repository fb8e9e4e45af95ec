# Recorders: each case is a small model and the file or the value the program gives, with what the
# reference rule would give in its comment.

# A removal recorder takes two fiber columns out at the first commit; reset starts the analysis again
# with the columns still out, and the log still lists them. The reference empties the log on a
# reset, so it no longer says which elements are gone.
deviation removal-log-kept-on-reset {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 2.0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    element elasticBeamColumn 5 1 2 1.0 1000.0 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    recorder Collapse -ele 1 -sec 1 -crit maxStrain 1e-9 -file removal.log
    checkEqual [analyze 1] 0 "the step"
    checkEqual [string trim [getEleTags]] 5 "the fiber column is gone"
    reset
    set f [open removal.log]; set log [string trim [read $f]]; close $f
    checkEqual $log "1 Elem 1" "the log after reset"
    checkEqual [string trim [getEleTags]] 5 "still gone"
}

# The increments file of algorithmRecorder increments: X then B of each iteration, separated by
# blanks, one line per iteration (springs 100 and 50 in series, P = 10: X = (0.1, 0.3), B = 0). The
# reference writes the numbers with nothing between them and no line end, one run of digits that no
# reader can split; and it draws a half whose entries are all zero in a view window of no height,
# which the program leaves undrawn.
deviation increments-file-and-zero-plot {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 1; node 3 2
    fix 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 50
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 10 }
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 1.0; test NormUnbalance 1e-8 10; algorithm Newton; analysis Static
    algorithmRecorder increments Inc 0 0 100 100 -file inc.out
    checkEqual [analyze 1] 0 "the step"
    set f [open inc.out]; set lines [split [string trim [read $f]] \n]; close $f
    checkEqual [llength $lines] 1 "one line for the one iteration"
    checkEqual [llength [lindex $lines 0]] 4 "four numbers apart"
    checkClose [lindex $lines 0 0] 0.1 1e-12 "X(0)"
    checkClose [lindex $lines 0 1] 0.3 1e-12 "X(1)"
}

# Three bars 1-2, 2-3 and 1-3 (k = 100) under 10 at node 3: 5, 5 and 5 in them, u2 = 0.05,
# u3 = 0.1. Bars 1 and 2 and node 2 are then removed: the next rows hold 0 in their columns and
# the values of what remains in its own (bar 3 alone: 20 at the second step, u3 = 0.4); the
# envelope takes that step's 0. The reference keeps asking the objects it found at its first
# record, freed once removed, and copies nothing for a handle whose fetch fails, so the values of
# the handles after it move into its columns.
deviation recorder-columns-kept {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 1; node 3 2
    fix 1 1
    uniaxialMaterial Elastic 1 100
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    element truss 3 1 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 10 }
    recorder Element -file e.out -ele 1 2 3 axialForce
    recorder EnvelopeElement -file env.out -ele 1 2 3 axialForce
    recorder Node -file n.out -node 2 3 -dof 1 disp
    system BandGeneral; numberer Plain; constraints Plain; integrator LoadControl 1.0; algorithm Linear
    analysis Static
    checkEqual [analyze 1] 0 "the first step"
    remove element 1
    remove element 2
    remove node 2
    checkEqual [analyze 1] 0 "the second step"
    wipe
    proc rows {name} { set f [open $name]; set t [split [string trim [read $f]] \n]; close $f; return $t }
    set e [rows e.out]
    checkNumbers [lindex $e 0] {5 5 5} "the bars"
    checkNumbers [lindex $e 1] {0 0 20} "the removed bars' columns hold 0, bar 3 keeps its own"
    checkNumbers [lindex [rows env.out] 0] {0 0 5} "the envelope's minima take that 0"
    set n [rows n.out]
    checkNumbers [lindex $n 1] {0 0.4} "the removed node's column holds 0"
}
