# Liquefaction springs in the series form: a zeroLength PyLiq1 (type 1, pult 100, y50 0.01,
# pRes 10) driven by an imposed displacement while the mean effective stress follows a series;
# stage 1 from the start, so p'c = 100. The force is (1 - ru) times the p-y force, ru capped at
# 1 - pRes/pult = 0.9; when p' recovers the spring reloads on the line of slope
# (pult/y50)(1 - Cru) = 1000.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc build {keyword words} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    timeSeries Path 5 -time {0 1 2 2.5 3} -values {100 100 20 0 60}
    uniaxialMaterial $keyword 1 {*}$words
    element zeroLength 1 1 2 -mat 1 -dir 1
    # displacements in y50 at which the p-y force is 0, 50, 60, 80 and then 80 + 1e-4 y50 further
    timeSeries Path 6 -time {0 1 1.5 2 2.5 3} -values {0 0 0.01041740 0.01621805 0.03436020 0.03446020}
    pattern Plain 2 6 { sp 2 1 1.0 }
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
}

build PyLiq1 {1 100.0 0.01 0.0 0.0 10.0 -timeSeries 5}
updateMaterialStage -material 1 -stage 1
integrator LoadControl 0.01; analysis Static
set got {}
foreach {steps time p} {150 1.5 30.0 50 2.0 12.0 50 2.5 8.0} {
    check {[analyze $steps] == 0} "steps to $time"
    checkClose [lindex [eleResponse 1 basicForce] 0] $p 1e-5 "PyLiq1 force at t = $time"
}
# p' recovers to 60 (ru 0.4 < Cru 0.9) in one step of 0.5: the reloading line 8 + 1000 * 1e-4
wipeAnalysis
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.5; analysis Static
check {[analyze 1] == 0} "step to 3.0"
checkClose [lindex [eleResponse 1 basicForce] 0] 8.1 1e-5 "PyLiq1 on the reloading line"

# Without the stage the spring is its PySimple1: ru stays 0.
build PyLiq1 {1 100.0 0.01 0.0 0.0 10.0 -timeSeries 5}
integrator LoadControl 0.01; analysis Static
analyze 200
checkClose [lindex [eleResponse 1 basicForce] 0] 60.0 1e-5 "stage 0: the p-y force"

# TzLiq1 (tult 100, z50 0.01): ru = 1 - p'/p'c, capped at 0.999 when p' reaches 0.
build TzLiq1 {1 100.0 0.01 0.0 -timeSeries 5}
updateMaterialStage -material 1 -stage 1
integrator LoadControl 0.01; analysis Static
analyze 150
set z [expr {0.01041740}]
# the t-z force at z: solve z = 0.5 z50 ((1 - t)^(-2/3) - 1) + t/0.70791 (unit spring) by bisection
proc tzForce {z} {
    set lo 0.0; set hi 0.999999
    for {set i 0} {$i < 200} {incr i} {
        set t [expr {0.5 * ($lo + $hi)}]
        if {0.5 * (pow(1.0 - $t, -2.0/3.0) - 1.0) + $t / 0.70791 > $z} { set hi $t } else { set lo $t }
    }
    return $t
}
checkClose [lindex [eleResponse 1 basicForce] 0] [expr {0.6 * 100.0 * [tzForce 1.041740]}] 1e-6 "TzLiq1 at t = 1.5"
analyze 100
checkClose [lindex [eleResponse 1 basicForce] 0] [expr {0.001 * 100.0 * [tzForce 3.436020]}] 1e-6 \
    "TzLiq1 at t = 2.5, ru capped at 0.999"
