# The multi-yield clay in one plane-strain quad and one stdBrick whose nodes all follow a simple
# shear u = gamma y by sp: the virgin backbone and Masing unloading at the corners and slopes of the
# set-up formulas (phi 0: R_i = 3 i (c / N) / sqrt(2) met at tau = R_i / sqrt(3), slope
# G H_i / (H_i + 2G) beyond), the records, and updateMaterialStage, which the clay does not answer.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set G 1000.0; set K 3000.0; set c 10.0; set peak 0.05; set N 5
set gr [expr {$peak*$c/($G*$peak - $c)}]
set dTau [expr {$c/$N}]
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
proc backbone {g} {
    global cornerTau cornerGamma slope N
    set a [expr {abs($g)}]; set s [expr {$g < 0 ? -1.0 : 1.0}]
    set i 0
    while {$i < $N && $a > [lindex $cornerGamma [expr {$i + 1}]]} { incr i }
    expr {$s*([lindex $cornerTau $i] + [lindex $slope $i]*($a - [lindex $cornerGamma $i]))}
}

proc analysisTo {} {
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 0.05
    analysis Static
}
proc quad {} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial MultiYieldSurfaceClay 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { foreach n {1 2 3 4} { set y [lindex [nodeCoord $n] 1]; sp $n 1 $y; sp $n 2 0.0 } }
    analysisTo
}
proc brick {} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial MultiYieldSurfaceClay 1 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    set n 1
    foreach z {0 1} { foreach {x y} {0 0 1 0 1 1 0 1} { node $n $x $y $z; incr n } }
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        for {set n 1} {$n <= 8} {incr n} { sp $n 1 [lindex [nodeCoord $n] 1]; sp $n 2 0.0; sp $n 3 0.0 }
    }
    analysisTo
}
# moves the shear strain (the load factor) to g in 20 steps
proc shearTo {g} {
    integrator LoadControl [expr {($g - [getTime])/20.0}]
    checkEqual [analyze 20] 0 "shear to $g"
}

foreach {mesh comp count} {quad 2 3 brick 3 7} {
    $mesh
    foreach g {0.002 0.01 0.03} {
        shearTo $g
        checkClose [lindex [eleResponse 1 material 1 stress] $comp] [backbone $g] 1e-7 "$mesh virgin tau at $g"
    }
    set ta [backbone 0.03]
    foreach g {0.02 -0.01} {
        shearTo $g
        checkClose [lindex [eleResponse 1 material 1 stress] $comp] [expr {$ta - 2.0*[backbone [expr {(0.03 - $g)/2}]]}] \
            1e-7 "$mesh Masing unloading at $g"
    }
    checkEqual [llength [eleResponse 1 material 1 stress]] $count "$mesh stress record"
    checkEqual [llength [eleResponse 1 material 1 backbone 100]] [expr {2*($N + 1)}] "$mesh backbone record"
    # the clay has no stages: the switch finds nothing to change and says so
    checkError {updateMaterialStage -material 1 -stage 0} "$mesh: updateMaterialStage on a clay"
}
# on the outer surface the recorded ratio is 1
shearTo 0.3
checkClose [lindex [eleResponse 1 material 1 stress] 6] 1.0 1e-9 "brick ratio on the outer surface"
checkClose [lindex [eleResponse 1 material 1 stress] 3] [lindex $cornerTau $N] 1e-7 "the plateau R_N / sqrt(3)"
puts "multi-yield clay: backbone, Masing and records in a quad and a stdBrick"
