# Undrained cyclic simple shear of a loose-to-medium sand in one brick: the second-generation
# multi-yield sand is consolidated to a mean effective stress of 100 kPa in the elastic stage,
# switched to the plastic stage with updateMaterialStage, then sheared at constant volume (every
# node moved by sp along u = gamma y on top of the consolidation field) in strain cycles of
# +-0.3 %. The mean effective stress after each cycle falls as the sand contracts, then the
# stress path reaches the phase-transformation line and cycles of dilation and contraction
# (cyclic mobility) carry it towards zero.
wipe
model basic -ndm 3 -ndf 3
# tag nd rho G K phi peak pRef n phiPT c1 c3 d1 d3 N c2 d2 liq1 liq2 e
nDMaterial PressureDependMultiYield02 1 3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0 20 5.0 3.0 1.0 0.0 0.6

set n 1
foreach z {0 1} { foreach {x y} {0 0 1 0 1 1 0 1} { node $n $x $y $z; incr n } }
element stdBrick 1 1 2 3 4 5 6 7 8 1

# every displacement follows its own path: 0 -> consolidation (t 0 to 1) -> shear cycles
set e0 [expr {-100.0/(3.0*3.0e4)}]
set cycles 10
set gammas {}
for {set c 0} {$c < $cycles} {incr c} { lappend gammas 0.003 -0.003 }
set s 1
for {set n 1} {$n <= 8} {incr n} {
    set xyz [nodeCoord $n]
    for {set d 1} {$d <= 3} {incr d} {
        set base [expr {$e0*[lindex $xyz [expr {$d - 1}]]}]
        set values [list 0.0 $base]
        foreach g $gammas { lappend values [expr {$d == 1 ? $base + $g*[lindex $xyz 1] : $base}] }
        timeSeries Path $s -dt 1.0 -values $values
        pattern Plain $s $s [list sp $n $d 1.0]
        incr s
    }
}
constraints Transformation; numberer Plain; system FullGeneral
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.025
analysis Static

proc meanStress {} {
    set s [eleResponse 1 material 1 stress]
    expr {-([lindex $s 0] + [lindex $s 1] + [lindex $s 2])/3.0}
}
analyze 40
puts [format "consolidated: p' = %.2f   hand %.2f (3 K times the imposed isotropic strain)" [meanStress] \
          [expr {-3.0*3.0e4*$e0}]]
updateMaterialStage -material 1 -stage 1
for {set c 1} {$c <= $cycles} {incr c} {
    if {[analyze 80] != 0} { puts "cycle $c did not converge"; break }
    set tau [lindex [eleResponse 1 material 1 stress] 3]
    puts [format "cycle %2d: p' = %7.2f  tau = %6.2f" $c [meanStress] $tau]
}
