# A Steel01 fiber cantilever pushed past first yield in 10 load steps, with displacement- and
# force-based beam-columns: the tip-deflection sensitivities to fy and E (every fiber) against
# central differences of full reanalyses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

proc runFiberCantilever {ele fy E sens} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 $fy $E 0.02
    # 10 x 10 square, 8 layers: the outer layers yield at a tip load near 112
    section Fiber 1 { patch rect 1 8 1 -5 -5 5 5 }
    geomTransf Linear 1
    if {[string match dispBeamColumn* $ele]} {
        element $ele 1 1 2 5 1 1
    } else {
        element forceBeamColumn 1 1 2 1 Lobatto 1 5
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -150.0 0 }
    if {$sens} {
        parameter 1 element 1 fy
        parameter 2 element 1 E
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "$ele cantilever reaches its load"
    return [nodeDisp 2 2]
}

set fy 60.0; set E 29000.0
foreach ele {dispBeamColumnWithSensitivity dispBeamColumn forceBeamColumn} {
    set u [runFiberCantilever $ele $fy $E 1]
    set dfy [sensNodeDisp 2 2 1]
    set dE [sensNodeDisp 2 2 2]
    # past yield fy matters; the cantilever is statically determinate, so every fiber strain
    # (sigma/E, or fy/E + (sigma - fy)/(b E)) scales with 1/E at fixed fy: d(delta)/dE = -delta/E
    check {abs($dfy) > 1e-3} "$ele: fy changes the deflection once the section yields"
    checkClose [expr {$dE * $E}] [expr {-$u}] 1e-9 "$ele: d(delta)/dE = -delta/E"
    foreach name {fy E} dd [list $dfy $dE] {
        set v [set $name]
        set h [expr {1e-5 * $v}]
        set values [dict create fy $fy E $E]
        set up [runFiberCantilever $ele {*}[dict values [dict replace $values $name [expr {$v + $h}]]] 0]
        set dn [runFiberCantilever $ele {*}[dict values [dict replace $values $name [expr {$v - $h}]]] 0]
        set fd [expr {($up - $dn) / (2 * $h)}]
        checkClose $dd $fd [expr {1e-4 * abs($fd)}] "$ele du/d$name against central differences"
    }
}
