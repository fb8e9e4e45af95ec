# Soil materials inside solid elements, driven through the binary: a plane-strain quad mesh and a
# brick mesh in homogeneous simple shear (every boundary node moved by sp along u = gamma y, the one
# interior node free and moved off-centre, so every integration point sees the same strain) follow
#   check 1, the virgin backbone of the pressure-independent clay,
#   check 2, Masing unloading and reloading about each reversal,
#   check 3, the stage switch through updateMaterialStage (stage 0 elastic, then the surfaces are
#            placed at the switch),
# and a porous brick under isotropic compression after the switch gives B = Kf / (K + Kf).
# Expected values come from the surface set-up of the material: the hyperbola
# tau = G g / (1 + g / g_r) through tau_max = 2 sqrt(2) c / 3 at the peak strain, cut into N surfaces
# of size r_i = 3 i tau_max / (sqrt(2) N) with plastic moduli H_i = 2G E_i / (2G - E_i); in simple
# shear surface i is met at tau = r_i / sqrt(3) and the slope beyond it is G H_i / (H_i + 2G).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set G 1000.0; set K 3000.0; set c 10.0; set peak 0.05; set N 5
set clay [list $G $K $c $peak 0.0 100.0 0.0 $N]

# ---- the backbone of simple shear from the set-up formulas --------------------------------------
set tauMax [expr {2.0*sqrt(2.0)*$c/3.0}]
set gr [expr {$tauMax*$peak/($peak*$G - $tauMax)}]
set dTau [expr {$tauMax/$N}]
set cornerTau {0.0}; set cornerGamma {0.0}; set slope [list $G]
for {set i 1} {$i <= $N} {incr i} {
    set ta [expr {$i*$dTau}]; set tb [expr {$ta + $dTau}]
    set ga [expr {$ta*$gr/($G*$gr - $ta)}]; set gb [expr {$tb*$gr/($G*$gr - $tb)}]
    set E [expr {2.0*($tb - $ta)/($gb - $ga)}]
    set H [expr {$i == $N ? 0.0 : 2.0*$G*$E/(2.0*$G - $E)}]
    set t [expr {3.0*$ta/sqrt(2.0)/sqrt(3.0)}]
    lappend cornerGamma [expr {[lindex $cornerGamma end] + ($t - [lindex $cornerTau end])/[lindex $slope end]}]
    lappend cornerTau $t
    lappend slope [expr {$G*$H/($H + 2.0*$G)}]
}
# the virgin curve f(g), odd in g
proc backbone {g} {
    global cornerTau cornerGamma slope N
    set a [expr {abs($g)}]; set s [expr {$g < 0 ? -1.0 : 1.0}]
    set i 0
    while {$i < $N && $a > [lindex $cornerGamma [expr {$i + 1}]]} { incr i }
    expr {$s*([lindex $cornerTau $i] + [lindex $slope $i]*($a - [lindex $cornerGamma $i]))}
}
# the hand values of the worked example pin the formulas themselves
foreach {g tau} {0.002 2.0 0.005 3.8317733 0.01 5.8696384 0.02 8.1786702 0.03 9.5100473 0.05 10.833183 0.07 11.547005} {
    checkClose [backbone $g] $tau 1e-7 "backbone formula at $g"
}

# ---- meshes: the unit square (2 x 2 quads) and the unit cube (2 x 2 x 2 bricks) -----------------
# `field` gives the displacement per unit load factor at a point; every boundary node follows it.
proc onBoundary {coords} {
    foreach x $coords { if {abs($x) < 1e-12 || abs($x - 1.0) < 1e-12} { return 1 } }
    return 0
}
proc impose {field} {
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            set xyz [nodeCoord $n]
            if {![onBoundary $xyz]} continue
            set d 1
            foreach u [$field {*}$xyz] { sp $n $d $u; incr d }
        }
    }
}
proc quadMesh {matTag} {
    wipe
    model basic -ndm 2 -ndf 2
    for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
        set x [expr {$i/2.0}]; set y [expr {$j/2.0}]
        if {$i == 1 && $j == 1} { set x 0.45; set y 0.55 }
        node [expr {1 + $i + 3*$j}] $x $y
    } }
    return $matTag
}
proc quadElements {matTag} {
    set e 1
    for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
        set a [expr {1 + $i + 3*$j}]
        element quad $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] 1.0 PlaneStrain $matTag
        incr e
    } }
}
proc brickMesh {} {
    wipe
    model basic -ndm 3 -ndf 3
    for {set k 0} {$k < 3} {incr k} { for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
        set p [list [expr {$i/2.0}] [expr {$j/2.0}] [expr {$k/2.0}]]
        if {$i == 1 && $j == 1 && $k == 1} { set p {0.45 0.55 0.5} }
        node [expr {1 + $i + 3*$j + 9*$k}] {*}$p
    } } }
}
proc brickElements {matTag} {
    set e 1
    for {set k 0} {$k < 2} {incr k} { for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
        set a [expr {1 + $i + 3*$j + 9*$k}]
        element stdBrick $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] \
            [expr {$a + 9}] [expr {$a + 10}] [expr {$a + 13}] [expr {$a + 12}] $matTag
        incr e
    } } }
}
proc simpleShear {x y args} { concat $y 0.0 [lrepeat [llength $args] 0.0] }
proc isotropic {args} { set u {}; foreach x $args { lappend u [expr {-1e-3*$x}] }; return $u }

# Moves the load factor from its present value to `target` in `steps` equal steps.
proc loadTo {target steps} {
    set now [getTime]
    wipeAnalysis
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl [expr {($target - $now)/$steps}]
    analysis Static
    check {[analyze $steps] == 0} "load factor $now -> $target in $steps steps"
}

# every integration point of every element gives the same value of stress component `comp`
# (`per` components a point); returns it
proc uniformStress {comp per what} {
    set value {}
    foreach e [getEleTags] {
        set s [eleResponse $e stresses]
        check {[llength $s] > 0 && [llength $s] % $per == 0} "$what: element $e gives stresses"
        for {set i $comp} {$i < [llength $s]} {incr i $per} {
            if {$value eq {}} { set value [lindex $s $i] }
            checkClose [lindex $s $i] $value 1e-9 "$what: element $e value $i"
        }
    }
    return $value
}

# the two meshes under one material: name, builder, shear component, components per point
set meshes {
    quad  {quadMesh 1; nDMaterial PressureIndependMultiYield 1 2 0.0 {*}$clay; quadElements 1}  2 3
    brick {brickMesh;  nDMaterial PressureIndependMultiYield 1 3 0.0 {*}$clay; brickElements 1} 3 6
}

foreach {name build comp per} $meshes {
    # ---- check 1: virgin loading in stage 1, small steps and one large step ----
    eval $build
    impose simpleShear
    updateMaterialStage -material 1 -stage 1
    foreach g {0.002 0.005 0.01 0.02 0.03 0.05 0.07} {
        loadTo $g 20
        checkClose [uniformStress $comp $per "$name virgin"] [backbone $g] 1e-6 "$name virgin tau at $g"
    }
    eval $build
    impose simpleShear
    updateMaterialStage -material 1 -stage 1
    loadTo 0.03 1
    checkClose [uniformStress $comp $per "$name one step"] [backbone 0.03] 1e-6 "$name one step to 0.03"

    # ---- check 2: Masing from (0.03, f(0.03)), the reversed backbone, reloading, a closed cycle ----
    eval $build
    impose simpleShear
    updateMaterialStage -material 1 -stage 1
    loadTo 0.03 30
    set ta [backbone 0.03]
    foreach g {0.025 0.02 0.0 -0.01 -0.03} {
        loadTo $g 20
        checkClose [uniformStress $comp $per "$name unloading"] [expr {$ta - 2.0*[backbone [expr {(0.03 - $g)/2}]]}] 1e-6 \
            "$name Masing unloading at $g"
    }
    loadTo -0.05 20
    checkClose [uniformStress $comp $per "$name reversed backbone"] [backbone -0.05] 1e-6 "$name on the reversed backbone"
    set tb [backbone -0.05]
    foreach g {-0.04 -0.01 0.02} {
        loadTo $g 20
        checkClose [uniformStress $comp $per "$name reloading"] [expr {$tb + 2.0*[backbone [expr {($g + 0.05)/2}]]}] 1e-6 \
            "$name Masing reloading at $g"
    }
    loadTo 0.05 20
    checkClose [uniformStress $comp $per "$name cycle"] [backbone 0.05] 1e-6 "$name the symmetric cycle closes"

    # ---- check 3: stage 0 elastic with G, the switch between surfaces 2 and 3 ----
    eval $build
    impose simpleShear
    loadTo 0.005 5
    checkClose [uniformStress $comp $per "$name stage 0"] [expr {$G*0.005}] 1e-9 "$name stage 0 is elastic"
    updateMaterialStage -material 1 -stage 1
    # from tau0 = 5 (between surfaces 2 and 3) on at surface 2's slope to surface 3, then its slope
    set tau0 [expr {$G*0.005}]
    set g3 [expr {0.005 + ([lindex $cornerTau 3] - $tau0)/[lindex $slope 2]}]
    set expected [expr {[lindex $cornerTau 3] + [lindex $slope 3]*(0.02 - $g3)}]
    checkClose $expected 8.6271058 1e-7 "the switch formula"
    loadTo 0.02 30
    checkClose [uniformStress $comp $per "$name after the switch"] $expected 1e-6 "$name switch between surfaces"
    # beyond the strength in stage 0 the switch drops the stress to the outer surface
    eval $build
    impose simpleShear
    loadTo 0.02 4
    checkClose [uniformStress $comp $per "$name stage 0 beyond"] [expr {$G*0.02}] 1e-9 "$name stage 0 to 0.02"
    updateMaterialStage -material 1 -stage 1
    loadTo 0.0200001 1
    checkClose [uniformStress $comp $per "$name dropped"] [lindex $cornerTau $N] 1e-6 "$name the stress drops to the outer surface"
}

# isotropic compression: the mean is K dv in both stages and the brick shows no deviator
brickMesh
nDMaterial PressureIndependMultiYield 1 3 0.0 {*}$clay
brickElements 1
impose isotropic
loadTo 1.0 2
set mean0 [expr {-$K*3e-3}]
checkClose $mean0 -9.0 1e-12 "the isotropic mean"
foreach comp {0 1 2} { checkClose [uniformStress $comp 6 "stage 0 isotropic"] $mean0 1e-9 "stage 0 normal $comp" }
foreach comp {3 4 5} { checkClose [uniformStress $comp 6 "stage 0 isotropic"] 0.0 1e-9 "stage 0 shear $comp" }
updateMaterialStage -material 1 -stage 1
loadTo 1.0000001 1
foreach comp {0 1 2} { checkClose [uniformStress $comp 6 "stage 1 isotropic"] [expr {$mean0*1.0000001}] 1e-8 "stage 1 normal $comp" }
foreach comp {3 4 5} { checkClose [uniformStress $comp 6 "stage 1 isotropic"] 0.0 1e-9 "stage 1 shear $comp" }

# ---- the porous brick: an elastic skeleton (E 1.5e5, nu 0.25: K = 1e5) and Kf = 2e6 ----------
# Stage 0 to dv = -3e-3 carries everything on the skeleton; after the switch a further dv = -1e-4
# raises the total mean by (K + Kf) dv and the pore pressure by Kf dv: B = Kf / (K + Kf).
set Es 1.5e5; set nu 0.25; set Kf 2.0e6
set Ks [expr {$Es/(3.0*(1.0 - 2.0*$nu))}]
brickMesh
nDMaterial ElasticIsotropic 2 $Es $nu
nDMaterial FluidSolidPorous 3 3 2 $Kf
brickElements 3
impose isotropic
loadTo 1.0 2
set sigma0 [expr {-3e-3*$Ks}]
foreach comp {0 1 2} { checkClose [uniformStress $comp 6 "porous stage 0"] $sigma0 1e-9 "porous stage 0 normal $comp" }
updateMaterialStage -material 3 -stage 1
loadTo [expr {3.1/3.0}] 1
set dv -1e-4
set total [expr {$sigma0 + ($Ks + $Kf)*$dv}]
checkClose $total -510.0 1e-12 "the total normal stress"
foreach comp {0 1 2} { checkClose [uniformStress $comp 6 "porous stage 1"] $total 1e-7 "porous total normal $comp" }
set B [expr {$Kf/($Ks + $Kf)}]
foreach e [getEleTags] {
    foreach p {1 8} {
        set pore [lindex [eleResponse $e material $p pressure] 0]
        checkClose $pore [expr {$B*($total - $sigma0)}] 1e-7 "element $e point $p pore pressure is B times the total"
        set eff [lindex [eleResponse $e material $p stress] 0]
        checkClose [expr {$eff + $pore}] $total 1e-7 "element $e point $p effective plus pore is the total"
    }
}
checkClose [expr {200.0/210.0}] $B 1e-12 "B of the worked example"
puts "soil elements: backbone, Masing, stages and B through quad and stdBrick"
