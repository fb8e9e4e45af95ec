# Stress and tangent of each uniaxial material along a strain history, driven through the
# material tester (rate 0, commit every `interval` strains), against the hand-computed law.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name, commit interval, material commands, tag under test, steps {strain stress tangent}
# ("-" skips a value), optional relative tolerance (default 1e-9). A step with strain "-" reads
# the state before any strain is imposed.
set cases {
    {"Elastic: sigma = E eps" 1
        {{Elastic 1 200.0}} 1
        {{0.01 2.0 200.0} {-0.005 -1.0 200.0}}}
    {"Elastic with eta: rate 0 in the tester" 1
        {{Elastic 1 100.0 5.0}} 1
        {{0.01 1.0 100.0}}}
    {"Elastic2 measures from its first strain" 1
        {{Elastic2 1 100.0}} 1
        {{0.003 0.0 100.0} {0.004 0.1 100.0}}}
    {"ENT: no tension" 1
        {{ENT 1 200.0}} 1
        {{-0.01 -2.0 200.0} {0.01 0.0 0.0} {0.0 0.0 200.0}}}
    {"ElasticPP yields at fy = E epsy, unloads with E, reloads to -fy" 1
        {{ElasticPP 1 200.0 0.01}} 1
        {{0.005 1.0 200.0} {0.02 2.0 0.0} {0.0 -2.0 0.0} {0.005 -1.0 200.0} {-0.02 -2.0 0.0}}}
    {"ElasticPP commit interval 3: the plastic strain is not committed yet" 3
        {{ElasticPP 1 200.0 0.01}} 1
        {{0.02 2.0 0.0} {0.0 0.0 200.0}}}
    {"ElasticPP with eyn and ez" 1
        {{ElasticPP 1 1000.0 0.002 -0.001 0.0}} 1
        {{0.01 2.0 0.0} {-0.01 -1.0 0.0}}}
    {"ElasticPPGap: gap, elastic branch, yield, gap closes on push-back" 1
        {{ElasticPPGap 1 100.0 1.0 0.01}} 1
        {{0.005 0.0 0.0} {0.015 0.5 100.0} {0.03 1.0 0.0} {0.015 0.0 0.0} {0.02 0.5 100.0}}}
    {"ElasticPPGap with damage keeps the gap opened by yielding" 1
        {{ElasticPPGap 1 100.0 1.0 0.01 damage}} 1
        {{0.03 1.0 0.0} {0.015 0.0 0.0} {0.019 0.0 0.0} {0.021 0.1 100.0}}}
    {"Impact: contact, envelope, unloading bound" 1
        {{Impact 1 1000.0 100.0 -0.01 -0.02}} 1
        {{-0.01 0.0 -} {-0.02 0.0 -} {-0.025 -5.0 1000.0} {-0.04 -11.0 100.0} {-0.035 -6.0 1000.0}
         {-0.025 -0.5 100.0}}}
    {"ElasticBilin" 1
        {{ElasticBilin 1 100.0 10.0 0.01}} 1
        {{0.02 1.1 10.0} {-0.02 -1.1 10.0} {0.005 0.5 100.0}}}
    {"ElasticMultiLinear, extended beyond its ends" 1
        {{ElasticMultiLinear 1 -strain 0 0.01 0.02 -stress 0 1 1.5}} 1
        {{- - 100.0} {0.015 1.25 50.0} {0.03 2.0 50.0} {-0.01 -1.0 100.0}}}
    {"Cable without sag: P + E eps" 1
        {{Cable 1 100.0 2.0e5 0.0 10.0}} 1
        {{0.001 300.0 2.0e5} {-0.001 0.0 0.0}} 1e-7}
    {"Viscous gives no force at rate 0" 1
        {{Viscous 1 10.0 0.5}} 1
        {{0.01 0.0 0.0}}}
    {"Maxwell with no step time: the spring alone" 1
        {{Maxwell 1 100.0 10.0 1.0 1.0}} 1
        {{0.01 1.0 100.0} {0.02 2.0 100.0}}}
    {"Parallel of ElasticPP and Elastic" 1
        {{ElasticPP 1 1000.0 0.002} {Elastic 2 100.0} {Parallel 3 1 2}} 3
        {{0.005 2.5 100.0} {0.002 -0.8 1100.0} {-0.005 -2.5 100.0}}}
    {"Series of two springs: series stiffness, equal stresses" 1
        {{Elastic 1 100.0} {Elastic 2 100.0} {Series 3 1 2}} 3
        {{- - 50.0} {0.01 0.5 50.0} {0.02 1.0 50.0}}}
    {"Series of 100 and 300 carries 75 eps" 1
        {{Elastic 1 100.0} {Elastic 2 300.0} {Series 3 1 2}} 3
        {{0.01 0.75 75.0} {0.02 1.5 75.0}}}
    {"PathIndependent keeps no plastic strain" 1
        {{ElasticPP 1 1000.0 0.002} {PathIndependent 2 1}} 2
        {{0.003 2.0 0.0} {0.001 1.0 1000.0}}}
    {"MinMax drops the stress to zero past its limits and stays there" 1
        {{Elastic 1 100.0} {MinMax 2 1 -min -0.01 -max 0.01}} 2
        {{0.005 0.5 100.0} {0.01 0.0 1.0e-6} {0.005 0.0 1.0e-6}}}
    {"InitStrain" 1
        {{Elastic 1 100.0} {InitStrain 2 1 0.001}} 2
        {{0.0 0.1 100.0}}}
    {"InitStress finds its initial strain" 1
        {{Elastic 1 100.0} {InitStress 2 1 5.0}} 2
        {{0.0 5.0 100.0} {0.01 6.0 100.0}}}
    {"InitStress on an elastic-plastic law below its strength" 1
        {{ElasticPP 1 100.0 0.1} {InitStress 2 1 -5.0}} 2
        {{0.0 -5.0 100.0} {-0.1 -10.0 0.0}}}
    {"Hardening02 perfectly plastic" 1
        {{Hardening02 1 200 10 0 0}} 1
        {{- - 200.0} {0.1 10.0 0.0}}}
    {"Hardening02 isotropic hardening: E H / (E + H)" 1
        {{Hardening02 1 200 10 20 0}} 1
        {{0.1 10.9090909091 18.1818181818} {0.0 -9.0909090909 200.0}}}
    {"Hardening2 kinematic hardening" 1
        {{Hardening2 1 200 10 0 20}} 1
        {{0.1 10.9090909091 18.1818181818}}}
    {"ConcretePlasticDamage elastic below ft and below fcy" 1
        {{ConcretePlasticDamage 1 30000 0.1 10 3 -20 -30 0.9 0}} 1
        {{5.0e-5 1.5 30000.0} {-5.0e-4 -15.0 30000.0}}}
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

# sigma = E eps.
model test
uniaxialMaterial Elastic 1 200.0
uniaxialTest 1
strainUniaxialTest 0.01
checkNumbers [stressUniaxialTest] [expr {200.0 * 0.01}] "stress"

model test 1
uniaxialMaterial ElasticPP 1 200.0 0.01
uniaxialTest 1
strainUniaxialTest 0.02
strainUniaxialTest 0.0
checkNumbers [stressUniaxialTest] -2.0 "interval 1 commits the plastic strain"

model test 3
uniaxialMaterial ElasticPP 1 200.0 0.01
uniaxialTest 1
strainUniaxialTest 0.02
strainUniaxialTest 0.0
checkNumbers [stressUniaxialTest] 0.0 "interval 3 does not commit at the second strain"
