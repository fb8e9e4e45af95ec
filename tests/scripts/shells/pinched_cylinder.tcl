# Pinched cylinder with end diaphragms (MacNeal & Harder 1985; Belytschko et al. 1985): R = 300,
# L = 600, t = 3, E = 3e6, nu = 0.3, two opposite unit loads at midspan. Octant model, axis along x:
# nodes at (x, R sin phi, R cos phi), x in [0, 300], phi in [0, 90 deg]; x = 0, phi = 0 and phi = 90
# are planes of symmetry, x = 300 the diaphragm (uy = uz = rx = 0); a quarter of the load, -1/4 along
# z, at (0, 0, R). Reference deflection under the load 1.8248e-5; MITC4 approaches it from below.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

source [file join $env(TREMVALE_TEST_LIB) shell_grid.tcl]

proc octant {u v} {
    set phi [expr {0.5*acos(-1)*$v}]
    list [expr {300.0*$u}] [expr {300.0*sin($phi)}] [expr {300.0*cos($phi)}]
}
proc supports {n u v} {
    set sx [expr {$u == 0}]; set d [expr {$u == 1}]; set s0 [expr {$v == 0}]; set s90 [expr {$v == 1}]
    fix $n $sx [expr {$d || $s0}] [expr {$d || $s90}] [expr {$d || $s0 || $s90}] [expr {$sx || $s90}] \
        [expr {$sx || $s0}]
}

proc cylinder {kind N} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 3e6 0.3 3.0
    # no pressure: the grid's pattern stays empty, the point load goes in a pattern of its own
    shellGrid $kind $N 1 octant supports 0.0
    pattern Plain 2 Linear { load 1 0 0 -0.25 0 0 0 }
    constraints Plain; numberer RCM; system BandGeneral; test NormUnbalance 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "$kind cylinder $N x $N solves"
    return [expr {-[nodeDisp 1 3]}]
}

set reference 1.8248e-5
foreach {kind N tol} {ShellMITC4 16 0.10 ShellMITC4 32 0.02 ShellNL 16 0.10} {
    set w [cylinder $kind $N]
    puts "$kind $N x $N: w = $w, reference $reference"
    check {abs($w - $reference) <= $tol*$reference} \
        "pinched cylinder $kind $N x $N: $w within [expr {100*$tol}] % of $reference"
    if {$kind eq "ShellMITC4"} { check {$w < $reference} "MITC4 approaches from below" }
}
