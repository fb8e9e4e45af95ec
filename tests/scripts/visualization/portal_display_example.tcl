# The example examples/portal_display.tcl run as a user runs it: its deformed picture shows the
# portal swayed by 5 times the sway it reports (0.045 by hand) and its first-mode picture the sway mode with the top at
# 0.45, so the two pictures differ. View of the example: vrp (2, 1.5, 0), window +-2.5 on
# 400 x 300, prp on the axis.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) draw_check.tcl]

set example [file normalize [file join [file dirname [info script]] .. .. .. examples portal_display.tcl]]
set output [exec $env(TREMVALE) $example 2>@1]
check {[regexp {sway of node 2:\s+(\S+)} $output -> sway]} "the example reports the sway"
checkClose $sway 0.045 0.005 "the sway of node 2"
set view [viewProjector {2 1.5 0} {0 0 1} {0 1 0} {2 1.5 10} {-2.5 2.5 -2.5 2.5} 400 300]

# The three members between the corners (0, 0), (0, 3 + top sway), (4, 3 + top sway), (4, 0),
# with the column tops moved by dx (the beam's axial and the columns' axial shortening are
# below a pixel).
proc portalSegments {view dx} {
    set points [list {0 0 0} [list $dx 3 0] [list [expr {4 + $dx}] 3 0] {4 0 0}]
    set segments {}
    foreach a [lrange $points 0 2] b [lrange $points 1 3] {
        lappend segments [concat [viewProject $view $a] [viewProject $view $b]]
    }
    return $segments
}
set deformed [bmpRead portal.BMP]
set mode [bmpRead portal_mode1.BMP]
checkDrawing $deformed [portalSegments $view [expr {5.0 * $sway}]] "deformed by 5"
checkDrawing $mode [portalSegments $view 0.45] "first mode, top at 0.45"
check {[dict get $deformed data] ne [dict get $mode data]} "the two pictures differ"
