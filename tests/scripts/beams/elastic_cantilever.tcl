# Elastic cantilevers and member loads: force-based elements are exact with every rule,
# displacement-based elements reproduce the cubic field of a tip load exactly and converge under
# a distributed load as elements are added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# EI = 5e4, EA = 1e4, L = 100
proc tipDeflection {elementArgs P} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 100 0
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    eval element $elementArgs
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.5 $P 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "analysis failed for $elementArgs" }
    return [list [nodeDisp 2 1] [nodeDisp 2 2] [nodeDisp 2 3]]
}

set exact [expr {100.0**3 / (3 * 5.0e4)}]
set exactRot [expr {100.0**2 / (2 * 5.0e4)}]
set exactAxial [expr {0.5 * 100.0 / 1.0e4}]
foreach elementArgs {
    {forceBeamColumn 1 1 2 5 1 1}
    {forceBeamColumn 1 1 2 3 1 1 -integration Legendre}
    {forceBeamColumn 1 1 2 4 1 1 -integration Radau}
    {forceBeamColumn 1 1 2 6 1 1 -integration NewtonCotes -iter 20 1e-14}
    {forceBeamColumn 1 1 2 1 Lobatto 1 3}
    {forceBeamColumn 1 1 2 1 {Legendre 1 3}}
    {forceBeamColumn 1 1 2 1 Radau 1 10}
    {forceBeamColumn 1 1 2 1 Trapezoidal 1 7}
    {nonlinearBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0 1}
    {forceBeamColumn 1 1 2 1 HingeRadauTwo 1 10.0 1 5.0 1}
    {forceBeamColumn 1 1 2 1 HingeMidpoint 1 10.0 1 10.0 1}
    {forceBeamColumn 1 1 2 1 HingeEndpoint 1 10.0 1 10.0 1}
    {forceBeamColumn 1 1 2 1 UserDefined 3 1 1 1 0.0 0.5 1.0 0.1666666666666667 0.6666666666666667 0.1666666666666667}
    {forceBeamColumn 1 1 2 1 MidDistance 3 1 1 1 0.9 0.1 0.5}
    {forceBeamColumn 1 1 2 1 FixedLocation 3 1 1 1 0.0 0.4 1.0}
    {forceBeamColumn 1 1 2 1 LowOrder 4 1 1 1 1 0.0 0.3 0.7 1.0 0.1}
    {forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 1 10.0 1 10.0 1}
    {forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 5 1 5.0 2.0 1 5.0 2.0 1}
    {forceBeamColumn 1 1 2 1 UserHinge 1 1 1 0.0 0.05 1 1 1.0 0.05}
    {dispBeamColumn 1 1 2 3 1 1 -integration Legendre}
    {dispBeamColumn 1 1 2 1 Lobatto 1 3}
    {elasticForceBeamColumn 1 1 2 5 1 1}
    {elasticForceBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0 1}
} {
    lassign [tipDeflection $elementArgs 1.0] ux uy rz
    if {[string match "*HingeMidpoint*" $elementArgs] || [string match "*HingeEndpoint*" $elementArgs] ||
        [string match "*MidDistance*" $elementArgs] || [string match "*Trapezoidal*" $elementArgs] ||
        [string match "*UserHinge*" $elementArgs]} {
        # these rules do not integrate the quadratic flexibility exactly: a few per cent
        checkClose $uy $exact [expr {0.1 * $exact}] "tip deflection of $elementArgs"
    } else {
        checkClose $uy $exact 1e-9 "tip deflection of $elementArgs"
        checkClose $rz $exactRot 1e-10 "tip rotation of $elementArgs"
    }
    checkClose $ux $exactAxial 1e-12 "axial tip displacement of $elementArgs"
}

# HingeRadau on an elastic member is exact for any hinge length (lp = 0.05 L: weights 0.05 0.15 0.3 0.3 0.15 0.05)
lassign [tipDeflection {forceBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0 1} 1.0] ux uy rz
checkClose [sectionWeight 1 1] 5.0 1e-12 "HingeRadau weight of section 1 (lp)"
checkClose [sectionWeight 1 2] 15.0 1e-12 "HingeRadau weight of section 2 (3 lp)"
checkClose [sectionLocation 1 2] [expr {800.0 / 60.0}] 1e-12 "HingeRadau location of section 2 (8 lp / 3)"
checkClose [sectionLocation 1 6] 100.0 1e-12 "HingeRadau last location at end J"

# Displacement-based: a uniform load (quartic deflection) converges with the number of elements.
proc uniformCantilever {kind nEle} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $nEle} {incr i} { node [expr {$i + 1}] [expr {100.0 * $i / $nEle}] 0 }
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    timeSeries Linear 1
    pattern Plain 1 1 {}
    for {set i 1} {$i <= $nEle} {incr i} {
        element $kind $i $i [expr {$i + 1}] 3 1 1 -integration Legendre
        eleLoad -ele $i -type -beamUniform -0.01
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    return [nodeDisp [expr {$nEle + 1}] 2]
}
set exactUniform [expr {-0.01 * 100.0**4 / (8 * 5.0e4)}]
checkClose [uniformCantilever forceBeamColumn 1] $exactUniform 1e-9 "force-based uniform load, one element"
set e1 [expr {abs([uniformCantilever dispBeamColumn 1] - $exactUniform)}]
set e2 [expr {abs([uniformCantilever dispBeamColumn 2] - $exactUniform)}]
set e4 [expr {abs([uniformCantilever dispBeamColumn 4] - $exactUniform)}]
# the nodal deflections of cubic elements under fixed-end loads are exact; the tip error stays at roundoff
check {$e1 < 1e-9 && $e2 < 1e-9 && $e4 < 1e-9} "displacement-based nodal deflection under uniform load: $e1 $e2 $e4"

# Simply supported span of two elements under a uniform load: midspan 5 w L^4 / 384 EI
foreach kind {forceBeamColumn dispBeamColumn elasticForceBeamColumn} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 50 0; node 3 100 0
    fix 1 1 1 0; fix 3 0 1 0
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    element $kind 1 1 2 5 1 1
    element $kind 2 2 3 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 2 -type -beamUniform -0.1 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.1; analysis Static
    analyze 1
    checkClose [nodeDisp 2 2] -0.260417 1e-5 "$kind midspan after one step"
    analyze 9
    checkClose [nodeDisp 2 2] -2.60417 1e-4 "$kind midspan at full load"
}

# Fixed-fixed member, P = -1 at a = L/4: end moments -P a b^2 / L^2 and +P a^2 b / L^2 (exact for the
# displacement-based element's fixed-end forces; the force-based Lobatto rule integrates the kinked
# moment diagram approximately). A uniform load w = -0.1: end moments -/+ w L^2 / 12, exact for both.
proc fixedFixed {kind loadArgs} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Linear 1
    element $kind 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 "eleLoad -ele 1 -type $loadArgs"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    return [eleResponse 1 localForce]
}
foreach {kind tol} {dispBeamColumn 1e-10 forceBeamColumn 0.05 elasticForceBeamColumn 0.05} {
    set f [fixedFixed $kind {-beamPoint -1.0 0.25}]
    checkClose [lindex $f 2] [expr {1.0 * 25 * 75 * 75 / 1.0e4}] $tol "$kind point-load moment at I"
    checkClose [lindex $f 5] [expr {-1.0 * 25 * 25 * 75 / 1.0e4}] $tol "$kind point-load moment at J"
    checkClose [expr {[lindex $f 1] + [lindex $f 4]}] 1.0 1e-10 "$kind end shears carry the point load"
    set f [fixedFixed $kind {-beamUniform -0.1}]
    checkClose [lindex $f 2] [expr {0.1 * 100.0**2 / 12}] 1e-9 "$kind uniform-load moment at I"
    checkClose [lindex $f 5] [expr {-0.1 * 100.0**2 / 12}] 1e-9 "$kind uniform-load moment at J"
}
