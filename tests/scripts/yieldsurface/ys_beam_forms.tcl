# The hinge-beam forms on a horizontal cantilever L = 100, E = 1000 that never yields (null
# surface): inelastic2dYS03 is stiffer or softer by the sign of its curvature, 3 E Iz / L^3 with
# IzPos for upward tip loads and IzNeg for downward ones; with IzPos = IzNeg it is inelastic2dYS01;
# inelastic2dYS02 with power 0 and algo 0 is inelastic2dYS01 too. (Second-order effects of the
# updated geometry stay below 1e-6.)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc tipDisp {element load} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 100 0
    fix 1 1 1 1
    yieldSurface_BC null 1 2
    cyclicModel linear 1
    eval $element
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 0 $load 0"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    if {[analyze 1] != 0} { error "analysis failed: $element" }
    return [nodeDisp 2 2]
}

set L3 1e6
foreach {load Iz} {1.0 5000 -1.0 2000} {
    set d [tipDisp {element inelastic2dYS03 1 1 2 100 120 1000 5000 2000 1 1 1} $load]
    checkClose [expr {$load / $d}] [expr {3 * 1000 * $Iz / $L3}] 1e-6 "inelastic2dYS03 tip stiffness, load $load"
}
foreach load {1.0 -1.0} {
    set d01 [tipDisp {element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1} $load]
    set d03 [tipDisp {element inelastic2dYS03 1 1 2 100 100 1000 5000 5000 1 1 1} $load]
    set d02 [tipDisp {element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0.01 0.0 0.0} $load]
    checkClose $d01 [expr {$load / 15.0}] 1e-6 "inelastic2dYS01: P L^3 / (3 EI)"
    checkClose $d03 $d01 1e-12 "inelastic2dYS03 with IzPos = IzNeg"
    checkClose $d02 $d01 1e-12 "inelastic2dYS02 with power 0, algo 0"
}
