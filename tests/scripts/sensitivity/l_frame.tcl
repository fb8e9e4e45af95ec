# An elastic L-frame (column H = 120 on a fixed base, beam B = 100, tip load P down) of
# displacement-based beam-columns (with and without their own sensitivity operations): the tip-deflection sensitivities to E, A and I of both
# members, the load and the tip coordinate against the closed form
#   dv = P B^3/(3EI) + P B^2 H/(EI) + P H/(EA)
# and central differences of reanalyses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set base {E 29000.0 A 20.0 I 1000.0 P 10.0 B 100.0}
set H 120.0

proc runFrame {ele values sens} {
    global H
    dict with values {}
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 $H; node 3 $B $H
    fix 1 1 1 1
    section Elastic 1 $E $A $I
    geomTransf Linear 1
    element $ele 1 1 2 3 1 1
    element $ele 2 2 3 3 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -$P 0 }
    if {$sens} {
        parameter 1 element 1 E; addToParameter 1 element 2 E
        parameter 2 element 1 A; addToParameter 2 element 2 A
        parameter 3 element 1 I; addToParameter 3 element 2 I
        parameter 4 loadPattern 1 loadAtNode 3 2
        parameter 5 node 3 coord 1
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 1] == 0} "L-frame"
    return [nodeDisp 3 2]
}

foreach ele {dispBeamColumnWithSensitivity dispBeamColumn} {
    set uy [runFrame $ele $base 1]
    dict with base {}
    set dv [expr {$P*$B**3/(3*$E*$I) + $P*$B**2*$H/($E*$I) + $P*$H/($E*$A)}]
    checkClose [expr {-$uy}] $dv 1e-12 "$ele tip deflection"
    checkClose [nodeDisp 3 1] [expr {$P*$B*$H*$H/(2*$E*$I)}] 1e-12 "$ele tip sway of the column"
    # uy = -dv; the load parameter is the entry -P; the tip coordinate lengthens the beam
    set hand [dict create 1 [expr {$dv/$E}] 2 [expr {$P*$H/($E*$A*$A)}] 3 [expr {($dv - $P*$H/($E*$A))/$I}] \
                  4 [expr {$dv/$P}] 5 [expr {-($P*$B*$B + 2*$P*$B*$H)/($E*$I)}]]
    set got {}
    dict for {p want} $hand {
        dict set got $p [sensNodeDisp 3 2 $p]
        checkClose [dict get $got $p] $want [expr {1e-9 * abs($want)}] "$ele d(uy)/d(parameter $p) by hand"
    }
    foreach name {E A I P B} p {1 2 3 4 5} sign {1 1 1 -1 1} {
        set v [dict get $base $name]
        set step [expr {1e-5 * $v}]
        set up [runFrame $ele [dict replace $base $name [expr {$v + $step}]] 0]
        set dn [runFrame $ele [dict replace $base $name [expr {$v - $step}]] 0]
        set fd [expr {$sign * ($up - $dn) / (2 * $step)}]
        checkClose [dict get $got $p] $fd [expr {1e-6 * abs($fd)}] "$ele d(uy)/d$name against central differences"
    }
}
