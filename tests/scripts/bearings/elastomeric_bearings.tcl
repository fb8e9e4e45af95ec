# Plane elastomeric bearing ke 1000, fy 10, alpha 0.1 (k0 900, qYield 9, k2 100) under a 1000
# gravity load and prescribed lateral displacements: the bilinear loop and the P-Delta end moments.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc bearingModel {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    fix 2 0 0 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    element elastomericBearing 1 1 2 1000.0 10.0 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
    pattern Plain 1 Linear {load 2 0 -1000 0}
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

# moves node 2 laterally to u in n equal steps; returns the lateral bearing force at node 2
proc moveTo {u n} {
    set du [expr {($u - [nodeDisp 2 1]) / $n}]
    integrator DisplacementControl 2 1 $du
    for {set i 0} {$i < $n} {incr i} {
        check {[analyze 1] == 0} "lateral step to $u"
    }
    return [lindex [eleForce 1] 3]
}

bearingModel
# the yield point is elastic (f = 0): 900 * 0.01 + 100 * 0.01
checkClose [moveTo 0.01 4] 10.0 1e-9 "F(0.01)"
checkClose [moveTo 0.05 8] 14.0 1e-9 "F(0.05) = qYield + k2 u"
# P-Delta of a zero-length bearing: N/2 times the lateral displacement at each end
set f [eleForce 1]
checkClose [expr {abs([lindex $f 2])}] 25.0 1e-9 "end moment at node 1"
checkClose [expr {abs([lindex $f 5])}] 25.0 1e-9 "end moment at node 2"
checkClose [expr {[lindex $f 2] + [lindex $f 5] - 1000.0 * 0.05}] 0.0 1e-9 "end moments sum to W u"
# post-yield tangent k2: one linear solve under a unit lateral force
integrator LoadControl 1.0
algorithm Linear
set u0 [nodeDisp 2 1]
check {[analyze 1] == 0} "linear step"
checkClose [expr {1.0 / ([nodeDisp 2 1] - $u0)}] 100.0 1e-9 "post-yield tangent"
algorithm Newton
checkClose [lindex [eleForce 1] 3] 15.0 1e-9 "F(0.06) after the unit force"
# unloading to 0.03 crosses the elastic range 2 qYield / k0 = 0.02 and yields back: -qYield + k2 0.03
checkClose [moveTo 0.03 6] -6.0 1e-9 "F(0.03) after the reversal"
checkClose [moveTo -0.05 16] -14.0 1e-9 "F(-0.05)"

# loop area 4 qYield (D - qYield / k0) = 1.44
bearingModel
moveTo 0.05 20
set area 0.0
set u [nodeDisp 2 1]
set f [lindex [eleForce 1] 3]
foreach target {-0.05 0.05} {
    set du [expr {($target - $u) / 200.0}]
    integrator DisplacementControl 2 1 $du
    for {set i 0} {$i < 200} {incr i} {
        check {[analyze 1] == 0} "cycle step"
        set u1 [nodeDisp 2 1]
        set f1 [lindex [eleForce 1] 3]
        set area [expr {$area + 0.5 * ($f + $f1) * ($u1 - $u)}]
        set u $u1
        set f $f1
    }
}
checkClose $area 1.44 1e-9 "elastomeric loop area"
