# Pixels of a saved image against the projection of the drawn geometry, computed by the test.
# Needs bmp.tcl. fdView fixes a parallel view through the viewer's commands and keeps its
# projection; fdAgreement then compares the coloured (not white) pixels of an image with line
# segments given in model coordinates.

# The view: reference point vrp, view plane normal vpn, up vector vup (three-element lists), a
# square window of half-width `half` on a W x H image. The centre of projection sits on the view
# axis, so the projection is orthographic: a model point P lands at window coordinates
#   px = (u.(P - vrp) + half) / (2 half) W,   py = (v.(P - vrp) + half) / (2 half) H
# with n = vpn / |vpn|, u = vup x n / |vup x n|, v = n x u. The clipping planes lie 100 half-widths
# in front of and behind the reference point.
proc fdView {vrp vpn vup half W H} {
    global fdV
    lassign $vpn a b c
    set len [expr {sqrt($a * $a + $b * $b + $c * $c)}]
    set n [list [expr {$a / $len}] [expr {$b / $len}] [expr {$c / $len}]]
    set u [fdUnit [fdCross $vup $n]]
    set v [fdCross $n $u]
    set fdV [dict create vrp $vrp u $u v $v half $half W $W H $H]
    vrp {*}$vrp
    vpn {*}$vpn
    vup {*}$vup
    lassign $vrp x y z
    lassign $n nx ny nz
    prp [expr {$x + 10 * $nx}] [expr {$y + 10 * $ny}] [expr {$z + 10 * $nz}]
    viewWindow [expr {-$half}] $half [expr {-$half}] $half
    plane [expr {100.0 * $half}] [expr {-100.0 * $half}]
}

proc fdCross {p q} {
    lassign $p a b c
    lassign $q d e f
    return [list [expr {$b * $f - $c * $e}] [expr {$c * $d - $a * $f}] [expr {$a * $e - $b * $d}]]
}

proc fdUnit {p} {
    lassign $p a b c
    set len [expr {sqrt($a * $a + $b * $b + $c * $c)}]
    return [list [expr {$a / $len}] [expr {$b / $len}] [expr {$c / $len}]]
}

# Window coordinates {px py} of the model point P (two or three coordinates).
proc fdPixel {P} {
    global fdV
    lassign [concat $P 0 0] x y z
    lassign [dict get $fdV vrp] rx ry rz
    set dx [expr {$x - $rx}]
    set dy [expr {$y - $ry}]
    set dz [expr {$z - $rz}]
    lassign [dict get $fdV u] ux uy uz
    lassign [dict get $fdV v] vx vy vz
    set h [dict get $fdV half]
    set px [expr {($ux * $dx + $uy * $dy + $uz * $dz + $h) / (2.0 * $h) * [dict get $fdV W]}]
    set py [expr {($vx * $dx + $vy * $dy + $vz * $dz + $h) / (2.0 * $h) * [dict get $fdV H]}]
    return [list $px $py]
}

# The coloured pixels of an image as a dict "x,y" -> {r g b}; with rgb (and tol per channel) only
# those of that colour.
proc fdColoured {img {rgb {}} {tol 8}} {
    set W [dict get $img width]
    set H [dict get $img height]
    set row [dict get $img row]
    set off [dict get $img offset]
    set data [dict get $img data]
    set out [dict create]
    for {set y 0} {$y < $H} {incr y} {
        binary scan $data x[expr {$off + $y * $row}]cu[expr {3 * $W}] bytes
        set x 0
        foreach {b g r} $bytes {
            if {$r != 255 || $g != 255 || $b != 255} {
                set keep 1
                if {$rgb ne {}} {
                    foreach have [list $r $g $b] want $rgb {
                        if {abs($have - $want) > $tol} { set keep 0 }
                    }
                }
                if {$keep} { dict set out $x,$y [list $r $g $b] }
            }
            incr x
        }
    }
    return $out
}

# Distance from the window point (x, y) to the segment a-b (window coordinates).
proc fdSegmentDistance {x y a b} {
    lassign $a ax ay
    lassign $b bx by
    set dx [expr {$bx - $ax}]
    set dy [expr {$by - $ay}]
    set l2 [expr {$dx * $dx + $dy * $dy}]
    set t [expr {$l2 > 0 ? (($x - $ax) * $dx + ($y - $ay) * $dy) / $l2 : 0.0}]
    set t [expr {$t < 0 ? 0.0 : ($t > 1 ? 1.0 : $t)}]
    set ex [expr {$ax + $t * $dx - $x}]
    set ey [expr {$ay + $t * $dy - $y}]
    return [expr {sqrt($ex * $ex + $ey * $ey)}]
}

# Compares the pixels `pixels` (a dict from fdColoured) with the segments, each a pair of model
# points {P1 P2}; the segments must be covered by the pixels of `cover` (by default the same
# pixels: give all coloured pixels when a drawing of another colour may lie over these). Returns
# a dict:
#   pixels   the number of pixels compared,
#   far      those whose centre lies farther than tol from every segment,
#   worst    the largest distance of a pixel centre from the nearest segment,
#   samples  points taken every half pixel along the projected segments, inside the image,
#   missing  those with no covering pixel centre within tol + 0.5 (a rasterised line may leave
#            its last pixel out),
#   firstFar, firstMissing   one example of each, for messages.
proc fdAgreement {pixels segments {tol 1.0} {cover {}}} {
    if {$cover eq {}} { set cover $pixels }
    set proj {}
    foreach s $segments {
        lassign $s P1 P2
        lappend proj [list [fdPixel $P1] [fdPixel $P2]]
    }
    set far 0
    set worst 0.0
    set firstFar {}
    dict for {key rgb} $pixels {
        lassign [split $key ,] i j
        set x [expr {$i + 0.5}]
        set y [expr {$j + 0.5}]
        set best 1e30
        foreach s $proj {
            set d [fdSegmentDistance $x $y {*}$s]
            if {$d < $best} { set best $d }
        }
        if {$best > $worst} { set worst $best }
        if {$best > $tol} {
            incr far
            if {$firstFar eq {}} { set firstFar [list $i $j $best] }
        }
    }
    set samples 0
    set missing 0
    set firstMissing {}
    set within [expr {$tol + 0.5}]
    set reach [expr {int(ceil($within)) + 1}]
    global fdV
    set W [dict get $fdV W]
    set H [dict get $fdV H]
    foreach s $proj {
        lassign $s a b
        lassign $a ax ay
        lassign $b bx by
        set len [expr {hypot($bx - $ax, $by - $ay)}]
        set n [expr {max(1, int(ceil(2 * $len)))}]
        for {set k 0} {$k <= $n} {incr k} {
            set x [expr {$ax + ($bx - $ax) * $k / double($n)}]
            set y [expr {$ay + ($by - $ay) * $k / double($n)}]
            if {$x < 1 || $y < 1 || $x > $W - 1 || $y > $H - 1} continue
            incr samples
            set hit 0
            for {set i [expr {int(floor($x)) - $reach}]} {!$hit && $i <= int(floor($x)) + $reach} {incr i} {
                for {set j [expr {int(floor($y)) - $reach}]} {$j <= int(floor($y)) + $reach} {incr j} {
                    if {[dict exists $cover $i,$j] && hypot($i + 0.5 - $x, $j + 0.5 - $y) <= $within} {
                        set hit 1
                        break
                    }
                }
            }
            if {!$hit} {
                incr missing
                if {$firstMissing eq {}} { set firstMissing [list $x $y] }
            }
        }
    }
    return [dict create pixels [dict size $pixels] far $far worst $worst samples $samples missing $missing \
                firstFar $firstFar firstMissing $firstMissing]
}

# Checks that every compared pixel lies within tol of the drawing and the drawing is covered,
# and writes the agreement reached to the standard output.
proc fdCheckAgreement {what pixels segments {tol 1.0} {cover {}}} {
    set a [fdAgreement $pixels $segments $tol $cover]
    puts "$what: [dict get $a pixels] pixels, worst [format %.2f [dict get $a worst]] px from the projection,\
          [dict get $a missing] of [dict get $a samples] projected points uncovered"
    check {[dict get $a pixels] > 0} "$what: something is drawn"
    check {[dict get $a far] == 0} "$what: [dict get $a far] pixels farther than $tol px from the projection,\
          first [dict get $a firstFar]"
    check {[dict get $a missing] == 0} "$what: [dict get $a missing] of [dict get $a samples] projected points\
          have no pixel within [expr {$tol + 0.5}] px, first [dict get $a firstMissing]"
    return $a
}
