# Corotational trusses under uniform excitation move by the inertia loads of their own mass.
# One bar (EA/L = 100) with mass rho L / 2 = 1 at its free end, a ground acceleration growing as t
# along the bar: relative displacement u(t) = -(t / w^2 - sin(w t) / w^3), w = 10.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc shake {barCmd {dir 1}} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 10.0 0.0
    fix 1 1 1
    if {$dir == 1} { fix 2 0 1 } else { fix 2 1 0 }
    uniaxialMaterial Elastic 1 1000.0
    section Elastic 2 1000.0 1.0 1.0
    uplevel #0 $barCmd
    timeSeries Linear 1
    pattern UniformExcitation 1 $dir -accel 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    set out {}
    for {set k 1} {$k <= 10} {incr k} {
        analyze 100 0.001
        lappend out [nodeDisp 2 $dir]
    }
    return $out
}

set reference [shake {element truss 1 1 2 1.0 1 -rho 0.2}]
foreach bar {{element corotTruss 1 1 2 1.0 1 -rho 0.2} {element corotTrussSection 1 1 2 2 -rho 0.2}
             {element trussSection 1 1 2 2 -rho 0.2}} {
    set k 0
    foreach u [shake $bar] uRef $reference {
        incr k
        set t [expr {0.1*$k}]
        checkClose $u $uRef 1e-9 "$bar: equals the small-displacement truss at t = $t"
        checkClose $u [expr {-($t/100.0 - sin(10.0*$t)/1000.0)}] 2e-7 "$bar: closed form at t = $t"
    }
}
# Across the bar the mass still moves with the ground (zero relative motion is all the bar, without
# stiffness across, could give): the relative displacement is -t^3 / 6, held back only by the small
# stiffness of the bar's stretch as it rotates.
set across [shake {element corotTruss 1 1 2 1.0 1 -rho 0.2} 2]
checkClose [lindex $across end] [expr {-1.0/6.0}] 1e-4 "across the bar: free flight relative to the ground"
# Without mass nothing moves.
foreach u [shake {element corotTruss 1 1 2 1.0 1}] {
    checkClose $u 0.0 1e-15 "massless bar stays at rest"
}

# Rayleigh damping of the section truss only with -doRayleigh 1 (stiffness-proportional betaK 0.01,
# zeta = betaK w / 2 = 0.05): the damped response stays below the undamped one after a few cycles.
proc shakeDamped {barCmd} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 10.0 0.0
    fix 1 1 1; fix 2 0 1
    section Elastic 2 1000.0 1.0 1.0
    uplevel #0 $barCmd
    rayleigh 0.0 0.01 0.0 0.0
    timeSeries Path 1 -time {0.0 0.05 0.1 100.0} -values {0.0 1.0 0.0 0.0}
    pattern UniformExcitation 1 1 -accel 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    set peak 0.0
    for {set k 0} {$k < 400} {incr k} {
        analyze 1 0.01
        if {$k > 300 && abs([nodeDisp 2 1]) > $peak} { set peak [expr {abs([nodeDisp 2 1])}] }
    }
    return $peak
}
set undamped [shakeDamped {element trussSection 1 1 2 2 -rho 0.2}]
set damped [shakeDamped {element trussSection 1 1 2 2 -rho 0.2 -doRayleigh 1}]
check {$undamped > 1e-4} "section truss without -doRayleigh rings on (peak $undamped)"
check {$damped < 0.4*$undamped} "section truss with -doRayleigh 1 is damped (peak $damped vs $undamped)"
