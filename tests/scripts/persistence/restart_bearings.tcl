# Restart of bearing and link models: two elements of each class (so that their records must not
# overwrite each other in the store), with history in their friction, slip and materials, shaken
# by a load that follows a sine; a model restored in a new process goes on bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

# two plane bearings, nodes 1-2 and 3-4, the top nodes held against rotation and pressed down
set plane {
    node 1 0.0 0.0; node 2 0.0 0.2; node 3 1.0 0.0; node 4 1.0 0.2
    fix 1 1 1 1; fix 3 1 1 1; fix 2 0 0 1; fix 4 0 0 1
    mass 2 1.0 1.0 0.0; mass 4 2.0 2.0 0.0
    uniaxialMaterial Elastic 1 1.0e5
    uniaxialMaterial Elastic 2 1.0e3
    uniaxialMaterial Steel01 3 0.5 40.0 0.05
    frictionModel Coulomb 1 0.08
    frictionModel VDependent 2 0.04 0.10 20.0
    BEARINGS
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 -10.0 0.0; load 4 0.0 -15.0 0.0 }
    timeSeries Trig 2 0.0 100.0 0.4
    pattern Plain 2 2 { load 2 1.5 0.0 0.0; load 4 2.0 0.0 0.0 }
}
set space {
    node 1 0.0 0.0 0.0; node 2 0.0 0.0 0.2; node 3 1.0 0.0 0.0; node 4 1.0 0.0 0.2
    fix 1 1 1 1 1 1 1; fix 3 1 1 1 1 1 1; fix 2 0 0 0 1 1 1; fix 4 0 0 0 1 1 1
    mass 2 1.0 1.0 1.0 0.0 0.0 0.0; mass 4 2.0 2.0 2.0 0.0 0.0 0.0
    uniaxialMaterial Elastic 1 1.0e5
    uniaxialMaterial Elastic 2 1.0e3
    uniaxialMaterial Steel01 3 0.5 40.0 0.05
    frictionModel Coulomb 1 0.08
    frictionModel VPDependent 2 0.04 0.10 1.0 0.02 0.5 20.0
    BEARINGS
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0.0 0.0 -10.0 0.0 0.0 0.0; load 4 0.0 0.0 -15.0 0.0 0.0 0.0 }
    timeSeries Trig 2 0.0 100.0 0.4
    pattern Plain 2 2 { load 2 1.5 0.9 0.0 0.0 0.0 0.0; load 4 2.0 -1.1 0.0 0.0 0.0 0.0 }
    timeSeries Trig 3 0.0 100.0 0.3
    pattern Plain 3 3 { load 2 0.0 0.8 0.0 0.0 0.0 0.0 }
}
set analysis {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
set step {analyze 1 0.01}

# name, plane (2) or space (3), the two elements
set cases {
    elastomeric2d 2 {
        element elastomericBearing 1 1 2 20.0 0.8 0.05 -P 1 -Mz 2
        element elastomericBearing 2 3 4 30.0 1.1 0.1 -P 1 -Mz 2 -shearDist 0.3 -mass 0.5
    }
    elastomeric3d 3 {
        element elastomericBearing 1 1 2 20.0 0.8 0.05 -P 1 -T 2 -My 2 -Mz 2
        element elastomericBearing 2 3 4 30.0 1.1 0.1 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0 -shearDist 0.3
    }
    singleFP2d 2 {
        element singleFPBearing 1 1 2 1 1.2 0.1 0.002 -P 1 -Mz 2
        element singleFPBearing 2 3 4 2 0.9 0.05 0.003 -P 1 -Mz 2 -shearDist 0.2 -doRayleigh -iter 40 1e-10
    }
    singleFP3d 3 {
        element singleFPBearing 1 1 2 1 1.2 0.1 0.002 -P 1 -T 2 -My 2 -Mz 2
        element singleFPBearing 2 3 4 2 0.9 0.05 0.003 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0 -iter 40 1e-10
    }
    flatSlider2d 2 {
        element flatSliderBearing 1 1 2 1 0.002 -P 1 -Mz 2
        element flatSliderBearing 2 3 4 2 0.003 -P 1 -Mz 2 -shearDist 0.2 -mass 0.3
    }
    flatSlider3d 3 {
        element flatSliderBearing 1 1 2 1 0.002 -P 1 -T 2 -My 2 -Mz 2
        element flatSliderBearing 2 3 4 2 0.003 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0
    }
    twoNodeLink2d 2 {
        element twoNodeLink 1 1 2 -mat 1 3 -dir 1 2
        element twoNodeLink 2 3 4 -mat 1 3 -dir 1 2 -pDelta 0.3 0.2 -shearDist 0.3 -mass 0.2
    }
    twoNodeLink3d 3 {
        element twoNodeLink 1 1 2 -mat 1 3 3 -dir 1 2 3 -orient 0 1 0
        element twoNodeLink 2 3 4 -mat 1 3 3 2 -dir 1 2 3 5 -orient 0 0 1 1 0 0 -shearDist 0.3 0.6
    }
}
set row {
    set values {}
    foreach nd {2 4} { foreach dof {1 2} { lappend values [nodeDisp $nd $dof] } }
    foreach e {1 2} { foreach q [eleResponse $e basicForce] { lappend values $q } }
    set values
}
foreach {name dim bearings} $cases {
    set model [string map [list BEARINGS $bearings] [expr {$dim == 2 ? $plane : $space}]]
    set rows [restartCase restart_$name $dim [expr {$dim == 2 ? 3 : 6}] $model $analysis $row $step 40 30]
    # the case has history to lose: the bearings moved
    set moved 0.0
    foreach r $rows { set moved [expr {max($moved, abs([lindex $r 0]))}] }
    check {$moved > 1e-4} "$name: the bearings move"
}
puts "restart_bearings: every bearing and link resumes bit for bit in a new process"
