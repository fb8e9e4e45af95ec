# Backbones of the p-y, t-z and q-z springs through the material tester: each spring is driven
# in 200 committed steps to displacements computed here from the inverse of its chain
# (near field + gap + far field at one force), and must carry that force. Springs of capacity
# 100 and reference displacement 0.01; the inverse forms are written for capacity 1, y50 1.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set cap 100.0
set ref 0.01

# Root of the increasing function f (a proc name with its fixed leading arguments) on [lo, hi].
proc bisect {f lo hi} {
    for {set i 0} {$i < 200} {incr i} {
        set mid [expr {0.5 * ($lo + $hi)}]
        if {[{*}$f $mid] > 0.0} { set hi $mid } else { set lo $mid }
    }
    return [expr {0.5 * ($lo + $hi)}]
}

# p-y: elastic near field up to C (stiffness 50), then yin + y0 ((1 - C)/(1 - p))^(1/n) - y0; the
# closed gap 0.036 (1/(0.03 - y) - 1/(0.02 + y - yleft)) with yleft = min(-0.01, 1.5 - yNF - y);
# far field p/kFar.
proc pyGapResidual {p yNF yg} {
    set yleft [expr {min(-0.01, 1.5 - $yNF - $yg)}]
    expr {0.036 * (1.0 / (0.03 - $yg) - 1.0 / (0.02 + $yg - $yleft)) - $p}
}
proc pyInverse {C n y0 kFar p} {
    if {$p <= $C} {
        set yNF [expr {$p / 50.0}]
    } else {
        set yNF [expr {$C / 50.0 + $y0 * (pow((1.0 - $C) / (1.0 - $p), 1.0 / $n) - 1.0)}]
    }
    set yg [bisect [list pyGapResidual $p $yNF] -0.0299999999 0.0299999999]
    expr {$yNF + $yg + $p / $kFar}
}

# t-z: z0 ((1 + tin)/(1 -/+ t))^(1/n) curves from the last reversal (zin, tin); far field t/kFar.
proc tzInverse {n z0 kFar t {tin 0.0} {zin 0.0}} {
    if {$tin == 0.0} {
        set zNF [expr {$z0 * (pow(1.0 / (1.0 - $t), 1.0 / $n) - 1.0)}]
    } else {
        set zNF [expr {$zin + $z0 - $z0 * pow((1.0 + $tin) / (1.0 + $t), 1.0 / $n)}]
    }
    expr {$zNF + $t / $kFar}
}

# q-z in bearing (q < 0): elastic near field (10000) inside +-C, then
# zinl + z0 - z0 ((1 - C)/(1 + q))^(1/n); closed gap q/1000; far field q/kFar.
proc qzInverse {C n z0 kFar q} {
    if {$q >= -$C} {
        set zNF [expr {$q / 10000.0}]
    } else {
        set zNF [expr {-$C / 10000.0 + $z0 - $z0 * pow((1.0 - $C) / (1.0 + $q), 1.0 / $n)}]
    }
    expr {$zNF + $q / 1000.0 + $q / $kFar}
}
# q-z in uplift: the open gap carries suction s zg/(0.5 + zg) + 0.001 zg.
proc qzUpliftGap {s q zg} { expr {$s * $zg / (0.5 + $zg) + 0.001 * $zg - $q} }
proc qzUplift {s q} {
    set zg [bisect [list qzUpliftGap $s $q] 0.0 1.0e6]
    expr {$q / 10000.0 + $zg + $q / 0.525}
}

# Drives the material under test from its current strain to `target` in `steps` committed steps.
proc march {target {steps 200}} {
    set from [strainUniaxialTest_current]
    for {set i 1} {$i <= $steps} {incr i} {
        strainUniaxialTest [expr {$from + ($target - $from) * $i / double($steps)}]
    }
    set ::currentStrain $target
}
proc strainUniaxialTest_current {} { return $::currentStrain }

# name, material command, initial tangent (unit spring), inverse proc with constants,
# force targets (unit spring)
set cases {
    {"PySimple1 type 1" {PySimple1 1 1 100.0 0.01 0.0} 0.987654321
        {pyInverse 0.35 5.0 10.0 1.0204081632653061} {0.1 0.3 0.5 0.6 0.8 0.9}}
    {"PySimple1 type 2" {PySimple1 1 2 100.0 0.01 0.0} 0.532618
        {pyInverse 0.2 2.0 0.5 0.542} {0.1 0.3 0.5 0.6}}
    {"PySimple2 type 2" {PySimple2 1 2 100.0 0.01 0.0} 0.532618
        {pyInverse 0.33 2.0 1.1 0.542} {0.3 0.5 0.6}}
    {"PySimple2 type 1 (the type 1 row)" {PySimple2 1 1 100.0 0.01 0.0 0.0} 0.987654321
        {pyInverse 0.35 5.0 10.0 1.0204081632653061} {0.3 0.6}}
    {"TzSimple1 type 1" {TzSimple1 1 1 100.0 0.01} 0.572757
        {tzInverse 1.5 0.5 0.70791} {0.1 0.3 0.5 0.9}}
    {"TzSimple1 type 2" {TzSimple1 1 2 100.0 0.01 0.0} 0.837807
        {tzInverse 0.85 0.6 2.0504} {0.3 0.5 0.9}}
    {"TzSimple2 type 2" {TzSimple2 1 2 100.0 0.01} -
        {tzInverse 0.85 0.26 2.0504} {0.3 0.5 0.9}}
    {"QzSimple1 type 1" {QzSimple1 1 1 100.0 0.01} 0.522231
        {qzInverse 0.2 1.2 0.35 0.525} {-0.1 -0.3 -0.5 -0.9}}
    {"QzSimple1 type 2" {QzSimple1 1 2 100.0 0.01 0.0 0.0} -
        {qzInverse 0.3 5.5 12.3 1.39} {-0.3 -0.5 -0.9}}
    {"QzSimple2 type 1" {QzSimple2 1 1 100.0 0.01} -
        {qzInverse 0.22 1.2 0.5 0.525} {-0.3 -0.5 -0.9}}
    {"QzSimple2 type 2" {QzSimple2 1 2 100.0 0.01} -
        {qzInverse 0.36 5.5 9.29 1.39} {-0.5 -0.9}}
    {"QzSimple1 uplift, suction 0.1" {QzSimple1 1 1 100.0 0.01 0.1} -
        {qzUplift 0.1} {0.02 0.05 0.09}}
    {"QzSimple1 uplift, suction 0 (1e-12)" {QzSimple1 1 1 100.0 0.01} -
        {qzUplift 1.0e-12} {0.002 0.005}}
}

# The inverse forms themselves against hand-worked displacements (rounded to 6 digits).
set handValues {
    {{pyInverse 0.35 5.0 10.0 1.0204081632653061} {0.3 0.303693 0.5 1.041740 0.6 1.621805 0.8 3.436020 0.9 5.420130}}
    {{pyInverse 0.2 2.0 0.5 0.542} {0.3 0.595721 0.5 1.064965 0.6 1.325200}}
    {{pyInverse 0.33 2.0 1.1 0.542} {0.3 0.563199 0.5 1.108451}}
    {{tzInverse 1.5 0.5 0.70791} {0.3 0.558000 0.5 1.000005 0.9 3.09214}}
    {{tzInverse 0.85 0.6 2.0504} {0.3 0.459141 0.5 0.999994 0.9 8.846803}}
    {{qzInverse 0.2 1.2 0.35 0.525} {-0.3 -0.612945 -0.5 -1.120708 -0.9 -3.345105}}
    {{qzInverse 0.3 5.5 12.3 1.39} {-0.3 -0.216157 -0.5 -1.136210 -0.9 -5.869429}}
}
foreach row $handValues {
    lassign $row inverse pairs
    foreach {f y} $pairs {
        checkClose [{*}$inverse $f] $y 2e-6 "$inverse at $f"
    }
}

set checked 0
foreach c $cases {
    lassign $c name cmd k0 inverse targets
    wipe
    model test 1
    uniaxialMaterial {*}$cmd
    uniaxialTest 1
    set ::currentStrain 0.0
    if {$k0 ne "-"} {
        checkClose [tangUniaxialTest] [expr {$k0 * $cap / $ref}] 1e-6 "$name: initial tangent"
    }
    foreach f $targets {
        set y [expr {[{*}$inverse $f] * $ref}]
        march $y
        checkClose [stressUniaxialTest] [expr {$f * $cap}] 1e-8 "$name: force at y($f) = $y"
        incr checked
    }
}
checkEqual $checked 42 "backbone points checked"

proc fresh {cmd} {
    wipe
    model test 1
    uniaxialMaterial {*}$cmd
    uniaxialTest 1
    set ::currentStrain 0.0
}

# Far beyond y50 the p-y spring approaches but never reaches pult.
fresh {PySimple1 1 1 100.0 0.01 0.0}
march 0.1
checkClose [stressUniaxialTest] 97.4059 1e-6 "PySimple1 at 10 y50"
check {[stressUniaxialTest] < 100.0} "below pult"
march 1.0 400
check {[stressUniaxialTest] < 100.0 && [stressUniaxialTest] > 99.0} "below pult at 100 y50"

# t-z unloading from t = 0.5 follows the reversal curve scaled by (1 + 0.5).
set zin [tzInverse 1.5 0.5 1.0e300 0.5]
fresh {TzSimple1 1 1 100.0 0.01}
march [expr {[tzInverse 1.5 0.5 0.70791 0.5] * $ref}]
foreach {t zHand} {0.0 0.138515 -0.5 -0.952646 -0.9 -3.518749} {
    set z [tzInverse 1.5 0.5 0.70791 $t 0.5 $zin]
    checkClose $z $zHand 2e-6 "t-z reversal curve at $t"
    march [expr {$z * $ref}]
    checkClose [stressUniaxialTest] [expr {$t * $cap}] 1e-8 "TzSimple1 unloading to $t"
}

# q-z uplift to 10 z50: suction plus the soft closure, never more.
foreach {suction qHand} {0.1 0.104946 0.0 0.009981} {
    fresh [list QzSimple1 1 1 100.0 0.01 $suction]
    march 0.1
    checkClose [stressUniaxialTest] [expr {$qHand * $cap}] 1e-5 "QzSimple1 uplift, suction $suction"
    set s [expr {max($suction, 1e-12)}]
    check {[stressUniaxialTest] < ($s + 0.001 * 10.0) * $cap} "uplift below suction plus closure"
}

# p-y gap and drag: 0 -> +10 y50 -> -10 y50, 400 steps a leg. On the way back the open gap
# carries only drag: about 0 without drag, about -drag pult with drag 0.3; contact again before 0.
foreach {drag lo hi} {0.0 -0.5 0.0 0.3 -30.0 -20.0} {
    fresh [list PySimple1 1 1 100.0 0.01 $drag]
    march 0.1 400
    march 0.05 200
    set p [stressUniaxialTest]
    check {$p > $lo && $p < $hi} "open gap with drag $drag carries $p"
    march 0.0 200
    set p [stressUniaxialTest]
    check {$p < -52.0 && $p > -56.0} "contact again before 0 (drag $drag): $p"
    march -0.1 400
    check {[stressUniaxialTest] > -100.0 && [stressUniaxialTest] < -90.0} "negative side below pult (drag $drag)"
}

# pyZORV 100, 0.01, Cd 0.3: the cube-root spring 1, the elastic spring 2 (kel 5000) and the
# slider (30), the plastic forces through the cap p - ln((e^(p ln2) + 1)/2)/ln2.
proc zorvCap {p} { expr {$p - log((exp(log(2.0) * $p) + 1.0) * 0.5) / log(2.0)} }
fresh {pyZORV 1 1 100.0 0.01 0.3}
checkClose [tangUniaxialTest] 5000.0 1e-12 "pyZORV initial tangent kel"
march -0.005 100
checkClose [stressUniaxialTest] [expr {2.0 * [zorvCap -25.0] - 30.0}] 1e-10 "pyZORV elastic at -y50/2"
march -0.02 100
checkClose [stressUniaxialTest] [expr {[zorvCap [expr {-50.0 * pow(2.0, 1.0/3.0)}]] + [zorvCap -100.0] - 30.0}] \
    1e-10 "pyZORV on the backbone at -2 y50"
march -0.08 100
checkClose [stressUniaxialTest] -528.0 1e-10 "pyZORV at -8 y50"
checkClose [tangUniaxialTest] 5416.6666667 1e-8 "pyZORV tangent at -8 y50"
# unloading to -7 y50 is elastic from the offsets: spring 1 from yp1 = -0.08 + 100/5000 (-50),
# spring 2 on its line (-350), the slider turned round (+30); the tangent of the two kel
march -0.07 1
checkClose [stressUniaxialTest] [expr {[zorvCap -50.0] + [zorvCap -350.0] + 30.0}] 1e-10 "pyZORV unloaded to -7 y50"
checkClose [tangUniaxialTest] [expr {5000.0 / (pow(2.0, [zorvCap -50.0]) + 1.0) + 5000.0 / (pow(2.0, [zorvCap -350.0]) + 1.0)}] \
    1e-9 "pyZORV unloading tangent"
fresh {PYZORV 1 1 100.0 0.01 0.3}
march 0.08 100
checkClose [stressUniaxialTest] 32.0 1e-10 "pyZORV at +8 y50: both caps near a"
march 0.3 100
checkClose [stressUniaxialTest] 32.0 1e-10 "pyZORV at +30 y50 (raw force 1500) stays finite"
