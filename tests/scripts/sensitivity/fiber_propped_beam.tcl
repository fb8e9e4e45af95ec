# A Steel01 fiber propped cantilever (fixed at x = 0, roller at x = 200, load at midspan) of two
# displacement-based beam-columns with their own sensitivity operations, pushed past first yield:
# the beam is statically indeterminate, so yielding at the fixed end moves moment to midspan and
# the fixed-end moment depends on fy and E. The midspan deflection and the section forces
# (sensSectionForce) are checked against central differences of full reanalyses (sectionForce).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

proc runPropped {fy E b sens} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0; node 3 200 0
    fix 1 1 1 1; fix 3 0 1 0
    uniaxialMaterial Steel01 1 $fy $E $b
    # 10 x 10 square in 10 layers: the fixed end yields first, near P = 250
    section Fiber 1 { patch rect 1 10 1 -5 -5 5 5 }
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1
    element dispBeamColumnWithSensitivity 2 2 3 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -320.0 0 }
    if {$sens} {
        parameter 1 element 1 fy; addToParameter 1 element 2 fy
        parameter 2 element 1 E; addToParameter 2 element 2 E
        parameter 3 element 1 b; addToParameter 3 element 2 b
    }
    system UmfPack; numberer RCM; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "propped beam reaches its load"
    # midspan deflection, fixed-end moment, moment at the midspan end of element 1
    return [list [nodeDisp 2 2] [sectionForce 1 1 2] [sectionForce 1 5 2]]
}

set base {fy 60.0 E 29000.0 b 0.02}
set resp [runPropped {*}[dict values $base] 1]
# the fixed-end section has yielded: its extreme fiber strain is past fy/E
set curvature [lindex [sectionDeformation 1 1 2] 0]
check {abs($curvature) * 5.0 > 1.2 * 60.0 / 29000.0} "fixed end is past first yield"
# elastic moments would be 3PL/16 at the fixed end, 5PL/32 at midspan (L = 200)
check {abs([lindex $resp 1]) < 3 * 320.0 * 200 / 16} "yielding relieves the fixed end"
set got {}
foreach name {fy E b} p {1 2 3} {
    dict set got $name [list [sensNodeDisp 2 2 $p] [sensSectionForce 1 1 2 $p] [sensSectionForce 1 5 2 $p]]
}
check {abs([lindex [dict get $got fy] 1]) > 1.0} "fy moves the fixed-end moment"
foreach name {fy E b} {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runPropped {*}[dict values [dict replace $base $name [expr {$v + $h}]]] 0]
    set dn [runPropped {*}[dict values [dict replace $base $name [expr {$v - $h}]]] 0]
    foreach what {deflection "fixed-end moment" "midspan moment"} dd [dict get $got $name] u $up d $dn {
        set fd [expr {($u - $d) / (2 * $h)}]
        checkClose $dd $fd [expr {1e-4 * abs($fd) + 1e-10}] "d($what)/d$name against central differences"
    }
}
# back to the sensitivity run for the remaining queries
runPropped {*}[dict values $base] 1
# moments of fixed fy do not depend on E (strains scale with 1/E, stresses do not)
checkClose [lindex [dict get $got E] 1] 0.0 1e-9 "fixed-end moment independent of E"
# the axial force stays zero, and so does its derivative
checkClose [sensSectionForce 1 1 1 1] 0.0 1e-9 "axial force sensitivity"
checkError {sensSectionForce 1 1 3 1} "a section of order 2 has no third resultant"
checkError {sensSectionForce 1 6 1 1} "a section number past the last is refused, not answered with 0.0"
