# Links and bearings drawn off-screen: the coloured pixels against the projection of the
# displaced geometry computed here, p = c + f t (c coordinates, t translations).
#   twoNodeLink, elastomericBearing: one line pI-pJ;
#   singleFPBearing: pI-pM-pJ through the slider's point at node I's end, carried by node J's
#     translation and rotation: pM = cI + f (tJ + rJ x (cI - cJ));
#   flatSliderBearing: the same without the rotation, pM = cI + f tJ.
# Every node is moved by imposed displacements (penalty constraints), node I too, so that a point
# carried by the wrong node shows.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) frame_drawing.tcl]

set f 5.0
# the motion drawn: the displacements, or mode 1 of the eigenvectors
set motion disp
proc motion {n k} {
    global motion
    if {$motion eq "disp"} { return [nodeDisp $n $k] }
    return [nodeEigenvector $n 1 $k]
}
proc add {p q} { lmap a $p b $q {expr {$a + $b}} }
proc scale {s p} { lmap a $p {expr {$s * $a}} }
proc cross {p q} { fdCross $p $q }
# coordinates and translations of a node as three-entry lists; its rotations (about z in 2-D)
proc coords {n} { concat [nodeCoord $n] [lrepeat [expr {3 - [llength [nodeCoord $n]]}] 0.0] }
proc trans {n} {
    set d [llength [nodeCoord $n]]
    set t {}
    for {set k 1} {$k <= $d} {incr k} { lappend t [motion $n $k] }
    concat $t [lrepeat [expr {3 - $d}] 0.0]
}
proc rots {n} {
    if {[llength [nodeCoord $n]] == 2} { return [list 0.0 0.0 [motion $n 3]] }
    return [list [motion $n 4] [motion $n 5] [motion $n 6]]
}
proc at {n} { global f; add [coords $n] [scale $f [trans $n]] }
# the slider's point of a bearing from node i to node j (pendulum with the rotation, flat without)
proc slider {i j kind} {
    global f
    set t [trans $j]
    if {$kind eq "pendulum"} {
        set t [add $t [cross [rots $j] [add [coords $i] [scale -1 [coords $j]]]]]
    }
    add [coords $i] [scale $f $t]
}
proc imposeAll {n values} {
    set k 0
    foreach v $values { sp $n [incr k] $v }
}
proc solve {} {
    constraints Penalty 1e14 1e14; numberer Plain; system BandGeneral
    test NormDispIncr 1e-8 20; algorithm Linear; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "imposed displacements"
}

# --- the plane forms side by side: bearing k from node 2k+1 (k, 0) to node 2k+2 (k, 0.5)
model basic -ndm 2 -ndf 3
foreach k {0 1 2 3} {
    node [expr {2 * $k + 1}] $k 0
    node [expr {2 * $k + 2}] $k 0.5
}
uniaxialMaterial Elastic 1 1e6
uniaxialMaterial Elastic 2 1e4
frictionModel Coulomb 1 0.05
element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2
element elastomericBearing 2 3 4 1000.0 10.0 0.1 -P 1 -Mz 2
element singleFPBearing 3 5 6 1 2.2 0.2 0.001 -P 1 -Mz 2
element flatSliderBearing 4 7 8 1 0.001 -P 1 -Mz 2
timeSeries Linear 1
pattern Plain 1 1 {
    foreach k {0 1 2 3} {
        imposeAll [expr {2 * $k + 1}] {0.01 0.004 0.0}
        imposeAll [expr {2 * $k + 2}] {0.03 -0.005 0.04}
    }
}
recorder display Bearings 0 0 500 250 -wipe
fdView {1.6 0.25 0} {0 0 1} {0 1 0} 2.0 500 250
solve
checkClose [nodeDisp 8 3] 0.04 1e-6 "the top nodes turn"
set expected [list [list [at 1] [at 2]] [list [at 3] [at 4]] \
    [list [at 5] [slider 5 6 pendulum]] [list [slider 5 6 pendulum] [at 6]] \
    [list [at 7] [slider 7 8 flat]] [list [slider 7 8 flat] [at 8]]]
display 1 0 $f
saveImage -file plane
set img [bmpRead plane.BMP]
fdCheckAgreement "plane links and bearings" [fdColoured $img] $expected
# the flat slider's point follows node J alone: a point carried by both nodes' translations,
# cI + f (tI + tJ), would sit 0.05 further right and is left white
lassign [fdPixel [add [slider 7 8 flat] [scale $f [trans 7]]]] x y
check {[bmpWhiteAround $img [expr {int($x)}] [expr {int($y)}]]} "flat slider: no point at cI + f (tI + tJ)"

# the first mode shape, drawn the same way from the eigenvector in place of the displacements
foreach n {2 4 6 8} { mass $n 1.0 1.0 0.01 }
eigen -fullGenLapack 1
set f 0.05
set motion eigen
check {abs([motion 8 1]) * $f > 0.02} "the mode sways visibly"
display -1 0 $f
saveImage -file mode
fdCheckAgreement "plane links and bearings, mode 1" [fdColoured [bmpRead mode.BMP]] \
    [list [list [at 1] [at 2]] [list [at 3] [at 4]] \
          [list [at 5] [slider 5 6 pendulum]] [list [slider 5 6 pendulum] [at 6]] \
          [list [at 7] [slider 7 8 flat]] [list [slider 7 8 flat] [at 8]]]
set f 5.0
set motion disp

# --- in space: a link and a pendulum bearing along z, seen obliquely
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0.5; node 3 1 0 0; node 4 1 0 0.5
uniaxialMaterial Elastic 1 1e6
uniaxialMaterial Elastic 2 1e4
frictionModel Coulomb 1 0.05
element twoNodeLink 1 1 2 -mat 1 2 2 -dir 1 2 3 -orient 0 0 1 0 1 0
element singleFPBearing 2 3 4 1 2.2 0.2 0.001 -P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 0 1 0
timeSeries Linear 1
pattern Plain 1 1 {
    imposeAll 1 {0.01 0.0 0.002 0 0 0}
    imposeAll 2 {0.03 0.02 -0.004 0.03 -0.05 0.02}
    imposeAll 3 {0.01 0.0 0.002 0 0 0}
    imposeAll 4 {0.03 0.02 -0.004 0.03 -0.05 0.02}
}
recorder display Space 0 0 300 300 -wipe
fdView {0.5 0 0.25} {1 -2 1} {0 0 1} 0.9 300 300
solve
display 1 0 $f
saveImage -file space
fdCheckAgreement "spatial link and pendulum bearing" [fdColoured [bmpRead space.BMP]] \
    [list [list [at 1] [at 2]] [list [at 3] [slider 3 4 pendulum]] [list [slider 3 4 pendulum] [at 4]]]
