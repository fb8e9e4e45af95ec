# The word counts of element brickUP: 17 words build an element without body force, the 18th, 19th
# and 20th are b1, b2 and b3, a 21st is left out; the body force shows in the force at rest, minus
# rho b V per direction (rho 1.8 on a unit cube). A model of 2 dimensions or of 3 dofs per node is
# refused before any word is read. A node of the wrong dof count, or one that does not exist,
# refuses the element, and the model goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

proc directionSums {tag} {
    set f [eleResponse $tag forces]
    set sums {0.0 0.0 0.0}
    for {set a 0} {$a < 8} {incr a} {
        for {set d 0} {$d < 3} {incr d} {
            lset sums $d [expr {[lindex $sums $d] + [lindex $f [expr {4 * $a + $d}]]}]
        }
    }
    return $sums
}

model basic -ndm 3 -ndf 4
foreach {n x y z} {41 0 0 0 42 1 0 0 43 1 1 0 44 0 1 0 45 0 0 1 46 1 0 1 47 1 1 1 48 0 1 1} { node $n $x $y $z }
nDMaterial ElasticIsotropic 1 1e4 0.25 1.8
set cube {41 42 43 44 45 46 47 48}
set tag 0
foreach {extra b} {{} {0 0 0} {2.0} {2.0 0 0} {2.0 -3.0} {2.0 -3.0 0} {2.0 -3.0 -9.81} {2.0 -3.0 -9.81}
                   {2.0 -3.0 -9.81 7.0} {2.0 -3.0 -9.81}} {
    incr tag
    element brickUP $tag {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4 {*}$extra
    foreach sum [directionSums $tag] bd $b {
        checkClose $sum [expr {-1.8 * $bd}] 1e-12 "[expr {17 + [llength $extra]}] words: body force $b"
    }
}

checkCases [list \
    [list [list element brickUP 20 {*}[lreplace $cube 7 7 99] 1 2.2e6 1.0 1e-4 1e-4 1e-4] "no node with tag 99 exists"] \
]
model basic -ndm 3 -ndf 3
node 51 2 0 0
nDMaterial ElasticIsotropic 1 1e4 0.25 1.8
checkCases [list \
    [list [list element brickUP 21 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING -- model dimensions and/or nodal DOF not compatible with brickUP element"] \
    [list [list element brickUP 21 x] "WARNING -- model dimensions and/or nodal DOF not compatible with brickUP element"] \
]
model basic -ndm 3 -ndf 4
nDMaterial ElasticIsotropic 1 1e4 0.25 1.8
checkCases [list \
    [list [list element brickUP 22 {*}[lreplace $cube 7 7 51] 1 2.2e6 1.0 1e-4 1e-4 1e-4] "has differing number of DOFs at its nodes"] \
]
model basic -ndm 2 -ndf 3
checkCases [list [list [list element brickUP 23 x] "WARNING -- model dimensions and/or nodal DOF not compatible with brickUP element"]]
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1e4 0.25 1.8
checkCases [list \
    [list {element quadUP 30 1 2 3 99 1.0 1 2.2e6 1.0 1e-4 1e-4} "no node with tag 99 exists"] \
    [list {element 9_4_QuadUP 31 1 2 3 4 5 6 7 8 99 1.0 1 2.2e6 1.0 1e-4 1e-4} "no node with tag 5 exists"] \
]
# the model goes on: the bricks built above still answer
checkEqual [llength [eleResponse 1 forces]] 32 "brick 1 answers"
