# Restart of a portal whose beam has plastic hinges (beamWithHinges): a model restored in a new
# process goes on bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

set model {
    node 1 0.0 0.0; node 2 0.0 3.0; node 3 4.0 3.0; node 4 4.0 0.0
    fix 1 1 1 1; fix 4 1 1 1
    mass 2 5.0 5.0 0.0; mass 3 5.0 5.0 0.0
    uniaxialMaterial Steel01 1 50.0 2e5 0.02
    section Uniaxial 3 1 Mz
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 2e8 1e-4 1
    element elasticBeamColumn 2 4 3 0.01 2e8 1e-4 1
    element beamWithHinges 3 2 3 3 0.3 3 0.3 2e8 0.01 1e-4 1
    timeSeries Trig 1 0.0 100.0 0.6
    pattern Plain 1 1 { load 2 100.0 0.0 0.0 }
}
set analysis {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
}
set row {
    set values {}
    foreach dof {1 2 3} { lappend values [nodeDisp 2 $dof] }
    foreach q [eleResponse 3 basicForce] { lappend values $q }
    set values
}
set rows [restartCase restart_beam_hinges 2 3 $model $analysis $row {analyze 1 0.01} 40 30]
set yielded 0
foreach r $rows { if {abs([lindex $r 4]) > 49.9 || abs([lindex $r 5]) > 49.9} { set yielded 1 } }
check {$yielded} "a hinge yields"
puts "restart_beam_hinges: the beam with plastic hinges resumes bit for bit in a new process"
