# nDMaterial BoundingCamClay builds, its 3-D form serves a stdBrick, and one brick with every node
# displacement set by sp reproduces the material-point closed forms (tension positive):
#   stage 0 to e_v = -0.01 with bulk 1e4: p = -100, calibrated on the apex-0 ellipse (l = H = 50);
#   stage 1 at that strain: the same stress;
#   undrained triaxial compression to 20 %: p = -100 2^-(1 - kappa/lambda) = -51.7632, q = sqrt(1.5) C |p|.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# a unit brick whose node displacements follow the homogeneous strain history `states`, one state
# {e11 e22 e33 g12} per unit of pseudo-time, each dof driven by its own path (the last state held
# one unit longer: a path gives 0 past its end)
proc strainHistory {mat states} {
    lappend states [lindex $states end]
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 $mat
    set tag 0
    foreach n [getNodeTags] {
        set x [nodeCoord $n 1]; set y [nodeCoord $n 2]; set z [nodeCoord $n 3]
        foreach dof {1 2 3} {
            set values 0.0
            foreach s $states {
                lassign $s e11 e22 e33 g12
                lappend values [expr {$dof == 1 ? $e11 * $x + $g12 * $y : ($dof == 2 ? $e22 * $y : $e33 * $z)}]
            }
            incr tag
            timeSeries Path $tag -dt 1.0 -values $values
            pattern Plain $tag $tag { sp $n $dof 1.0 }
        }
    }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 20 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
}
proc stressInvariants {} {
    lassign [eleResponse 1 stresses] s11 s22 s33 s12 s23 s31
    set p [expr {($s11 + $s22 + $s33) / 3.0}]
    set j2 [expr {(($s11 - $s22)**2 + ($s22 - $s33)**2 + ($s33 - $s11)**2) / 6.0 + $s12**2 + $s23**2 + $s31**2}]
    list $p [expr {sqrt(3.0 * $j2)}]
}

model basic -ndm 3 -ndf 3
# massDensity C bulk OCR mu_o alpha lambda h m
nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
# an eleventh number is ignored
nDMaterial BoundingCamClay 2 2.0 1.2 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0 7.0
foreach tag {1 2} {
    checkError [list nDMaterial ElasticIsotropic $tag 1.0 0.2] "tag $tag is taken"
}

set e0 [expr {-0.01 / 3.0}]
set states [list [list $e0 $e0 $e0 0.0] [list $e0 $e0 $e0 0.0]]
for {set k 1} {$k <= 1000} {incr k} {
    set ea [expr {-0.2 * $k / 1000.0}]
    lappend states [list [expr {$e0 + $ea}] [expr {$e0 - $ea / 2.0}] [expr {$e0 - $ea / 2.0}] 0.0]
}
strainHistory 1 $states
updateMaterialStage -material 1 -stage 0
check {[analyze 1] == 0} "elastic stage"
lassign [stressInvariants] p q
checkClose $p -100.0 1e-9 "elastic stage: p = bulk e_v"
set state [eleResponse 1 material 1 state]
checkEqual [llength $state] 7 "state: seven values"
checkClose [lindex $state 5] 50.0 1e-9 "state: loading size"
checkClose [lindex $state 6] 50.0 1e-9 "state: bounding size"
checkEqual [llength [eleResponse 1 material 1 center]] 6 "center response"
updateMaterialStage -material 1 -stage 1
check {[analyze 1] == 0} "first elastoplastic step"
checkClose [lindex [stressInvariants] 0] -100.0 1e-9 "stage 1 continues from the calibrated stress"
check {[analyze 1000] == 0} "undrained triaxial"
lassign [stressInvariants] p q
set pCritical [expr {-100.0 * pow(2.0, -(1.0 - 0.01 / 0.2))}]
checkClose $p $pCritical 1e-4 "critical state: p"
checkClose $q [expr {sqrt(1.5) * abs($pCritical)}] 1e-4 "critical state: q"
check {[lindex [eleResponse 1 material 1 state] 3] > 0.0} "state: deviatoric plastic strain"
checkClose [lindex [eleResponse 1 material 1 strain] 0] [expr {$e0 - 0.2}] 1e-12 "strain response"

# Drained triaxial compression under lateral nodal loads: sigma2 = sigma3 = -100 held by the loads,
# the axial strain imposed on the x = 1 face; with the consistent tangent the global Newton
# converges in a few iterations. At q = 100 (p = -133.333): e_v - e_v0 = -0.118019 for steps of
# 1e-4 (the closed form -kappa ln(|p|/100) - (lambda - kappa) ln(H/50) = -0.118043).
wipe
model basic -ndm 3 -ndf 3
nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
    node $n $x $y $z
    fix $n [expr {$x == 0}] [expr {$y == 0}] [expr {$z == 0}]
}
element stdBrick 1 1 2 3 4 5 6 7 8 1
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n [getNodeTags] {
        load $n [expr {-25.0 * [nodeCoord $n 1]}] [expr {-25.0 * [nodeCoord $n 2]}] [expr {-25.0 * [nodeCoord $n 3]}]
    }
}
constraints Transformation; numberer Plain; system UmfPack
test NormDispIncr 1e-10 20 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
updateMaterialStage -material 1 -stage 0
check {[analyze 1] == 0} "isotropic loading in the elastic stage"
checkClose [lindex [stressInvariants] 0] -100.0 1e-9 "elastic stage: p"
loadConst -time 0.0
updateMaterialStage -material 1 -stage 1
set u0 [nodeDisp 2 1]
# the first stage-1 step fixes the reference volume of the elastic law at the strain it meets, so it
# is taken without a new strain
set values [list $u0]
for {set k 0} {$k <= 3001} {incr k} { lappend values [expr {$u0 - 1e-4 * $k}] }
timeSeries Path 2 -dt 1.0 -values $values
pattern Plain 2 2 {
    foreach n {2 3 6 7} { sp $n 1 1.0 }
}
check {[analyze 1] == 0} "first elastoplastic step"
checkClose [lindex [stressInvariants] 0] -100.0 1e-9 "stage 1 continues from the calibrated stress"
set last {0.0 0.0}
set volumeAt100 ""
for {set k 1} {$k <= 3000 && $volumeAt100 eq ""} {incr k} {
    check {[analyze 1] == 0} "drained step $k"
    check {[testIter] <= 4} "drained step $k: [testIter] global iterations"
    lassign [stressInvariants] p q
    set v [expr {[nodeDisp 7 1] + [nodeDisp 7 2] + [nodeDisp 7 3]}]
    if {$q >= 100.0} {
        lassign $last q0 v0
        set volumeAt100 [expr {$v0 + ($v - $v0) * (100.0 - $q0) / ($q - $q0) + 0.01}]
        checkClose $p [expr {-100.0 - $q / 3.0}] 1e-6 "drained: p = -100 - q/3"
    }
    set last [list $q $v]
}
check {$volumeAt100 ne ""} "q reaches 100"
checkClose $volumeAt100 -0.118019 2e-5 "drained: volume change at q = 100"
