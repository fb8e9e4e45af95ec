# The membrane constituent laws through the material tester (commit after every strain), each
# history from rest, against hand-computed values of the laws.
#   ConcreteZ01 -30 -0.002: a = 2 fpc/epsc0 = 30000, fcr = 0.31 sqrt(30) = 1.6979403
#     ascending  sigma = fpc (2r - r^2), r = eps/epsc0;  descending fpc (1 - ((r-1)/3)^2),
#     residual 0.2 fpc; tension 3875 sqrt(30) eps to 0.00008, then fcr (0.00008/eps)^0.4.
#     Unloading from -0.001 (-22.5) runs with slope a to zero stress at -0.00025, then in tension
#     on the line through (-0.00025, 0) and (0.00008, fcr). Unloading from cracked tension at
#     (0.0006, 0.7583991) runs to (0.0002, -0.2 fcr), then towards sigma_c = 0.8 sigma_4 - 1.5 fcr
#     on the envelope, at -6.5753914e-5.
#   ConcreteL01: straight 1.4 fpc eps/epsc0 (slope 21000) up to 84% of the peak, above it the
#     parabola with tangent 1.4 fpc/epsc0 (1 - r).
#   SteelZ01 400 200000 30 0.01: B = (fcr/fy)^1.5/rou = 0.0276563, eps_n = 0.002 (0.91 - 2B)/
#     (0.98 - 0.25B) = 0.00175665; post-yield (0.91 - 2B) fy + (0.02 + 0.25B) E0 eps; compression
#     yield (eps + 0.002) 200 - 400. The unloading from 0.01 follows the reversal curve
#     (p = 4.69258, A = 7.34029, K = 0.0279660): zero stress at 0.00796981. Reloading from
#     (-0.006, -400.8): zero stress at -0.0039441 (slope 194950), corner (-0.00056357, 260) on
#     the reversal curve, top (0.0052532, 370.16) where the quarter-slope line meets the
#     post-yield line.
#   TendonL01 1600 195000 1860 0.002 0.004: strains from the prestrain 0.004; E' = 203970,
#     sigma = E' eps/(1 + (E' eps/1791.18)^5)^0.2 above eps_n = 0.00667692.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set Z01 {ConcreteZ01 1 -30.0 -0.002}
set L01 {ConcreteL01 1 -30.0 -0.002}
set S01 {SteelZ01 1 400.0 200000.0 30.0 0.01}
set T01 {TendonL01 1 1600.0 195000.0 1860.0 0.002 0.004}

# name, material, steps {strain stress tangent} ("-" skips a value)
set cases [list \
    [list "ConcreteZ01 ascending" $Z01 {{-0.001 -22.5 15000.0}}] \
    [list "ConcreteZ01 descending" $Z01 {{-0.004 -26.6666666667 -3333.33333333}}] \
    [list "ConcreteZ01 residual plateau" $Z01 {{-0.008 -6.0 0.0}}] \
    [list "ConcreteZ01 tension before cracking" $Z01 {{5e-5 1.06121245 21224.2491}}] \
    [list "ConcreteZ01 cracked tension" $Z01 {{0.001 0.618241730 -247.296692}}] \
    [list "ConcreteZ01 positive words are stored negative" {ConcreteZ01 1 30.0 0.002} {{-0.001 -22.5 15000.0}}] \
    [list "ConcreteZ01 unloading and tension after compression" $Z01 \
        {{-0.001 -22.5 15000.0} {-0.0005 -7.5 30000.0} {0.0 1.28631813 5145.27251}}] \
    [list "ConcreteZ01 a zero increment counts as unloading" $Z01 {{-0.001 -22.5 -} {-0.001 -22.5 30000.0}}] \
    [list "ConcreteZ01 reloading rejoins the envelope" $Z01 \
        {{-0.001 -22.5 -} {-0.0005 -7.5 -} {-0.0015 -28.125 7500.0}}] \
    [list "ConcreteZ01 unloading from cracked tension towards -0.2 fcr at a third of the strain" $Z01 \
        {{0.0006 0.758399112 -} {0.0004 0.209405563 2744.96774}}] \
    [list "ConcreteZ01 unloading from cracked tension past a third of the strain" $Z01 \
        {{0.0006 0.758399112 -} {0.0001 -0.941875489 6022.87504}}] \
    [list "ConcreteL01 straight initial branch" $L01 {{-0.0005 -10.5 21000.0}}] \
    [list "ConcreteL01 84% of the peak is on the line" $L01 {{-0.0012 -25.2 21000.0}}] \
    [list "ConcreteL01 parabola above 84%" $L01 {{-0.0016 -28.8 4200.0}}] \
    [list "SteelZ01 elastic to eps_n" $S01 {{0.00175665 351.33 200000.0}}] \
    [list "SteelZ01 post-yield line" $S01 {{0.01 395.703121 5382.81312}}] \
    [list "SteelZ01 compression yield" $S01 {{-0.003 -400.2 200.0}}] \
    [list "SteelZ01 elastic reversal keeps the first-loading line" $S01 {{0.001 200.0 -} {-0.001 -200.0 200000.0}}] \
    [list "SteelZ01 unloading from tension on the reversal branches" $S01 \
        {{0.01 395.703121 -} {0.009 200.793951 194909.170} {0.006 -152.716106 77528.4390} {0.0 -348.510817 19173.9583}}] \
    [list "SteelZ01 reloading from compression" $S01 \
        {{-0.006 -400.8 -} {-0.004 -10.9056443 194947.178} {0.003 327.472462 18935.4577} {0.01 395.703121 5382.81312}}] \
    [list "SteelZ01 defaults ac 1.9 rc 10 given explicitly" {SteelZ01 1 400.0 200000.0 30.0 0.01 1.9 10.0} \
        {{0.01 395.703121 -} {0.009 200.793951 -}}] \
    [list "TendonL01 a zero strain sits at the prestrain" $T01 {{0.0 780.0 195000.0}}] \
    [list "TendonL01 power-law envelope" $T01 {{0.006 1646.80804 56497.1316}}] \
]

foreach c $cases {
    lassign $c name material steps
    model test 1
    uniaxialMaterial {*}$material
    uniaxialTest 1
    set i 0
    foreach step $steps {
        lassign $step strain stress tangent
        strainUniaxialTest $strain
        if {$stress ne "-"} {
            checkClose [stressUniaxialTest] $stress 1e-7 "$name: stress at step $i"
        }
        if {$tangent ne "-"} {
            checkClose [tangUniaxialTest] $tangent 1e-7 "$name: tangent at step $i"
        }
        incr i
    }
}

# Both keyword spellings build the law.
foreach {word sample} {ConcreteZ01Material {-30 -0.002} ConcreteL01Material {-30 -0.002}
                       SteelZ01Material {400 200000 30 0.01} TendonL01Material {1600 195000 1860 0.002 0.004}} {
    model test 1
    uniaxialMaterial $word 5 {*}$sample
    uniaxialTest 5
    strainUniaxialTest -1e-5
    check {[stressUniaxialTest] < 0.0 || $word eq "TendonL01Material"} "$word builds a law"
}
