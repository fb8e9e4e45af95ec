# A reset 2-D beam contact slides at mu N + c with the cohesion per point as given: a slave pressed by
# 1 onto a clamped beam of 10 (mu 0.5, c 0.2) and dragged through a spring of 500 slides at 0.7, and
# again at 0.7 after `reset` (a cohesion multiplied by the beam's length again would give 2.5). The
# penalty form's normal force is penalty times the penetration, 1 (1 - 1e-6).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach {form N} {BeamContact2D 1.0 BeamContact2Dp 0.999999} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10 0
    fix 1 1 1 1; fix 2 1 1 1
    model basic -ndm 2 -ndf 2
    node 3 4.0 -0.1; node 4 0 0; node 5 4.0 -0.1
    fix 5 0 1
    nDMaterial ContactMaterial2D 1 0.5 2000.0 0.2 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    if {$form eq "BeamContact2D"} {
        element BeamContact2D 1 1 2 3 4 1 0.2 1e-10 1e-8 0
    } else {
        fix 4 1 1
        element BeamContact2Dp 1 1 2 3 1 0.2 1.0e6 0
    }
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 50; algorithm Newton
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0 1.0 }
    timeSeries Linear 2
    pattern Plain 2 2 { sp 5 1 1.0 }
    integrator LoadControl 0.002; analysis Static
    checkEqual [analyze 10] 0 "$form: the drag"
    set slide [expr {0.5 * $N + 0.2}]
    checkClose [lindex [eleResponse 1 forcescalar] 1] $slide 1e-8 "$form: sliding at mu N + c"
    reset
    checkEqual [analyze 10] 0 "$form: the drag after reset"
    checkClose [lindex [eleResponse 1 forcescalar] 1] $slide 1e-8 "$form: sliding at mu N + c after reset"
}
