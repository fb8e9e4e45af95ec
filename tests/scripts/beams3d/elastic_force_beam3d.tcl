# Linear force-based spatial beam-column: exact cantilever answers about both axes and in torsion, member
# loads give the fixed-end forces and the simply supported deflection; the mass of the spatial
# force-based elements receives the inertia loads of a uniform support excitation like nodal masses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc model3d {} {
    wipe
    model basic -ndm 3 -ndf 6
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
}
proc staticStep {} {
    integrator LoadControl 1.0
    analysis Static
    if {[analyze 1] != 0} { error "analysis failed" }
}

# cantilever: PL^3/3EI about both axes, TL/GJ, PL/EA with Lobatto 3 and Legendre 2 (both exact)
foreach rule {{Lobatto 1 3} {Legendre 1 2}} {
    model3d
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    element elasticForceBeamColumn 1 1 2 1 {*}$rule
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.5 1.0 -2.0 3.0 0 0 }
    staticStep
    checkClose [nodeDisp 2 1] [expr {0.5 * 100.0 / 1.0e4}] 1e-12 "$rule axial"
    checkClose [nodeDisp 2 2] [expr {1.0e6 / 1.5e5}] 1e-9 "$rule deflection along y"
    checkClose [nodeDisp 2 3] [expr {-2.0e6 / 2.4e5}] 1e-9 "$rule deflection along z"
    checkClose [nodeDisp 2 4] [expr {300.0 / 4.0e4}] 1e-12 "$rule twist"
    checkClose [nodeDisp 2 6] [expr {1.0e4 / 1.0e5}] 1e-10 "$rule rotation about z"
    set q [eleResponse 1 basicForce]
    checkClose [lindex $q 3] -200.0 1e-8 "$rule basic My at I"
    checkClose [lindex $q 5] 3.0 1e-10 "$rule basic torque"
}

# fixed-fixed under a uniform load in both planes: Mz = -/+ wy L^2 / 12, My = +/- wz L^2 / 12
model3d
node 1 0 0 0; node 2 100 0 0
fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
element elasticForceBeamColumn 1 1 2 1 Lobatto 1 5
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -1.0 2.0 0.5 }
staticStep
set M [expr {100.0**2 / 12.0}]
set q [eleResponse 1 basicForce]
checkClose [lindex $q 1] $M 1e-8 "uniform-load Mz at I"
checkClose [lindex $q 2] [expr {-$M}] 1e-8 "uniform-load Mz at J"
checkClose [lindex $q 3] [expr {2 * $M}] 1e-8 "uniform-load My at I"
checkClose [lindex $q 4] [expr {-2 * $M}] 1e-8 "uniform-load My at J"
reactions
checkClose [nodeReaction 1 2] 50.0 1e-8 "support I carries half of wy L"
checkClose [nodeReaction 2 3] -100.0 1e-8 "support J carries half of wz L"
checkClose [expr {[nodeReaction 1 1] + [nodeReaction 2 1]}] -50.0 1e-8 "the supports carry wx L"
checkClose [lindex [eleResponse 1 localForce] 1] 50.0 1e-8 "local Vy at I"

# simply supported (torsion restrained at I): midspan deflection 5 w L^4 / 384 EI in both planes; two
# elements, load factor scaling the member loads
model3d
node 1 0 0 0; node 2 50 0 0; node 3 100 0 0
fix 1 1 1 1 1 0 0; fix 3 0 1 1 0 0 0
element elasticForceBeamColumn 1 1 2 1 Lobatto 1 4
element elasticForceBeamColumn 2 2 3 1 Lobatto 1 4
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 2 -type -beamUniform -0.1 0.05 }
integrator LoadControl 0.5
analysis Static
if {[analyze 2] != 0} { error "simply supported analysis failed" }
checkClose [nodeDisp 2 2] [expr {-5 * 0.1 * 100.0**4 / (384 * 5.0e4)}] 1e-8 "midspan deflection along y"
checkClose [nodeDisp 2 3] [expr {5 * 0.05 * 100.0**4 / (384 * 8.0e4)}] 1e-8 "midspan deflection along z"

# Uniform excitation: element mass rho L / 2 at each node moves like the same nodal mass
proc shake {kind useElementMass} {
    model3d
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    if {$useElementMass} {
        element $kind 1 1 2 3 1 1 -mass 0.02
    } else {
        element $kind 1 1 2 3 1 1
        mass 2 1.0 1.0 1.0 0 0 0
    }
    timeSeries Trig 1 0.0 10.0 0.5 -factor 2.0
    pattern UniformExcitation 1 2 -accel 1
    integrator Newmark 0.5 0.25
    analysis Transient
    set h {}
    for {set k 0} {$k < 50} {incr k} {
        if {[analyze 1 0.01] != 0} { error "transient step failed" }
        lappend h [nodeDisp 2 2]
    }
    return $h
}
foreach kind {forceBeamColumn elasticForceBeamColumn} {
    set withNodal [shake $kind 0]
    set withElement [shake $kind 1]
    check {abs([lindex $withNodal end]) > 1e-4} "$kind: the excitation moves the tip ([lindex $withNodal end])"
    foreach a $withNodal b $withElement {
        checkClose $b $a [expr {1e-9 + 1e-8 * abs($a)}] "$kind: element mass receives the support inertia"
    }
}
