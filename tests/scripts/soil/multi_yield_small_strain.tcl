# The multi-yield sands at small strain: a 1-D column of 20 plane-strain quads (1 m x 1 m, the two
# nodes of every level tied, the base fixed) under gravity in the elastic stage 0, switched to the
# plastic stage 1 and shaken at its base by a sine of 2e-4 m/s2 (period 0.5 s), which strains it
# to shear strains of about 3e-7, far inside the first surface.
#
# At rest the stress lies on the yield surfaces the switch placed there, and the shear moves it
# along them: the motion of the first surface then solves a quadratic whose roots touch, and whose
# computed discriminant falls on either side of 0 with the last digits of the bulk modulus. Every
# run of eight bulk moduli (220000.0 to 220000.7) and both pressure exponents completes, and its
# surface motion follows the elastic response: that of the same column switched to stage 2 instead
# (elastic, moduli fixed by the confinement at the switch). The plastic stage departs from it by the
# flow of the second order in the shear's ratio to the first surface, (G gamma / tau_1)^2, about
# (2.7e-2 kPa / 8.9 kPa)^2 = 1e-5 at the base: the tolerance is 1e-5 of the peak (seen: 1.2e-6).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# the top node's displacement relative to the base at every step of 0.01 s, or the failing step
proc shake {law K pdc stage} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set i 0} {$i <= 20} {incr i} {
        node [expr {2*$i + 1}] 0.0 $i
        node [expr {2*$i + 2}] 1.0 $i
        if {$i > 0} { equalDOF [expr {2*$i + 1}] [expr {2*$i + 2}] 1 2 }
    }
    fix 1 1 1; fix 2 1 1
    if {$law eq "PressureDependMultiYield"} {
        nDMaterial PressureDependMultiYield 1 2 2.0 9.0e4 $K 31.0 0.1 80.0 $pdc 26.0 0.21 0.0 0.0 10.0 0.015 1.0
    } else {
        nDMaterial PressureDependMultiYield02 1 2 2.0 9.0e4 $K 31.0 0.1 80.0 $pdc 26.0 0.067 0.23 0.06 0.27
    }
    for {set i 1} {$i <= 20} {incr i} {
        set a [expr {2*$i - 1}]
        element quad $i $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 PlaneStrain 1 0.0 0.0 0.0 -19.6
    }
    constraints Transformation; numberer RCM; system ProfileSPD
    test NormDispIncr 1e-10 30; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "$law: gravity"
    updateMaterialStage -material 1 -stage $stage
    checkEqual [analyze 1] 0 "$law: gravity in stage $stage"
    wipeAnalysis
    setTime 0.0
    timeSeries Sine 2 0.0 100.0 0.5 -factor 2e-4
    pattern UniformExcitation 2 1 -accel 2
    constraints Transformation; numberer RCM; system ProfileSPD
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    set history {}
    for {set k 1} {$k <= 150} {incr k} {
        if {[analyze 1 0.01] != 0} { return "step $k failed" }
        lappend history [expr {[nodeDisp 41 1] - [nodeDisp 1 1]}]
    }
    return $history
}

foreach law {PressureDependMultiYield PressureDependMultiYield02} {
    foreach pdc {0.0 0.5} {
        foreach K {220000.0 220000.1 220000.2 220000.3 220000.4 220000.5 220000.6 220000.7} {
            set label "$law, pressDependCoe $pdc, K $K"
            set plastic [shake $law $K $pdc 1]
            check {[llength $plastic] == 150} "$label: the shaking runs ($plastic)"
            set elastic [shake $law $K $pdc 2]
            set peak 0.0
            foreach u $elastic { set peak [expr {max($peak, abs($u))}] }
            # the column is strained: its top moves by some 2e-6 m over its 20 m
            check {$peak > 1e-6} "$label: the column is shaken ($peak)"
            set worst 0.0
            foreach u $plastic v $elastic { set worst [expr {max($worst, abs($u - $v))}] }
            check {$worst <= 1e-5 * $peak} "$label: the elastic response, off by $worst of $peak"
        }
    }
}
puts "multi_yield_small_strain: all checks passed"
