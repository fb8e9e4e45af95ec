source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Two cantilever columns (h = 3, EI = 2e4) tied at the top by an equalDOF, lateral load H = 10 at
# one top: each column carries H / 2, so both tops sway D = (H / 2) h^3 / (3 E I) = 2.25e-3.
# The default Newton with the default unbalance test must converge under every handler: the tie's force is
# part of the residual of the Penalty and Lagrange constraint elements.
set h 3.0; set E 2.0e8; set I 1.0e-4; set A 1.0e-2; set H 10.0
set D [expr {($H / 2.0) * pow($h, 3) / (3 * $E * $I)}]
foreach handler {Plain Transformation {Penalty 1.0e12 1.0e12} Lagrange} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 4.0 0.0
    node 3 0.0 $h
    node 4 4.0 $h
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 $A $E $I 1
    element elasticBeamColumn 2 2 4 $A $E $I 1
    equalDOF 3 4 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 $H 0.0 0.0 }
    constraints {*}$handler
    system BandGeneral
    analysis Static
    checkEqual [analyze 1] 0 "Newton with $handler"
    # Penalty: Newton stops at an unbalance of 1e-6, 4.5e-10 (2e-7 of D) over the columns' sway
    # stiffness 3 E I / h^3 = 2.2e3, and the tie stretches by (H / 2) / alpha = 5e-12; the exact
    # handlers meet the unbalance test with their first, well-conditioned solve.
    set tol [expr {[lindex $handler 0] eq "Penalty" ? 1e-6 : 1e-9}]
    checkClose [expr {[nodeDisp 3 1] / $D}] 1.0 $tol "sway of the loaded column: $handler"
    checkClose [expr {[nodeDisp 4 1] / $D}] 1.0 $tol "sway of the tied column: $handler"
    check {[testIter] <= 3} "Newton iterations with $handler: [testIter]"
}
