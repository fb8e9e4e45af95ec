# Elements whose stiffness-proportional Rayleigh damping is off unless asked for: a unit mass on
# one element of stiffness 100, given a velocity of 1 and damped by rayleigh 0 0.004 0 0 (c =
# betaK k = 0.4). Switched on, the element's force includes c v, so the support's reaction
# with inertia (reactions -incIneria) is -(k u + c v); left off, it is -k u: no damping at all.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc run {element ndm ndf x2} {
    wipe
    model basic -ndm $ndm -ndf $ndf
    set zeros [lrepeat [expr {$ndm - 1}] 0.0]
    node 1 0.0 {*}$zeros
    node 2 $x2 {*}$zeros -mass {*}[lrepeat $ndf 1.0] -vel 1.0 {*}[lrepeat [expr {$ndf - 1}] 0.0]
    fix 1 {*}[lrepeat $ndf 1]
    if {$ndf > 1} { fix 2 0 {*}[lrepeat [expr {$ndf - 1}] 1] }
    uniaxialMaterial Elastic 1 100.0
    section Uniaxial 2 1 P
    eval $element
    rayleigh 0.0 0.004 0.0 0.0
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    checkEqual [analyze 5 0.01] 0 "$element: five steps"
    reactions -incIneria
    # the reaction balances the element force exactly (rounding of a sum of two terms)
    return [list [nodeDisp 2 1] [nodeVel 2 1] [nodeReaction 1 1]]
}

# element, ndm, ndf, x of the mass node (1 for the bars, 0 for the zero-length elements), damped
foreach {element ndm ndf x2 damped} {
    {element truss 1 1 2 1.0 1}                            2 2 1.0 0
    {element truss 1 1 2 1.0 1 -doRayleigh 1}              2 2 1.0 1
    {element trussSection 1 1 2 2}                         2 2 1.0 0
    {element trussSection 1 1 2 2 -doRayleigh 1}           2 2 1.0 1
    {element corotTruss 1 1 2 1.0 1}                       2 2 1.0 1
    {element zeroLength 1 1 2 -mat 1 -dir 1}               1 1 0.0 0
    {element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh 1} 1 1 0.0 1
    {element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh}   1 1 0.0 1
    {element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh 0} 1 1 0.0 0
    {element CoupledZeroLength 1 1 2 1 2 1}                2 2 0.0 0
    {element CoupledZeroLength 1 1 2 1 2 1 1}              2 2 0.0 1
    {element zeroLengthSection 1 1 2 2}                    2 3 0.0 1
    {element zeroLengthSection 1 1 2 2 -doRayleigh}        2 3 0.0 0
} {
    lassign [run $element $ndm $ndf $x2] u v r
    # the mass is moving (v = cos(0.5) = 0.88 undamped), so the damping force is there to see
    check {$v > 0.8} "$element: the mass moves ($v)"
    set c [expr {$damped ? 0.4 : 0.0}]
    checkClose $r [expr {-(100.0 * $u + $c * $v)}] 1e-12 "$element: reaction with inertia"
}
