# An elastic cantilever of displacement- and force-based beam-columns under a tip load:
# sensitivities of the tip deflection delta = -P L^3 / (3 E I) to E, I, A, P and the tip
# coordinate, after every step and on command, one parameter at a time or all at once.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set E 29000.0; set I 1000.0; set A 20.0; set P 10.0; set L 100.0
set delta [expr {-$P * $L ** 3 / (3 * $E * $I)}]

# params: the parameter numbers to define (1 E, 2 I, 3 A, 4 the load entry -P, 5 tip x); mode: the algorithm option
proc runCantilever {ele params mode} {
    global E I A P L
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 $L 0
    fix 1 1 1 1
    section Elastic 1 $E $A $I
    geomTransf Linear 1
    if {[string match dispBeamColumn* $ele]} {
        element $ele 1 1 2 5 1 1
    } else {
        element forceBeamColumn 1 1 2 1 Lobatto 1 5
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -$P 0 }
    set words {1 {element 1 E} 2 {element 1 I} 3 {element 1 A} 4 {loadPattern 1 loadAtNode 2 2} 5 {node 2 coord 1}}
    foreach p $params { parameter $p {*}[dict get $words $p] }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm $mode
    check {[analyze 1] == 0} "$ele cantilever"
    if {$mode eq "-computeByCommand"} { computeGradients }
    set out {}
    foreach p $params { lappend out $p [sensNodeDisp 2 2 $p] }
    return $out
}

set hand [dict create 1 [expr {-$delta / $E}] 2 [expr {-$delta / $I}] 3 0.0 4 [expr {$delta / -$P}] \
              5 [expr {-$P * $L ** 2 / ($E * $I)}]]
foreach ele {dispBeamColumnWithSensitivity dispBeamColumn forceBeamColumn} {
    set all [runCantilever $ele {1 2 3 4 5} -computeAtEachStep]
    checkClose [nodeDisp 2 2] $delta 1e-12 "$ele tip deflection"
    dict for {p h} $hand {
        checkClose [dict get $all $p] $h [expr {1e-9 * abs($delta)}] "$ele d(delta)/d(param $p)"
    }
    # exactly homogeneous of degree -1 in E
    checkClose [expr {[dict get $all 1] * $E}] [expr {-$delta}] 1e-13 "$ele d(delta)/dE = -delta/E"
    # each parameter alone, and on command, gives the same numbers
    foreach p {1 4 5} {
        checkClose [dict get [runCantilever $ele $p -computeAtEachStep] $p] [dict get $all $p] 1e-15 \
            "$ele parameter $p alone"
    }
    set byCommand [runCantilever $ele {1 2 3 4 5} -computeByCommand]
    dict for {p v} $all {
        checkClose [dict get $byCommand $p] $v 1e-15 "$ele parameter $p by computeGradients"
    }
}

# before any computation a node answers 0
wipe
model basic -ndm 1 -ndf 1
node 1 0
parameter 1 node 1 coord 1
checkClose [sensNodeDisp 1 1 1] 0.0 0.0 "no gradients stored yet"
