# A cantilever of four plane-stress quads (1 x 1 each, fixed at x = 0) drawn in its first mode
# after `eigen`: every element outline must lie at X + f phi_1 of its corners, f scaling the tip's
# mode displacement to 0.8. The view is set in full: vrp (2, 0.5, 0), window +-3 x +-2 on
# 300 x 200 pixels, so one unit is 50 pixels.
# Then a fifth quad is hung on the tip through two nodes made after `eigen`: its nodes hold no
# mode, so it refuses to draw (the viewer names it) and no part of it appears, while the other
# four are drawn as before.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) draw_check.tcl]
logFile run.log

model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000.0 0.25 1.0
for {set i 0} {$i <= 4} {incr i} {
    node [expr {$i + 1}] [expr {1.0 * $i}] 0.0
    node [expr {$i + 11}] [expr {1.0 * $i}] 1.0
}
fix 1 1 1; fix 11 1 1
set quads {}
for {set i 1} {$i <= 4} {incr i} {
    set corners [list $i [expr {$i + 1}] [expr {$i + 11}] [expr {$i + 10}]]
    element quad $i {*}$corners 1.0 PlaneStress 1
    lappend quads $corners
}

recorder display Cantilever 0 0 300 200 -wipe
vup 0 1 0; vpn 0 0 1; vrp 2 0.5 0; prp 2 0.5 10; viewWindow -3 3 -2 2; plane 10 -10
set view [viewProjector {2 0.5 0} {0 0 1} {0 1 0} {2 0.5 10} {-3 3 -2 2} 300 200]

set lambda [eigen -fullGenLapack 2]
check {[lindex $lambda 0] > 0 && [lindex $lambda 0] < [lindex $lambda 1]} "two modes in order: $lambda"
set f [expr {0.8 / [nodeEigenvector 15 1 2]}]

# The outlines of the quads at X + f phi of mode `m`.
proc modeOutlines {quads m f view} {
    set segments {}
    foreach corners $quads {
        set points {}
        foreach n $corners {
            lassign [nodeCoord $n] x y
            lappend points [list [expr {$x + $f * [nodeEigenvector $n $m 1]}] \
                                [expr {$y + $f * [nodeEigenvector $n $m 2]}] 0.0]
        }
        lappend segments {*}[viewOutline $view $points]
    }
    return $segments
}

display -1 0 $f
saveImage -file mode1
set first [modeOutlines $quads 1 $f $view]
checkDrawing [bmpRead mode1.BMP] $first "mode 1"
# The picture is the mode, not the undeformed mesh: the tip's corners are 40 pixels up.
check {[bmpWhiteAround [bmpRead mode1.BMP] 249 75]} "no undeformed tip corner at (249, 75)"

# The second mode, drawn with the same factor, is another picture, and its own outline.
display -2 0 $f
saveImage -file mode2
checkDrawing [bmpRead mode2.BMP] [modeOutlines $quads 2 $f $view] "mode 2"
check {[dict get [bmpRead mode1.BMP] data] ne [dict get [bmpRead mode2.BMP] data]} "modes 1 and 2 differ"

# A mode beyond those computed draws the undeformed mesh.
display -3 0 $f
saveImage -file mode3
set undeformed {}
foreach corners $quads {
    set points {}
    foreach n $corners { lappend points [concat [nodeCoord $n] 0.0] }
    lappend undeformed {*}[viewOutline $view $points]
}
checkDrawing [bmpRead mode3.BMP] $undeformed "mode 3 of 2: undeformed"

# The refused element: node 15 holds the modes, nodes 6 and 16 (made now) hold none.
node 6 5.0 0.0; node 16 5.0 1.0
element quad 5 5 6 16 15 1.0 PlaneStress 1
display -1 0 $f
saveImage -file refused
checkDrawing [bmpRead refused.BMP] $first "mode 1 beside the refused quad"
set f [open run.log]; set log [read $f]; close $f
check {[string first "Renderer::displayModel() - Element: \n5 failed to display itself\n" $log] >= 0} \
    "the viewer names the refused quad"
check {[string first "Element: \n4 failed" $log] < 0} "no other quad refused"
