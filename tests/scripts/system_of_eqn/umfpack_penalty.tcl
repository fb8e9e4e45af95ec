# A penalty-tied chain through the general sparse and banded systems. n trusses k = 100 in series
# (node i-1 to i, node 0 fixed), each chain node i tied by equalDOF to node i+n that carries nothing
# else, P = 1 at node n, Penalty 1e12: u_n = n / 100. The member stiffness survives only in the
# difference of penalty-sized coefficients (alpha + 200 - alpha); with integer data that difference is
# exact unless the solver scales the rows or adds a fractional update to alpha first, and an error of
# ulp(alpha) ~ 1e-4 per node, accumulated along the chain, is already several per cent at n = 1000.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc tiedChain {n sys} {
    wipe
    model basic -ndm 1 -ndf 1
    for {set i 0} {$i <= 2 * $n} {incr i} { node $i [expr {double($i)}] }
    fix 0 1
    uniaxialMaterial Elastic 1 100.0
    for {set i 1} {$i <= $n} {incr i} { element truss $i [expr {$i - 1}] $i 1.0 1 }
    for {set i 1} {$i <= $n} {incr i} { equalDOF $i [expr {$i + $n}] 1 }
    timeSeries Linear 1
    pattern Plain 1 1 { load $n 1.0 }
    constraints Penalty 1.0e12 1.0e12
    numberer RCM
    system {*}$sys
    test NormDispIncr 1.0e-12 10
    algorithm Linear
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "analyze, n = $n, system $sys"
    return [nodeDisp $n 1]
}

foreach n {1000 5000} {
    foreach sys {UmfPack {UmfPack -factorOnce} BandGeneral SparseGeneral SuperLU FullGeneral} {
        # the dense system only at the small size (n^2 storage)
        if {$sys eq "FullGeneral" && $n > 1000} continue
        set u [tiedChain $n $sys]
        checkClose $u [expr {$n / 100.0}] 1.0e-10 "u_n, n = $n, system $sys"
        # the tied node moves with its master
        checkClose [nodeDisp [expr {2 * $n}] 1] $u 1.0e-10 "tied node, n = $n, system $sys"
    }
}
