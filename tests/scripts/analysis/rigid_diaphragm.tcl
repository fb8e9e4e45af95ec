source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# One-storey 3-D frame: four columns (h = 3, EI = 2e4 about both axes) at the corners of a 4 x 4
# plan, fixed at the base, their tops tied by a rigid diaphragm (perpendicular z) to a master node
# at the centre, lateral load H = 12 at the master. The diaphragm keeps the tops' in-plane motion
# rigid but leaves their rotations free: four cantilevers, D = H h^3 / (4 * 3 E I).
set h 3.0; set E 2.0e8; set G 8.0e7; set I 1.0e-4; set J 2.0e-4; set A 1.0e-2; set H 12.0
set D [expr {$H * pow($h, 3) / (12 * $E * $I)}]
set model {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 4.0 0.0 0.0
    node 3 4.0 4.0 0.0
    node 4 0.0 4.0 0.0
    node 5 0.0 0.0 $h
    node 6 4.0 0.0 $h
    node 7 4.0 4.0 $h
    node 8 0.0 4.0 $h
    node 9 2.0 2.0 $h
    foreach n {1 2 3 4} { fix $n 1 1 1 1 1 1 }
    fix 9 0 0 1 1 1 0
    geomTransf Linear 1 1.0 0.0 0.0
    foreach {e i j} {1 1 5 2 2 6 3 3 7 4 4 8} {
        element elasticBeamColumn $e $i $j $A $E $G $J $I $I 1
    }
    rigidDiaphragm 3 9 5 6 7 8
    timeSeries Linear 1
    pattern Plain 1 1 { load 9 $H 0.0 0.0 0.0 0.0 0.0 }
    system BandGeneral
    algorithm Linear
}
# Tolerances: one solve (algorithm Linear). The diaphragm's penalty (alpha 1e11) keeps eps alpha / k
# of the sway stiffness k = 4 * 3 E I / h^3 = 8.9e3 after its elimination, 3e-9 relative, and holds the
# tops apart by F / alpha ~ 3e-11 (2e-8 of D): 1e-6 for Penalty, 1e-9 for the exact handlers.
foreach handler {Transformation {Penalty 1.0e14 1.0e11} Lagrange} {
    wipe
    eval $model
    constraints {*}$handler
    analysis Static
    checkEqual [analyze 1] 0 "analyze with $handler"
    set tol [expr {[lindex $handler 0] eq "Penalty" ? 1e-6 : 1e-9}]
    foreach n {5 6 7 8 9} {
        checkClose [expr {[nodeDisp $n 1] / $D}] 1.0 $tol "sway of node $n with $handler"
        checkClose [expr {[nodeDisp $n 2] / $D}] 0.0 $tol "no sway across at node $n with $handler"
    }
}

# The plain handler warns that the diaphragm is not an identity constraint and ignores it; the
# master node then has no stiffness and the step fails.
set f [file join [pwd] case.tcl]
set ch [open $f w]
puts $ch "set h $h; set E $E; set G $G; set I $I; set J $J; set A $A; set H $H\n$model\nconstraints Plain\nanalysis Static\nputs \"ANALYZE \[analyze 1\]\""
close $ch
set out [exec $env(TREMVALE) $f 2>@1]
check {[string first "constraint matrix not identity, ignoring constraint for node 5" $out] >= 0} "Plain warning: $out"
check {[string first "ANALYZE -3" $out] >= 0} "Plain fails the step: $out"
