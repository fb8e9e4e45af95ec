# Zero-length springs in every direction and rotated, their natural period by eigen, Rayleigh damping
# switched on by -doRayleigh; cantilever bending frequencies with the elements' lumped mass converging to
# the continuum values; element mass under uniform excitation equal to the same nodal masses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set pi [expr {acos(-1.0)}]

proc staticSolve {} {
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 1.0; algorithm Linear; analysis Static
    analyze 1
}

# --- rotated springs in a plane model: K = [[208, -144], [-144, 292]]
foreach {orient uy} {{0.8 0.6 0 -0.6 0.8 0} 0.0036 {0.8 -0.6 0 0.6 0.8 0} -0.0036} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    uniaxialMaterial Elastic 1 100
    uniaxialMaterial Elastic 2 400
    eval element zeroLength 1 1 2 -mat 1 2 -dir 1 2 -orient $orient
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 }
    staticSolve
    checkClose [nodeDisp 2 1] 0.0073 1e-12 "orient $orient: ux"
    checkClose [nodeDisp 2 2] $uy 1e-12 "orient $orient: uy"
}
set d [eleResponse 1 deformation]
checkClose [lindex $d 0] 0.008 1e-12 "spring 1 deformation along local x"
set p [eleResponse 1 basicForce]
checkClose [lindex $p 0] 0.8 1e-12 "spring 1 force"
checkClose [lindex $p 1] 0.6 1e-12 "spring 2 force"
set f [eleForce 1]
checkClose [lindex $f 2] 1.0 1e-12 "resisting force at node 2 balances the load"
checkClose [lindex $f 0] -1.0 1e-12 "node 1 takes the opposite"

# --- space model, one spring per direction (translations and rotations), k = 10 * direction
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0
fix 1 1 1 1 1 1 1
foreach dir {1 2 3 4 5 6} { uniaxialMaterial Elastic $dir [expr {10.0*$dir}] }
element zeroLength 1 1 2 -mat 1 2 3 4 5 6 -dir 1 2 3 4 5 6 -orient 0 0 1 1 0 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 1 2 3 4 5 6 }
staticSolve
# local x = Z, local y = X, local z = Y: global DOF X is spring 2, Y spring 3, Z spring 1
foreach {dof k} {1 20.0 2 30.0 3 10.0 4 50.0 5 60.0 6 40.0} {
    checkClose [nodeDisp 2 $dof] [expr {$dof/$k}] 1e-12 "space spring: dof $dof"
}

# --- 1-DOF period T = 2 pi sqrt(m/k), k = 100, m = 2
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0
fix 1 1 1; fix 2 0 1
mass 2 2.0 0
uniaxialMaterial Elastic 1 100
element zeroLength 1 1 2 -mat 1 -dir 1
set lambda [eigen -fullGenLapack 1]
checkClose [expr {2*$pi/sqrt($lambda)}] 0.888576587631673 1e-10 "spring-mass period"

# --- step load on a damped spring: the Rayleigh term enters only with -doRayleigh
set k 100.0; set m 2.0; set w [expr {sqrt($k/$m)}]; set betaK 0.02
set zeta [expr {$betaK*$w/2}]
foreach {flag expected} [list {} [expr {2.0/$k}] {-doRayleigh} [expr {(1 + exp(-$zeta*$pi/sqrt(1 - $zeta*$zeta)))/$k}]] {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    mass 2 $m
    uniaxialMaterial Elastic 1 $k
    eval element zeroLength 1 1 2 -mat 1 -dir 1 $flag
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 1.0 }
    rayleigh 0.0 $betaK 0.0 0.0
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    set T [expr {2*$pi/$w}]
    set dt [expr {$T/2000}]
    set umax 0.0
    for {set i 0} {$i < 1200} {incr i} {
        analyze 1 $dt
        set u [nodeDisp 2 1]
        if {$u > $umax} { set umax $u }
    }
    checkClose $umax $expected 2e-4 "first peak of the step response ($flag)"
}

# --- cantilever bending frequencies, lumped element mass: converge to the continuum values
set exact {0.618118 24.2759 190.327}
set previous {}
foreach n {4 8 16 32} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $n} {incr i} { node [expr {$i + 1}] [expr {100.0*$i/$n}] 0 }
    fix 1 1 1 1
    geomTransf Linear 1
    for {set i 1} {$i <= $n} {incr i} { element elasticBeamColumn $i $i [expr {$i + 1}] 10 1000 50 1 -mass 0.01 }
    set lambdas [eigen 3]
    set errors {}
    foreach l $lambdas e $exact { lappend errors [expr {abs($l - $e)/$e}] }
    if {$previous ne {}} {
        foreach now $errors before $previous mode {1 2 3} {
            check {$now < 0.6*$before} "mode $mode error falls with the mesh ($n elements: $now, before $before)"
        }
    }
    set previous $errors
}
foreach now $previous mode {1 2 3} { check {$now < 0.01} "mode $mode within 1% at 32 elements ($now)" }

# --- 3-D cantilever with element mass: two equal bending frequencies when Iy = Iz
wipe
model basic -ndm 3 -ndf 6
for {set i 0} {$i <= 16} {incr i} { node [expr {$i + 1}] [expr {100.0*$i/16}] 0 0 }
fix 1 1 1 1 1 1 1
geomTransf Linear 1 0 0 1
for {set i 1} {$i <= 16} {incr i} {
    element elasticBeamColumn $i $i [expr {$i + 1}] 10 1000 400 30 50 50 1 -mass 0.01
}
set l [eigen 2]
checkClose [lindex $l 0] 0.6159084 1e-5 "3-D first bending mode, as the plane model with 16 elements"
checkClose [lindex $l 1] 0.6159084 1e-5 "the second, about the other axis"

# --- element mass under uniform excitation acts as the same nodal masses
proc groundShake {useElementMass} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 50 0; node 3 100 0
    fix 1 1 1 1
    geomTransf Linear 1
    if {$useElementMass} {
        element elasticBeamColumn 1 1 2 10 1000 50 1 -mass 0.02
        element elasticBeamColumn 2 2 3 10 1000 50 1 -mass 0.02
    } else {
        element elasticBeamColumn 1 1 2 10 1000 50 1
        element elasticBeamColumn 2 2 3 10 1000 50 1
        mass 2 1.0 1.0 0.0
        mass 3 0.5 0.5 0.0
    }
    timeSeries Trig 1 0.0 10.0 2.0 -factor 3.0
    pattern UniformExcitation 1 2 -accel 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    analyze 150 0.01
    return [list [nodeDisp 3 2] [nodeDisp 2 2]]
}
set withElements [groundShake 1]
set withNodes [groundShake 0]
check {abs([lindex $withNodes 0]) > 1e-3} "the excitation moves the tip ([lindex $withNodes 0])"
foreach a $withElements b $withNodes {
    checkClose $a $b 1e-10 "element mass equals the nodal masses under ground motion"
}

# --- the same for a truss: rho L / 2 at each end, along the ground motion
proc shakeBar {useElementMass} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 4 3
    fix 1 1 1; fix 2 0 1
    uniaxialMaterial Elastic 1 500.0
    if {$useElementMass} {
        element truss 1 1 2 1.0 1 -rho 0.4
    } else {
        element truss 1 1 2 1.0 1
        mass 2 1.0 0.0
    }
    timeSeries Trig 1 0.0 10.0 0.5 -factor 2.0
    pattern UniformExcitation 1 1 -accel 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    analyze 200 0.01
    return [nodeDisp 2 1]
}
set barElement [shakeBar 1]
set barNodal [shakeBar 0]
check {abs($barNodal) > 1e-4} "the excitation moves the bar end ($barNodal)"
checkClose $barElement $barNodal 1e-10 "truss mass rho L/2 equals the nodal mass under ground motion"
