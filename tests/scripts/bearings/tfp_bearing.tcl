# Triple friction pendulum bearing, surfaces R (2.5 2.5 0.5 0.5), capacities (do - din)/2 (0.1 0.1
# 0.5 0.5), mu (0.06 0.10 0.02 0.02), h (0.5 0.5 0.1 0.1), K 1e-3, kv 1e8, under 1000 down. With
# L = R - h (2.0 2.0 0.4 0.4) the published force lines of a lateral push are
#   I   20 + 1250 u                 (inner surfaces 3, 4 slide, slope W / (L3 + L4))
#   II  60 + 416.67 (u - 0.032)     (outer surface 1 joins, slope W / (L1 + L3 + ...))
#   III 100 + 250 (u - 0.128)       (surface 2 joins)
# then stiffening once surface 1 reaches its rim. The explicit stepping of the element follows them
# to within 5% in slope and 3% in the transition forces at steps of 0.002.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set tfp {1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8}

proc tfpModel {ndm {ndf 6}} {
    wipe
    if {$ndm == 3 && $ndf == 3} {
        model basic -ndm 3 -ndf 3
        node 1 0 0 0
        node 2 0 0 0
        fix 1 1 1 1
        set gravity {load 2 0 0 -1000}
    } elseif {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0
        node 2 0 0
        fix 1 1 1 1
        fix 2 0 0 1
        set gravity {load 2 0 -1000 0}
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0
        node 2 0 0 0
        fix 1 1 1 1 1 1 1
        fix 2 0 0 0 1 1 1
        set gravity {load 2 0 0 -1000 0 0 0}
    }
    element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8
    pattern Plain 1 Linear $gravity
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-10 50
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
}

# pushes node 2 in dof by steps of 0.002 up to u and returns the forces at node 2 after each step
proc pushForces {dof forceIndex u} {
    set lateral [lrepeat [expr {[llength [nodeDisp 2]]}] 0]
    lset lateral [expr {$dof - 1}] 1
    pattern Plain 2 Linear "load 2 $lateral"
    integrator DisplacementControl 2 $dof 0.002
    set forces {}
    set n [expr {int(round($u / 0.002))}]
    for {set i 0} {$i < $n} {incr i} {
        check {[analyze 1] == 0} "push step [expr {$i + 1}]"
        lappend forces [lindex [eleForce 1] $forceIndex]
    }
    return $forces
}

# force at displacement u (a multiple of 0.002) from the list of pushForces
proc at {forces u} { return [lindex $forces [expr {int(round($u / 0.002)) - 1}]] }
proc secant {forces u1 u2} { return [expr {([at $forces $u2] - [at $forces $u1]) / ($u2 - $u1)}] }
# the force where the secant lines through (a1, a2) and (b1, b2) meet
proc transition {forces a1 a2 b1 b2} {
    set ka [secant $forces $a1 $a2]
    set kb [secant $forces $b1 $b2]
    set u [expr {([at $forces $b1] - [at $forces $a1] + $ka * $a1 - $kb * $b1) / ($ka - $kb)}]
    return [expr {[at $forces $a1] + $ka * ($u - $a1)}]
}

# planar form
tfpModel 2
set f [eleForce 1]
checkClose [lindex $f 1] 1000.0 1e-8 "vertical force kv dz at node 1"
checkClose [lindex $f 4] -1000.0 1e-8 "vertical force at node 2"
set F [pushForces 1 3 0.3]
checkClose [secant $F 0.004 0.024] 1250.0 0.05 "regime I slope"
checkClose [expr {[at $F 0.01] - 1250.0 * 0.01}] 20.0 0.05 "regime I intercept mu3 W"
checkClose [secant $F 0.05 0.11] 416.667 0.05 "regime II slope"
checkClose [secant $F 0.14 0.2] 250.0 0.05 "regime III slope"
checkClose [transition $F 0.004 0.024 0.05 0.11] 60.0 0.03 "regime I to II"
checkClose [transition $F 0.05 0.11 0.14 0.2] 100.0 0.03 "regime II to III"
check {[secant $F 0.22 0.3] > 1.5 * [secant $F 0.14 0.2]} "surface 1 at its rim stiffens the bearing"
set f [eleForce 1]
checkClose [lindex $f 0] [expr {-[lindex $f 3]}] 1e-10 "horizontal forces equal and opposite"
checkClose [lindex $f 1] [expr {-[lindex $f 4]}] 1e-10 "vertical forces equal and opposite"
foreach word {v V vp Vp} {
    set r [eleResponse 1 $word]
    checkEqual [llength $r] 8 "eight entries of $word"
    foreach value [lrange $r 4 7] { checkClose $value 0.0 1e-15 "planar y entries of $word stay 0" }
}
checkError {eleResponse 1 relativeDisp} "relativeDisp is a spatial word only"
set U [eleResponse 1 V]
checkClose [expr {[lindex $U 0] + [lindex $U 1] + [lindex $U 2] + [lindex $U 3]}] -0.3 1e-8 \
    "surface displacements add up to x_i - x_j"
checkClose [lindex $U 0] -0.1 0.03 "surface 1 near its rim"

# uplift: node 2 lifted, no vertical force
wipe
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 0
fix 1 1 1 1
fix 2 0 0 1
eval element TFP $tfp
pattern Plain 1 Linear {sp 2 2 0.001}
constraints Transformation
numberer Plain
system BandGeneral
test NormDispIncr 1e-10 10
algorithm Newton
integrator LoadControl 1
analysis Static
check {[analyze 1] == 0} "lift step"
checkClose [lindex [eleForce 1] 1] 0.0 1e-15 "no vertical force in uplift"

# spatial form, 6 and 3 DOF per node: regime I along either horizontal direction, forces equal and
# opposite
foreach {ndf dof index} {6 1 6 6 2 7 3 1 3 3 2 4} {
    tfpModel 3 $ndf
    set F [pushForces $dof $index 0.02]
    checkClose [secant $F 0.004 0.02] 1250.0 0.05 "spatial regime I slope along dof $dof (ndf $ndf)"
    set f [eleForce 1]
    checkEqual [llength $f] [expr {2 * $ndf}] "element force size (ndf $ndf)"
    checkClose [lindex $f [expr {$index - $ndf}]] [expr {-[lindex $f $index]}] 1e-10 "spatial forces opposite"
    checkClose [lindex $f 2] 1000.0 1e-8 "spatial vertical force"
    checkEqual [llength [eleResponse 1 relativeDisp]] 8 "relativeDisp in 3-D"
    checkEqual [llength [eleResponse 1 plasticDisp]] 8 "plasticDisp in 3-D"
    checkError {eleResponse 1 V} "V is a planar word only"
}

# planar form carrying a mass W/g under a ground acceleration 3 sin(2 pi t): every step the bearing
# force balances the inertia, and the bearing moves past the inner sliders' regime
tfpModel 2
set m [expr {1000.0 / 9.81}]
mass 2 $m 0 0
wipeAnalysis
timeSeries Trig 1 0.0 10.0 1.0 -factor 3.0
pattern UniformExcitation 2 1 -accel 1
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-10 100
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
set umax 0.0
set pi [expr {acos(-1.0)}]
for {set i 0} {$i < 1000} {incr i} {
    check {[analyze 1 0.001] == 0} "transient step $i"
    set V [lindex [eleForce 1] 3]
    set ag [expr {3.0 * sin(2.0 * $pi * [getTime])}]
    checkClose [expr {$V + $m * ([nodeAccel 2 1] + $ag)}] 0.0 1e-7 "TFP dynamic balance at step $i"
    set umax [expr {max($umax, abs([nodeDisp 2 1]))}]
}
check {$umax > 0.05} "the bearing slides on its outer surfaces: peak $umax"
