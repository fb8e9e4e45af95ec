# Comparing a picture of the model viewer with the projection of the model's geometry computed
# here: the view the script set (parallel projection, the port the whole window) takes a world
# point to a pixel, and the outline an element should draw becomes a list of pixel segments.
# Needs bmp.tcl (bmpRead) sourced first.

proc dcDot {a b} {
    lassign $a ax ay az
    lassign $b bx by bz
    expr {$ax * $bx + $ay * $by + $az * $bz}
}
proc dcSub {a b} {
    lassign $a ax ay az
    lassign $b bx by bz
    list [expr {$ax - $bx}] [expr {$ay - $by}] [expr {$az - $bz}]
}
proc dcCross {a b} {
    lassign $a ax ay az
    lassign $b bx by bz
    list [expr {$ay * $bz - $az * $by}] [expr {$az * $bx - $ax * $bz}] [expr {$ax * $by - $ay * $bx}]
}
proc dcUnit {a} {
    set l [expr {sqrt([dcDot $a $a])}]
    list [expr {[lindex $a 0] / $l}] [expr {[lindex $a 1] / $l}] [expr {[lindex $a 2] / $l}]
}

# The view of the renderer: n = vpn / |vpn|, u = vup x n / |vup x n|, v = n x u about vrp; the
# window {uMin uMax vMin vMax} on the view plane fills width x height pixels; the parallel
# projection shears by the offset of the centre of projection cop from the window's centre.
proc viewProjector {vrp vpn vup cop window width height} {
    set n [dcUnit $vpn]
    set u [dcUnit [dcCross $vup $n]]
    set v [dcUnit [dcCross $n $u]]
    lassign $window uMin uMax vMin vMax
    set cu [expr {($uMin + $uMax) / 2.0}]
    set cv [expr {($vMin + $vMax) / 2.0}]
    set prpU [expr {[dcDot $u $cop] - [dcDot $u $vrp]}]
    set prpV [expr {[dcDot $v $cop] - [dcDot $v $vrp]}]
    set prpN [expr {[dcDot $n $cop] - [dcDot $n $vrp]}]
    set shU [expr {$prpN != 0 ? ($prpU - $cu) / $prpN : 0.0}]
    set shV [expr {$prpN != 0 ? ($prpV - $cv) / $prpN : 0.0}]
    return [dict create u $u v $v n $n vrp $vrp cu $cu cv $cv du [expr {$uMax - $uMin}] dv [expr {$vMax - $vMin}] \
                shU $shU shV $shV width $width height $height]
}

# The view the model viewer takes by default from the bounding box {xMin yMin zMin xMax yMax zMax}:
# vrp at its centre, the window +-0.625 of its largest extent.
proc viewDefault {box vpn vup cop width height} {
    lassign $box x0 y0 z0 x1 y1 z1
    set vrp [list [expr {($x0 + $x1) / 2.0}] [expr {($y0 + $y1) / 2.0}] [expr {($z0 + $z1) / 2.0}]]
    set d [expr {0.625 * max($x1 - $x0, $y1 - $y0, $z1 - $z0)}]
    return [viewProjector $vrp $vpn $vup $cop [list -$d $d -$d $d] $width $height]
}

# {x y} of a world point in pixels, x from the left and y from the bottom row, counted so that
# pixel (i, j) has its centre at (i, j).
proc viewProject {view point} {
    set p [dcSub $point [dict get $view vrp]]
    set pu [dcDot [dict get $view u] $p]
    set pv [dcDot [dict get $view v] $p]
    set pn [dcDot [dict get $view n] $p]
    set xn [expr {2.0 * ($pu - [dict get $view cu] + [dict get $view shU] * $pn) / [dict get $view du]}]
    set yn [expr {2.0 * ($pv - [dict get $view cv] + [dict get $view shV] * $pn) / [dict get $view dv]}]
    list [expr {($xn + 1.0) * [dict get $view width] / 2.0 - 0.5}] \
        [expr {($yn + 1.0) * [dict get $view height] / 2.0 - 0.5}]
}

# The pixel segments {x0 y0 x1 y1} of the closed outline through the world points, in order.
proc viewOutline {view points} {
    set segments {}
    set count [llength $points]
    for {set k 0} {$k < $count} {incr k} {
        set a [viewProject $view [lindex $points $k]]
        set b [viewProject $view [lindex $points [expr {($k + 1) % $count}]]]
        lappend segments [concat $a $b]
    }
    return $segments
}

proc dcSegmentDistance {x y segment} {
    lassign $segment x0 y0 x1 y1
    set dx [expr {$x1 - $x0}]
    set dy [expr {$y1 - $y0}]
    set l2 [expr {$dx * $dx + $dy * $dy}]
    set t [expr {$l2 > 0 ? (($x - $x0) * $dx + ($y - $y0) * $dy) / $l2 : 0.0}]
    set t [expr {$t < 0 ? 0.0 : ($t > 1 ? 1.0 : $t)}]
    expr {hypot($x - $x0 - $t * $dx, $y - $y0 - $t * $dy)}
}

# Every pixel that is not white, as a flat list x y r g b ...
proc bmpInk {img} {
    set width [dict get $img width]
    set row [dict get $img row]
    set offset [dict get $img offset]
    set data [dict get $img data]
    set ink {}
    for {set y 0} {$y < [dict get $img height]} {incr y} {
        binary scan $data x[expr {$offset + $y * $row}]cu[expr {3 * $width}] bytes
        set x 0
        foreach {b g r} $bytes {
            if {$r != 255 || $g != 255 || $b != 255} { lappend ink $x $y $r $g $b }
            incr x
        }
    }
    return $ink
}

# How far the picture agrees with the pixel segments: `sampled` points every pixel or so along
# the segments, `covered` of them with a pixel of colour rgb (any colour but white when rgb is
# empty) in their 3x3 neighbourhood; `ink` pixels not white, `stray` of them farther than
# `reach` pixels from every segment.
proc drawAgreement {img segments {rgb {}} {tol 1} {reach 2.0}} {
    set sampled 0
    set covered 0
    foreach segment $segments {
        lassign $segment x0 y0 x1 y1
        set steps [expr {max(1, int(ceil(hypot($x1 - $x0, $y1 - $y0))))}]
        for {set k 0} {$k <= $steps} {incr k} {
            set t [expr {double($k) / $steps}]
            set x [expr {$x0 + $t * ($x1 - $x0)}]
            set y [expr {$y0 + $t * ($y1 - $y0)}]
            incr sampled
            if {[dcInkNear $img $x $y $rgb $tol]} { incr covered }
        }
    }
    set ink 0
    set stray 0
    foreach {x y r g b} [bmpInk $img] {
        incr ink
        set near 0
        foreach segment $segments {
            if {[dcSegmentDistance $x $y $segment] <= $reach} { set near 1; break }
        }
        if {!$near} { incr stray }
    }
    return [dict create sampled $sampled covered $covered ink $ink stray $stray]
}

proc dcInkNear {img x y rgb tol} {
    if {$rgb ne {}} { return [bmpNear $img $x $y $rgb $tol] }
    set x [expr {int(round($x))}]
    set y [expr {int(round($y))}]
    for {set dx -1} {$dx <= 1} {incr dx} {
        for {set dy -1} {$dy <= 1} {incr dy} {
            set px [expr {$x + $dx}]
            set py [expr {$y + $dy}]
            if {$px < 0 || $py < 0 || $px >= [dict get $img width] || $py >= [dict get $img height]} continue
            if {[bmpPixel $img $px $py] ne {255 255 255}} { return 1 }
        }
    }
    return 0
}

# Fails unless every sample along the segments is covered and no pixel strays; returns the
# agreement "covered/sampled, stray/ink" for the log.
proc checkDrawing {img segments what {rgb {}}} {
    set a [drawAgreement $img $segments $rgb]
    set text "[dict get $a covered]/[dict get $a sampled] outline samples covered,"
    append text " [dict get $a stray]/[dict get $a ink] pixels astray"
    if {[dict get $a covered] != [dict get $a sampled] || [dict get $a stray] != 0 || [dict get $a ink] == 0} {
        error "check failed: $what: $text"
    }
    puts "$what: $text"
    return $text
}
