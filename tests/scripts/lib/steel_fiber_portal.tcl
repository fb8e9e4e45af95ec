# Plane portal of three dispBeamColumnWithSensitivity members (columns 1, 2 of 120, beam 3 of
# 240), each with its own Steel01 (material i) in a 12 x 8 fiber section (section i), four
# integration points; sway load 420 at node 3 and gravity 20 at both top nodes, Linear series.
# base is the dict {fy .. E .. b ..}; name and h perturb one parameter's value in the members
# listed for it in the scope dict, for central differences.
proc buildSteelFiberPortal {base scope {name ""} {h 0.0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 240 0; node 3 0 120; node 4 240 120
    fix 1 1 1 1; fix 2 1 1 1
    foreach m {1 2 3} {
        set v $base
        if {$name ne "" && $m in [dict get $scope $name]} { dict set v $name [expr {[dict get $v $name] + $h}] }
        uniaxialMaterial Steel01 $m {*}[dict values $v]
        section Fiber $m "patch rect $m 8 1 -6 -4 6 4"
    }
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 3 4 1 1
    element dispBeamColumnWithSensitivity 2 2 4 4 2 1
    element dispBeamColumnWithSensitivity 3 3 4 4 3 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 420.0 -20.0 0; load 4 0 -20.0 0 }
}
