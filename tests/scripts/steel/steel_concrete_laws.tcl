# Stress and tangent of the steel and concrete laws through the material tester, at points of
# their envelopes and along cyclic histories computed by hand.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name, commit interval, material commands, tag under test, steps {strain stress tangent}
# ("-" skips a value), optional relative tolerance (default 1e-9).
set cases {
    {"Steel01: elastic, hardening fy + bE(eps - fy/E), elastic unloading, lower bound, reload" 1
        {{Steel01 1 60.0 29000.0 0.02}} 1
        {{0.001 29.0 29000.0} {0.01 64.6 580.0} {0.007 -22.4 29000.0} {0.0 -58.8 580.0}
         {-0.01 -64.6 580.0} {0.0 58.8 580.0}}}
    {"Steel01: the negated history gives the negated stresses" 1
        {{Steel01 1 60.0 29000.0 0.02}} 1
        {{-0.001 -29.0 29000.0} {-0.01 -64.6 580.0} {-0.007 22.4 29000.0} {0.0 58.8 580.0}
         {0.01 64.6 580.0} {0.0 -58.8 580.0}}}
    {"Steel01 with all four hardening values: a1 = a3 = 0 keeps the bounds" 1
        {{Steel01 1 60.0 29000.0 0.02 0.0 1.0 0.0 1.0}} 1
        {{0.01 64.6 580.0} {-0.01 -64.6 580.0}}}
    {"Steel01 with isotropic hardening: the lower bound moves after the reversal commits" 1
        {{Steel01 1 60.0 29000.0 0.02 0.5 1.0 0.0 1.0}} 1
        {{0.01 64.6 580.0} {0.0 -58.8 580.0} {-0.01 -124.1553432266 580.0}}}
    {"Steel02 at the yield strain: fy (b + (1 - b)/2^(1/R0)), then the asymptote" 1
        {{Steel02 1 60.0 30000.0 0.02 20 0.925 0.15}} 1
        {{0.002 57.9970561408 14799.264035} {0.02 70.8 600.0}}}
    {"Steel02 with the default R0 = 15" 1
        {{Steel02 1 60.0 30000.0 0.02}} 1
        {{0.002 57.3446863099 -}}}
    {"Steel2 keyword, a1..a4 and an initial stress" 1
        {{Steel2 1 60.0 30000.0 0.02 20 0.925 0.15 0.0 1.0 0.0 1.0 10.0}} 1
        {{0.0 10.0 30000.0}}}
    {"Concrete01: parabola, descending line, unloading line, no tension, reload, residual" 1
        {{Concrete01 1 -30.0 -0.002 -25.0 -0.004}} 1
        {{-0.001 -22.5 15000.0} {-0.003 -27.5 -2500.0} {-0.002 -13.4514687101 14048.5313}
         {0.001 0.0 0.0} {-0.0015 -6.4272030651 14048.5313} {-0.005 -25.0 0.0}} 1e-8}
    {"Concrete01 with positive parameters behaves like the negative ones" 1
        {{Concrete01 1 30.0 0.002 25.0 0.004}} 1
        {{- - 30000.0} {-0.001 -22.5 15000.0} {-0.003 -27.5 -2500.0} {-0.002 -13.4514687101 14048.5313}}
        1e-8}
    {"Concrete01: unloading from a small strain uses Ec0 and moves the end strain" 1
        {{Concrete01 1 -30.0 -0.002 -25.0 -0.004}} 1
        {{-0.0002 -5.7 27000.0} {-0.0001 -2.7 30000.0} {-0.000005 0.0 0.0}}}
    {"Concrete02: tension to ft, softening with -Ets, secant reloading, compression" 1
        {{Concrete02 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 3000.0}} 1
        {{0.00005 1.5 30000.0} {0.0002 2.7 -3000.0} {0.0001 1.35 13500.0} {-0.001 -22.5 15000.0}}}
    {"Concrete02: past the softening branch and the residual plateau the tangent is 1e-10" 1
        {{Concrete02 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 3000.0}} 1
        {{0.01 0.0 1.0e-10}}}
    {"Concrete2 keyword: residual plateau" 1
        {{Concrete2 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 3000.0}} 1
        {{-0.003 -24.0 -6000.0} {-0.01 -6.0 1.0e-10}}}
    {"Hardening, isotropic: E H/(E + H) past yield, reverse yield at the grown surface" 1
        {{Hardening 1 1000.0 10.0 100.0 0.0}} 1
        {{0.005 5.0 1000.0} {0.02 10.9090909091 90.9090909091} {0.0 -9.0909090909 1000.0}
         {-0.01 -11.6528925620 90.9090909091}}}
    {"UniaxialJ2Plasticity takes Hkin before Hiso: the same isotropic law" 1
        {{UniaxialJ2Plasticity 2 1000.0 10.0 0.0 100.0}} 2
        {{0.02 10.9090909091 90.9090909091} {0.0 -9.0909090909 1000.0} {-0.01 -11.6528925620 90.9090909091}}}
    {"Hardening, kinematic: the surface moves with the back stress" 1
        {{Hardening 1 1000.0 10.0 0.0 100.0}} 1
        {{0.02 10.9090909091 90.9090909091} {0.0 -9.0909090909 90.9090909091} {-0.01 -10.0 90.9090909091}}}
    {"UniaxialJ2Plasticity, half isotropic, half kinematic" 1
        {{UniaxialJ2Plasticity 2 1000.0 10.0 50.0 50.0}} 2
        {{0.02 10.9090909091 90.9090909091} {0.0 -9.0909090909 1000.0} {-0.01 -10.8264462810 90.9090909091}}}
    {"Concrete04: Popovics curve with n = 2.5, unloading to the end strain, crushing" 1
        {{Concrete04 1 -30.0 -0.002 -0.006 25000.0}} 1
        {{- - 25000.0} {-0.001 -22.3643375443 16469.853063} {-0.002 -30.0 0.0} {-0.0011 -11.3793103448 20689.6551724} {-0.0005 0.0 0.0}
         {0.001 0.0 0.0} {-0.007 0.0 0.0}} 1e-8}
    {"Concrete04 tension: linear to ft, exponential decay with beta 0.1, secant to the origin" 1
        {{Concrete04 1 -30.0 -0.002 -0.006 25000.0 3.0 0.001}} 1
        {{0.0001 2.5 25000.0} {0.0005 1.1099491243 -2904.263986} {0.0002 0.44397964973 2219.8982486}
         {0.002 0.0 0.0}} 1e-8}
    {"Steel03 first loading at the yield strain: fy (b + (1 - b)/2^(1/R)), R(0) = r" 1
        {{Steel03 1 60.0 29000.0 0.02 20 0.925 0.15}} 1
        {{0.00206896551724138 57.9970561408 -} {0.02 70.4 580.0}}}
    {"Steel03 with cR1, cR2 below 0.1: R(0) = 0.6 r" 1
        {{Steel03 1 60.0 29000.0 0.02 20 0.0 0.0 0.0 1.0 0.0 1.0}} 1
        {{0.00206896551724138 56.6998095862 -}}}
    {"Steel03 in compression: the asymptote -fy + b E0 (eps + fy/E0)" 1
        {{Steel03 1 60.0 29000.0 0.02 20 0.925 0.15}} 1
        {{-0.02 -70.4 580.0}}}
    {"Concrete06: rational curve with r = 2 before and after the peak" 1
        {{Concrete06 1 -30.0 -0.002 2.0 1.0 0.32 3.0 0.0001 0.4 0.08}} 1
        {{- - 30000.0} {-0.001 -24.0 14400.0} {-0.002 -30.0 0.0} {-0.004 -24.0 -3600.0}}}
    {"Concrete06 tension: Et to the cracking strain, then fcr (ecr/eps)^b" 1
        {{Concrete06 1 30.0 0.002 2.0 1.0 0.32 3.0 0.0001 0.4 0.08}} 1
        {{0.00005 1.5 30000.0} {0.0002 2.2735748498 -4547.1496995312}}}
    {"ReinforcingSteel monotonic: natural-strain backbone, plateau at fy, exactly fu at eult" 1
        {{ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15}} 1
        {{0.001 29.0444431 -} {0.005 59.99954364 -} {0.15 90.0 -}} 1e-8}
    {"ReinforcingSteel with every option accepted" 1
        {{ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 1 0.4 0.5 -CMFatigue 0.26 0.506 0.389
          -MPCurveParams 0.333 18 4 -IsoHard 4.3 0.01}} 1
        {{0.001 29.0444431 -}} 1e-8}
    {"Concrete01WithSITC: the Concrete01 envelope and unloading, then the crack-closing line" 1
        {{Concrete01WithSITC 1 -30.0 -0.002 -25.0 -0.004}} 1
        {{-0.001 -22.5 15000.0} {-0.003 -27.5 -2500.0} {-0.002 -13.4514687101 14048.5313} {0.001 0.0 0.0}
         {0.04 0.0 0.0} {0.01 -16.6666666667 833.333333333} {-0.001 -25.8333333333 833.333333333}
         {-0.0035 -26.25 -2500.0}} 1e-8}
    {"Concrete01WithSITC below the end strain reloads on the unloading line" 1
        {{Concrete01WithSITC 1 -30.0 -0.002 -25.0 -0.004 0.03}} 1
        {{-0.003 -27.5 -} {0.01 0.0 0.0} {-0.0015 -6.4272030651 14048.5313}} 1e-8}
    {"ECC01 tension: cracking, hardening, power unloading to betaT (max - epst0)" 1
        {{ECC01 1 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5 0.5}} 1
        {{0.00005 1.5 30000.0} {0.01 3.4974874372 50.251256281} {0.005 0.034628588487 692.57176974}
         {0.002 0.0 0.0}} 1e-8}
    {"ECC01 compression: 5 sigc0 c/(4 + c^5) with the initial tangent, descent, unloading" 1
        {{ECC01 1 3.0 0.0001 4.0 0.02 0.05 30.0 0.002 0.01 1.0 1.0 1.0 1.0 0.5 0.5}} 1
        {{-0.001 -18.6046511628 15000.0} {-0.002 -30.0 -3750.0} {-0.006 -15.0 -3750.0} {-0.004 -7.5 3750.0}
         {-0.0015 0.0 0.0}} 1e-8}
    {"Cast fuse: K0 = (h/L)^3 n bo E/6, Py = h^2 n bo Fy/(4L), 1/cos(1.5 x/L) past yield" 1
        {{Cast 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1}} 1
        {{- - 75.5208333333} {0.01 0.75520833333 75.520833333} {0.2 3.7344565700 3.7760416667}}}
    {"CastFuse keyword" 1
        {{CastFuse 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1}} 1
        {{0.01 0.75520833333 75.520833333}}}
    {"SmoothPSConcrete: ascending curve with n = 2, the peak, softening through (epsu, fcu)" 1
        {{SmoothPSConcrete 1 30.0 6.0 30000.0}} 1
        {{- - 30000.0} {-0.001 -24.0 14400.0} {-0.002 -30.0 0.0} {-0.005 -6.0 -}}}
    {"SmoothPSConcrete: no tension near the origin, the envelope just below it" 1
        {{SmoothPSConcrete 1 30.0 6.0 30000.0 0.002 0.005 0.2}} 1
        {{0.00005 0.0 0.0} {-0.00005 -1.4990630856 -}}}
    {"Bond_SP01: K s to the yield slip, fu at the failure slip and beyond" 1
        {{Bond_SP01 1 65.0 0.02 97.5 0.5 0.4 0.8}} 1
        {{- - 3250.0} {0.01 32.5 3250.0} {0.5 97.5 0.0} {1.0 97.5 0.0} {-0.02 -65.0 3250.0}}}
    {"Bond keyword with Cd, db, fc, la" 1
        {{Bond 1 65.0 0.02 97.5 0.5 0.4 0.8 0.5 1.0 4.35 10.0}} 1
        {{-0.01 -32.5 3250.0}}}
    {"SteelMP first loading at the yield strain: fy (b + (1 - b)/2^(1/R0)), then the asymptote" 1
        {{SteelMP 1 60.0 29000.0 0.02 20 18.5 0.15 0.0 0.0}} 1
        {{0.00206896551724138 57.9970561408 -} {0.02 70.4 -}} 1e-8}
    {"SteelMP with the default parameters" 1
        {{SteelMP 1 60.0 29000.0 0.02}} 1
        {{0.00206896551724138 57.9970561408 -}} 1e-8}
    {"Dodd_Restrepo: Youngs ln(1 + eps)/(1 + eps), the plateau at fy, the intermediate point" 1
        {{Dodd_Restrepo 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0}} 1
        {{0.001 28.9565531060 28913.159259} {0.005 60.0 0.0} {0.05 80.0 -}} 1e-9}
    {"DoddRestrepo and Restrepo keywords, OmegaFac and strain scale" 1
        {{DoddRestrepo 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0 0.5} {Restrepo 2 60.0 90.0 1.0 15.0 29000.0 5.0 80.0 1.0 100.0}} 2
        {{0.001 28.9565531060 28913.159259} {0.005 60.0 0.0} {0.05 80.0 -}} 1e-9}
    {"Concrete07 envelopes: y(x; n) = n x / D, n = Ec epsc0/fpc, tangent Ec z" 1
        {{Concrete07 1 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0}} 1
        {{- - 25000.0} {-0.001 -21.0526315789 16620.498615} {-0.002 -30.0 0.0}}}
    {"Concrete07 tension and r = 1 (logarithmic D)" 1
        {{Concrete07 1 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0}
         {Concrete07 2 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 1.0}} 2
        {{0.0001 2.5335447839 -}}}
    {"Concrete07 tension envelope, r = 4" 1
        {{Concrete07 1 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0}} 1
        {{0.0001 2.1052631579 16620.498615} {0.0002 3.0 0.0}}}
}

foreach c $cases {
    lassign $c name interval commands tag steps tol
    if {$tol eq ""} {
        set tol 1e-9
    }
    model test $interval
    foreach cmd $commands {
        uniaxialMaterial {*}$cmd
    }
    uniaxialTest $tag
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

# The engineering tangent at the ultimate point vanishes (natural tangent equals true stress).
model test 1
uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15
uniaxialTest 1
strainUniaxialTest 0.15
check {abs([tangUniaxialTest]) < 1e-9} "ReinforcingSteel tangent at eult"

# Past the ultimate strain the bar breaks: no stress, and the text on the standard output.
set f [open fracture.tcl w]
puts $f {
model test 1
uniaxialMaterial Dodd_Restrepo 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0
uniaxialTest 1
strainUniaxialTest 0.2
puts "stress [stressUniaxialTest] tangent [tangUniaxialTest]"
strainUniaxialTest 0.1
puts "after [stressUniaxialTest]"
}
close $f
set out [exec $env(TREMVALE) fracture.tcl 2>@1]
check {[string first " The peak strain has been exceeded, REBAR FRACTURE!" $out] >= 0} "fracture text in:\n$out"
check {[regexp {stress (\S+) tangent (\S+)} $out -> s t] && $s == 0.0 && $t == 0.0} "fractured bar: $out"
check {[regexp {after (\S+)} $out -> s] && $s == 0.0} "a fractured bar stays broken: $out"

# ConfinedConcrete01 without dilation (nu = 0): the stirrups carry no load, so the table is the
# unconfined curve (A x + w x^2)/(1 + (A - 2) x + (w + 1) x^2) fcEff up to e0 and the
# post-peak rational curve beyond, sampled every 0.0005.
proc unconfined {eps fpc Ec} {
    set fc $fpc
    set g [expr {$fpc >= 100 ? 1.0 : ($fpc <= 20 ? 1.17 : 1.17 - 0.17 * ($fpc - 20) / 80.0)}]
    set E0 [expr {$g * $Ec}]
    set e0 [expr {($fpc / $Ec) * 4.26 / pow($fpc, 0.25)}]
    set epsPost [expr {(2.5 - 0.3 * log($fc)) * $e0}]
    set sigPost [expr {(1.41 - 0.17 * log($fc)) * $fc}]
    set A [expr {$E0 * $e0 / $fc}]
    set k 0.45
    set w [expr {$A * $A * (1 - $g) / ($g * $g * $k * (1 - $k)) + ($A - 1) * ($A - 1) / ((1 - $k) * $g) - 1}]
    set v [expr {($sigPost / ($e0 * $epsPost)) * ($epsPost - $e0) ** 2 / ($fc - $sigPost)}]
    set x [expr {$eps / $e0}]
    if {$eps <= $e0} {
        set F [expr {($A * $x + $w * $x * $x) / (1 + ($A - 2) * $x + ($w + 1) * $x * $x)}]
    } else {
        set F [expr {($v * $x) / (1 + ($v - 2) * $x + $x * $x)}]
    }
    return [expr {-$F * $fc}]
}
model test 1
uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
uniaxialTest 1
checkClose [tangUniaxialTest] [expr {1.14875 * 25000}] 1e-12 "ConfinedConcrete01 initial tangent E0 = g Ec"
foreach eps {0.0005 0.001 0.002 0.0025 0.004 0.0075} {
    strainUniaxialTest -$eps
    checkClose [stressUniaxialTest] [unconfined $eps 30.0 25000.0] 1e-9 "unconfined table point at $eps"
}
# the last table point is 0.012; the line is extended to epscu = 0.0123, then the core is crushed
strainUniaxialTest -0.0115
set s115 [stressUniaxialTest]
strainUniaxialTest -0.012
set s12 [stressUniaxialTest]
strainUniaxialTest -0.0122
checkClose [stressUniaxialTest] [expr {$s12 + ($s12 - $s115) * 0.4}] 1e-9 "last segment extended to epscu"
strainUniaxialTest -0.0124
checkClose [stressUniaxialTest] 0.0 1e-12 "crushed beyond epscu"
checkClose [tangUniaxialTest] 0.0 1e-12 "crushed beyond epscu: tangent"

# confinement raises the peak above fpc; the Scott rule gives the ultimate strain
model test 1
uniaxialMaterial ConfinedConcrete 2 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -gravel -tol 1e-8
uniaxialTest 2
strainUniaxialTest -0.004
check {[stressUniaxialTest] < -31.0} "confined stress beyond the unconfined strength"

# Steel02 along a cycle against the closed-form Menegotto-Pinto branch written out here: the
# branch from the reversal (epsR, sigR) aims at the intersection of its elastic line with the
# asymptote, with R = R0 (1 - cR1 xi/(cR2 + xi)), xi = |(epsRef - epsS0)/epsY|.
proc menegottoPinto {eps epsr sigr epss0 sigs0 epsref fy E0 b R0 cR1 cR2} {
    set epsy [expr {$fy / $E0}]
    set xi [expr {abs(($epsref - $epss0) / $epsy)}]
    set R [expr {$R0 * (1 - $cR1 * $xi / ($cR2 + $xi))}]
    set r [expr {($eps - $epsr) / ($epss0 - $epsr)}]
    set t [expr {1 + pow(abs($r), $R)}]
    set u [expr {pow($t, 1.0 / $R)}]
    return [list [expr {($b * $r + (1 - $b) * $r / $u) * ($sigs0 - $sigr) + $sigr}] \
                [expr {($b + (1 - $b) / ($u * $t)) * ($sigs0 - $sigr) / ($epss0 - $epsr)}]]
}
set fy 60.0; set E0 30000.0; set b 0.02; set R0 20.0; set cR1 0.925; set cR2 0.15
set epsy [expr {$fy / $E0}]; set Esh [expr {$b * $E0}]
model test 1
uniaxialMaterial Steel02 1 $fy $E0 $b $R0 $cR1 $cR2
uniaxialTest 1
strainUniaxialTest 0.02
lassign [menegottoPinto 0.02 0.0 0.0 $epsy $fy $epsy $fy $E0 $b $R0 $cR1 $cR2] sigr
checkClose [stressUniaxialTest] $sigr 1e-9 "Steel02 first branch at 0.02"
set epss0 [expr {($Esh * $epsy - $fy - $sigr + $E0 * 0.02) / ($E0 - $Esh)}]
set sigs0 [expr {$Esh * ($epss0 + $epsy) - $fy}]
foreach eps {0.01 0.0 -0.01} {
    strainUniaxialTest $eps
    lassign [menegottoPinto $eps 0.02 $sigr $epss0 $sigs0 [expr {-$epsy}] $fy $E0 $b $R0 $cR1 $cR2] s k
    checkClose [stressUniaxialTest] $s 1e-9 "Steel02 Bauschinger branch: stress at $eps"
    checkClose [tangUniaxialTest] $k 1e-9 "Steel02 Bauschinger branch: tangent at $eps"
}
