# Spatial bearings (6 DOF per node) under a 1000 vertical load and prescribed lateral displacements
# of node 2 along a horizontal direction, against the closed forms of the plane bearings: the
# circular yield surface and the isotropic friction give the plane loops along any direction.
# Elastomeric 1000 10 0.1: F(0.05) = 14.0, moments W u / 2 at each node, loop area 1.44. Single
# pendulum mu 0.05, Reff 2.0: V(0.05) = 75.1408892, V(0.1) = 100.5025126 along a local axis, loop
# area about 4 mu W (D - uy) = 19.8. Flat slider: V = mu W = 50, loop area 19.8 exactly.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# node 2 on node 1, local x = global Z (up), local y = global X unless orient says otherwise
proc spatialModel {elementArgs {friction {Coulomb 1 0.05}}} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 0
    fix 1 1 1 1 1 1 1
    fix 2 0 0 0 1 1 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    eval frictionModel $friction
    eval element $elementArgs
    pattern Plain 1 Linear {load 2 0 0 -1000 0 0 0}
    constraints Transformation
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
}

# the lateral displacement of node 2 is D (cos a, sin a) times the load factor
proc lateralPattern {D angle} {
    set a [expr {$angle * acos(-1.0) / 180.0}]
    pattern Plain 2 Linear "sp 2 1 [expr {$D * cos($a)}]; sp 2 2 [expr {$D * sin($a)}]"
    return [list [expr {cos($a)}] [expr {sin($a)}]]
}

# element force at node 2 along the direction e
proc forceAlong {e} {
    set f [eleForce 1]
    return [expr {[lindex $f 6] * [lindex $e 0] + [lindex $f 7] * [lindex $e 1]}]
}

# moves the load factor by dl, n times
proc steps {dl n} {
    integrator LoadControl $dl
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { return -code error "step failed" }
    }
}

# area of the loop 1 -> -1 -> 1 of the load factor after a push to 1, in steps of 1/100
proc loopArea {D e} {
    steps 0.01 100
    set area 0.0
    set u $D
    set f [forceAlong $e]
    foreach {dl n} {-0.01 200 0.01 200} {
        integrator LoadControl $dl
        for {set i 0} {$i < $n} {incr i} {
            check {[analyze 1] == 0} "cycle step"
            set u1 [expr {[nodeDisp 2 1] * [lindex $e 0] + [nodeDisp 2 2] * [lindex $e 1]}]
            set f1 [forceAlong $e]
            set area [expr {$area + 0.5 * ($f + $f1) * ($u1 - $u)}]
            set u $u1
            set f $f1
        }
    }
    return $area
}

set mats {-P 1 -T 2 -My 2 -Mz 2}
set elastomeric "elastomericBearing 1 1 2 1000.0 10.0 0.1 $mats -orient 0 0 1 1 0 0"

# elastomeric along 45 degrees: the force keeps the direction of the displacement
spatialModel $elastomeric
set e [lateralPattern 0.05 45.0]
steps 0.02 50
set f [eleForce 1]
checkClose [forceAlong $e] 14.0 1e-10 "elastomeric force at 0.05 along 45 degrees"
checkClose [lindex $f 6] [lindex $f 7] 1e-10 "elastomeric force along the displacement"
checkClose [lindex $f 8] -1000.0 1e-8 "elastomeric axial force at node 2"
reactions
set r [nodeReaction 1]
checkClose [expr {hypot([lindex $r 3], [lindex $r 4])}] 25.0 1e-8 "moment reaction W u / 2 at node 1"
set r [nodeReaction 2]
checkClose [expr {hypot([lindex $r 3], [lindex $r 4])}] 25.0 1e-8 "moment reaction W u / 2 at node 2"
spatialModel $elastomeric
checkClose [loopArea 0.05 [lateralPattern 0.05 30.0]] 1.44 1e-10 "elastomeric loop area along 30 degrees"

# single pendulum: exact plane values along a local axis, the resultant within 1e-3 along 45 degrees
set sfp "singleFPBearing 1 1 2 1 2.2 0.2 0.001 $mats -orient 0 0 1 1 0 0"
spatialModel $sfp
set e [lateralPattern 0.1 90.0]
steps 0.01 50
checkClose [forceAlong $e] 75.1408892 1e-8 "SFP force at 0.05 along local z"
steps 0.01 50
checkClose [forceAlong $e] 100.5025126 1e-8 "SFP force at 0.1 along local z"
checkClose [lindex [eleResponse 1 basicForce] 2] 100.5025126 1e-8 "SFP basic shear along local z"
spatialModel $sfp
set e [lateralPattern 0.1 45.0]
steps 0.01 100
set f [eleForce 1]
checkClose [expr {hypot([lindex $f 6], [lindex $f 7])}] 100.5025126 1e-3 "SFP force along 45 degrees"
checkClose [lindex $f 6] [lindex $f 7] 1e-10 "SFP force along the displacement"
spatialModel $sfp
checkClose [loopArea 0.1 [lateralPattern 0.1 0.0]] 19.833 2e-3 "SFP loop area along local y"

# flat slider: rigid-plastic along any direction
set flat "flatSliderBearing 1 1 2 1 0.001 $mats -orient 0 0 1 1 0 0"
spatialModel $flat
set e [lateralPattern 0.1 60.0]
steps 0.002 1
checkClose [forceAlong $e] 10.0 1e-8 "flat slider stick force (slope 50000)"
steps 0.01 10
checkClose [forceAlong $e] 50.0 1e-8 "flat slider sliding force mu W along 60 degrees"
spatialModel $flat
checkClose [loopArea 0.1 [lateralPattern 0.1 60.0]] 19.8 1e-8 "flat slider loop area along 60 degrees"

# orientation: nodes one apart along Z, no -orient: local x = Z, y the default global Y made
# orthogonal, z = x cross y = -X; with "-orient 1 0 0" y = X and z = Y
foreach {orient xSign yComp} {{} -1.0 2 {-orient 1 0 0} 1.0 1} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 1
    fix 1 1 1 1 1 1 1
    fix 2 0 1 1 1 1 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    eval element elastomericBearing 1 1 2 1000.0 10.0 0.1 $mats $orient
    pattern Plain 1 Linear {sp 2 1 0.001}
    constraints Transformation
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "orientation step"
    set ub [eleResponse 1 basicDeformation]
    checkClose [lindex $ub $yComp] [expr {0.001 * $xSign}] 1e-12 "global X in basic shear $yComp ($orient)"
    checkClose [lindex $ub [expr {3 - $yComp}]] 0.0 1e-12 "no deformation across ($orient)"
    checkClose [lindex [eleForce 1] 6] 1.0 1e-10 "elastic shear force ke u ($orient)"
}

# one pass allowed: the first lateral step does not settle
spatialModel "singleFPBearing 1 1 2 1 2.2 0.2 0.001 $mats -orient 0 0 1 1 0 0 -iter 1 1e-12"
lateralPattern 0.1 45.0
integrator LoadControl 0.01
test NormDispIncr 1e-12 3
check {[analyze 1] < 0} "one pass cannot find the shear force"

# tension: node 2 lifted and moved sideways, the sliders carry nothing
foreach bearing [list $sfp $flat] {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 0
    fix 1 1 1 1 1 1 1
    fix 2 0 0 0 1 1 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    frictionModel Coulomb 1 0.05
    eval element $bearing
    pattern Plain 1 Linear {sp 2 1 0.05; sp 2 2 0.02; sp 2 3 0.01}
    constraints Transformation
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 5
    algorithm Linear
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "lift step"
    foreach v [eleForce 1] { checkClose $v 0.0 1e-12 "uplifted bearing force ([lindex $bearing 0])" }
}
