# The word counts of nDMaterial DruckerPrager: twelve numbers after the type word are too few (the
# usage line), thirteen take atm = 101, a fourteenth is atm and a fifteenth is left out. atm is seen
# in stage 1, whose first step scales K and G by sqrt(p/atm + 1): a unit brick compressed
# hydrostatically to p = 303 (K = 1e4), switched to stage 1, held one step and compressed by a
# tenth more ends at p = sqrt(303/atm + 1) 1.1 303 (666.6 for atm 101, 471.357380 for atm 303).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

model basic -ndm 3 -ndf 3
set dp {1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0}
checkCases [list [list "nDMaterial DruckerPrager 9 [lrange $dp 0 end-1]" \
    "Want: nDMaterial DruckerPrager tag? K? G? sigma_y? rho? rho_bar? Kinf? Ko? delta1? delta2? H? theta? massDensity? <atm?>\n"]]

foreach {extra atm} {{} 101.0 {303.0} 303.0 {303.0 7.0} 303.0} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial DruckerPrager 1 {*}$dp {*}$extra
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            foreach dof {1 2 3} { sp $n $dof [expr {-0.0101 * [nodeCoord $n $dof]}] }
        }
    }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 20 0; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "words '$extra': compression"
    updateMaterialStage -material 1 -stage 1
    integrator LoadControl 0.0
    check {[analyze 1] == 0} "words '$extra': the stage-1 step"
    integrator LoadControl 0.1
    check {[analyze 1] == 0} "words '$extra': further compression"
    lassign [eleResponse 1 stresses] s11 s22 s33
    checkClose [expr {-($s11 + $s22 + $s33) / 3.0}] [expr {sqrt(303.0 / $atm + 1.0) * 1.1 * 303.0}] 1e-10 \
        "words '$extra': atm $atm"
}

# The stage of BoundingCamClay is one for the family: updateMaterialStage on material 1 (in brick 1)
# puts brick 2, of material 2, into the elastic stage too, where a volume strain of -0.01 gives
# p = bulk e_v = -100 (in the elastoplastic stage the clay as built, with pc = 0, carries nothing).
wipe
model basic -ndm 3 -ndf 3
nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
nDMaterial BoundingCamClay 2 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
foreach {brick base mat} {1 0 1 2 10 2} {
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
        node [expr {$base + $n}] [expr {$x + 2 * $base}] $y $z
    }
    element stdBrick $brick {*}[lmap n {1 2 3 4 5 6 7 8} {expr {$base + $n}}] $mat
}
updateMaterialStage -material 1 -stage 0
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n {11 12 13 14 15 16 17 18} {
        foreach dof {1 2 3} {
            set x [nodeCoord $n $dof]
            if {$dof == 1} { set x [expr {$x - 20.0}] }
            sp $n $dof [expr {-0.01 / 3.0 * $x}]
        }
    }
    foreach n {1 2 3 4 5 6 7 8} { foreach dof {1 2 3} { sp $n $dof 0.0 } }
}
constraints Transformation; numberer Plain; system UmfPack
test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "elastic stage of both clays"
lassign [eleResponse 2 stresses] s11 s22 s33
checkClose [expr {($s11 + $s22 + $s33) / 3.0}] -100.0 1e-9 "material 2 switched with material 1"
