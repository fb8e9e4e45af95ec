# Node tags in the text font (DejaVu Sans Mono, 13 px). The portal's view: vrp (2, 1.5, 0) and
# window +-2.5 from the bounding box of nodes (0, 0) and (4, 3), vpn (0, 0, 1), prp on the axis:
# on 400x300 the point (x, y) is pixel (80 x + 40, 60 y + 60). A tag starts at its node: the left
# end of its baseline, each glyph 8 pixels on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0
node 23 4 3
node 302 2 1.5

recorder display Tags 0 0 400 300 -wipe
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10
display 1 -1 1.0
saveImage -file tags
set img [bmpRead tags.BMP]
foreach {x y text} {40 60 1  360 240 23  200 150 302} {
    set miss [bmpTextMismatch $img $x $y $text 2]
    check {$miss eq ""} "tag $text at ($x, $y): $miss"
}
# The same digit is the same bitmap in every tag, different digits differ.
checkEqual [bmpCell $img 360 240] [bmpCell $img 216 150] "'2' of 23 and of 302"
checkEqual [bmpCell $img 368 240] [bmpCell $img 200 150] "'3' of 23 and of 302"
check {[bmpCell $img 40 60] ne [bmpCell $img 360 240]} "'1' differs from '2'"
check {[bmpCell $img 208 150] ne [bmpCell $img 200 150]} "'0' differs from '3'"
# The '1' stands on the baseline: ink in the baseline row, none below it.
check {[string first "#" [bmpBlock $img 40 60 47 60]] >= 0} "'1' reaches the baseline"
checkEqual [bmpBlock $img 40 57 47 59] "........\n........\n........\n" "nothing of '1' below the baseline"
# Nothing else is drawn: a corner and the space between the tags stay white.
foreach {x y} {0 0 399 299 120 100 300 200} {
    checkEqual [bmpPixel $img $x $y] {255 255 255} "pixel ($x, $y) white"
}

# Node mode 0 draws no tags.
display 1 0 1.0
saveImage -file none
set img [bmpRead none.BMP]
check {[bmpWhiteAround $img 42 63]} "no tag in node mode 0"

# A second viewer has a context and font of its own: the same tags in it, and the first
# window's picture is untouched.
recorder display Tags2 0 0 400 300 -wipe
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10
display 1 -1 1.0
saveImage -file tags2
set img [bmpRead tags2.BMP]
foreach {x y text} {40 60 1  360 240 23} {
    set miss [bmpTextMismatch $img $x $y $text 2]
    check {$miss eq ""} "second viewer: tag $text at ($x, $y): $miss"
}
saveImage -image Tags -file first
check {[bmpWhiteAround [bmpRead first.BMP] 42 63]} "the first window keeps its last picture (no tags)"
