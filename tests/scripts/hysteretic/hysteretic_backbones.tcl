# hystereticBackbone curves through uniaxialMaterial Backbone and the uniaxial tester, against
# their closed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test

hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20
hystereticBackbone Bilinear 2 1 1 3 2
hystereticBackbone Arctangent 3 10 0.01 0.5
hystereticBackbone ReeseSoftClay 4 100 0.01 3
hystereticBackbone ReeseSand 5 10000 0.02 50 0.06 70
hystereticBackbone ReeseStiffClayBelowWS 6 1e5 0.01 0.6 100
hystereticBackbone Mander 7 30 0.002 25000
hystereticBackbone Raynor 8 29000 60 90 0.01 0.1 3 200
# words beyond the form are ignored
hystereticBackbone Bilinear 9 1 1 3 2 extra words

set ey [expr {60.0 / 29000}]
set fsh [expr {60 + 200 * (0.01 - $ey)}]
set a [expr {tan(0.5) / 0.01}]
# backbone: {strain stress tangent} ...
set table [list \
    1 {0.0005 5 10000 0.03 17.5 125 0.1 20 1e-5 -0.002 -20 10000} \
    2 {0.5 0.5 1 2.0 1.5 0.5 5 2 1e-9} \
    3 [list 0.01 5 [expr {10 * $a / (1 + tan(0.5) ** 2)}] -0.01 -5 [expr {10 * $a / (1 + tan(0.5) ** 2)}]] \
    4 [list 0.08 100 [expr {100 / 0.06 * 0.125 ** (2.0 / 3)}] -0.2 -100 10] \
    5 {0.02 50 500 -0.04 -60 500 0.1 70 10} \
    6 [list 0.05 [expr {50 * sqrt(3.6) - 41.1 - 8.75}] -625 -0.2 [expr {-100 * (1.225 * sqrt(0.6) - 0.861)}] 100] \
    7 {0.0 0 25000 -0.002 -30 0 0.001 0 0} \
    8 [list 0.01 $fsh 200 -0.2 -90 2.9 0.001 29 29000] \
    9 {2.0 1.5 0.5}]
set mat 100
foreach {bb points} $table {
    incr mat
    uniaxialMaterial Backbone $mat $bb
    uniaxialTest $mat
    foreach {e s t} $points {
        strainUniaxialTest $e
        checkClose [stressUniaxialTest] $s 1e-8 "backbone $bb stress at $e"
        checkClose [tangUniaxialTest] $t 1e-7 "backbone $bb tangent at $e"
    }
}

# hand values, printed to six or more digits: {backbone strain stress tangent}; a tangent of ""
# is not checked
set handValues {
    101 0.005   12.2222222  555.555556
    103 0.02    8.296228    ""
    103 0.01    5           420.7355
    104 0.01    50          1666.667
    105 0.002   20          ""
    105 0.01    43.527528   870.5506
    105 0.04    60          500
    106 0.004   31.622777   ""
    106 0.012   49.272256   ""
    106 0.2     8.788092    100
    107 -0.001  -22.364338  16469.85
    108 0.005   60.586207   200
    108 0.05    85.127950   292.323
    108 -0.05   -85.127950  292.323
}
foreach {mat e s t} $handValues {
    uniaxialTest $mat
    strainUniaxialTest $e
    checkClose [stressUniaxialTest] $s 2e-7 "backbone material $mat stress at $e (hand value)"
    if {$t ne ""} {
        checkClose [tangUniaxialTest] $t 2e-6 "backbone material $mat tangent at $e (hand value)"
    }
}

# the material keeps its copy after the registry is cleared by a wipe
uniaxialTest 101
strainUniaxialTest 0.005
checkClose [stressUniaxialTest] [expr {10 + 5.0 / 0.009 * 0.004}] 1e-9 "Trilinear middle segment"

# an out-of-order Trilinear only warns and is registered
hystereticBackbone Trilinear 20 0.01 10 0.005 15 0.05 20
uniaxialMaterial Backbone 120 20

# after a wipe the tags are free again
wipe
model test
hystereticBackbone Trilinear 1 0.002 20 0.01 25 0.05 30
uniaxialMaterial Backbone 1 1
uniaxialTest 1
strainUniaxialTest 0.001
checkClose [stressUniaxialTest] 10.0 1e-12 "the rebuilt backbone after a wipe"
