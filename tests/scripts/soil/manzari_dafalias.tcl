# nDMaterial ManzariDafalias builds, its 3-D form serves a stdBrick, and one brick with every node
# displacement set by sp reproduces the material-point numbers (compression positive):
#   one step of e_v = (101^0.5 - 1) 10 / (0.5 K0) from zero stress reaches p = 100;
#   undrained simple shear to 0.01 in 200 steps: tau = 38.5652, p = 70.5255;
#   undrained cyclic simple shear of +-0.002 loses mean stress cycle by cycle.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set constants {8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0}
set e0 [expr {(sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4) / 3.0}]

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
proc meanStress {} {
    lassign [eleResponse 1 stresses] s11 s22 s33
    expr {($s11 + $s22 + $s33) / 3.0}
}

model basic -ndm 3 -ndf 3
nDMaterial ManzariDafalias 1 {*}$constants
# a 24th number is ignored
nDMaterial ManzariDafalias 2 {*}$constants 7.0
foreach tag {1 2} {
    checkError [list nDMaterial ElasticIsotropic $tag 1.0 0.2] "tag $tag is taken"
}

# undrained simple shear after isotropic consolidation
set states [list [list $e0 $e0 $e0 0.0]]
for {set k 1} {$k <= 200} {incr k} { lappend states [list $e0 $e0 $e0 [expr {0.01 * $k / 200.0}]] }
strainHistory 1 $states
check {[analyze 1] == 0} "consolidation"
checkClose [meanStress] 100.0 1e-9 "consolidation: p"
set state [eleResponse 1 material 1 state]
checkEqual [llength $state] 7 "state: seven values"
checkClose [lindex $state 0] 100.0 1e-9 "state: p"
checkClose [lindex $state 2] [expr {0.8 - 1.8 * 3.0 * $e0}] 1e-12 "state: void ratio"
checkClose [lindex $state 4] 0.01 1e-12 "state: yield size m0"
# the stage is accepted and changes nothing
updateMaterialStage -material 1 -stage 1
check {[analyze 200] == 0} "simple shear"
checkClose [lindex [eleResponse 1 stresses] 3] 38.5652 1e-5 "simple shear: tau"
checkClose [meanStress] 70.5255 1e-5 "simple shear: p"
set state [eleResponse 1 material 1 state]
check {[lindex $state 5] > 0.0 && [lindex $state 6] >= 1} "state: plastic multiplier and Newton iterations"
checkEqual [llength [eleResponse 1 material 1 strain]] 6 "strain response"
checkClose [lindex [eleResponse 1 material 1 strains] 3] 0.01 1e-12 "strain response: g12"
checkEqual [llength [eleResponse 1 material 1 stress]] 6 "stress response"

# undrained cyclic simple shear, 40 steps a cycle
wipe
model basic -ndm 3 -ndf 3
nDMaterial ManzariDafalias 1 {*}$constants
set states [list [list $e0 $e0 $e0 0.0]]
for {set k 1} {$k <= 120} {incr k} {
    lappend states [list $e0 $e0 $e0 [expr {0.002 * sin(2.0 * 3.14159265358979 * $k / 40.0)}]]
}
strainHistory 1 $states
check {[analyze 1] == 0} "consolidation"
set last 100.0
foreach cycle {1 2 3} {
    check {[analyze 40] == 0} "cycle $cycle"
    set p [meanStress]
    check {$p < 0.8 * $last} "cycle $cycle: the mean stress falls ($p after $last)"
    set last $p
}
check {$last < 30.0} "three cycles liquefy the sand ($last)"

# Drained triaxial compression under lateral nodal loads (the model's compression is the element's
# positive strain, so the loads pull): sigma2 = sigma3 = 100 held, the axial strain imposed on the
# x = 1 face to 30 % in 300 steps. The elements get the elastic tangent, so the global Newton needs
# more iterations. The end is near the critical state: q -> 3 Mc 100/(3 - Mc) = 214.286,
# e -> ec0 - lambda ln(p/pcRef) = 0.789220.
wipe
model basic -ndm 3 -ndf 3
nDMaterial ManzariDafalias 1 {*}$constants
foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} {
    node $n $x $y $z
    fix $n [expr {$x == 0}] [expr {$y == 0}] [expr {$z == 0}]
}
element stdBrick 1 1 2 3 4 5 6 7 8 1
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n [getNodeTags] {
        load $n [expr {25.0 * [nodeCoord $n 1]}] [expr {25.0 * [nodeCoord $n 2]}] [expr {25.0 * [nodeCoord $n 3]}]
    }
}
constraints Transformation; numberer Plain; system UmfPack
test NormDispIncr 1e-12 200 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "isotropic consolidation by loads"
checkClose [meanStress] 100.0 1e-8 "consolidation: p"
loadConst -time 0.0
set u0 [nodeDisp 2 1]
set values {}
for {set k 0} {$k <= 301} {incr k} { lappend values [expr {$u0 + 1e-3 * $k}] }
timeSeries Path 2 -dt 1.0 -values $values
pattern Plain 2 2 {
    foreach n {2 3 6 7} { sp $n 1 1.0 }
}
check {[analyze 300] == 0} "drained triaxial"
lassign [eleResponse 1 stresses] s11 s22 s33
checkClose $s22 100.0 1e-7 "lateral stress held"
set qCritical [expr {3.0 * 1.25 * 100.0 / 1.75}]
checkClose [expr {$s11 - $s22}] $qCritical 5e-3 "near the critical state: q"
checkClose [lindex [eleResponse 1 material 1 state] 2] 0.789220 5e-4 "near the critical state: void ratio"

# words after the 23rd are not read: the material is built with the 23 it reads
wipe
model basic -ndm 3 -ndf 3
nDMaterial ManzariDafalias 31 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0 7.0 8.0
checkError {nDMaterial ElasticIsotropic 31 1.0 0.2} "tag 31 was taken by the longer command"
