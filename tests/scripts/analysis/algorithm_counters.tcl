# What the algorithm counters answer: numIter and numFact count, from the algorithm's creation
# over all its steps, only in the accelerated Newton forms; the other algorithms answer 0 (testIter
# gives any algorithm's iterations of the last step), and no algorithm times itself (0.0).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A Steel01 spring (fy 1, E 100, b 0.5) pushed past yield in steps of 0.5: several iterations a step.
proc run {algorithm} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    uniaxialMaterial Steel01 1 1.0 100.0 0.5
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain
    numberer Plain
    system ProfileSPD
    test NormDispIncr 1.0e-12 100
    algorithm {*}$algorithm
    integrator LoadControl 0.5
    analysis Static
    set total 0
    for {set i 0} {$i < 4} {incr i} {
        checkEqual [analyze 1] 0 "$algorithm step $i"
        incr total [testIter]
    }
    check {$total >= 4} "$algorithm: every step iterates ($total iterations)"
    return $total
}

foreach {algorithm counts} {
    Newton 0  ModifiedNewton 0  BFGS 0  Broyden 0  NewtonLineSearch 0
    KrylovNewton 1  PeriodicNewton 1  SecantNewton 1  RaphsonNewton 1
} {
    set total [run $algorithm]
    if {$counts} {
        checkEqual [numIter] $total "$algorithm: numIter is the iterations of all its steps"
        check {[numFact] > 0} "$algorithm counts its factorizations"
    } else {
        checkEqual [numIter] 0 "$algorithm does not count iterations"
        checkEqual [numFact] 0 "$algorithm does not count factorizations"
    }
    foreach timer {totalCPU solveCPU accelCPU} {
        checkNumbers [$timer] 0.0 "$algorithm: $timer"
    }
}
