# Force-based fiber cantilevers: the two-fiber section with bilinear steel follows its hand-derived
# load path, a rectangular section of elastic-plastic fibers (hardening 0.01% of E) reaches the
# collapse load Mp/L within 1% with one element of five Lobatto points, also in one large step.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cantilever {sectionScript elementArgs} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 100 0
    fix 1 1 1 1
    uplevel #0 $sectionScript
    geomTransf Linear 1
    eval element forceBeamColumn 1 1 2 $elementArgs
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 50; algorithm Newton
}

# Two fibers at +-5 of area 1: My = Mp = 20 (fy 2, E 1000, post-yield 1%). While only the base section
# (weight 0.05) yields: v = 105.6667 P - 19.8.
cantilever {
    uniaxialMaterial Steel01 1 2.0 1000.0 0.01
    section Fiber 1 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1 }
} {5 1 1}
integrator DisplacementControl 2 2 0.1
analysis Static
set path {}
for {set k 1} {$k <= 40} {incr k} {
    if {[analyze 1] != 0} { error "step $k failed" }
    set P [getLoadFactor 1]
    if {$k == 20} { checkClose $P 0.206309 1e-5 "load at v = 2" }
}
checkClose [nodeDisp 2 2] 4.0 1e-12 "controlled displacement"
checkClose [getLoadFactor 1] 0.225237 1e-5 "load at v = 4"
checkClose [lindex [eleResponse 1 section 1 deformation] 1] 0.0054473 1e-4 "base curvature at v = 4"
checkClose [sectionDeformation 1 2 2] 3.7269e-4 1e-4 "curvature of section 2 at v = 4"
checkClose [sectionForce 1 1 2] [expr {100.0 * [getLoadFactor 1]}] 1e-5 "base section moment = P L"
checkClose [lindex [eleResponse 1 basicForce] 1] [expr {-100.0 * [getLoadFactor 1]}] 1e-5 "basic end moment -P L"
set vp [eleResponse 1 plasticDeformation]
# base plastic curvature (kappa - M / EI) times its length of integration 0.05 L; none at end J
checkClose [lindex $vp 1] [expr {-(0.0054473 - 22.5237 / 5.0e4) * 5.0}] 1e-4 "plastic rotation at end I"
checkClose [lindex $vp 2] 0.0 1e-12 "no plastic rotation at end J"
checkClose [lindex [eleResponse 1 integrationPoints] 0] 0.0 1e-12 "first point at end I"
checkClose [sectionLocation 1 5] 100.0 1e-12 "last point at end J"
checkClose [sectionWeight 1 1] 5.0 1e-9 "end weight L/20"

# Rectangle b 10 x h 20 of Steel01 fibers fy 50, E 29000, hardening 1e-4: Mp / L = fy b h^2 / (4 L) = 500.
set rect {
    uniaxialMaterial Steel01 1 50.0 29000.0 0.0001
    section Fiber 1 { patch rect 1 40 1 -10.0 -5.0 10.0 5.0 }
}
cantilever $rect {5 1 1}
integrator DisplacementControl 2 2 0.1
analysis Static
if {[analyze 100] != 0} { error "pushover failed" }
# hardening adds b E I kappa (about 0.7% here)
checkClose [getLoadFactor 1] 500.0 0.01 "collapse load Mp/L (small steps)"

# Five steps of 2.0 (ductility about 3.5 per step): the element subdivides its increments internally.
cantilever $rect {5 1 1 -iter 10 1e-12}
integrator DisplacementControl 2 2 2.0
analysis Static
if {[analyze 5] != 0} { error "large steps failed" }
checkClose [getLoadFactor 1] 500.0 0.01 "collapse load Mp/L (large steps)"

# Two steps of 5.0 overwhelm the global Newton iteration: the step may fail, but it never ends with
# section forces out of equilibrium with the element forces (a wrong load).
cantilever $rect {5 1 1}
integrator DisplacementControl 2 2 5.0
analysis Static
if {[analyze 2] == 0} {
    checkClose [getLoadFactor 1] 500.0 0.01 "collapse load Mp/L (two huge steps)"
} else {
    set q [eleResponse 1 basicForce]
    for {set i 1} {$i <= 5} {incr i} {
        set xi [expr {[sectionLocation 1 $i] / 100.0}]
        checkClose [sectionForce 1 $i 2] [expr {($xi - 1.0) * [lindex $q 1]}] 1e-6 "section $i in equilibrium"
    }
}
