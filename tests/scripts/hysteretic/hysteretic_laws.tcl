# Stress and tangent of the pinching and deteriorating hysteretic laws through the material tester
# along two-cycle histories worked out by hand from the laws' equations (one commit per step).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set bilin {1 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
set hyst {Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}

# name, material command, steps {strain stress tangent} ("-" skips a value), optional tolerance.
set cases [list \
    [list "Hysteretic: envelope, unloading, pinched reloading, ductility damage moves the peaks" \
        [concat $hyst 0.0] \
        {{- - 1000.0} {0.02 15.0 500.0} {0.01 5.0 1000.0} {-0.002 -6.0 500.0} {-0.02 -15.0 500.0}
         {-0.01 -5.0 1000.0} {0.0 4.0259740260 805.19480519} {0.01 10.1474820144 446.04316547}
         {0.03 17.5 250.0} {0.0 -7.0175438596 561.40350877} {-0.03 -17.5 250.0}}] \
    [list "Hysteretic with beta 0.5: unloading stiffness 1000 (0.02/0.01)^-0.5" \
        [concat $hyst 0.5] \
        {{0.02 15.0 500.0} {0.01 7.9289321881 707.10678119}}] \
    [list "Hysteretic, 16 words: two-point backbone with the midpoint inserted, beta read" \
        {Hysteretic 1 10 0.01 20 0.03 -10 -0.01 -20 -0.03 1 1 0 0 0.0} \
        {{0.005 5.0 1000.0} {0.02 15.0 500.0} {0.03 20.0 500.0} {0.05 30.0 500.0}}] \
    [list "Hysteretic, 15 words: beta 0; pinch 1 1 reloads straight to the previous peak" \
        {Hysteretic 1 10 0.01 20 0.03 -10 -0.01 -20 -0.03 1 1 0 0} \
        {{0.02 15.0 500.0} {0.01 5.0 1000.0} {0.0 -3.3333333333 666.66666667} {-0.02 -15.0 500.0}
         {-0.01 -5.0 1000.0} {0.01 9.0 600.0} {0.02 15.0 -}}] \
    [list "Hysteretic: a flat third branch stays at mom3p with tangent 1e-9 E1p" \
        {Hysteretic 1 10 0.01 15 0.02 15 0.04 -10 -0.01 -15 -0.02 -15 -0.04 0.5 0.5 0.0 0.0} \
        {{0.05 15.0 1e-6} {-0.06 -15.0 1e-6}}] \
    [list "Hysteretic: a falling third branch, unloading with E1p, reloading toward the negative yield point" \
        {Hysteretic 1 10 0.01 15 0.02 5 0.04 -10 -0.01 -15 -0.02 -5 -0.04 1 1 0.0 0.0} \
        {{0.03 10.0 -500.0} {0.025 5.0 1000.0} {0.01 -3.3333333333 333.33333333}}] \
    [list "SelfCentering: k1 to ActF, k2 beyond, the elastic band moves with the point, back to the origin" \
        {SelfCentering 1 1000.0 100.0 10.0 0.5} \
        {{- - 1000.0} {0.01 10.0 -} {0.02 11.0 100.0} {0.017 8.0 1000.0} {0.015 6.0 -} {0.005 5.0 -}
         {0.0 0.0 1000.0} {-0.01 -10.0 -} {-0.02 -11.0 100.0} {-0.017 -8.0 1000.0} {-0.015 -6.0 -}
         {-0.005 -5.0 -} {0.0 0.0 1000.0} {0.01 5.5 100.0} {0.02 11.0 100.0} {0.015 6.0 -} {0.005 5.0 -}
         {0.0 0.0 1000.0}}] \
    [list "SelfCentering with slip from 0.03 (stress 12) and bearing rBear k1 from 0.05" \
        {SelfCentering 1 1000.0 100.0 10.0 0.5 0.03 0.05 10.0} \
        {{0.02 11.0 100.0} {0.03 12.0 -} {0.04 12.0 100.0} {0.05 12.0 100.0} {0.055 62.0 10000.0}
         {0.04 6.5 100.0} {0.0 -11.0 100.0}}] \
    [list "SelfCentering, 8 words: slip only" \
        {SelfCentering 1 1000.0 100.0 10.0 0.5 0.03} \
        {{0.03 12.0 -} {0.06 12.0 100.0}}] \
    [list "TARN: backbone (5 + 0.15y)(1 - exp(-0.6y)), unloading 3.6, pinching 0.03x -/+ 0.5, degraded reloading" \
        {TARN 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1} \
        {{- - 3.0} {0.5 1.3153475300 2.2946687489} {1.0 2.3236200741 1.7635062101} {0.5 0.5236200741 3.6}
         {0.0 -0.5 0.03} {-0.5 -1.3153475300 2.2946687489} {-1.0 -2.3236200741 1.7635062101}
         {-0.5 -0.5236200741 3.6} {0.0 0.5 0.03} {0.5 0.515 0.03} {1.0 2.0771645509 4.1829830646}
         {1.5 3.1006735279 1.3636104343}}] \
    [list "TARNMaterial keyword; the falling branch Fu + Kdes (x - DU), failure at xLimit = 25.020393 for good" \
        {TARNMaterial 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1} \
        {{3.0 3.5536706769 -0.15} {25.03 2.503e-7 1e-8} {1.0 1e-8 1e-8}}] \
    [list "Pinching4: four-point backbone, pinched path, energy damage gammaF = 0.5 umax/uult at reversals" \
        {Pinching4 1 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy} \
        {{- - 10000.0} {0.004 13.75 1250.0} {0.002 -1.1948825804 567.05090571} {-0.004 -13.6125 1237.5}
         {-0.002 1.1595670368 -} {0.004 13.2 -} {0.008 16.128 576.0} {0.0 -2.7130686199 -} {-0.008 -16.128 576.0}}] \
    [list "Pinching4 full 42-word form equal to the symmetric one; cycle damage words" \
        {Pinching4 1 10 0.001 15 0.005 18 0.01 5 0.05 -10 -0.001 -15 -0.005 -18 -0.01 -5 -0.05 0.5 0.25 0.05
         0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy} \
        {{0.004 13.75 1250.0} {0.002 -1.1948825804 567.05090571} {-0.004 -13.6125 1237.5}}] \
    [list "ShearPanel: yield strain 0.003, strength damage 0.9 (umax - ey) uult/(uult - ey)/uult" \
        {ShearPanel 1 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 12.5} \
        {{0.004 13.75 1250.0} {0.002 -1.2073608618 -} {-0.004 -13.75 1250.0} {-0.002 1.1139606903 -}
         {0.004 12.7363031915 -} {0.008 15.5614468085 -}}] \
    [list "BarSlip: pull-out backbone from the bond model, k1 = 2359846.17, k2 = 11139.83" \
        {BarSlip 1 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop damage1 mpa} \
        {{0.15 353976.924932 2359846.17} {10 636694.400750 11139.829545}} 1e-8] \
    [list "BarSlip push-in backbone with the concrete area factor 3.530285; 15 words" \
        {BarSlip 1 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop} \
        {{-1.0 -2175143.226469 -}} 1e-8] \
    [list "Pinching4 on a flat backbone segment: the plateau stress, the tangent of the next rising segment" \
        {Pinching4 1 10 0.001 15 0.005 15 0.01 20 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 10 cycle} \
        {{0.007 15.0 125.0} {0.03 17.5 125.0}}] \
    [list "LimitState without a curve: pinching through the midpoint, energy and peak-point ductility damage" \
        {LimitState 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0} \
        {{- - 1000.0} {0.02 15.0 500.0} {0.01 5.0 1000.0} {-0.002 -4.0 571.42857143} {-0.02 -15.0 500.0}
         {-0.01 -5.0 1000.0} {0.0 2.3664122137 473.28244275} {0.01 7.0992366412 473.28244275}
         {0.03 17.5 250.0} {0.0 -4.4034090909 352.27272727} {-0.03 -17.5 250.0}}] \
    [list "LimitState, 15 words: two-point backbone split at the middle of its second branch" \
        {LimitState 1 10 0.01 20 0.03 -10 -0.01 -20 -0.03 0.5 0.5 0.0 0.0} \
        {{0.02 15.0 500.0} {0.05 30.0 500.0}}] \
    [list "Bilin envelope: elastic, hardening to the cap at 0.04 (10.3), post-capping -104, residual 4, ultimate 0.2" \
        [concat Bilin $bilin] \
        {{- - 1000.0} {0.005 5.0 1000.0} {0.02 10.1 10.0} {0.06 8.22 -104.0} {0.15 4.000000015 1e-7}
         {0.25 1e-10 1e-7} {0.1 -1e-10 1e-7} {0.3 1e-10 1e-7}}] \
    [list "Bilin cycles at +/-0.02: targets at zero strain on the hardening lines, the same loop twice" \
        [concat BilinMaterial $bilin] \
        {{0.02 10.1 10.0} {0.01 0.1 1000.0} {0.0 -9.9 -} {-0.02 -10.1 10.0} {-0.01 -0.1 1000.0} {0.0 9.9 -}
         {0.02 10.1 10.0} {0.01 0.1 1000.0} {0.0 -9.9 -} {-0.02 -10.1 10.0} {-0.01 -0.1 1000.0} {0.0 9.9 -}
         {0.02 10.1 10.0}}] \
    [list "Bilin cycles at +/-0.03: target (0.01, -9.8); the first half cycle turns alphaCap into 0.6 alphaCap0" \
        [concat Bilin $bilin] \
        {{0.03 10.2 10.0} {0.015 -4.8 1000.0} {0.0 -9.9 10.0} {-0.03 -10.2 10.0} {-0.015 4.8 1000.0}
         {0.0 9.9 10.0} {0.03 10.2 10.0} {0.05 9.676 -62.4}}] \
    [list "Bilin strength deterioration with LamdaS 10: beta = E/(EtS - E) at the sign change" \
        {Bilin 1 1000 0.01 0.01 10 -10 10 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1} \
        {{0.03 10.2 10.0} {0.015 -4.8 1000.0} {0.0 -9.8889624561 9.9887373295}}] \
]

foreach c $cases {
    lassign $c name cmd steps tol
    if {$tol eq ""} {
        set tol 1e-9
    }
    model test 1
    uniaxialMaterial {*}$cmd
    uniaxialTest 1
    set i 0
    foreach step $steps {
        lassign $step strain stress tangent
        if {$strain ne "-"} {
            strainUniaxialTest $strain
        }
        if {$stress ne "-"} {
            checkClose [stressUniaxialTest] $stress $tol "$name: stress at step $i"
        }
        if {$tangent ne "-"} {
            checkClose [tangUniaxialTest] $tangent $tol "$name: tangent at step $i"
        }
        incr i
    }
}

# A failed TARN says so at every trial.
set f [open tarn_fail.tcl w]
puts $f {
model test 1
uniaxialMaterial TARN 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1
uniaxialTest 1
strainUniaxialTest 25.03
strainUniaxialTest 0.5
}
close $f
set out [exec $env(TREMVALE) tarn_fail.tcl 2>@1]
check {[regexp -all {Strain too large} $out] == 2} "two failure messages in:\n$out"
check {[string first "TARNMaterial unaxial material - " $out] < 0} "no banner of the law in:\n$out"
