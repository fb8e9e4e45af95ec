# Updated-Lagrangian and yield-surface beams drawn off-screen, the pixels against the geometry
# computed here.
#   elastic2dGNL, inelastic2dYS01 in mode 1: one blue line between X + f u; other modes nothing.
#   inelastic2dYS01 in mode 1 also marks its hinges a twentieth of the chord in from the end:
#     red while the hinge flows, green once it has flowed and unloads.
#   inelastic2dYS01 in mode 2745: each end's surface in normalised force space, here Orbison
#     x^2 + 1.15 y^2 - 0.15 y^6 + 3.67 x^2 y^2 = 1 held by a null evolution at the isotropic
#     factors (1.2, 0.8), so its outline crosses the axes at (+-1.2, 0) and (0, +-0.8): the hull
#     traced in black through y = 0, 0.1, ..., 1 of the undeformed surface, mapped by the factors;
#     the grey axes with ticks every 0.5; a red cross of half-size 0.12 on each committed force
#     point (end moment over Mp, end axial force over Py, with the surface's sign factors).
# Vertical cantilever, L = 100, E = 1000, A = 100, I = 5000 (tip stiffness 15), Mp = 100,
# Py = 500 (x 1.2 and 0.8), axial load 100, pushed at the tip into the plastic range.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) frame_drawing.tcl]

set f 20.0
proc at {n} {
    global f
    list [expr {[lindex [nodeCoord $n] 0] + $f * [nodeDisp $n 1]}] \
         [expr {[lindex [nodeCoord $n] 1] + $f * [nodeDisp $n 2]}] 0.0
}
proc shoot {file mode {fact 20.0}} {
    display $mode 0 $fact
    saveImage -file $file
    return [bmpRead $file.BMP]
}
proc cantilever {element} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    fix 1 1 1 1
    ysEvolutionModel null 1 1.2 0.8
    yieldSurface_BC Orbison2D 1 100 500 1
    eval $element
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 100; algorithm Newton
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -100 0 }
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "axial load"
    loadConst -time 0.0
    pattern Plain 2 1 { load 2 1 0 0 }
    recorder display Beam 0 0 240 240 -wipe
    fdView {0 50 0} {0 0 1} {0 1 0} 60.0 240 240
}
proc pushBy {du n} {
    integrator DisplacementControl 2 1 $du
    analysis Static
    for {set i 0} {$i < $n} {incr i} { checkEqual [analyze 1] 0 "push step" }
}
set blue {0 0 255}

# --- the elastic beam: a blue chord in mode 1, nothing in the other modes
cantilever {element elastic2dGNL 1 1 2 100 1000 5000}
pushBy 0.05 4
set img [shoot gnl 1]
set all [fdColoured $img]
fdCheckAgreement "elastic2dGNL, mode 1" [fdColoured $img $blue] [list [list [at 1] [at 2]]] 1.0 $all
checkEqual [dict size $all] [dict size [fdColoured $img $blue]] "elastic2dGNL: only blue"
foreach mode {2 -1} {
    checkEqual [dict size [fdColoured [shoot gnl$mode $mode]]] 0 "elastic2dGNL: mode $mode draws nothing"
}

# --- the yield-surface beam: the base hinge flows, then unloads
cantilever {element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1}
pushBy 0.02 15
set F [eleResponse 1 localForce]
set x1 [expr {-[lindex $F 2] / 100.0}]
set y1 [expr {[lindex $F 0] / 500.0}]
set surface [expr {pow($x1 / 1.2, 2) + 1.15 * pow($y1 / 0.8, 2) - 0.15 * pow($y1 / 0.8, 6) \
                   + 3.67 * pow($x1 / 1.2, 2) * pow($y1 / 0.8, 2) - 1}]
checkClose $surface 0.0 1e-4 "the base force point lies on the grown surface"

# mode 1: the chord, and a red mark at p1 + 0.05 (p2 - p1) (trial positions)
proc mark {} {
    set p1 [at 1]
    set p2 [at 2]
    return [fdPixel [lmap a $p1 b $p2 {expr {$a + 0.05 * ($b - $a)}}]]
}
proc checkMarks {img colour what} {
    lassign [mark] x y
    set x [expr {int($x)}]
    set y [expr {int($y)}]
    check {[bmpNear $img $x $y $colour 1]} "$what: mark at ($x, $y) is $colour, got [bmpPixel $img $x $y]"
    set others 0
    dict for {key rgb} [fdColoured $img $colour 1] {
        lassign [split $key ,] i j
        if {abs($i - $x) > 2 || abs($j - $y) > 2} { incr others }
    }
    checkEqual $others 0 "$what: no other pixel is $colour (the tip hinge stays elastic)"
}
set img [shoot ys 1]
set all [fdColoured $img]
fdCheckAgreement "inelastic2dYS01, mode 1 chord" [fdColoured $img $blue] [list [list [at 1] [at 2]]] 1.0 $all
checkMarks $img {255 0 0} "flowing base hinge"
checkEqual [dict size [fdColoured $img {0 230 0} 1]] 0 "no green mark while the hinge flows"
pushBy -0.002 1
set img [shoot ysUnload 1]
checkMarks $img {0 230 0} "unloaded base hinge"
checkEqual [dict size [fdColoured $img {255 0 0} 1]] 0 "no red mark once the hinge unloads"

# mode 2745: both surfaces in normalised force space
set F [eleResponse 1 localForce]
set points [list [list [expr {-[lindex $F 2] / 100.0}] [expr {[lindex $F 0] / 500.0}]] \
                 [list [expr {[lindex $F 5] / 100.0}] [expr {-[lindex $F 3] / 500.0}]]]
fdView {0 0 0} {0 0 1} {0 1 0} 1.5 240 240
set img [shoot surfaces 2745 1.0]
set all [fdColoured $img]

# the hull, traced at y = 0, 0.1, ..., 1 and mirrored, mapped by the isotropic factors
set hull {}
set prev {1.0 0.0}
for {set k 0} {$k <= 10} {incr k} {
    set y [expr {$k / 10.0}]
    set t [expr {(1 - 1.15 * $y * $y + 0.15 * pow($y, 6)) / (1 + 3.67 * $y * $y)}]
    set p [list [expr {$t > 0 ? sqrt($t) : 0.0}] $y]
    foreach {sx sy} {1 1 -1 1 -1 -1 1 -1} {
        lappend hull [list [list [expr {1.2 * $sx * [lindex $prev 0]}] [expr {0.8 * $sy * [lindex $prev 1]}]] \
                           [list [expr {1.2 * $sx * [lindex $p 0]}] [expr {0.8 * $sy * [lindex $p 1]}]]]
    }
    set prev $p
}
# black pixels away from the centre dot at the origin belong to the hull
lassign [fdPixel {0 0}] ox oy
set black [dict create]
set centre 0
dict for {key rgb} [fdColoured $img {0 0 0} 1] {
    lassign [split $key ,] i j
    if {abs($i + 0.5 - $ox) <= 2 && abs($j + 0.5 - $oy) <= 2} { incr centre; continue }
    dict set black $key $rgb
}
check {$centre > 0} "the surface centre is drawn in black at the origin"
fdCheckAgreement "Orbison outline at (1.2 Mp, 0.8 Py)" $black $hull 1.0 $all

# the grey axes and ticks
set grid [list {{-10 0} {10 0}} {{0 -10} {0 10}}]
for {set k -20} {$k <= 20} {incr k} {
    set v [expr {0.5 * $k}]
    if {abs($v) > 1.5} continue
    lappend grid [list [list -0.04 $v] [list 0.04 $v]] [list [list $v -0.04] [list $v 0.04]]
}
fdCheckAgreement "axes and ticks" [fdColoured $img {204 204 204} 1] $grid 1.0 $all

# the red crosses on the committed force points
set crosses {}
foreach p $points {
    lassign $p x y
    lappend crosses [list [list [expr {$x - 0.12}] $y] [list [expr {$x + 0.12}] $y]] \
                    [list [list $x [expr {$y - 0.12}]] [list $x [expr {$y + 0.12}]]]
}
fdCheckAgreement "committed force points" [fdColoured $img {255 0 0} 1] $crosses 1.0 $all
checkEqual [expr {[dict size $black] + $centre + [dict size [fdColoured $img {204 204 204} 1]] \
                  + [dict size [fdColoured $img {255 0 0} 1]]}] [dict size $all] "black, grey and red only"

# --- a null surface draws nothing, not even the axes
wipe
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 0 100
yieldSurface_BC null 1 2
element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1
recorder display Null 0 0 200 200 -wipe
fdView {0 0 0} {0 0 1} {0 1 0} 1.5 200 200
checkEqual [dict size [fdColoured [shoot null 2745 1.0]]] 0 "NullYS2D: an empty image"
