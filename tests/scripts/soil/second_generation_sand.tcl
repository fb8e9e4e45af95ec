# The second-generation multi-yield sand in one stdBrick whose eight nodes all follow the strain
# field by sp: isotropic consolidation to p = -100 in stage 0 (elastic with the reference moduli),
# the switch by updateMaterialStage, then undrained (constant-volume) cyclic simple shear of
# +-0.003. Expected: the mean stress of the stage-0 state, the elastic first shear step below the
# first surface (tau = G dgamma, tau_y = M_1 (p0 + p_res) / sqrt(3)), and in the cycles a mean
# effective stress that falls every half cycle with the stress ratio never beyond the outer
# surface (the recorded ratio <= 1). A second material without plastic volume change reaches the
# plateau tau = M (p0 + p_res) / sqrt(3).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set G 1.0e4; set K 3.0e4; set p0 100.0; set N 20
set M 1.2; set pres [expr {0.2/1.2}]
set e0 [expr {-$p0/(3.0*$K)}]

# every dof of every node follows its own path: consolidation over t 0 -> 1, then shear
proc brick {matTag gammas} {
    global e0
    set n 1
    foreach z {0 1} { foreach {x y} {0 0 1 0 1 1 0 1} { node $n $x $y $z; incr n } }
    element stdBrick 1 1 2 3 4 5 6 7 8 $matTag
    set s 1
    for {set n 1} {$n <= 8} {incr n} {
        set xyz [nodeCoord $n]
        for {set d 1} {$d <= 3} {incr d} {
            set base [expr {$e0*[lindex $xyz [expr {$d - 1}]]}]
            set values [list 0.0 $base]
            foreach g $gammas {
                lappend values [expr {$d == 1 ? $base + $g*[lindex $xyz 1] : $base}]
            }
            timeSeries Path $s -dt 1.0 -values $values
            pattern Plain $s $s [list sp $n $d 1.0]
            incr s
        }
    }
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 0.025
    analysis Static
}
proc record {} { eleResponse 1 material 1 stress }
proc meanOf {s} { expr {([lindex $s 0] + [lindex $s 1] + [lindex $s 2])/3.0} }

set sand {3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0 20 5.0 3.0 1.0 0.0 0.6 0.9 0.02 0.7 101.0 0.1}
set cycles {0.003 -0.003 0.003 -0.003 0.003 -0.003 0.003 -0.003 0.003 -0.003}
proc withSand {tag words} { model basic -ndm 3 -ndf 3; nDMaterial PressureDependMultiYield02 $tag {*}$words }
wipe
withSand 1 $sand
brick 1 $cycles
checkEqual [analyze 40] 0 "stage-0 consolidation"
set s [record]
checkEqual [llength $s] 7 "stress record of a 3-D material: six stresses and the ratio"
checkClose [meanOf $s] -$p0 1e-9 "consolidated mean"
checkClose [lindex $s 3] 0.0 1e-9 "no shear after consolidation"
checkClose [lindex $s 6] 0.0 0.0 "no ratio outside stage 1"
checkEqual [llength [eleResponse 1 material 1 strain]] 6 "strain record"
checkEqual [llength [eleResponse 1 material 1 tangent]] 36 "tangent record"
checkEqual [llength [eleResponse 1 material 1 backbone 100 50]] [expr {($N + 1)*4}] "backbone at two confinements"
set bb [eleResponse 1 material 1 backbone 100]
checkClose [lindex $bb 0] 100.0 0.0 "backbone confinement in row 0"
checkClose [lindex $bb 3] $G 1e-9 "backbone modulus at p_ref in row 1"

updateMaterialStage -material 1 -stage 1
checkEqual [analyze 1] 0 "first shear step"
set tauY [expr {($M/$N)*($p0 + $pres)/sqrt(3.0)}]
set dg [expr {0.003*0.025}]
check {$G*$dg < $tauY} "the first step stays inside the first surface"
checkClose [lindex [record] 3] [expr {$G*$dg}] 1e-9 "elastic first shear step"
checkEqual [analyze 39] 0 "the rest of the first half cycle"
set previous [expr {-[meanOf [record]]}]
set half 1
foreach g [lrange $cycles 1 end] {
    for {set k 0} {$k < 40} {incr k} {
        checkEqual [analyze 1] 0 "half cycle $half step $k"
        set ratio [lindex [record] 6]
        check {$ratio <= 1.0 + 1e-9} "half cycle $half: stress ratio $ratio within the outer surface"
    }
    set p [expr {-[meanOf [record]]}]
    check {$p < $previous} "half cycle $half: mean effective stress $p below $previous"
    set previous $p
    incr half
}
check {$previous < 0.5*$p0} "the undrained cycles lost more than half the confinement: $previous"

# no contraction, no liquefaction strain, phase transformation at failure: no volume change, and
# simple shear to 0.2 reaches the plateau with the mean stress kept
wipe
withSand 2 {3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 30.0 0.0 0.0 0.0 0.0 20 5.0 3.0 0.0 0.0}
brick 2 {0.2}
checkEqual [analyze 40] 0 "consolidation"
updateMaterialStage -material 2 -stage 1
checkEqual [analyze 40] 0 "shear to 0.2"
set s [record]
checkClose [lindex $s 3] [expr {$M*($p0 + $pres)/sqrt(3.0)}] 1e-8 "plateau on the outer surface"
checkClose [meanOf $s] -$p0 1e-8 "mean stress kept"
checkClose [lindex $s 6] 1.0 1e-8 "recorded ratio on the outer surface"
puts "second-generation sand: stages, first yield, plateau and undrained cyclic shear in a stdBrick"
