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
