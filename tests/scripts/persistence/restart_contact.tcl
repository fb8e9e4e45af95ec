# Restart of contact models: two elements of each contact class (so that their records must not
# overwrite each other in the store), their slaves pressed on and dragged back and forth by springs
# so that they stick and slide, the beams' ends turning under imposed rotations; a model restored in
# a new process is, and goes on, bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

# Newton with the tangent of every iteration, in steps of 0.01: every case converges within 7
# iterations, whatever kernels OpenBLAS runs. (With steps of 0.02 the friction state of the space
# beam's second slave changes within the step to t = 0.68, as its drag nears reversal; the
# iterations pass through its tension cut-off. Krylov-Newton, which keeps the tangent
# of the step's start, then needs 26 to 36 iterations depending on the kernels' rounding,
# and Newton falls into a two-state cycle of the friction law: a limit of 30 held only by luck.)
set analysis {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm Newton; integrator LoadControl 0.01; analysis Static
}
set step {analyze 1}

# slaves 3 and 6 (multiplier nodes 4 and 7, held in the penalty cases) on springs to the control nodes 5 and 8, which move
# along x under a sine; the slaves are pressed down (2-D: -y, 3-D: -z)
set springs2d {
    model basic -ndm 2 -ndf 2
    node 4 0.0 0.0; node 7 0.0 0.0
    node 5 SX1 SY; node 8 SX2 SY
    node 3 SX1 SY; node 6 SX2 SY
    fix 5 0 1; fix 8 0 1
    HOLD
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    element zeroLength 13 5 3 -mat 9 8 -dir 1 2
    element zeroLength 14 8 6 -mat 9 8 -dir 1 2
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 -50.0; load 6 0.0 -30.0 }
    timeSeries Trig 2 0.0 100.0 1.0
    pattern Plain 2 2 { sp 5 1 0.1; sp 8 1 -0.08 }
}
set springs3d {
    model basic -ndm 3 -ndf 3
    node 4 0.0 0.0 0.0; node 7 0.0 0.0 0.0
    node 5 SX1 SY SZ; node 8 SX2 SY SZ
    node 3 SX1 SY SZ; node 6 SX2 SY SZ
    fix 5 0 1 1; fix 8 0 1 1
    HOLD
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1.0
    uniaxialMaterial Elastic 7 1000.0
    element zeroLength 13 5 3 -mat 9 8 7 -dir 1 2 3
    element zeroLength 14 8 6 -mat 9 8 7 -dir 1 2 3
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0.0 0.0 -50.0; load 6 0.0 0.0 -30.0 }
    timeSeries Trig 2 0.0 100.0 1.0
    pattern Plain 2 2 { sp 5 1 0.1; sp 8 1 -0.08 }
}
# a plane beam 1-2 along x: end 1 held, end 2 held in x and y and turned by a sine
set beam2d {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1; fix 2 1 1 0
    timeSeries Trig 3 0.0 100.0 1.3
    pattern Plain 3 3 { sp 2 3 0.05 }
}
# a space beam 1-2 along x: end 1 held, end 2 held in translation and turned about y and x
set beam3d {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0; node 2 2.0 0.0 0.0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 0 0 1
    geomTransf Linear 1 0 0 1
    timeSeries Trig 3 0.0 100.0 1.3
    pattern Plain 3 3 { sp 2 5 -0.05; sp 2 4 0.1 }
}

# the end face of a space beam along z: the far node 1 held, the end node 2 held in translation and
# turned about x and y
set beamEnd {
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 -1.0; node 2 0.0 0.0 0.0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 0 0 1
    timeSeries Trig 3 0.0 100.0 1.3
    pattern Plain 3 3 { sp 2 4 0.04; sp 2 5 -0.03 }
}

# name, dimension, the slaves' positions (x1 x2 y [z]), the master part, the contact elements
set cases {
    simpleContact2d 2 {0.5 1.4 0.0} {
        model basic -ndm 2 -ndf 2
        node 1 0.0 0.0; node 2 2.0 0.0; fix 1 1 1; fix 2 1 1
    } {
        element SimpleContact2D 1 1 2 3 4 1 1e-8 1e-8
        element SimpleContact2D 2 1 2 6 7 1 1e-8 1e-8
    }
    simpleContact3d 3 {0.3 0.7 0.4 0.0} {
        model basic -ndm 3 -ndf 3
        node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 9 1.0 1.0 0.0; node 10 0.0 1.0 0.0
        fix 1 1 1 1; fix 2 1 1 1; fix 9 1 1 1; fix 10 1 1 1
    } {
        element SimpleContact3D 1 1 2 9 10 3 4 1 1e-8 1e-8
        element SimpleContact3D 2 1 2 9 10 6 7 1 1e-8 1e-8
    }
    beamContact2d 2 {0.5 1.4 0.1} BEAM2D {
        element BeamContact2D 1 1 2 3 4 1 0.2 1e-8 1e-8
        element BeamContact2D 2 1 2 6 7 1 0.2 1e-8 1e-8 0
    }
    beamContact2dp 2 {0.5 1.4 0.1} BEAM2D {
        element BeamContact2Dp 1 1 2 3 1 0.2 1e4
        element BeamContact2Dp 2 1 2 6 1 0.2 1e4 0
    }
    beamContact3d 3 {0.5 1.4 0.0 0.5} BEAM3D {
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
        element BeamContact3D 2 1 2 6 7 0.5 1 1 1e-8 1e-8 0
    }
    beamContact3dp 3 {0.5 1.4 0.0 0.5} BEAM3D {
        element BeamContact3Dp 1 1 2 3 0.5 1 1 1e4
        element BeamContact3Dp 2 1 2 6 0.5 1 1 1e4 0
    }
    beamEndContact3d 3 {0.2 -0.15 0.1 0.0} BEAMEND {
        element BeamEndContact3D 1 2 1 3 4 0.5 1e-8 1e-8
        element BeamEndContact3D 2 2 1 6 7 0.5 1e-8 1e-8 0
    }
    beamEndContact3dp 3 {0.2 -0.15 0.1 0.0} BEAMEND {
        element BeamEndContact3Dp 1 2 1 3 0.5 1e4
        element BeamEndContact3Dp 2 2 1 6 0.5 1e4 0
    }
}
set row {
    set values {}
    foreach nd {3 6} { foreach dof {1 2} { lappend values [nodeDisp $nd $dof] } }
    foreach nd {4 7} { lappend values [nodeDisp $nd 1] }
    foreach e {1 2} { foreach q [eleResponse $e RESPONSE] { lappend values $q } }
    set values
}
foreach {name dim at master contact} $cases {
    set springs [expr {$dim == 2 ? $springs2d : $springs3d}]
    # the penalty forms have no multiplier: their nodes 4 and 7 are held
    set hold [expr {![string match *p $name] ? "" : $dim == 2 ? "fix 4 1 1; fix 7 1 1" : "fix 4 1 1 1; fix 7 1 1 1"}]
    set springs [string map [list SX1 [lindex $at 0] SX2 [lindex $at 1] SY [lindex $at 2] SZ [lindex $at 3] \
                                 HOLD $hold] $springs]
    set master [string map [list BEAM2D $beam2d BEAM3D $beam3d BEAMEND $beamEnd] $master]
    # the contact force on the slave: in surface components, or (frictionless end face) in x, y, z
    set caseRow [string map [list RESPONSE [expr {[string match beamEnd* $name] ? "force" : "forcescalar"}]] $row]
    # a model command clears the registries: the materials and transformation come after the last one
    set material [expr {$dim == 2 ? "nDMaterial ContactMaterial2D 1 0.3 2000.0 0.5 0.0" :
                        "nDMaterial ContactMaterial3D 1 0.3 2000.0 0.5 0.0"}]
    set model "$springs\n$master\n$material\n$contact"
    # the state at the save comes back at the restore too, before the next step
    set rows [restartCase restart_$name $dim [expr {$dim == 2 ? 2 : 3}] $model $analysis $caseRow $step 60 40 1]
    # the case has history to lose: the slaves slid back and forth, pressed on the master
    set moved 0.0
    set force 0.0
    foreach r $rows {
        set moved [expr {max($moved, abs([lindex $r 0]))}]
        foreach q [lrange $r 6 end] { set force [expr {max($force, abs($q))}] }
    }
    check {$moved > 1e-3} "$name: the slaves slide"
    check {$force > 1.0} "$name: the contact carries force"
}
puts "restart_contact: every contact element resumes bit for bit in a new process"
