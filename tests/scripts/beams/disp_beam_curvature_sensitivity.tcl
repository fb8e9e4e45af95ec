# The curvature derivatives of a displacement-based plane beam (eleResponse dcurvdh), along the same
# gradient as the derivatives of its basic deformations (dvdh): that of the second parameter given.
# Cantilever L = 100, E I = 29000 x 1000, tip load P = 10 down; parameters E, then I. The element's
# curvature is linear, exact for the moment P (L - x): kappa(x) = -P (L - x) / (E I), so that
# d kappa / d I = -kappa / I at every section, and dv/dI = -v / I.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

reliability
set E 29000.0; set I 1000.0; set P 10.0; set L 100.0
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 $L 0
fix 1 1 1 1
section Elastic 1 $E 20.0 $I
geomTransf Linear 1
element dispBeamColumn 1 1 2 5 1 1
timeSeries Linear 1
pattern Plain 1 1 [list load 2 0 -$P 0]
parameter 1 element 1 E
parameter 2 element 1 I
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 1.0
analysis Static
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
checkEqual [analyze 1] 0 "the tip load"

set dcurv [eleResponse 1 dcurvdh]
checkEqual [llength $dcurv] 5 "one curvature derivative per section"
for {set i 1} {$i <= 5} {incr i} {
    set x [sectionLocation 1 $i]
    set kappa [expr {-$P * ($L - $x) / ($E * $I)}]
    # the section's own curvature, then its derivative: the element is exact, the derivative a
    # linear solve of the same stiffness (rounding of 1e-9 relative to the largest curvature)
    checkClose [lindex [eleResponse 1 section $i deformation] 1] $kappa 1e-12 "the curvature of section $i"
    checkClose [expr {[lindex $dcurv [expr {$i - 1}]] * 1.0e8}] [expr {-$kappa / $I * 1.0e8}] 1e-9 \
        "d kappa / d I at section $i"
}
foreach v [eleResponse 1 basicDeformation] dv [eleResponse 1 dvdh] {
    checkClose [expr {$dv * 1.0e8}] [expr {-$v / $I * 1.0e8}] 1e-9 "dv/dI = -v / I"
}
puts "dispBeamColumn curvature derivatives: done"
