# What the yieldSurface_BC command stores, seen through the section tester (E 1000, A 10, I 50; a
# null evolution model, so the surfaces stay where they are): the Attalla surface of the default
# coefficients, of six given ones (a02 0.3, a04 -1.4, each axis still through 1) and of six given
# ones and a seventh number, which is ignored; a null surface; a tag given twice keeps the first.
# A section pushed to (-0.01, 0.01) returns its force point onto its own hull:
#   h(x, y) = a01 y^6 + a02 x^6 + a03 y^4 + a04 x^4 + a05 y^2 + a06 x^2 - 1,  x = M / 100, y = -N / 200.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc hull {x y a} {
    lassign $a a1 a2 a3 a4 a5 a6
    expr {$a1 * pow($y, 6) + $a2 * pow($x, 6) + $a3 * pow($y, 4) + $a4 * pow($x, 4) + $a5 * $y * $y + $a6 * $x * $x - 1}
}
set defaults {0.19 0.54 -1.4 -1.64 2.21 2.1}
set given {0.19 0.3 -1.4 -1.4 2.21 2.1}

model sectionTest
ysEvolutionModel null 1 1.0 1.0
yieldSurface_BC Attalla2D 1 100 200 1
yieldSurface_BC Attalla2D 2 100 200 1 {*}$given
yieldSurface_BC Attalla2D 3 100 200 1 {*}$given 5.0
yieldSurface_BC null 4 2
yieldSurface_BC Orbison2D 5 100 200 1
checkError {yieldSurface_BC Orbison2D 5 50 200 1} "the tag 5 given twice"

foreach {t own other} [list 1 $defaults $given 2 $given $defaults 3 $given $defaults] {
    section YS_Section2D01 $t 1000 10 50 $t
    sectionTest $t
    strainSection -0.01 0.01
    lassign [stressSection] N M
    set x [expr {$M / 100.0}]
    set y [expr {-$N / 200.0}]
    check {abs([hull $x $y $own]) < 1e-6} "surface $t: the force point ($x, $y) on its own hull"
    check {abs([hull $x $y $other]) > 0.02} "surface $t: not on the other hull"
    set point($t) [list $N $M]
}
checkEqual $point(3) $point(2) "the seventh number changes nothing"

# the null surface never yields: M = EI kappa = 500
section YS_Section2D01 4 1000 10 50 4
sectionTest 4
strainSection 0 0.01
checkClose [lindex [stressSection] 1] 500.0 1e-12 "null surface: elastic"

# the first Orbison surface (Mp 100) stays under tag 5: the section yields at 100, not 50
section YS_Section2D01 5 1000 10 50 5
sectionTest 5
strainSection 0 0.01
checkClose [lindex [stressSection] 1] 100.0 1e-6 "the first surface of tag 5"

# "YS_Section2d02" builds the degrading section; algo 0 keeps the elastic tangent on the surface,
# algo 1 takes the elasto-plastic one (a fixed surface: EI Kp / (EI + Kp) with Kp = 0 is 0)
foreach {tag algo want} {8 0 5e4 9 1 0.0} {
    section YS_Section2d02 $tag 1000 10 50 0.01 5 $algo
    sectionTest $tag
    strainSection 0 0.002
    strainSection 0 0.003
    checkClose [lindex [tangSection] 3] $want 1e-9 "YS_Section2d02 algo $algo: the tangent on the surface"
    checkClose [lindex [stressSection] 1] 100.0 1e-6 "YS_Section2d02 algo $algo: the moment stays at Mp"
}
