# nx x ny x nz twenty-node bricks of size dx x dy x dz: nodes on the (2nx+1)(2ny+1)(2nz+1) grid
# except the face and body centres, material and further element words as given; tag 1 + i + (2nx+1)(j + (2ny+1) k)
proc twentyNodeGrid {nx ny nz dx dy dz {material 1} args} {
    set gx [expr {2*$nx + 1}]; set gy [expr {2*$ny + 1}]
    for {set k 0} {$k <= 2*$nz} {incr k} { for {set j 0} {$j <= 2*$ny} {incr j} { for {set i 0} {$i <= 2*$nx} {incr i} {
        if {($i % 2) + ($j % 2) + ($k % 2) >= 2} continue
        node [expr {1 + $i + $gx*($j + $gy*$k)}] [expr {$i*$dx/2}] [expr {$j*$dy/2}] [expr {$k*$dz/2}]
    } } }
    # corners, then the mid-edge nodes 1-2, 2-3, 3-4, 4-1 (bottom), 5-6, 6-7, 7-8, 8-5 (top), 1-5 .. 4-8
    set offsets {{0 0 0} {2 0 0} {2 2 0} {0 2 0} {0 0 2} {2 0 2} {2 2 2} {0 2 2}
                 {1 0 0} {2 1 0} {1 2 0} {0 1 0} {1 0 2} {2 1 2} {1 2 2} {0 1 2}
                 {0 0 1} {2 0 1} {2 2 1} {0 2 1}}
    set e 1
    for {set k 0} {$k < $nz} {incr k} { for {set j 0} {$j < $ny} {incr j} { for {set i 0} {$i < $nx} {incr i} {
        set ns {}
        foreach o $offsets {
            lassign $o a b c
            lappend ns [expr {1 + 2*$i + $a + $gx*(2*$j + $b + $gy*(2*$k + $c))}]
        }
        element 20NodeBrick $e {*}$ns $material {*}$args
        incr e
    } } }
}

