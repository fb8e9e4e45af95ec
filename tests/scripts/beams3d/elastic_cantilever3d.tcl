# Spatial elastic cantilevers: force-based elements are exact with every rule about both bending axes
# and in torsion; displacement-based elements reproduce the cubic field of tip loads exactly and converge
# under distributed loads as elements are added; member loads give the fixed-end forces.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# L = 100, EA = 1e4, EIz = 5e4, EIy = 8e4, GJ = 4e4; local y = global Y, local z = global Z
proc tipResponse {elementArgs Px Py Pz Mx} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 100 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    eval element $elementArgs
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 $Px $Py $Pz $Mx 0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "analysis failed for $elementArgs" }
    return [nodeDisp 2]
}

set L 100.0
foreach elementArgs {
    {forceBeamColumn 1 1 2 5 1 1}
    {forceBeamColumn 1 1 2 3 1 1 -integration Legendre}
    {nonlinearBeamColumn 1 1 2 4 1 1 -integration Radau}
    {forceBeamColumn 1 1 2 1 Lobatto 1 3}
    {forceBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0 1}
    {forceBeamColumn 1 1 2 1 UserDefined 3 1 1 1 0.0 0.5 1.0 0.1666666666666667 0.6666666666666667 0.1666666666666667}
    {dispBeamColumn 1 1 2 3 1 1 -integration Legendre}
    {dispBeamColumn 1 1 2 1 Lobatto 1 4}
} {
    lassign [tipResponse $elementArgs 0.5 1.0 -2.0 3.0] ux uy uz rx ry rz
    checkClose $ux [expr {0.5 * $L / 1.0e4}] 1e-12 "axial tip displacement of $elementArgs"
    checkClose $uy [expr {$L**3 / (3 * 5.0e4)}] 1e-9 "tip deflection along y (EIz) of $elementArgs"
    checkClose $rz [expr {$L**2 / (2 * 5.0e4)}] 1e-10 "tip rotation about z of $elementArgs"
    checkClose $uz [expr {-2.0 * $L**3 / (3 * 8.0e4)}] 1e-9 "tip deflection along z (EIy) of $elementArgs"
    checkClose $ry [expr {2.0 * $L**2 / (2 * 8.0e4)}] 1e-10 "tip rotation about y of $elementArgs"
    checkClose $rx [expr {3.0 * $L / 4.0e4}] 1e-12 "tip twist (GJ/L) of $elementArgs"
}

# Element responses of a force-based cantilever under the tip loads
tipResponse {forceBeamColumn 1 1 2 5 1 1} 0.5 1.0 -2.0 3.0
set q [eleResponse 1 basicForce]
checkClose [lindex $q 0] 0.5 1e-10 "basic axial force"
checkClose [lindex $q 1] -100.0 1e-8 "basic Mz at I"
checkClose [lindex $q 2] 0.0 1e-8 "basic Mz at J"
checkClose [lindex $q 3] -200.0 1e-8 "basic My at I (tip Pz = -2)"
checkClose [lindex $q 5] 3.0 1e-10 "basic torque"
set f [eleResponse 1 localForce]
checkClose [lindex $f 1] -1.0 1e-10 "local Vy at I balances the tip load"
checkClose [lindex $f 2] -2.0 1e-10 "local Vz at I: W = MyI / L"
checkClose [lindex $f 3] -3.0 1e-10 "local torque at I"
checkClose [lindex $f 8] 2.0 1e-10 "local Vz at J: -W, minus the tip load"
# fixed-fixed-like inflection: a cantilever's moments vanish at the tip, so the inflection point is at L
set ip [eleResponse 1 inflectionPoint]
checkClose [lindex $ip 0] 100.0 1e-9 "inflection point of the z moments at the tip"
checkClose [lindex $ip 1] 100.0 1e-9 "inflection point of the y moments at the tip"
# tangent drift at I about the tip: the tip deflection relative to the base tangent, -PL^3/3EI (z plane)
checkClose [lindex [eleResponse 1 tangentDrift] 0] [expr {-100.0**3 / (3 * 5.0e4)}] 1e-6 "tangent drift about z"
checkEqual [llength [eleResponse 1 integrationPoints]] 5 "five integration points"
checkClose [lindex [eleResponse 1 integrationPoints] 4] 100.0 1e-10 "Lobatto last point at end J"
checkClose [sectionLocation 1 3] 50.0 1e-9 "sectionLocation of the middle Lobatto point"
checkClose [sectionWeight 1 1] 5.0 1e-9 "sectionWeight of an end Lobatto point (L / 20)"
checkClose [sectionForce 1 1 3] 200.0 1e-8 "sectionForce: My at the base, (xi - 1) My_I"
checkClose [sectionDeformation 1 5 2] 0.0 1e-12 "sectionDeformation: no curvature about z at the free end"
set sf [eleResponse 1 section 1 force]
checkClose [lindex $sf 1] 100.0 1e-8 "section 1 moment Mz at the base: (xi - 1) Mz_I"

# Sections without torque: the element keeps a stiff elastic twist (GJ/L = 1e10)
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
fix 1 1 1 1 1 1 1
uniaxialMaterial Elastic 1 1000.0
section Fiber 1 { fiber 0.0 5.0 1.0 1; fiber 0.0 -5.0 1.0 1; fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1 }
geomTransf Linear 1 0 0 1
element forceBeamColumn 1 1 2 3 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 0 0 1.0e4 0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "torsion-free fiber section analyses"
checkClose [nodeDisp 2 4] 1.0e-6 1e-12 "twist of a torsion-free element: T / 1e10"

# Displacement-based: uniform loads in both planes converge with the number of elements
proc uniformCantilever {kind nEle} {
    wipe
    model basic -ndm 3 -ndf 6
    for {set i 0} {$i <= $nEle} {incr i} { node [expr {$i + 1}] [expr {100.0 * $i / $nEle}] 0 0 }
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    timeSeries Linear 1
    pattern Plain 1 1 {}
    for {set i 1} {$i <= $nEle} {incr i} {
        element $kind $i $i [expr {$i + 1}] 3 1 1 -integration Legendre
        eleLoad -ele $i -type -beamUniform -0.01 0.02
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "uniform load analysis failed" }
    # tip displacements and the moment about z of the first section of the first element, against the
    # exact moment w (L - x)^2 / 2 at that point
    set x [lindex [eleResponse 1 integrationPoints] 0]
    set m [lindex [eleResponse 1 section 1 force] 1]
    set exact [expr {-0.01 * (100.0 - $x)**2 / 2.0}]
    return [list [nodeDisp [expr {$nEle + 1}] 2] [nodeDisp [expr {$nEle + 1}] 3] [expr {abs($m - $exact) / abs($exact)}]]
}
# w L^4 / 8EI
set exY [expr {-0.01 * $L**4 / (8 * 5.0e4)}]
set exZ [expr {0.02 * $L**4 / (8 * 8.0e4)}]
lassign [uniformCantilever forceBeamColumn 1] fy fz
checkClose $fy $exY 1e-9 "force-based uniform load along y, one element"
checkClose $fz $exZ 1e-9 "force-based uniform load along z, one element"
# nodal displacements of displacement-based elements with consistent fixed-end forces are exact at
# the nodes; their section forces converge as elements are added
set prevErr 1e30
foreach n {1 2 4 8} {
    lassign [uniformCantilever dispBeamColumn $n] dy dz err
    checkClose $dy $exY [expr {1e-8 * abs($exY)}] "displacement-based tip along y, $n elements"
    checkClose $dz $exZ [expr {1e-8 * abs($exZ)}] "displacement-based tip along z, $n elements"
    check {$err < 0.7 * $prevErr} "displacement-based section moment error decreases with $n elements ($err)"
    set prevErr $err
}
check {$prevErr < 0.02} "eight displacement-based elements: section moment within 2% ($prevErr)"
lassign [uniformCantilever forceBeamColumn 1] fy fz fErr
checkClose $fErr 0.0 1e-9 "force-based section moment is exact under the uniform load"

# Fixed-fixed members: a uniform load gives end moments -wL^2/12, +wL^2/12 about z and the opposite signs
# about y (force-based exactly, displacement-based through its fixed-end forces); a point load gives
# -Pab^2/L^2, +Pa^2b/L^2 (displacement-based)
proc fixedFixed {kind load} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Linear 1 0 0 1
    element $kind 1 1 2 5 1 1 -integration Legendre
    timeSeries Linear 1
    pattern Plain 1 1 "eleLoad -ele 1 -type $load"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    if {[analyze 1] != 0} { error "fixed-fixed analysis failed for $kind" }
    return [eleResponse 1 basicForce]
}
foreach kind {forceBeamColumn dispBeamColumn} {
    set q [fixedFixed $kind {-beamUniform -1.0 2.0}]
    set M [expr {100.0**2 / 12.0}]
    checkClose [lindex $q 1] $M 1e-8 "$kind uniform-load Mz at I"
    checkClose [lindex $q 2] [expr {-$M}] 1e-8 "$kind uniform-load Mz at J"
    checkClose [lindex $q 3] [expr {2 * $M}] 1e-8 "$kind uniform-load My at I"
    checkClose [lindex $q 4] [expr {-2 * $M}] 1e-8 "$kind uniform-load My at J"
}
set q [fixedFixed dispBeamColumn {-beamPoint -1.0 2.0 0.25}]
checkClose [lindex $q 1] [expr {25 * 75**2 / 1e4}] 1e-8 "point-load Mz at I"
checkClose [lindex $q 2] [expr {-(25**2) * 75 / 1e4}] 1e-8 "point-load Mz at J"
checkClose [lindex $q 3] [expr {2.0 * 25 * 75**2 / 1e4}] 1e-8 "point-load My at I"
checkClose [lindex $q 4] [expr {-2.0 * (25**2) * 75 / 1e4}] 1e-8 "point-load My at J"
# the force-based element with many points approaches the same point-load moments
set q [fixedFixed forceBeamColumn {-beamPoint -1.0 2.0 0.25}]
checkClose [lindex $q 1] [expr {25 * 75**2 / 1e4}] 1.0 "force-based point-load Mz at I (5 Legendre points)"
