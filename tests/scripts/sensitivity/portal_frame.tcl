# A fixed-base elastic portal (h = 120, b = 240, Ic = 1000, Ib = 2000, lateral H = 10) of
# displacement- and force-based beam-columns: sway sensitivities to E (all members), Ic (both
# columns, one parameter through addToParameter) and Ib against the slope-deflection closed form
#   Delta = H h^3 (2 + 3k) / (12 E Ic (1 + 6k)),  k = Ib h / (Ic b),
# and central differences of reanalyses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set h 120.0; set b 240.0; set H 10.0; set A 1e4
set base {E 29000.0 Ic 1000.0 Ib 2000.0}

proc runPortal {ele values sens} {
    global h b H A
    dict with values {}
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 $h; node 3 $b $h; node 4 $b 0
    fix 1 1 1 1; fix 4 1 1 1
    section Elastic 1 $E $A $Ic
    section Elastic 2 $E $A $Ib
    geomTransf Linear 1
    foreach {tag i j sec} {1 1 2 1 2 4 3 1 3 2 3 2} {
        if {[string match dispBeamColumn* $ele]} {
            element $ele $tag $i $j 3 $sec 1
        } else {
            element forceBeamColumn $tag $i $j 1 Lobatto $sec 3
        }
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 $H 0 0 }
    if {$sens} {
        parameter 1 element 1 E
        addToParameter 1 element 2 E
        addToParameter 1 element 3 E
        parameter 2 element 1 I
        addToParameter 2 element 2 I
        parameter 3 element 3 I
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 1] == 0} "$ele portal"
    return [nodeDisp 2 1]
}

dict with base {}
set k [expr {$Ib * $h / ($Ic * $b)}]
set c [expr {$H * $h ** 3 / (12 * $E * $Ic)}]
set delta [expr {$c * (2 + 3 * $k) / (1 + 6 * $k)}]
set dIb [expr {$c * (-9.0 / (1 + 6 * $k) ** 2) * $h / ($Ic * $b)}]
# Ic enters through c and through k = Ib h / (Ic b)
set dIc [expr {-$delta / $Ic + $c * (-9.0 / (1 + 6 * $k) ** 2) * (-$Ib * $h / ($Ic * $Ic * $b))}]
checkClose $delta 0.03546798 1e-8 "closed-form sway"
checkClose $dIb -4.560169e-6 1e-12 "closed-form dDelta/dIb"
checkClose $dIc -2.634764e-5 1e-11 "closed-form dDelta/dIc"

foreach ele {dispBeamColumnWithSensitivity dispBeamColumn forceBeamColumn} {
    set u [runPortal $ele $base 1]
    set got [dict create E [sensNodeDisp 2 1 1] Ic [sensNodeDisp 2 1 2] Ib [sensNodeDisp 2 1 3]]
    # the closed form neglects axial shortening (A large)
    checkClose $u $delta [expr {7e-5 * $delta}] "$ele sway"
    checkClose [dict get $got Ic] $dIc [expr {7e-5 * abs($dIc)}] "$ele dDelta/dIc"
    checkClose [dict get $got Ib] $dIb [expr {7e-5 * abs($dIb)}] "$ele dDelta/dIb"
    # every stiffness scales with E
    checkClose [expr {[dict get $got E] * $E}] [expr {-$u}] 1e-13 "$ele dDelta/dE = -Delta/E"
    foreach name {E Ic Ib} {
        set v [dict get $base $name]
        set step [expr {1e-5 * $v}]
        set up [runPortal $ele [dict replace $base $name [expr {$v + $step}]] 0]
        set dn [runPortal $ele [dict replace $base $name [expr {$v - $step}]] 0]
        set fd [expr {($up - $dn) / (2 * $step)}]
        checkClose [dict get $got $name] $fd [expr {1e-6 * abs($fd)}] "$ele dDelta/d$name against central differences"
    }
}
