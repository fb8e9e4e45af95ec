# Portal frame drawn by the model viewer and read back from the saved BMP.
# Columns 0-3 high, beam 4 long and rigid (I 1e6 against 10): a sway load P = 400 at the top gives
#   ux2 = ux3 = P H^3 / (24 E I) = 400 27 / (24 1000 10) = 0.045.
# View: vrp (2, 1.5, 0) and window +-2.5 from the bounding box, vpn (0, 0, 1), prp on the axis:
# pixel x = 80 x + 40, y = 60 y + 60 on 400x300. Every element draws with the value 1.0, and
# the colour range never opens (no negative value), so lines are entry 31 = (128, 255, 143).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]

set entry31 {128 255 143}
proc px {x} { return [expr {80.0 * $x + 40.0}] }
proc py {y} { return [expr {60.0 * $y + 60.0}] }

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 3; node 3 4 3; node 4 4 0
fix 1 1 1 1; fix 4 1 1 1
mass 2 1 1 0; mass 3 1 1 0
geomTransf Linear 1
element elasticBeamColumn 1 1 2 1e4 1000 10 1
element elasticBeamColumn 2 2 3 1e4 1000 1e6 1
element elasticBeamColumn 3 3 4 1e4 1000 10 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 400 0 0 }

recorder display Portal 0 0 400 300 -wipe
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10

system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
checkClose [nodeDisp 2 1] 0.045 0.005 "sway of node 2"

# Checks the saved image of the portal drawn with the end displacements d(node) = {dx dy}.
proc checkPortal {file disp what} {
    global entry31
    set img [bmpRead $file]
    checkEqual [dict get $img width] 400 "$what: width"
    checkEqual [dict get $img height] 300 "$what: height"
    checkEqual [dict get $img bits] 24 "$what: bit count"
    checkEqual [dict get $img offset] 54 "$what: pixel offset"
    checkEqual [dict get $img size] [expr {54 + 300 * 1200}] "$what: file size"
    checkEqual [dict get $img length] [dict get $img size] "$what: bytes on disk"
    foreach {x y} {0 0 399 0 0 299 399 299} {
        checkEqual [bmpPixel $img $x $y] {255 255 255} "$what: corner ($x, $y) white"
    }
    set at {1 {0 0} 2 {0 3} 3 {4 3} 4 {4 0}}
    foreach {i j} {1 2 2 3 3 4} {
        lassign [dict get $at $i] xi yi
        lassign [dict get $at $j] xj yj
        lassign [dict get $disp $i] ui vi
        lassign [dict get $disp $j] uj vj
        foreach t {0.25 0.5 0.75} {
            set x [px [expr {(1 - $t) * ($xi + $ui) + $t * ($xj + $uj)}]]
            set y [py [expr {(1 - $t) * ($yi + $vi) + $t * ($yj + $vj)}]]
            check {[bmpNear $img $x $y $entry31]} "$what: chord $i-$j at t = $t, pixel ($x, $y) is entry 31"
        }
    }
    # the undeformed left column is not drawn
    check {[bmpWhiteAround $img 40 150]} "$what: undeformed column white"
}

set f 5.0
display 1 0 $f
saveImage -file portal
set disp {}
foreach n {1 2 3 4} {
    dict set disp $n [list [expr {$f * [nodeDisp $n 1]}] [expr {$f * [nodeDisp $n 2]}]]
}
checkPortal portal.BMP $disp "deformed by 5"
check {[bmpNear [bmpRead portal.BMP] 49 150 $entry31]} "left chord midpoint at (49, 150)"

# First mode, scaled so that node 2 sways as far as in the deformed picture.
eigen 1
set phi2 [nodeEigenvector 2 1 1]
check {abs($phi2) > 0} "mode 1 sways"
set fm [expr {0.225 / $phi2}]
display -1 0 $fm
saveImage -file mode1
set shape {}
foreach n {1 2 3 4} {
    dict set shape $n [list [expr {$fm * [nodeEigenvector $n 1 1]}] [expr {$fm * [nodeEigenvector $n 1 2]}]]
}
checkPortal mode1.BMP $shape "mode 1"

# Without prp the view plane normal alone fixes the view (orthographic): the same image.
recorder display PortalNoPrp 0 0 400 300 -wipe
vup 0 1 0
vpn 0 0 1
display 1 0 $f
saveImage -file noprp
checkPortal noprp.BMP $disp "without prp"
set a [bmpRead portal.BMP]
set b [bmpRead noprp.BMP]
check {[dict get $a data] eq [dict get $b data]} "the image without prp equals the one with it"

# Saving the other window by its title.
saveImage -image Portal -file byTitle
check {[file exists byTitle.BMP]} "saved by title"
check {[dict get [bmpRead byTitle.BMP] data] eq [dict get [bmpRead mode1.BMP] data]} \
    "the Portal window still holds its last image (mode 1)"
