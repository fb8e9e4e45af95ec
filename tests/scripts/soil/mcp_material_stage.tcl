source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The multiaxial cyclic plasticity clay in a plane-strain quadrilateral, switched by
# updateMaterialStage. At stage 1 it is elastic with the moduli of the at-rest Poisson ratio:
# E = 9KG/(3K + G), nu0 = KCoeff/(1 + KCoeff) = 1/3, G1 = E/(2(1 + nu0)), K1 = E/(3(1 - 2 nu0)).
# At stage 2 it goes on from that stress with its own K and G (far below the strength here).
# Uniaxial strain e11 (e22 = 0) gives s11 = (K + 4G/3) e11 and s22 = (K - 2G/3) e11 at every
# Gauss point; a stage other than 1 or 2 is refused.
set K 1000.0; set G 500.0; set e11 1e-3
model basic -ndm 2 -ndf 2
nDMaterial MultiaxialCyclicPlasticity 1 0.0 $K $G 10.0 300.0 2000.0 1.0 0.0 0.5
node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
element quad 1 1 2 3 4 1.0 PlaneStrain 1
fix 1 1 1; fix 4 1 1; fix 2 0 1; fix 3 0 1
timeSeries Linear 1
pattern Plain 1 1 [list sp 2 1 $e11]
pattern Plain 2 1 [list sp 3 1 $e11]
constraints Transformation
numberer Plain
system FullGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1.0
analysis Static

proc checkPoints {stresses s11 s22 what} {
    foreach {a b c} $stresses {
        checkClose $a $s11 1e-9 "$what: s11"
        checkClose $b $s22 1e-9 "$what: s22"
        checkClose $c 0.0 1e-12 "$what: s12"
    }
}

updateMaterialStage -material 1 -stage 1
checkEqual [analyze 1] 0 "the stage-1 step"
set E [expr {9.0*$K*$G/(3.0*$K + $G)}]
set nu0 [expr {0.5/1.5}]
set G1 [expr {$E/(2.0*(1.0 + $nu0))}]
set K1 [expr {$E/(3.0*(1.0 - 2.0*$nu0))}]
set stage1 [eleResponse 1 stresses]
checkEqual [llength $stage1] 12 "four points of three stresses"
checkPoints $stage1 [expr {($K1 + 4.0*$G1/3.0)*$e11}] [expr {($K1 - 2.0*$G1/3.0)*$e11}] "stage 1"

updateMaterialStage -material 1 -stage 2
checkEqual [analyze 1] 0 "the stage-2 step"
checkPoints [eleResponse 1 stresses] \
    [expr {[lindex $stage1 0] + ($K + 4.0*$G/3.0)*$e11}] [expr {[lindex $stage1 1] + ($K - 2.0*$G/3.0)*$e11}] \
    "stage 2 after stage 1"

check {[catch {updateMaterialStage -material 1 -stage 3}]} "stage 3 is refused"
puts "mcp_material_stage: all checks passed"
