# A parameter removed during a Newmark run: its derivatives go with it (a query for it is an
# error), and the parameter left behind goes on from its own history, the same numbers as a run
# that had only that parameter. A Steel01 bar driven past yield, so that the material's committed
# derivatives and the scheme's velocity and acceleration derivatives both carry history (a step
# load, so that the bar yields at once).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

proc build {params} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 100 -mass 0.05
    fix 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    element truss 1 1 2 2.0 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 150.0 }
    foreach {tag words} $params { parameter $tag {*}$words }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator NewmarkWithSensitivity 0.5 0.25
    analysis Transient
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
}

proc derivatives {tag} {
    return [list [sensNodeDisp 2 1 $tag] [sensNodeVel 2 1 $tag] [sensNodeAccel 2 1 $tag]]
}

# E alone, 40 steps: the reference
build {2 {element 1 E}}
check {[analyze 40 0.02] == 0} "the reference run"
set reference [derivatives 2]
check {abs([nodeDisp 2 1]) > 60.0 / 29000.0 * 100} "the bar is past yield"

# fy and E, fy removed after 20 steps
build {1 {element 1 fy} 2 {element 1 E}}
check {[analyze 20 0.02] == 0} "the first 20 steps"
check {[sensNodeDisp 2 1 1] != 0.0} "fy has a derivative before its removal"
remove parameter 1
checkError {sensNodeDisp 2 1 1} "the removed parameter's displacement derivative"
checkError {sensNodeVel 2 1 1} "the removed parameter's velocity derivative"
checkError {sensSectionForce 1 1 1 1} "the removed parameter's section derivative"
checkError {sensEleForce 1 2 1} "the removed parameter's element force derivative"
check {[analyze 20 0.02] == 0} "the last 20 steps"
foreach what {disp vel accel} got [derivatives 2] want $reference {
    checkClose $got $want [expr {1e-10 * abs($want)}] "d$what/dE after fy left the run"
}
