# damageModel forms and a Clough spring whose strength follows a damage index.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test

# accepted word counts: Mehanny 8, 10, 12; Kratzig 5, 7, 8 (the ultimates are words 3 and 4)
damageModel Mehanny 11 1 1 1 0.05 0.05
damageModel Mehanny 12 1 1 1 0.05 0.05 0.001 0.01
damageModel Mehanny 13 1 1 1 0.05 0.05 0.001 0.01 1.0 1.0
damageModel Kratzig 14 0.05 0.04
damageModel Kratzig 15 0.05 0.04 1 2
damageModel Kratzig 16 0.05 0.04 1 2 3
damageModel NormalizedPeak 17 0.05 -0.04 deformation
damageModel HystereticEnergy 18 100 1
checkError {damageModel Mehanny 19 1 1 1 0.05 0.05 0.001 0.01 1.0} "Mehanny with 11 words"
checkError {damageModel Kratzig 19 0.05 0.04 1} "Kratzig with 6 words"

# Park-Ang with deltaU 1 and beta 0: the index is the largest |d|. The duplicate tag is refused and
# the first model stays.
damageModel ParkAng 1 1.0 0.0 1.0
checkError {damageModel ParkAng 1 100.0 0.0 1.0} "taken damage-model tag"

# CloughDamage, elstk 100, fy +-10, alfa 0.05, Resfac 0.2, alfaCap -0.1, cap +-0.5, strength
# model 1. At 0.3 (D = 0.3) the force is 11; the step to 0 crosses zero force, so the negative
# side takes fy = -10 (1 - 0.3) = -7 and alfa = 0.035: at -0.1 the backbone gives
# -7 + (-0.1 + 0.07) 0.035 x 100 = -7.105.
uniaxialMaterial CloughDamage 2 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 1 0 0 0
uniaxialTest 2
foreach {d f} {0.05 5.0 0.3 11.0 0.0 -6.551724 -0.1 -7.105} {
    strainUniaxialTest $d
    checkClose [stressUniaxialTest] $f 1e-6 "CloughDamage at $d"
}

# the same spring through the alias, without models: no deterioration, -10 at -0.1
uniaxialMaterial Clough_Damage 3 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0
uniaxialTest 3
foreach {d f} {0.3 11.0 0.0 -6.551724 -0.1 -10.0} {
    strainUniaxialTest $d
    checkClose [stressUniaxialTest] $f 1e-6 "Clough_Damage without models at $d"
}

# Clough and CloughHenry with all gammas 0 share the hysteresis; CloughHenry shows only compression.
uniaxialMaterial Clough 4 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1
uniaxialMaterial CloughHenry 5 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1
foreach {tag expected} {4 {5.0 11.0 7.0 -6.551724} 5 {0.0 0.0 0.0 -6.551724}} {
    uniaxialTest $tag
    foreach d {0.05 0.3 1.0} f [lrange $expected 0 2] {
        strainUniaxialTest $d
        checkClose [stressUniaxialTest] $f 1e-9 "material $tag at $d"
    }
    # from (1.0, 7): unloading with 100 reaches zero at 0.93, reloading aims at (-0.1, -10)
    strainUniaxialTest 0.0
    checkClose [stressUniaxialTest] [expr {$tag == 4 ? -10.0 / 1.03 * 0.93 : -10.0 / 1.03 * 0.93}] 1e-9 \
        "material $tag reloading"
}

# HyperbolicGapMaterial (Kmax 1000, Kur 1000, Rf 0.7, Fult -100, gap -0.01): -58.823529 at -0.11;
# unloading reaches zero at -0.0511765 and closing from there follows Kur.
uniaxialMaterial HyperbolicGapMaterial 6 1000 1000 0.7 -100 -0.01
uniaxialTest 6
foreach {d f} {-0.005 0.0 -0.11 -58.823529 -0.04 0.0 -0.06 -8.823529} {
    strainUniaxialTest $d
    checkClose [stressUniaxialTest] $f 1e-6 "gap at $d"
}
checkError {uniaxialMaterial HyperbolicGapMaterial 6 1000 1000 0.7 -100 -0.01} "taken tag"

# Fatigue around Elastic 1000 with -max 0.05 (the accepted spellings -D_max and -e0 too): the
# commit at 0.05 fails it; afterwards it carries 1e-8 of the component's stress.
uniaxialMaterial Elastic 7 1000
uniaxialMaterial Fatigue 8 7 -D_max 1.0 -e0 0.191 -m -0.458 -min -0.05 -max 0.05
uniaxialTest 8
strainUniaxialTest 0.04
checkClose [stressUniaxialTest] 40.0 1e-12 "fatigue passes the stress through"
strainUniaxialTest 0.05
strainUniaxialTest 0.04
checkClose [stressUniaxialTest] 40.0e-8 1e-15 "failed fatigue material"

# A damage limit beyond 1 is taken as 1, with the constructor's message: the command builds it.
logFile fatigue_dmax.log
uniaxialMaterial Fatigue 10 7 -Dmax 1.5
logFile fatigue_rest.log
set f [open fatigue_dmax.log r]; set said [read $f]; close $f
check {[string first "FatigueMaterial::FatigueMaterial - Dmax must be between 0 and 1, assuming Dmax = 1\n" $said] >= 0} \
    "the message of -Dmax 1.5: $said"
uniaxialTest 10
strainUniaxialTest 0.03
checkClose [stressUniaxialTest] 30.0 1e-12 "Fatigue with -Dmax 1.5 is built"

# Bouc-Wen (alpha 0.1, ko 1000, n 1, gamma = beta = 50, Ao 1): one step to 0.05 gives z = 0.05/6,
# stress 5 + 900 z = 12.5.
uniaxialMaterial BoucWen 9 0.1 1000 1 50 50 1 0 0 0 1e-12 30
uniaxialTest 9
strainUniaxialTest 0.05
checkClose [stressUniaxialTest] 12.5 1e-9 "Bouc-Wen one step"
checkClose [tangUniaxialTest] 125.0 1e-9 "Bouc-Wen tangent"
