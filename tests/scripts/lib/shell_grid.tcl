# Structured shell meshes: N x N elements of `kind` (ShellMITC4 or ShellNL) over the parameter square
# [0, 1]^2 mapped by the proc `place` (place u v -> x y z). Node tags run row by row over the grid of
# corner (and, for ShellNL, midside and centre) points, (N + 1)^2 or (2N + 1)^2 of them; `support`
# (support n u v) fixes each node. With a pressure q along -z, each element carries q A (A the area of
# the facet of its corners) as nodal loads: A/4 at each corner of a four-node shell; A/36, A/9, 4A/9
# at the corners, midsides and centre of a nine-node one. Returns the grid size per side.

proc gridNode {m i j} { expr {$j*($m + 1) + $i + 1} }

proc facetArea {c1 c2 c3 c4} {
    lassign [nodeCoord $c1] x1 y1 z1; lassign [nodeCoord $c2] x2 y2 z2
    lassign [nodeCoord $c3] x3 y3 z3; lassign [nodeCoord $c4] x4 y4 z4
    set ax [expr {$x3 - $x1}]; set ay [expr {$y3 - $y1}]; set az [expr {$z3 - $z1}]
    set bx [expr {$x4 - $x2}]; set by [expr {$y4 - $y2}]; set bz [expr {$z4 - $z2}]
    expr {0.5*sqrt(($ay*$bz - $az*$by)**2 + ($az*$bx - $ax*$bz)**2 + ($ax*$by - $ay*$bx)**2)}
}

proc shellGrid {kind N section place support q} {
    set step [expr {$kind eq "ShellNL" ? 2 : 1}]
    set m [expr {$step*$N}]
    for {set j 0} {$j <= $m} {incr j} {
        for {set i 0} {$i <= $m} {incr i} {
            set n [gridNode $m $i $j]
            set u [expr {double($i)/$m}]
            set v [expr {double($j)/$m}]
            node $n {*}[$place $u $v]
            $support $n $u $v
        }
    }
    pattern Plain 1 Linear {
        set e 1
        for {set j 0} {$j < $m} {incr j $step} {
            for {set i 0} {$i < $m} {incr i $step} {
                set c [list [gridNode $m $i $j] [gridNode $m [expr {$i + $step}] $j] \
                           [gridNode $m [expr {$i + $step}] [expr {$j + $step}]] [gridNode $m $i [expr {$j + $step}]]]
                set A [expr {$q*[facetArea {*}$c]}]
                if {$kind eq "ShellNL"} {
                    set i1 [expr {$i + 1}]; set j1 [expr {$j + 1}]; set i2 [expr {$i + 2}]; set j2 [expr {$j + 2}]
                    set mids [list [gridNode $m $i1 $j] [gridNode $m $i2 $j1] [gridNode $m $i1 $j2] [gridNode $m $i $j1]]
                    set centre [gridNode $m $i1 $j1]
                    element ShellNL $e {*}$c {*}$mids $centre $section
                    foreach n $c { load $n 0 0 [expr {-$A/36.0}] 0 0 0 }
                    foreach n $mids { load $n 0 0 [expr {-$A/9.0}] 0 0 0 }
                    load $centre 0 0 [expr {-4.0*$A/9.0}] 0 0 0
                } else {
                    element ShellMITC4 $e {*}$c $section
                    foreach n $c { load $n 0 0 [expr {-$A/4.0}] 0 0 0 }
                }
                incr e
            }
        }
    }
    return $m
}
