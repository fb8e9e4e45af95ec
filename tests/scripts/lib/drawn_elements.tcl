# Drawing cases for continuum and shell elements. Each case builds its nodes and one element,
# moves every node by the field u(X) below (translations prescribed through penalty
# constraints, every other DOF fixed), draws the model off-screen in one display mode and
# magnification, and compares the picture with the outlines projected here from X + fact u,
# u read back with nodeDisp. A case with no outlines is a class that draws nothing: its
# picture must be blank (and it is drawn unmoved: no step is run for it). Needs bmp.tcl and
# draw_check.tcl sourced first, and `logFile run.log`.
#
# A case is a dict:
#   name      the case's name in messages
#   ndm       spatial dimension
#   nodes     {ndf tag x y ?z?} per node, in the order made
#   setup     commands that make the materials or sections
#   element   the element command
#   outlines  node-tag loops the element draws (faces, corner polygons); {} when it draws nothing
#   mode fact the display mode and magnification (default 1 and 5.0)

#   2-D: u = (0.02 y + 0.01 x y, -0.015 x + 0.005)
#   3-D: u = (0.02 y + 0.01 z, -0.015 x + 0.01 x z, 0.02 x y - 0.01)
proc deCaseField {ndm coords} {
    lassign $coords x y z
    if {$ndm == 2} { return [list [expr {0.02 * $y + 0.01 * $x * $y}] [expr {-0.015 * $x + 0.005}]] }
    return [list [expr {0.02 * $y + 0.01 * $z}] [expr {-0.015 * $x + 0.01 * $x * $z}] [expr {0.02 * $x * $y - 0.01}]]
}

# The view of a case: 2-D from +z, 3-D from an oblique direction, about the centre of the
# nodes, the window +-0.8 (2-D) or +-1.1 (3-D) of the largest extent (the moved nodes stay well inside), 200 x 200.
proc deCaseView {ndm coords} {
    set lo {1e30 1e30 1e30}
    set hi {-1e30 -1e30 -1e30}
    foreach c $coords {
        if {[llength $c] == 2} { lappend c 0.0 }
        foreach i {0 1 2} {
            lset lo $i [expr {min([lindex $lo $i], [lindex $c $i])}]
            lset hi $i [expr {max([lindex $hi $i], [lindex $c $i])}]
        }
    }
    set centre {}
    set extent 0.0
    foreach i {0 1 2} {
        lappend centre [expr {([lindex $lo $i] + [lindex $hi $i]) / 2.0}]
        set extent [expr {max($extent, [lindex $hi $i] - [lindex $lo $i])}]
    }
    set d [expr {($ndm == 2 ? 0.8 : 1.1) * $extent}]
    if {$ndm == 2} {
        set vpn {0 0 1}
        set vup {0 1 0}
    } else {
        set vpn {0.8 -0.5 0.6}
        set vup {0 0 1}
    }
    set n [dcUnit $vpn]
    set cop {}
    foreach c $centre k $n { lappend cop [expr {$c + 10.0 * $extent * $k}] }
    return [dict create vrp $centre vpn $vpn vup $vup cop $cop window [list -$d $d -$d $d] \
                plane [expr {20.0 * $extent}]]
}

proc deLogText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}

# Runs one case; returns its agreement text (or "blank").
proc drawnElementCase {case} {
    set name [dict get $case name]
    set ndm [dict get $case ndm]
    set mode [expr {[dict exists $case mode] ? [dict get $case mode] : 1}]
    set fact [expr {[dict exists $case fact] ? [dict get $case fact] : 5.0}]
    wipe
    set coords {}
    set ndfOf {}
    set lastNdf 0
    foreach row [dict get $case nodes] {
        set ndf [lindex $row 0]
        set tag [lindex $row 1]
        if {$ndf != $lastNdf} {
            model basic -ndm $ndm -ndf $ndf
            set lastNdf $ndf
        }
        node $tag {*}[lrange $row 2 end]
        dict set ndfOf $tag $ndf
        lappend coords [lrange $row 2 end]
    }
    # the element is made in the model of its first node's DOFs
    model basic -ndm $ndm -ndf [lindex [dict get $case nodes] 0 0]
    uplevel #0 [dict get $case setup]
    uplevel #0 [dict get $case element]
    dict for {tag ndf} $ndfOf {
        if {$ndf > $ndm} {
            set flags [concat [lrepeat $ndm 0] [lrepeat [expr {$ndf - $ndm}] 1]]
            fix $tag {*}$flags
        }
    }
    timeSeries Constant 1
    pattern Plain 1 1 {
        foreach row [dict get $case nodes] {
            set tag [lindex $row 1]
            set dof 1
            foreach u [deCaseField $ndm [lrange $row 2 end]] {
                sp $tag $dof $u
                incr dof
            }
        }
    }
    constraints Penalty 1e12 1e12
    system FullGeneral; numberer Plain; test NormDispIncr 1e-12 4; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    # (a class that draws nothing is drawn in its start state: the step is not needed)
    set outlines [dict get $case outlines]
    if {$outlines ne {}} { check {[analyze 1] == 0} "$name: the prescribed step" }

    set v [deCaseView $ndm $coords]
    recorder display $name 0 0 200 200 -wipe
    vup {*}[dict get $v vup]; vpn {*}[dict get $v vpn]; vrp {*}[dict get $v vrp]; prp {*}[dict get $v cop]
    viewWindow {*}[dict get $v window]; plane [dict get $v plane] -[dict get $v plane]
    set view [viewProjector [dict get $v vrp] [dict get $v vpn] [dict get $v vup] [dict get $v cop] \
                  [dict get $v window] 200 200]
    display $mode 0 $fact
    saveImage -file $name
    set img [bmpRead $name.BMP]
    check {[string first "failed to display itself" [deLogText]] < 0} "$name: drawn without a refusal"

    if {$outlines eq {}} {
        check {[bmpInk $img] eq {}} "$name draws nothing: the picture is blank"
        puts "$name: blank"
        return blank
    }
    set segments {}
    foreach loop $outlines {
        set points {}
        foreach n $loop {
            set at {}
            set i 1
            foreach x [nodeCoord $n] {
                lappend at [expr {$x + $fact * [nodeDisp $n $i]}]
                incr i
            }
            if {[llength $at] == 2} { lappend at 0.0 }
            lappend points $at
        }
        lappend segments {*}[viewOutline $view $points]
    }
    return [checkDrawing $img $segments $name]
}

# Node rows of the unit square (corners 1-4 counter-clockwise from the origin, then the mid-side
# nodes 5-8 of edges 1-2, 2-3, 3-4, 4-1 and the centre 9) and of the unit cube (corners 1-4 at
# z = 0, 5-8 above them; then the mid-edge nodes 9-12 of the bottom edges 1-2, 2-3, 3-4, 4-1,
# 13-16 of the top ones, 17-20 of the vertical edges 1-5 .. 4-8), each with `ndf` DOFs; the
# mid-side, centre and mid-edge nodes with `ndfMid`.
proc deSquare {ndf {count 4} {ndfMid {}}} {
    if {$ndfMid eq {}} { set ndfMid $ndf }
    set rows {}
    foreach {t x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 0.5 0 6 1 0.5 7 0.5 1 8 0 0.5 9 0.5 0.5} {
        if {$t > $count} break
        lappend rows [list [expr {$t <= 4 ? $ndf : $ndfMid}] $t $x $y]
    }
    return $rows
}

proc deCube {ndf {count 8} {ndfMid {}}} {
    if {$ndfMid eq {}} { set ndfMid $ndf }
    set rows {}
    foreach {t x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1
                       9 0.5 0 0 10 1 0.5 0 11 0.5 1 0 12 0 0.5 0 13 0.5 0 1 14 1 0.5 1 15 0.5 1 1 16 0 0.5 1
                       17 0 0 0.5 18 1 0 0.5 19 1 1 0.5 20 0 1 0.5} {
        if {$t > $count} break
        lappend rows [list [expr {$t <= 8 ? $ndf : $ndfMid}] $t $x $y $z]
    }
    return $rows
}

# The six faces of the cube's brick, as it draws them.
set deBrickFaces {{1 2 3 4} {5 6 7 8} {1 4 8 5} {2 3 7 6} {1 2 6 5} {4 3 7 8}}
