# Fiber sections inside elements, against the closed forms of their geometry and material: a
# zeroLengthSection whose second node is driven to a chosen section deformation (axial strain e0,
# curvatures) reports the section's resultants as its end forces; a force-based cantilever deflects
# with the fiber-integrated EI.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Plane link: node 2 moved to (ux, theta) = (e0, kappa); returns (N, M) at node 2 after `steps` equal steps.
proc planeResultants {materials body e0 kappa {steps 2}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    foreach m $materials { uniaxialMaterial {*}$m }
    section Fiber 1 $body
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 $e0; sp 2 2 0.0; sp 2 3 $kappa }
    constraints Transformation; numberer Plain; system BandGeneral
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl [expr {1.0 / $steps}]
    analysis Static
    if {[analyze $steps] != 0} { error "section link analysis failed" }
    set f [eleResponse 1 force]
    return [list [lindex $f 3] [lindex $f 5]]
}

set pi [expr {acos(-1.0)}]
set elastic {{Elastic 1 1000.0}}
set epp {{ElasticPP 1 1000.0 0.001}}
set rect10 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
set rect40 { patch rect 1 40 1 -0.5 -0.5 0.5 0.5 }
# chord cells of the circular patch: 8 triangles of area sin(45 deg)/2, centroids at 2/3 cos(22.5 deg)
set cellA [expr {0.5 * sin(2.0 * $pi / 8)}]
set cellR [expr {2.0 / 3.0 * cos($pi / 8)}]
# name | materials | body | e0 | kappa | N | M
# Unit square of n layers: EA = E, EI = E (1 - 1/n^2)/12; elastic-perfectly-plastic fibers (fy 1) first
# yield at kappa = eps_y / (0.5 - 0.5/n) with M = fy b h^2/6 (1 + 1/n), tending to fy b h^2/6 as the
# patch is refined, and carry fy b h^2/4 once every fiber has yielded; an axial strain e0 moves the
# neutral axis to y = e0/kappa, where N = 2 fy b y and M = fy b (h^2/4 - y^2).
set cases [list \
    "elastic rectangle, axial"        $elastic $rect10 0.001 0.0    1.0 0.0 \
    "elastic rectangle, 10 layers"    $elastic $rect10 0.0   0.002  0.0 [expr {1000.0 * 0.99 / 12 * 0.002}] \
    "elastic rectangle, 40 layers"    $elastic $rect40 0.0   0.002  0.0 [expr {1000.0 * (1 - 1/1600.0) / 12 * 0.002}] \
    "circular layer of 8 bars"        $elastic { layer circ 1 8 0.1 0 0 1 } 0.001 0.002 0.8 [expr {1000.0 * 0.4 * 0.002}] \
    "straight layer of 3 bars"        $elastic { layer straight 1 3 1.0 -1 0 1 0 } 0.001 0.002 3.0 [expr {1000.0 * 2.0 * 0.002}] \
    "circular patch of chords"        $elastic { patch circ 1 8 1 0 0 0 1 0 360 } 0.001 0.002 \
        [expr {1000.0 * 8 * $cellA * 0.001}] [expr {1000.0 * 4 * $cellA * $cellR**2 * 0.002}] \
    "EPP first yield, 10 layers"      $epp $rect10 0.0 [expr {0.001 / 0.45}]   0.0 [expr {1.1 / 6}] \
    "EPP first yield, 40 layers"      $epp $rect40 0.0 [expr {0.001 / 0.4875}] 0.0 [expr {(1 + 1/40.0) / 6}] \
    "EPP plastic moment"              $epp $rect10 0.0 0.04 0.0 0.25 \
    "EPP plastic with axial strain"   $epp $rect10 0.004 0.04 0.2 0.24 \
]
foreach {name materials body e0 kappa N M} $cases {
    lassign [planeResultants $materials $body $e0 $kappa] gotN gotM
    checkClose $gotN $N 1e-9 "$name: axial force"
    checkClose $gotM $M 1e-9 "$name: moment"
}

# Force-based cantilever L = 1 of the 10-layer elastic rectangle, tip load 1: PL^3 / (3 EI), EI = 82.5.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 1 0
fix 1 1 1 1
uniaxialMaterial Elastic 1 1000.0
section Fiber 1 $rect10
geomTransf Linear 1
element forceBeamColumn 1 1 2 5 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0.0 1.0 0.0 }
constraints Plain; numberer Plain; system BandGeneral
test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "force-based fiber cantilever"
checkClose [nodeDisp 2 2] [expr {1.0 / (3 * 82.5)}] 1e-9 "tip deflection with the fiber EI"
checkClose [nodeDisp 2 3] [expr {1.0 / (2 * 82.5)}] 1e-9 "tip rotation with the fiber EI"

# Space link: node 2 turned by (twist, thetaY, thetaZ); returns |T|, |My|, |Mz| at node 2.
proc spaceMoments {materials sectionWords twist kY kZ} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 0
    fix 1 1 1 1 1 1 1
    foreach m $materials { uniaxialMaterial {*}$m }
    section {*}$sectionWords
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        sp 2 1 0.0; sp 2 2 0.0; sp 2 3 0.0; sp 2 4 $twist; sp 2 5 $kY; sp 2 6 $kZ
    }
    constraints Transformation; numberer Plain; system BandGeneral
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 0.5
    analysis Static
    if {[analyze 2] != 0} { error "space section link analysis failed" }
    set f [eleResponse 1 force]
    return [list [expr {abs([lindex $f 9])}] [expr {abs([lindex $f 10])}] [expr {abs([lindex $f 11])}]]
}
# Rectangle h 1 (y) x b 0.5 (z), 10 x 10 fibers: EIz = E b h^3/12 (0.99), EIy = E h b^3/12 (0.99); -GJ adds
# an uncoupled torsion. The square of elastic-perfectly-plastic fibers bent along its diagonal yields
# with the neutral axis on the other diagonal: each moment is fy A a/3 (a = h/2), (1/6)(1 - 1/n^2) for
# n x n fibers.
set rectYZ { patch rect 1 10 10 -0.5 -0.25 0.5 0.25 }
foreach {name materials sectionWords twist kY kZ T My Mz} [list \
    "biaxial elastic bending"  $elastic [list Fiber 1 $rectYZ] 0.0 0.004 0.002 \
        0.0 [expr {1000.0 * 0.125 / 12 * 0.99 * 0.004}] [expr {1000.0 * 0.5 / 12 * 0.99 * 0.002}] \
    "torsion of -GJ"           $elastic [list Fiber 1 -GJ 2.0 $rectYZ] 0.01 0.004 0.002 \
        0.02 [expr {1000.0 * 0.125 / 12 * 0.99 * 0.004}] [expr {1000.0 * 0.5 / 12 * 0.99 * 0.002}] \
    "plastic diagonal, 10x10"  $epp [list Fiber 1 { patch rect 1 10 10 -0.5 -0.5 0.5 0.5 }] 0.0 0.1 0.1 \
        0.0 [expr {0.99 / 6}] [expr {0.99 / 6}] \
    "plastic diagonal, 20x20"  $epp [list Fiber 1 { patch rect 1 20 20 -0.5 -0.5 0.5 0.5 }] 0.0 0.1 0.1 \
        0.0 [expr {(1 - 1/400.0) / 6}] [expr {(1 - 1/400.0) / 6}] \
    "plastic about z alone"    $epp [list Fiber 1 { patch rect 1 10 10 -0.5 -0.5 0.5 0.5 }] 0.0 0.0 0.1 \
        0.0 0.0 0.25 \
] {
    lassign [spaceMoments $materials $sectionWords $twist $kY $kZ] gotT gotMy gotMz
    checkClose $gotT $T 1e-9 "$name: torque"
    checkClose $gotMy $My 1e-9 "$name: My"
    checkClose $gotMz $Mz 1e-9 "$name: Mz"
}
