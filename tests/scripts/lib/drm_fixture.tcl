# DRM fixture: an 8 x 4 x 4 unit brick mesh on [0, 8] x [0, 4] x [0, 4] (outer sides and base
# fixed), a box x [2, 6], y [1, 3], z [1, 4], and plane files of an x-dependent free field
# v_y = s * field(x) per record step s of `steps` (the caller defines `field`).
# Grid spacing dx = 2, dy = dz = 1: the mesh's odd-x nodes sit mid-cell.

proc writePlanes {steps} {
    set fx1 [open p1.txt w]; set fx2 [open p2.txt w]
    set fy1 [open p3.txt w]; set fy2 [open p4.txt w]
    set f5a [open p5a.txt w]; set f5b [open p5b.txt w]
    foreach s $steps {
        # planes x = xmax (6) and x = xmin (2): i along y (0..4), j along z
        for {set j 0} {$j <= 4} {incr j} {
            for {set i 0} {$i <= 4} {incr i} {
                puts $fx1 "0.0 [expr {$s * [field 6.0]}] 0.0"
                puts $fx2 "0.0 [expr {$s * [field 2.0]}] 0.0"
            }
        }
        # planes y = ymin, y = ymax: x = (4 - i) 2
        for {set j 0} {$j <= 4} {incr j} {
            for {set i 0} {$i <= 4} {incr i} {
                set v [expr {$s * [field [expr {(4 - $i) * 2.0}]]}]
                puts $fy1 "0.0 $v 0.0"
                puts $fy2 "0.0 $v 0.0"
            }
        }
        # bottom: x = (4 - i) 2, y = 4 - j; the first 10 points in 5a, the other 15 in 5b
        set p 0
        for {set j 0} {$j <= 4} {incr j} {
            for {set i 0} {$i <= 4} {incr i} {
                set v [expr {$s * [field [expr {(4 - $i) * 2.0}]]}]
                puts [expr {$p < 10 ? $f5a : $f5b}] "0.0 $v 0.0"
                incr p
            }
        }
    }
    foreach f [list $fx1 $fx2 $fy1 $fy2 $f5a $f5b] { close $f }
}

# Set-up file: numSteps dt S, dx dy dz, the box, the 5a/5b split, the plane files and grids.
proc writeSetUp {name cache {numSteps 2} {dt 1.0}} {
    set f [open $name w]
    puts $f "$numSteps $dt $cache"
    puts $f "2.0 1.0 1.0"
    puts $f "2.0 6.0 1.0 3.0 1.0 4.0"
    puts $f "10 15"
    puts $f "p1.txt 4 4 p2.txt 4 4 p3.txt 4 4 p4.txt 4 4 p5a.txt 4 4 p5b.txt"
    close $f
}

# 8 x 4 x 4 unit bricks on [0, 8] x [0, 4] x [0, 4], outer sides and base fixed.
proc nodeTag {i j k} { expr {1 + $i + 9 * $j + 45 * $k} }
proc buildMesh {} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000.0 0.25
    for {set k 0} {$k <= 4} {incr k} {
        for {set j 0} {$j <= 4} {incr j} {
            for {set i 0} {$i <= 8} {incr i} {
                set n [nodeTag $i $j $k]
                node $n [expr {double($i)}] [expr {double($j)}] [expr {double($k)}]
                if {$i == 0 || $i == 8 || $j == 0 || $j == 4 || $k == 0} { fix $n 1 1 1 }
            }
        }
    }
    set e 1
    for {set k 0} {$k < 4} {incr k} {
        for {set j 0} {$j < 4} {incr j} {
            for {set i 0} {$i < 8} {incr i} {
                element stdBrick $e [nodeTag $i $j $k] [nodeTag [expr {$i+1}] $j $k] \
                    [nodeTag [expr {$i+1}] [expr {$j+1}] $k] [nodeTag $i [expr {$j+1}] $k] \
                    [nodeTag $i $j [expr {$k+1}]] [nodeTag [expr {$i+1}] $j [expr {$k+1}]] \
                    [nodeTag [expr {$i+1}] [expr {$j+1}] [expr {$k+1}]] [nodeTag $i [expr {$j+1}] [expr {$k+1}]] 1
                incr e
            }
        }
    }
}

