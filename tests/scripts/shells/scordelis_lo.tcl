# Scordelis-Lo roof (MacNeal & Harder, Finite Elements in Analysis and Design 1, 1985): a cylindrical
# roof R = 25, L = 50, 80 degree opening, t = 0.25, E = 4.32e8, nu = 0, self weight 90 per unit area,
# on rigid diaphragms at its ends. Quarter model x in [0, 25], phi in [0, 40 deg], nodes at
# (x, R sin phi, R cos phi); x = 25 is the diaphragm (uy = uz = rx = 0), x = 0 and phi = 0 are planes
# of symmetry. The reference vertical deflection of the free edge at midspan is 0.3024, the value
# refined shell models converge to (the deep-shell series gives 0.3086, which flat Reissner-Mindlin
# facets do not approach). Loads: 90 per facet area, spread as in shell_grid.tcl.
# A linear shell gives the same answer under Linear and under Newton, where it converges in one step.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

source [file join $env(TREMVALE_TEST_LIB) shell_grid.tcl]

proc cylinder {u v} {
    set phi [expr {40.0*acos(-1)/180.0*$v}]
    list [expr {25.0*$u}] [expr {25.0*sin($phi)}] [expr {25.0*cos($phi)}]
}
# x = 0 (u = 0) and phi = 0 (v = 0) are symmetry planes, x = 25 (u = 1) the diaphragm
proc supports {n u v} {
    set sx [expr {$u == 0}]; set d [expr {$u == 1}]; set s0 [expr {$v == 0}]
    fix $n $sx [expr {$d || $s0}] $d [expr {$d || $s0}] $sx [expr {$sx || $s0}]
}

proc roof {kind N algorithmName} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 4.32e8 0.0 0.25
    set m [shellGrid $kind $N 1 cylinder supports 90.0]
    # the unbalance after one Newton iteration of a linear model is round-off
    constraints Plain; numberer RCM; system BandGeneral; test NormUnbalance 1e-6 10
    algorithm $algorithmName; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "$kind roof $N x $N under $algorithmName solves"
    return [expr {-[nodeDisp [gridNode $m 0 $m] 3]}]
}

set reference 0.3024
set lastError 1.0
# element, mesh, relative tolerance against 0.3024; the MITC4 error falls with the mesh
foreach {kind N tol} {ShellMITC4 4 0.10 ShellMITC4 8 0.05 ShellMITC4 16 0.02 ShellNL 8 0.01} {
    set w [roof $kind $N Linear]
    set error [expr {abs($w - $reference)/$reference}]
    puts "$kind $N x $N: w = $w, reference $reference"
    check {$error <= $tol} "Scordelis-Lo $kind $N x $N: $w within [expr {100*$tol}] % of $reference"
    if {$kind eq "ShellMITC4"} {
        check {$error < $lastError} "the error falls with the mesh ($N x $N: $error)"
        set lastError $error
    }
}

set wLinear [roof ShellMITC4 8 Linear]
set wNewton [roof ShellMITC4 8 Newton]
checkEqual [testIter] 1 "Newton iterations on the linear shell"
checkClose $wNewton $wLinear 1e-10 "Newton on the linear shell equals Linear"
