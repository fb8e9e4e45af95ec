# A cantilever (L = 100, two elements, mass per length rho = 0.01 lumped at the nodes) of
# dispBeamColumnWithSensitivity under a suddenly applied tip load, 50 average-acceleration steps of
# 0.01 (about one period): the tip-displacement sensitivities to rho (the elements' mass gradient),
# E and the load, plane and in space, against central differences of full reanalyses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set base {rho 0.01 E 29000.0 P 10.0}

proc runBeam {dim values sens} {
    dict with values {}
    wipe
    if {$dim == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 50 0; node 3 100 0
        fix 1 1 1 1
        section Elastic 1 $E 20.0 1000.0
        geomTransf Linear 1
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 50 0 0; node 3 100 0 0
        fix 1 1 1 1 1 1 1
        section Elastic 1 $E 20.0 1000.0 600.0 11000.0 500.0
        geomTransf Linear 1 0 0 1
    }
    element dispBeamColumnWithSensitivity 1 1 2 3 1 1 -mass $rho
    element dispBeamColumnWithSensitivity 2 2 3 3 1 1 -mass $rho
    timeSeries Constant 1
    if {$dim == 2} {
        pattern Plain 1 1 { load 3 0 -$P 0 }
    } else {
        pattern Plain 1 1 { load 3 0 -$P 0 0 0 0 }
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    if {$sens} {
        parameter 1 element 1 rho; addToParameter 1 element 2 rho
        parameter 2 element 1 E; addToParameter 2 element 2 E
        parameter 3 loadPattern 1 loadAtNode 3 2
        integrator NewmarkWithSensitivity 0.5 0.25
        analysis Transient
        sensitivityIntegrator -definedAbove
        sensitivityAlgorithm -computeAtEachStep
    } else {
        integrator Newmark 0.5 0.25
        analysis Transient
    }
    check {[analyze 50 0.01] == 0} "the cantilever vibrates"
    return [nodeDisp 3 2]
}

foreach dim {2 3} {
    set u [runBeam $dim $base 1]
    set got [dict create rho [sensNodeDisp 3 2 1] E [sensNodeDisp 3 2 2] P [sensNodeDisp 3 2 3]]
    check {abs([dict get $got rho]) > 1e-3 * abs($u) / 0.01} "$dim-D: the mass changes the response"
    foreach name {rho E P} sign {1 1 -1} {
        set v [dict get $base $name]
        set h [expr {1e-5 * $v}]
        set up [runBeam $dim [dict replace $base $name [expr {$v + $h}]] 0]
        set dn [runBeam $dim [dict replace $base $name [expr {$v - $h}]] 0]
        set fd [expr {$sign * ($up - $dn) / (2 * $h)}]
        checkClose [dict get $got $name] $fd [expr {1e-6 * abs($fd)}] "$dim-D du/d$name against central differences"
    }
}
