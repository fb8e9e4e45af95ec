# The model viewer's defaults on a frame over x in [0, 10], y in [0, 4] (z = 0), 200 x 200 pixels,
# vpn (0, 0, 1), vup (0, 1, 0), the centre of projection on the axis: the first redraw takes the
# view reference point (5, 2, 0) and the window +-6.25 (0.625 of the largest extent), so the beam
# y = 0 lies on row 100 + 100 (0 - 2) / 6.25 = 68; a vrp given before the first redraw stays, and
# with (0, 0, 0) the beam lies on row 100 from column 100 on. display 0 0 1.0 draws nothing (a
# white image after the wipe).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]

proc frame {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 10 0; node 3 10 4; node 4 0 4
    fix 1 1 1 1; fix 4 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 1 29000 1 1
    element elasticBeamColumn 2 2 3 1 29000 1 1
    element elasticBeamColumn 3 3 4 1 29000 1 1
    recorder display Frame 0 0 200 200 -wipe
    vup 0 1 0
    vpn 0 0 1
}
proc inked {img x y} { return [expr {[bmpPixel $img $x $y] ne {255 255 255}}] }
proc inkedRows {img x} {
    set rows {}
    for {set y 0} {$y < 200} {incr y} { if {[inked $img $x $y]} { lappend rows $y } }
    return $rows
}

# defaults: the beam (y = 0) at row 68; column 100 (x = 5) meets it there and the top beam
# (y = 4) at row 68 + 64 = 132
frame
prp 5 2 20
display 1 0 1.0
saveImage -file defaults
set img [bmpRead defaults.BMP]
set rows [inkedRows $img 100]
check {[llength $rows] > 0 && abs([lindex $rows 0] - 68) <= 1 && abs([lindex $rows end] - 132) <= 1} "the beams at rows 68 and 132: $rows"

# vrp before the first redraw: the script's point at the centre, the default window
frame
vrp 0 0 0
prp 0 0 20
display 1 0 1.0
saveImage -file kept
set img [bmpRead kept.BMP]
set rows [inkedRows $img 150]
check {[llength $rows] > 0 && abs([lindex $rows 0] - 100) <= 1} "the beam on row 100 at column 150: $rows"
check {![inked $img 50 100]} "nothing left of the origin on row 100"
check {[llength [inkedRows $img 30]] == 0} "column 30 (x < 0) is empty"

# display 0 0 1.0: an image is made and it is empty
display 0 0 1.0
saveImage -file none
set img [bmpRead none.BMP]
set blank 1
for {set x 0} {$x < 200} {incr x 7} {
    for {set y 0} {$y < 200} {incr y 7} { if {[inked $img $x $y]} { set blank 0 } }
}
check {$blank} "display 0 0 1.0 draws nothing"

# a save by a title that names no window fails with the reason and writes nothing
set why [checkError {saveImage -image NoSuchWindow -file missing} "a title of no window"]
check {[string match "*no renderer with title: NoSuchWindow*" $why]} "the reason: $why"
check {![file exists missing.BMP]} "no image"
