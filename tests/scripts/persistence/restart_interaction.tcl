# Restart of a shear-flexure interaction wall (dispBeamColumnInt on FiberInt sections of concrete and
# steel strips with horizontal reinforcement), two elements of three sections each, under a tip load
# that cycles past cracking and yield: a model restored in a new process goes on bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

set model {
    node 1 0.0 0.0; node 2 3.0 0.0; node 3 6.0 0.0
    fix 1 1 1 1
    mass 3 50.0 50.0 0.0; mass 2 50.0 50.0 0.0
    uniaxialMaterial Concrete01 1 -30e3 -0.002 -6e3 -0.006
    uniaxialMaterial Steel01 1001 420e3 2e8 0.01
    set body {}
    foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} {
        append body "fiber $y 0 0.04 1\n" "fiber $y 0 0.0004 1001\n"
    }
    append body "Hfiber -0.4 0 0.0002 1001\n" "Hfiber 0.4 0 0.0002 1001\n"
    section FiberInt 1 -NStrip 4 0.2 4 0.25 2 0.3 $body
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 3 1 1 0.4 -mass 2.5
    element dispBeamColumnInt 2 2 3 3 1 1 0.5
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 -200.0 0.0 0.0 }
    timeSeries Trig 2 0.0 100.0 0.5
    pattern Plain 2 2 { load 3 0.0 700.0 0.0 }
}
set analysis {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm KrylovNewton; integrator Newmark 0.5 0.25; analysis Transient
}
set step {analyze 1 0.01}
set row {
    set values {}
    foreach nd {2 3} { foreach dof {1 2 3} { lappend values [nodeDisp $nd $dof] } }
    foreach e {1 2} { foreach q [eleResponse $e localForce] { lappend values $q } }
    foreach q [eleResponse 1 section 1 eX] { lappend values $q }
    set values
}
set rows [restartCase restart_interaction 2 3 $model $analysis $row $step 40 30]
# the wall went past cracking: some strip took a transverse strain
set eX 0.0
foreach r $rows { foreach q [lrange $r 18 end] { set eX [expr {max($eX, abs($q))}] } }
check {$eX > 0.0} "the strips open transversely"
puts "restart_interaction: the interaction wall resumes bit for bit in a new process"
