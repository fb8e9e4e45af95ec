source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Free vibration of an undamped oscillator (omega = 2 pi) released from u = 1e100 at a step of 100
# periods: the amplitude ratio of successive steps tends to the scheme's spectral radius at
# infinite frequency (measured after ten steps, once the start-up transient has decayed).
proc release {scheme} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    mass 2 1.0
    set k [expr {4.0 * acos(-1.0)**2}]
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
    # Static push to u = 1, then a constant opposite load so the transient runs without load.
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 [expr {1.0e100 * $k}] }
    constraints Plain
    numberer Plain
    system ProfileSPD
    test NormDispIncr 1.0e-12 10
    algorithm Linear
    integrator LoadControl 1.0
    analysis Static
    analyze 1
    loadConst -time 0.0
    timeSeries Constant 2
    pattern Plain 2 2 { load 2 [expr {-1.0e100 * $k}] }
    wipeAnalysis
    constraints Plain
    numberer Plain
    system ProfileSPD
    algorithm Linear
    integrator {*}$scheme
    analysis Transient
}
# rhoInf r: HHTGeneralized r; GeneralizedAlpha (2 - r)/(1 + r), 1/(1 + r); HHT alpha = 2 r/(1 + r).
foreach {r steps} {0.0 5 0.5 10 0.7 10 0.9 10} {
    foreach scheme [list [list HHTGeneralized $r] \
                         [list GeneralizedAlpha [expr {(2.0 - $r) / (1.0 + $r)}] [expr {1.0 / (1.0 + $r)}]] \
                         [list HHT [expr {2.0 * $r / (1.0 + $r)}]] \
                         [list AlphaOSGeneralized $r]] {
        # HHT reaches rhoInf 0.5 at its smallest alpha (2/3, the same scheme as HHTGeneralized 0.5);
        # above that its double root at infinity makes the step ratio approach rhoInf only slowly.
        if {[lindex $scheme 0] eq "HHT" && $r != 0.5} continue
        release $scheme
        checkEqual [analyze $steps 100.0] 0 "$scheme free vibration"
        set u1 [nodeDisp 2 1]
        analyze 1 100.0
        set u2 [nodeDisp 2 1]
        if {$r == 0.0} {
            check {abs($u2) < 1e90} "$scheme with rhoInf 0 annihilates the response of 1e100 ($u2)"
        } else {
            checkClose [expr {abs($u2 / $u1)}] $r 0.01 "$scheme decay per step at rhoInf $r"
        }
    }
}
# Average acceleration keeps the energy k u^2 + m v^2 of the free vibration exactly (spectral
# radius 1; from the first step on the state is in equilibrium), where rhoInf 0.9 dissipates it.
proc energy {} {
    expr {4.0 * acos(-1.0)**2 * [nodeDisp 2 1]**2 + [nodeVel 2 1]**2}
}
foreach {scheme keeps} {{Newmark 0.5 0.25} 1 {HHTGeneralized 0.9} 0} {
    release $scheme
    analyze 10 100.0
    set e1 [energy]
    analyze 100 100.0
    set ratio [expr {[energy] / $e1}]
    if {$keeps} {
        checkClose $ratio 1.0 1e-9 "$scheme keeps the energy"
    } else {
        check {$ratio < 1e-6} "$scheme dissipates the energy ($ratio)"
    }
}

# The explicit schemes are stable up to omega dt = 2 (dt = 1/pi for this oscillator) and grow beyond.
foreach scheme {CentralDifference CentralDifferenceNoDamping {NewmarkExplicit 0.5} {HHTExplicit 1.0}} {
    foreach {dt stable} {0.3 1 0.35 0} {
        release $scheme
        analyze 200 $dt
        set u [expr {abs([nodeDisp 2 1])}]
        if {$stable} {
            check {$u <= 5.0e100} "$scheme stays bounded at omega dt = [expr {2 * acos(-1) * $dt}] ($u)"
        } else {
            check {$u > 1.0e103} "$scheme grows above the stability limit ($u)"
        }
    }
}

# An explicit scheme under an iterating algorithm: the second update of a step is refused.
foreach {scheme text} {
    CentralDifference "CentralDifference integration scheme requires a LINEAR solution algorithm"
    {NewmarkExplicit 0.5} "NewmarkExplicit integration scheme requires a LINEAR solution algorithm"
    {AlphaOS 0.9} "AlphaOS integration scheme requires a LINEAR solution algorithm"
} {
    set out [exec $env(TREMVALE) << "
        model basic -ndm 1 -ndf 1
        node 1 0.0; node 2 0.0; fix 1 1; mass 2 1.0
        uniaxialMaterial Elastic 1 100.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 }
        constraints Plain; numberer Plain; system ProfileSPD
        test NormDispIncr 1.0e-14 10
        algorithm Newton
        integrator $scheme
        analysis Transient
        puts \"RESULT \[analyze 3 0.01\]\"
    " 2>@1]
    check {[string first $text $out] >= 0} "$scheme under Newton: '$text'"
    check {[regexp {RESULT -[0-9]} $out]} "$scheme under Newton: analyze fails"
}
