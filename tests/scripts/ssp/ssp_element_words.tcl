# The word counts of the stabilized single-point elements: the body force is read only from exactly
# the full count of words (SSPquad 10 after "element", SSPquadUP 15, SSPbrick 13, SSPbrickUP 20);
# fewer or more words leave it zero. Seen on the supports of one element with every dof fixed after
# one step: the y reactions add up to the weight, b2 V for the plain forms (a force per volume) and
# ((1 - n) rho + n fDen) b2 V for the u-p forms (rho 1.8, e 1, fDen 1: 1.4 b2).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc weightOn {nodes dof} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the step"
    reactions
    set sum 0.0
    foreach n $nodes { set sum [expr {$sum + [nodeReaction $n $dof]}] }
    return $sum
}

foreach {kind ndm ndf words weight} {
    SSPquad 2 2 {} 0.0
    SSPquad 2 2 {0.0 -9.81} 9.81
    SSPquad 2 2 {0.0 -9.81 7.0} 0.0
    SSPquadUP 2 3 {} 0.0
    SSPquadUP 2 3 {0.0 -9.81} 13.734
    SSPquadUP 2 3 {0.0 -9.81 7.0} 0.0
    SSPbrick 3 3 {} 0.0
    SSPbrick 3 3 {0.0} 0.0
    SSPbrick 3 3 {0.0 -9.81} 0.0
    SSPbrick 3 3 {0.0 -9.81 0.0} 9.81
    SSPbrick 3 3 {0.0 -9.81 0.0 7.0} 0.0
    SSPbrickUP 3 4 {} 0.0
    SSPbrickUP 3 4 {0.0} 0.0
    SSPbrickUP 3 4 {0.0 -9.81} 0.0
    SSPbrickUP 3 4 {0.0 -9.81 0.0} 13.734
    SSPbrickUP 3 4 {0.0 -9.81 0.0 7.0} 0.0
} {
    wipe
    model basic -ndm $ndm -ndf $ndf
    nDMaterial ElasticIsotropic 1 1.0e4 0.25 1.8
    if {$ndm == 2} {
        set nodes {1 2 3 4}
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y; fix $n {*}[lrepeat $ndf 1] }
    } else {
        set nodes {1 2 3 4 5 6 7 8}
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
            node $n $x $y $z; fix $n {*}[lrepeat $ndf 1]
        }
    }
    switch $kind {
        SSPquad { element SSPquad 1 {*}$nodes 1 PlaneStrain 1.0 {*}$words }
        SSPquadUP { element SSPquadUP 1 {*}$nodes 1 1.0 2.2e5 1.0 1e-4 2e-4 1.0 1e-6 {*}$words }
        SSPbrick { element SSPbrick 1 {*}$nodes 1 {*}$words }
        SSPbrickUP { element SSPbrickUP 1 {*}$nodes 1 2.2e5 1.0 1e-4 2e-4 3e-4 1.0 1e-6 {*}$words }
    }
    checkClose [weightOn $nodes 2] $weight 1e-12 "$kind with [llength $words] words after the last required"
}
