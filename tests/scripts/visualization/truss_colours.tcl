# Bar forces in colour. Nodes 1 (0, 0) and 2 (2, 0) pinned, 3 (1, 1) loaded by P = sqrt(2) along x:
#   N13 = +1, N23 = -1, N12 = 0 (strains +-0.001 with E A = 1000).
# The first image sets the range [-1, 1] for the next: +1 -> entry 63 (143, 0, 0),
# -1 -> entry 0 (0, 0, 143), 0 -> entry 31 (128, 255, 143).
# Default view: vrp (1, 0.5, 0), window +-1.25 on 200x200: pixel (80 x + 20, 80 y + 60).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0; node 3 1 1
fix 1 1 1; fix 2 1 1
uniaxialMaterial Elastic 1 1000
element truss 1 1 3 1.0 1
element truss 2 2 3 1.0 1
element truss 3 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 1.41421356237 0 }
recorder display Truss 0 0 200 200 -wipe
vup 0 1 0
vpn 0 0 1
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
checkClose [lindex [eleResponse 1 axialForce] 0] 1.0 1e-6 "N13"
checkClose [lindex [eleResponse 2 axialForce] 0] -1.0 1e-6 "N23"

set colours {{60 100} {143 0 0} {140 100} {0 0 143} {100 60} {128 255 143}}
foreach mode {1 2} {
    display $mode 0 0.0
    saveImage -file first$mode
    display $mode 0 0.0
    saveImage -file bars$mode
    set img [bmpRead bars$mode.BMP]
    foreach {at rgb} $colours {
        lassign $at x y
        check {[bmpNear $img $x $y $rgb]} "mode $mode: bar midpoint ($x, $y) is $rgb, got [bmpPixel $img $x $y]"
    }
}
# The first display follows the image of the commit, whose values (1.0 everywhere, none
# negative) leave a range of zero width: every bar entry 31.
set img [bmpRead first1.BMP]
foreach {at rgb} $colours {
    lassign $at x y
    check {[bmpNear $img $x $y {128 255 143}]} "first image: ($x, $y) is entry 31"
}
