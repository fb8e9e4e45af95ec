# The curvature derivatives of a displacement-based plane beam (eleResponse dcurvdh): those of every
# parameter, in the order of their tags, one per section each. Cantilever L = 100, E I = 29000 x 1000,
# tip load P = 10 down. The element's curvature is linear, exact for the moment P (L - x):
# kappa(x) = -P (L - x) / (E I), so that d kappa / dE = -kappa / E, d kappa / dI = -kappa / I and, with
# the sections moving with the tip coordinate (the length), d kappa / dL = kappa / L.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

reliability
set E 29000.0; set I 1000.0; set P 10.0; set L 100.0

# params: tag and words of each parameter, in the order they are defined
proc cantilever {params} {
    global E I P L
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 $L 0
    fix 1 1 1 1
    section Elastic 1 $E 20.0 $I
    geomTransf Linear 1
    element dispBeamColumn 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 0 -$P 0]
    foreach {tag words} $params { parameter $tag {*}$words }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1] 0 "the tip load"
}

# the derivative of kappa by each kind of parameter, from kappa
set byKind [dict create {element 1 E} "-\$kappa / $E" {element 1 I} "-\$kappa / $I" {node 2 coord 1} "\$kappa / $L"]
foreach params {
    {1 {element 1 E}}
    {1 {element 1 I}}
    {1 {node 2 coord 1}}
    {1 {element 1 E} 2 {element 1 I}}
    {5 {element 1 I} 2 {element 1 E}}
} {
    cantilever $params
    set dcurv [eleResponse 1 dcurvdh]
    set kinds [lmap {tag words} [lsort -integer -stride 2 $params] {set words}]
    checkEqual [llength $dcurv] [expr {5 * [llength $kinds]}] "one curvature derivative per section and parameter ($params)"
    set n 0
    foreach kind $kinds {
        for {set i 1} {$i <= 5} {incr i} {
            set x [sectionLocation 1 $i]
            set kappa [expr {-$P * ($L - $x) / ($E * $I)}]
            # the section's own curvature, then its derivative: the element is exact, the derivative a
            # linear solve of the same stiffness (rounding of 1e-9 relative to the largest curvature)
            checkClose [lindex [eleResponse 1 section $i deformation] 1] $kappa 1e-12 "the curvature of section $i"
            checkClose [expr {[lindex $dcurv $n] * 1.0e8}] [expr [dict get $byKind $kind] * 1.0e8] 1e-9 \
                "d kappa / d($kind) at section $i ($params)"
            incr n
        }
    }
}

# dvdh answers the derivatives of the basic deformations by the parameter of gradient 1 (the second
# defined), here I: dv/dI = -v / I
cantilever {1 {element 1 E} 2 {element 1 I}}
foreach v [eleResponse 1 basicDeformation] dv [eleResponse 1 dvdh] {
    checkClose [expr {$dv * 1.0e8}] [expr {-$v / $I * 1.0e8}] 1e-9 "dv/dI = -v / I"
}

# without parameters there is no derivative to answer
cantilever {}
checkEqual [eleResponse 1 dcurvdh] "" "no parameter, no curvature derivative"
puts "dispBeamColumn curvature derivatives: done"
