# Sensitivities to the layout of a fiber section built from its geometry (RCSection2d,
# WFSection2d) against central differences of full reanalyses. A cantilever under an axial load
# and a tip moment: the tip's axial displacement and rotation. The RC section has top steel 3 and
# bottom steel 1, so its area centroid lies off mid-depth and moves with every layout value; the
# fibers' strains are measured from it, so the axial displacement carries the centroid's rate.
# Elastic rows take one step; the inelastic rows (Concrete01 core and cover, Steel01 bars past
# yield) load and unload in several, so the fibers' committed strain sensitivities carry the history.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log

# The layout values in the order of each section command, and the values of the base runs.
set layoutNames(RC) {d b cover Atop Abottom Aside}
set layoutValues(RC) {20.0 12.0 2.0 3.0 1.0 0.5}
set layoutNames(WF) {d tw bf tf}
set layoutValues(WF) {10.0 0.5 6.0 0.8}

# Tip (axial displacement, rotation) of the cantilever, or their sensitivities to `param` (set to
# `value`; for "As" all three steel areas take it).
proc tipResponse {kind laws ele param value sensitivity} {
    wipe
    catch wipeReliability
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100.0 0
    fix 1 1 1 1
    set layout [dict create]
    foreach name $::layoutNames($kind) v $::layoutValues($kind) { dict set layout $name $v }
    if {$param eq "As"} {
        foreach name {Atop Abottom Aside} { dict set layout $name $value }
    } else {
        dict set layout $param $value
    }
    set values [dict values $layout]
    if {$kind eq "RC"} {
        if {$laws eq "elastic"} {
            uniaxialMaterial Elastic 1 3000.0
            uniaxialMaterial Elastic 2 3000.0
            uniaxialMaterial Elastic 3 29000.0
        } else {
            uniaxialMaterial Concrete01 1 -5.0 -0.004 -4.0 -0.014
            uniaxialMaterial Concrete01 2 -4.0 -0.002 -1.0 -0.006
            uniaxialMaterial Steel01 3 60.0 29000.0 0.02
        }
        section RCSection2d 1 1 2 3 {*}$values 10 2 4
        # tension 10 with a moment that cracks the concrete and, inelastic, yields the bottom bar
        set loads {10.0 0.0 -3000.0}
    } else {
        uniaxialMaterial Elastic 3 29000.0
        section WFSection2d 1 3 {*}$values 8 2
        set loads {10.0 0.0 1000.0}
    }
    geomTransf Linear 1
    if {$ele eq "dispBeamColumn"} {
        element dispBeamColumn 1 1 2 1 Legendre 1 3
    } else {
        element forceBeamColumn 1 1 2 1 Lobatto 1 4
    }
    if {$laws eq "elastic"} {
        set steps 1; set step 1.0
        timeSeries Linear 1
    } else {
        # loaded in four steps, then unloaded to 40 % in two: the unloading branches start from
        # the committed strains, whose sensitivities the fibers carry from step to step
        set steps 6; set step 0.25
        timeSeries Path 1 -time {0.0 1.0 1.5} -values {0.0 1.0 0.4}
    }
    pattern Plain 1 1 "load 2 $loads"
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-14 30; algorithm Newton
    integrator LoadControl $step; analysis Static
    if {$sensitivity} {
        parameter 1 element 1 $param
        reliability
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    checkEqual [analyze $steps] 0 "$kind $laws $ele, $param = $value: the analysis"
    if {$sensitivity} {
        return [list [sensNodeDisp 2 1 1] [sensNodeDisp 2 3 1]]
    }
    return [list [nodeDisp 2 1] [nodeDisp 2 3]]
}

# section, laws, element, parameter, its base value
set cases {
    RC elastic   dispBeamColumn  d       20.0
    RC elastic   dispBeamColumn  b       12.0
    RC elastic   dispBeamColumn  cover   2.0
    RC elastic   dispBeamColumn  Atop    3.0
    RC elastic   dispBeamColumn  Abottom 1.0
    RC elastic   dispBeamColumn  Aside   0.5
    RC elastic   forceBeamColumn d       20.0
    RC inelastic dispBeamColumn  d       20.0
    RC inelastic dispBeamColumn  Atop    3.0
    RC inelastic forceBeamColumn cover   2.0
    WF elastic   dispBeamColumn  d       10.0
    WF elastic   dispBeamColumn  tw      0.5
    WF elastic   dispBeamColumn  bf      6.0
    WF elastic   dispBeamColumn  tf      0.8
}
foreach {kind laws ele param v} $cases {
    set row "$kind $laws $ele d/d$param"
    set base [tipResponse $kind $laws $ele $param $v 0]
    set ddm [tipResponse $kind $laws $ele $param $v 1]
    set h [expr {1e-5 * $v}]
    set up [tipResponse $kind $laws $ele $param [expr {$v + $h}] 0]
    set dn [tipResponse $kind $laws $ele $param [expr {$v - $h}] 0]
    foreach what {"axial displacement" rotation} r $base dr $ddm ru $up rd $dn {
        set fd [expr {($ru - $rd) / (2.0 * $h)}]
        check {$dr != 0.0 && $fd != 0.0} "$row: the $what moves with the layout ($dr, $fd)"
        # The response is a rational function of the layout value on the scale of v: the
        # difference's truncation error h^2 r'''/6 is near (h/v)^2 = 1e-10 of r/v. Its round-off is
        # that of the two runs (rounding magnified by the stiffness' conditioning, under 1e-12 of r,
        # with the equilibrium met to 1e-14 and the Newton steps' quadratic convergence) over h.
        # 1e-7 relative to r/v bounds both with a wide margin; a missing term of the derivative
        # is of the order of the term itself, 1e-3 and more of it.
        set tol [expr {1e-7 * abs($r) / $v + 1e-12 * abs($r) / $h}]
        check {abs($dr - $fd) <= $tol} \
            "$row of the $what: $dr, central difference $fd (|difference| [expr {abs($dr - $fd)}] > $tol)"
    }
}
