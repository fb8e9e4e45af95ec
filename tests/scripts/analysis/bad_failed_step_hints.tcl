# What a failed step says about its cause. An unbalance many orders of magnitude above the loads
# applied, or a force-based element asked for deformations no member takes, points to a model that
# cannot carry its loads as given (a missing support, units mixed), not to the iterations; a
# failure of the usual kind keeps the hint about iterations and tolerances.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile said.log
proc said {} {
    set f [open said.log]; set t [read $f]; close $f
    return $t
}

# A bar along y, held across it by a spring only: with the spring's modulus in the model's units
# (10) the step of one iteration fails as steps do; with a modulus a million times too soft (in
# other units) the first iteration moves node 2 by P/k = 10^6 across, the corotational bar stretches
# to that length, and the unbalance is EA (10^6 - 1) = 3e9 against the load of 1: 9 orders.
proc barAndSpring {k} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 0.0 1.0; node 3 0.0 1.0
    fix 1 1 1; fix 3 1 1
    uniaxialMaterial Elastic 1 3000.0
    uniaxialMaterial Elastic 2 $k
    element corotTruss 1 1 2 1.0 1
    element zeroLength 2 2 3 -mat 2 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-8 1
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set before [string length [said]]
    checkEqual [analyze 1] -3 "the step of one iteration fails (k = $k)"
    return [string range [said] $before end]
}
set text [barAndSpring 10.0]
check {[string first "orders of magnitude" $text] < 0} "a usual failure has no word on the unbalance: $text"
set text [barAndSpring 1.0e-6]
check {[regexp {WARNING StaticAnalysis::analyze\(\) - the unbalance of the failed step, (\S+), is 9 orders of magnitude above the largest load applied, 1: the model cannot carry its loads as given \(a support or fix missing, a mechanism, or loads, lengths and moduli in different units\)} $text -> unbalance]} \
    "the unbalance named with what it points to: $text"
# the bar's force along x at the first iterate, as the message writes it (six digits)
checkClose $unbalance [expr {3000.0 * (1.0e6 - 1.0)}] 1e-5 "the unbalance EA (L' - L)"

# A force-based cantilever of Steel01 fibers (fy 350, 1 % hardening, 300 x 300) under a lateral
# load a million times its strength (N where the model is in kN): the element's iterations end at
# deformations no member takes, and its message says so in place of the hint about iterations; the
# same element held to one iteration at a load within its strength keeps that hint.
proc cantilever {load iterWords} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 3000.0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 350.0 200000.0 0.01
    section Fiber 1 { patch rect 1 10 2 -150.0 -150.0 150.0 150.0 }
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 5 1 1 {*}$iterWords
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 $load 0.0 0.0]
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-8 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set before [string length [said]]
    checkEqual [analyze 1] -3 "the step fails (load $load)"
    return [string range [said] $before end]
}
set text [cantilever 1.0e12 {}]
check {[regexp {element: 1 - its iterations, in smaller steps too, stopped short of the tolerance: .*, at deformations no member takes \(a chord rotation of (\S+) rad, an axial strain of \S+\): the step asks far more of the model than it carries} $text -> rotation] && $rotation > 1.0} \
    "the element names the deformations: $text"
check {[string first "more iterations or a looser tolerance" $text] < 0} "and gives no hint about iterations: $text"
set text [cantilever 2.0e4 {-iter 1 1e-30}]
check {[string first "stopped short of the tolerance" $text] >= 0 && [string first "(more iterations or a looser tolerance: element ... -iter maxIter tol)" $text] >= 0} \
    "a usual failure of the element keeps the hint: $text"
check {[string first "no member takes" $text] < 0} "with no word on the deformations: $text"
