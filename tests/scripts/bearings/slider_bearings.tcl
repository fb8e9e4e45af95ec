# Plane sliding bearings under a 1000 gravity load and a prescribed lateral displacement, against the
# closed forms of the pendulum: N = W / (1 - (mu + u/Reff) u/Reff), V = (mu + u/Reff) N, tangent
# N/Reff while sliding, moment reaction W u at node 1, loop area 4 mu W (D - uy).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# builds the two-node bearing model; elementArgs follow "element" and name the bearing
proc bearingModel {elementArgs {friction {Coulomb 1 0.05}} {axialLoad -1000.0}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    fix 2 0 0 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    eval frictionModel $friction
    eval element $elementArgs
    pattern Plain 1 Linear "load 2 0 $axialLoad 0"
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
    pattern Plain 2 Linear {load 2 1 0 0}
}

# lateral force at node 2 after moving it by du, n times
proc push {du n} {
    integrator DisplacementControl 2 1 $du
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { return -code error "step failed" }
    }
    return [lindex [eleForce 1] 3]
}

# area of the closed loop D -> -D -> D after a push to D, in steps of D/100 (trapezoids)
proc loopArea {D} {
    set du [expr {$D / 100.0}]
    push $du 100
    set area 0.0
    set u [nodeDisp 2 1]
    set f [lindex [eleForce 1] 3]
    foreach {dir n} {-1 200 1 200} {
        integrator DisplacementControl 2 1 [expr {$dir * $du}]
        for {set i 0} {$i < $n} {incr i} {
            check {[analyze 1] == 0} "cycle step"
            set u1 [nodeDisp 2 1]
            set f1 [lindex [eleForce 1] 3]
            set area [expr {$area + 0.5 * ($f + $f1) * ($u1 - $u)}]
            set u $u1
            set f $f1
        }
    }
    return $area
}

set sfp {singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}

# single pendulum, Reff = 2.0, mu 0.05
bearingModel $sfp
checkClose [push 0.001 50] 75.1408892 1e-8 "SFP force at 0.05"
checkClose [push 0.001 50] 100.5025126 1e-8 "SFP force at 0.1"
reactions
checkClose [lindex [nodeReaction 1] 2] 100.0 1e-8 "moment reaction W u"
checkClose [lindex [nodeReaction 1] 1] 1000.0 1e-8 "vertical reaction W"
checkClose [lindex [eleResponse 1 basicForce] 0] -1000.0 1e-8 "axial basic force"
# one linear solve with a unit lateral force: the displacement is 1 over the tangent N/Reff
integrator LoadControl 1.0
algorithm Linear
set u0 [nodeDisp 2 1]
check {[analyze 1] == 0} "linear step"
checkClose [expr {1.0 / ([nodeDisp 2 1] - $u0)}] 502.5126 1e-6 "SFP sliding tangent N/Reff"

bearingModel $sfp
checkClose [loopArea 0.1] 19.833 2e-3 "SFP loop area"

# flat slider: rigid-plastic loop of height mu W, stick slope mu W / uy. Its sliding tangent is 0,
# so a companion spring of 1e-6 keeps the lateral stiffness of the pushes non-singular (its force,
# at most 1e-7, is not part of eleForce 1).
proc companion {} {
    uniaxialMaterial Elastic 3 1e-6
    element zeroLength 2 1 2 -mat 3 -dir 1
}
bearingModel {flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
companion
checkClose [push 0.0002 1] 10.0 1e-8 "flat slider stick force (slope 50000)"
checkClose [push 0.001 10] 50.0 1e-8 "flat slider sliding force mu W"
bearingModel {flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
companion
checkClose [loopArea 0.1] 19.8 1e-8 "flat slider loop area 4 mu W (D - uy)"

# velocity-dependent friction at rest: muSlow W
bearingModel {flatSliderBearing 1 1 2 2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0} {VDependent 2 0.04 0.10 25.0}
companion
checkClose [push 0.001 10] 40.0 1e-8 "static VDependent slider force"

# one pass allowed: at rest nothing changes; the first lateral step does not settle
bearingModel {singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -iter 1 1e-12}
integrator DisplacementControl 2 1 0.001
test NormDispIncr 1e-12 3
check {[analyze 1] < 0} "one pass cannot find the shear force"

# tension (node 2 lifted and moved sideways): the bearing carries nothing
wipe
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 0
fix 1 1 1 1
fix 2 0 0 1
uniaxialMaterial Elastic 1 1e8
uniaxialMaterial Elastic 2 1e6
frictionModel Coulomb 1 0.05
eval element $sfp
pattern Plain 1 Linear {sp 2 1 0.05; sp 2 2 0.01}
constraints Transformation
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 5
algorithm Linear
integrator LoadControl 1
analysis Static
check {[analyze 1] == 0} "lift step"
foreach v [eleForce 1] { checkClose $v 0.0 1e-12 "uplifted bearing force" }
foreach v [eleResponse 1 basicForce] { checkClose $v 0.0 1e-12 "uplifted basic force" }
