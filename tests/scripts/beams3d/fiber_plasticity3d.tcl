# Spatial fiber cantilevers: a rectangular section of bilinear steel fibers (hardening 0.01% of E) pushed
# under DisplacementControl reaches the collapse load Mp/L = fy b h^2 / (4L) about either axis within 1%
# with one force-based element of five Lobatto points; the two-fiber section follows the plane element's
# hand-derived load path.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cantilever {sectionScript elementArgs loadDof} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 100 0 0
    fix 1 1 1 1 1 1 1
    uplevel #0 $sectionScript
    geomTransf Linear 1 0 0 1
    eval element $elementArgs
    timeSeries Linear 1
    set load {0 0 0 0 0 0}
    lset load [expr {$loadDof - 1}] 1.0
    pattern Plain 1 1 "load 2 $load"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 50; algorithm Newton
    integrator DisplacementControl 2 $loadDof 0.1
    analysis Static
}

# Two fibers at y = +-5 of area 1 and two at z = +-5 (fy 2, E 1000, post-yield 1%): about z My = Mp = 20;
# while only the base section yields, v = 105.6667 P - 19.8; at v = 4, P = 0.225237.
set twoFiber {
    uniaxialMaterial Steel01 1 2.0 1000.0 0.01
    section Fiber 1 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1; fiber 0.0 5.0 1.0 1; fiber 0.0 -5.0 1.0 1 }
}
cantilever $twoFiber {forceBeamColumn 1 1 2 5 1 1} 2
for {set k 1} {$k <= 40} {incr k} {
    if {[analyze 1] != 0} { error "step $k failed" }
    if {$k == 20} { checkClose [getLoadFactor 1] 0.206309 1e-5 "load at v = 2" }
}
checkClose [nodeDisp 2 2] 4.0 1e-12 "controlled displacement"
checkClose [getLoadFactor 1] 0.225237 1e-5 "load at v = 4"
checkClose [lindex [eleResponse 1 basicForce] 1] [expr {-100.0 * [getLoadFactor 1]}] 1e-5 "basic Mz at I = -P L"
checkClose [nodeDisp 2 3] 0.0 1e-12 "no motion out of the loaded plane"
checkClose [lindex [eleResponse 1 section 1 deformation] 1] 0.0054473 1e-4 "base curvature at v = 4"
checkClose [sectionDeformation 1 2 2] 3.7269e-4 1e-4 "curvature of section 2 at v = 4"
set vp [eleResponse 1 plasticDeformation]
# base plastic curvature (kappa - M / EI) times its length of integration 0.05 L; none at end J
checkClose [lindex $vp 1] [expr {-(0.0054473 - 22.5237 / 5.0e4) * 5.0}] 1e-4 "plastic rotation about z at end I"
checkClose [lindex $vp 2] 0.0 1e-12 "no plastic rotation at end J"
checkClose [lindex $vp 3] 0.0 1e-12 "no plastic rotation about y"

# Rectangle h = 20 along y, b = 10 along z, Steel01 fy 50, E 29000, hardening 1e-4:
# about z Mp / L = 50 * 10 * 20^2 / 400 = 500; about y Mp / L = 50 * 20 * 10^2 / 400 = 250.
set rect {
    uniaxialMaterial Steel01 1 50.0 29000.0 0.0001
    section Fiber 1 { patch rect 1 20 10 -10.0 -5.0 10.0 5.0 }
}
foreach {dof collapse} {2 500.0 3 250.0} {
    foreach kind {forceBeamColumn} {
        cantilever $rect "$kind 1 1 2 5 1 1" $dof
        if {[analyze 100] != 0} { error "pushover along $dof failed" }
        checkClose [getLoadFactor 1] $collapse [expr {0.01 * $collapse}] "collapse load Mp/L pushing along dof $dof"
    }
}
# large steps: the element subdivides its increments internally
cantilever $rect {forceBeamColumn 1 1 2 5 1 1 -iter 10 1e-12} 2
integrator DisplacementControl 2 2 2.0
analysis Static
if {[analyze 5] != 0} { error "large steps failed" }
checkClose [getLoadFactor 1] 500.0 5.0 "collapse load Mp/L (large steps)"

# displacement-based elements of the same section approach the collapse load from above as elements
# are added (four elements, two Legendre points each)
wipe
model basic -ndm 3 -ndf 6
for {set i 0} {$i <= 4} {incr i} { node [expr {$i + 1}] [expr {25.0 * $i}] 0 0 }
fix 1 1 1 1 1 1 1
# displacement-based elements have no torsion of their own: the section carries GJ
uniaxialMaterial Steel01 1 50.0 29000.0 0.0001
section Fiber 1 -GJ 1.0e6 { patch rect 1 20 10 -10.0 -5.0 10.0 5.0 }
geomTransf Linear 1 0 0 1
for {set i 1} {$i <= 4} {incr i} { element dispBeamColumn $i $i [expr {$i + 1}] 2 1 1 -integration Legendre }
timeSeries Linear 1
pattern Plain 1 1 { load 5 0 1.0 0 0 0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-10 50; algorithm Newton
integrator DisplacementControl 5 2 0.1
analysis Static
if {[analyze 100] != 0} { error "displacement-based pushover failed" }
set P [getLoadFactor 1]
check {$P > 495.0 && $P < 560.0} "displacement-based collapse load near Mp/L ($P)"
