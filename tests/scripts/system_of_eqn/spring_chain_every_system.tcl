# One static answer through every system of equations. Springs k = 10 in a chain 1-2-3-4-5,
# node 1 fixed, loads 1, 2, 3, 4 on nodes 2..5: member forces 10, 9, 7, 4, so
# u2..u5 = 1.0, 1.9, 2.6, 3.0 whatever the storage, the solver, the ordering or the numberer.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc springChain {} {
    model basic -ndm 1 -ndf 1
    for {set i 1} {$i <= 5} {incr i} { node $i 0.0 }
    fix 1 1
    uniaxialMaterial Elastic 1 10.0
    for {set i 1} {$i <= 4} {incr i} { element zeroLength $i $i [expr {$i + 1}] -mat 1 -dir 1 }
    timeSeries Linear 1
    pattern Plain 1 1 {
        for {set i 2} {$i <= 5} {incr i} { load $i [expr {$i - 1.0}] }
    }
}

set systems {
    ProfileSPD BandSPD BandGeneral BandGEN BandGen FullGeneral SparseGeneral SparseGEN SuperLU
    {SuperLU symmetric} UmfPack Umfpack {UmfPack -factorOnce} {UmfPack -lValueFact 20}
    SparseSPD {SparseSYM 1} {SparseSYM 2} {SparseSYM 3} {SparseSYM 4} {SparseSYM 3 extra}
}
set expected {1.0 1.9 2.6 3.0}
foreach numberer {Plain RCM} {
    foreach sys $systems {
        wipe
        springChain
        constraints Plain
        numberer $numberer
        system {*}$sys
        test NormDispIncr 1.0e-12 10
        algorithm Newton
        integrator LoadControl 1.0
        analysis Static
        checkEqual [analyze 1] 0 "analyze with system $sys, numberer $numberer"
        for {set n 2} {$n <= 5} {incr n} {
            checkClose [nodeDisp $n 1] [lindex $expected [expr {$n - 2}]] 1.0e-12 \
                "u$n with system $sys, numberer $numberer"
        }
    }
}

# The diagonal system assembles only the diagonal of K (20, 20, 20, 10): one linear step gives
# F / diag(K).
wipe
springChain
constraints Plain
numberer Plain
system Diagonal
test NormDispIncr 1.0e-12 10
algorithm Linear
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "analyze with system Diagonal"
foreach n {2 3 4 5} u {0.05 0.1 0.15 0.4} {
    checkClose [nodeDisp $n 1] $u 1.0e-12 "u$n with system Diagonal"
}

# A free chain (no support) is singular: every system reports a failed step, no solution.
foreach sys {ProfileSPD BandSPD BandGeneral FullGeneral SuperLU UmfPack {SparseSYM 2}} {
    wipe
    springChain
    remove sp 1 1
    constraints Plain
    numberer Plain
    system {*}$sys
    test NormDispIncr 1.0e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    check {[analyze 1] < 0} "singular chain with system $sys is a failed step"
}
