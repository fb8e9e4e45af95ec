# Load-controlled unloading right after a sliding step, for every element on the shared Coulomb
# return: node-to-segment contact and its interface form (the secondary node at (0.25, 0) on the
# fixed segment (1,0) - (-1,0)), and node-to-node contact in the plane and in space. Kn 1000,
# Kt 500, fs 0.4; the contact node hangs from a fixed node by springs of 10 and is pressed by 10.1,
# so p = 10 and the friction limit is 4. A tangential load of 8 slides it to u = (8 - 4) / 10 = 0.4
# with the friction at the limit; unloading to 2 sticks at once: u = 0.4 - 6 / (500 + 10) and
# friction 4 - 6 * 500 / 510. The sliding commit leaves the friction on the limit, and the
# unloading step starts on the stick tangent: one solve and its check. (When the committed
# friction landed a rounding beyond the limit, the step started sliding and cycled between
# sliding one way and the other, |du| 0.8, until the test gave up.)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# form, ndm, the element, the contact node, the normal load and the tangential load (both times 1)
set cases {
    NTS 2 {element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 21.80140949}
        {0 -10.1} {1.0 0.0}
    interface 2 {element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 1 11 12 1000 500 21.80140949}
        {0 -10.1} {1.0 0.0}
    node-to-node-2d 2 {element zeroLengthContact2D 1 11 1 1000 500 0.4 -normal 0 1}
        {0 10.1} {1.0 0.0}
    node-to-node-3d 3 {element zeroLengthContact3D 1 11 1 1000 500 0.4 0 3}
        {0 0 10.1} {1.0 0.0 0.0}
}
foreach {form ndm element normal tangential} $cases {
    wipe
    model basic -ndm $ndm -ndf $ndm
    set origin [lrepeat $ndm 0]
    set fixAll [lrepeat $ndm 1]
    if {$form eq "NTS" || $form eq "interface"} {
        node 1 0.25 0; node 3 0.25 0; node 11 1 0; node 12 -1 0
        fix 12 1 1
    } else {
        node 1 {*}$origin; node 3 {*}$origin; node 11 {*}$origin
    }
    fix 3 {*}$fixAll; fix 11 {*}$fixAll
    uniaxialMaterial Elastic 9 10.0
    eval $element
    element zeroLength 2 3 1 -mat {*}[lrepeat $ndm 9] -dir {*}[expr {$ndm == 2 ? {1 2} : {1 2 3}}]
    timeSeries Linear 1
    pattern Plain 1 1 "load 1 $normal"
    system UmfPack; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "$form: pressed"
    loadConst -time 0.0
    timeSeries Path 2 -time {0 1 2} -values {0 8 2}
    pattern Plain 2 2 "load 1 $tangential"
    checkEqual [analyze 1] 0 "$form: the sliding step"
    # the friction, from the spring: 8 - 10 u
    set u [nodeDisp 1 1]
    checkClose $u 0.4 1e-9 "$form: slid to u = 0.4"
    checkEqual [analyze 1] 0 "$form: unloading right after the slide"
    check {[testIter] <= 2} "$form: the unloading sticks at once ([testIter] iterations)"
    checkClose [nodeDisp 1 1] [expr {$u - 6.0 / 510.0}] 1e-12 "$form: stuck, u"
    checkClose [expr {2.0 - 10.0 * [nodeDisp 1 1]}] [expr {4.0 - 3000.0 / 510.0}] 1e-9 "$form: friction back in the cone"
}
puts "unload_after_slide: all checks passed"
