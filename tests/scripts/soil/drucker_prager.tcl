# nDMaterial DruckerPrager builds with and without atm, its forms serve a stdBrick, and one brick
# with every node displacement set by sp reproduces the closed forms:
#   phi 30, c 10: rho = 0.32659863, sigma_y = 20.7846097, M = 3 sqrt(1.5) rho = 1.2;
#   undrained (constant volume, rho_bar 0) triaxial compression ending at p = 100: q = sigma_y + 100 M;
#   simple shear with kinematic hardening (rho 0, sigma_y 20, H 800): tau(0.01) = 13.6088349.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc unitBrick {mat} {
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 $mat
}
# every node displaced by the homogeneous strain (e11, e22, e33, g12) at load factor 1
proc strainPattern {e11 e22 e33 g12} {
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            set x [nodeCoord $n 1]; set y [nodeCoord $n 2]; set z [nodeCoord $n 3]
            sp $n 1 [expr {$e11 * $x + $g12 * $y}]
            sp $n 2 [expr {$e22 * $y}]
            sp $n 3 [expr {$e33 * $z}]
        }
    }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 20 0; algorithm Newton; analysis Static
}

model basic -ndm 3 -ndf 3
nDMaterial DruckerPrager 1 1.0e4 6.0e3 20.7846097 0.32659863 0.0 0.0 0.0 0.0 0.0 0.0 0.0 2.0
nDMaterial DruckerPrager 2 1.0e4 6.0e3 20.7846097 0.32659863 0.0 0.0 0.0 0.0 0.0 0.0 0.0 2.0 101.0
# a fifteenth number is ignored
nDMaterial DruckerPrager 3 1.0e4 6.0e3 20.0 0.0 0.0 0.0 0.0 0.0 0.0 800.0 0.0 2.0 101.0 7.0
foreach tag {1 2 3} {
    checkError [list nDMaterial ElasticIsotropic $tag 1.0 0.2] "tag $tag is taken"
}

# undrained triaxial: from zero to (e0 - 0.02, e0 + 0.01, e0 + 0.01), e0 = -1/300, in 200 steps
set e0 [expr {-1.0/300.0}]
unitBrick 1
strainPattern [expr {$e0 - 0.02}] [expr {$e0 + 0.01}] [expr {$e0 + 0.01}] 0.0
integrator LoadControl 0.005
check {[analyze 200] == 0} "undrained triaxial"
set s [lrange [eleResponse 1 stresses] 0 5]
lassign $s s11 s22 s33
set p [expr {-($s11 + $s22 + $s33) / 3.0}]
set q [expr {$s22 - $s11}]
checkClose $p 100.0 1e-9 "undrained: mean pressure"
checkClose $q [expr {20.7846097 + 100.0 * 1.2}] 1e-7 "undrained: q on the cone"
set state [eleResponse 1 material 1 state]
checkClose [lindex $state 0] -300.0 1e-9 "state: I1"
checkClose [lindex $state 2] 0.0 1e-12 "state: no plastic volume change with rho_bar 0"
check {[lindex $state 3] > 0.0} "state: deviatoric plastic strain"
checkEqual [llength [eleResponse 1 material 1 strain]] 6 "strain response"

# simple shear with kinematic hardening to 0.01 in 100 steps
wipe
model basic -ndm 3 -ndf 3
nDMaterial DruckerPrager 3 1.0e4 6.0e3 20.0 0.0 0.0 0.0 0.0 0.0 0.0 800.0 0.0 2.0
unitBrick 3
strainPattern 0.0 0.0 0.0 0.01
integrator LoadControl 0.01
check {[analyze 100] == 0} "simple shear"
checkClose [lindex [eleResponse 1 stresses] 3] 13.6088349 1e-7 "simple shear: tau(0.01)"

# stage 0 is elastic: updateMaterialStage reaches the brick's copies
wipe
model basic -ndm 3 -ndf 3
nDMaterial DruckerPrager 3 1.0e4 6.0e3 20.0 0.0 0.0 0.0 0.0 0.0 0.0 800.0 0.0 2.0
unitBrick 3
updateMaterialStage -material 3 -stage 0
strainPattern 0.0 0.0 0.0 0.01
integrator LoadControl 0.1
check {[analyze 10] == 0} "elastic simple shear"
checkClose [lindex [eleResponse 1 stresses] 3] 60.0 1e-9 "stage 0: tau = G gamma"
updateMaterialStage -material 3 -stage 2
