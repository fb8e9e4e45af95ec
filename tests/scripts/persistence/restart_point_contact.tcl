# Restart of node-to-node and node-to-segment contact models and of a face pressure: each model is
# pressed closed and dragged back and forth past its friction limit by a load that follows a sine
# (the face pressure loads springs that a mass swings on); a model restored in a new process goes on
# bit for bit, the contacts sticking where their last slide left them.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

set analysis {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
}
set step {analyze 1 0.01}

# name, dimension, DOF per node, the model, the row
set cases {
    zeroLengthContact2d 2 2 {
        node 1 0 0; node 2 0 0; node 3 0 0
        fix 1 1 1; fix 3 1 1
        mass 2 1.0 1.0
        uniaxialMaterial Elastic 9 10.0
        element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0 -1
        element zeroLength 2 3 2 -mat 9 9 -dir 1 2
        timeSeries Constant 1
        pattern Plain 1 1 { load 2 0.0 -101.0 }
        timeSeries Trig 2 0.0 100.0 0.4
        pattern Plain 2 2 { load 2 60.0 0.0 }
    } {list [nodeDisp 2 1] [nodeDisp 2 2] {*}[eleForce 1]}
    zeroLengthContact3d 3 3 {
        node 1 0 0 0; node 2 0 0 0; node 3 0 0 0
        fix 1 1 1 1; fix 3 1 1 1
        mass 2 1.0 1.0 1.0
        uniaxialMaterial Elastic 9 10.0
        element zeroLengthContact3D 1 1 2 1000 500 0.4 5 3
        element zeroLength 2 3 2 -mat 9 9 9 -dir 1 2 3
        timeSeries Constant 1
        pattern Plain 1 1 { load 2 0.0 0.0 101.0 }
        timeSeries Trig 2 0.0 100.0 0.4
        pattern Plain 2 2 { load 2 60.0 30.0 0.0 }
    } {list [nodeDisp 2 1] [nodeDisp 2 2] [nodeDisp 2 3] {*}[eleForce 1]}
    zeroLengthContactNTS2d 2 2 {
        node 1 0.25 0; node 3 0.25 0; node 11 1 0; node 12 -1 0
        fix 3 1 1; fix 11 1 1; fix 12 1 1
        mass 1 1.0 1.0
        uniaxialMaterial Elastic 9 10.0
        element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500 21.80140949
        element zeroLength 2 3 1 -mat 9 9 -dir 1 2
        timeSeries Constant 1
        pattern Plain 1 1 { load 1 0.0 -101.0 }
        timeSeries Trig 2 0.0 100.0 0.4
        pattern Plain 2 2 { load 1 60.0 0.0 }
    } {list [nodeDisp 1 1] [nodeDisp 1 2] {*}[eleForce 1]}
    zeroLengthInterface2d 2 2 {
        node 1 0.25 0; node 3 0.25 0
        fix 3 1 1
        mass 1 1.0 1.0
        model basic -ndm 2 -ndf 3
        node 11 1 0; node 12 -1 0
        fix 11 1 1 1; fix 12 1 1 1
        model basic -ndm 2 -ndf 2
        uniaxialMaterial Elastic 9 10.0
        element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 3 -Nodes 1 11 12 1000 500 21.80140949
        element zeroLength 2 3 1 -mat 9 9 -dir 1 2
        timeSeries Constant 1
        pattern Plain 1 1 { load 1 0.0 -101.0 }
        timeSeries Trig 2 0.0 100.0 0.4
        pattern Plain 2 2 { load 1 60.0 0.0 }
    } {list [nodeDisp 1 1] [nodeDisp 1 2] {*}[eleForce 1]}
    surfaceLoad 3 3 {
        uniaxialMaterial Elastic 1 50.0
        set n 1
        foreach c {{0 0 0} {2 0 0} {1.5 1 0} {0.5 1 0}} {
            node $n {*}$c
            node [expr {$n + 10}] {*}$c
            fix [expr {$n + 10}] 1 1 1
            mass $n 0.5 0.5 0.5
            element zeroLength $n [expr {$n + 10}] $n -mat 1 1 1 -dir 1 2 3
            incr n
        }
        element SurfaceLoad 9 1 2 3 4 4.0
        timeSeries Trig 2 0.0 100.0 0.4
        pattern Plain 2 2 { load 3 5.0 0.0 0.0 }
    } {list [nodeDisp 1 3] [nodeDisp 3 1] [nodeDisp 3 3] {*}[eleForce 9]}
}
foreach {name ndm ndf model row} $cases {
    set rows [restartCase restart_$name $ndm $ndf $model $analysis $row $step 40 30]
    # the case has history to lose: the loaded node moved
    set moved 0.0
    foreach r $rows { set moved [expr {max($moved, abs([lindex $r 0]))}] }
    check {$moved > 1e-3} "$name: the loaded node moves"
}
puts "restart_point_contact: the zero-length and node-to-segment contacts and the face pressure resume bit for bit"
