# Line elements drawn off-screen, the pixels against the chords computed here from the nodes.
#   dispBeamColumnInt: one line between X + f u_committed in every display mode (a mode shape
#     request draws the displaced chord too);
#   zeroLengthND: one line between the displaced ends in modes 1 and 2, nothing otherwise.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) frame_drawing.tcl]

proc at {n f} {
    list [expr {[lindex [nodeCoord $n] 0] + $f * [nodeDisp $n 1]}] \
         [expr {[lindex [nodeCoord $n] 1] + $f * [nodeDisp $n 2]}] 0.0
}
proc shoot {file mode f} {
    display $mode 0 $f
    saveImage -file $file
    return [fdColoured [bmpRead $file.BMP]]
}

# --- a shear wall of two interaction beams, 0 - 3 - 6 along x, tip load up
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 3 0; node 3 6 0
fix 1 1 1 1
mass 2 1 1 0; mass 3 1 1 0
uniaxialMaterial Elastic 1 3e7
set body {}
foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} { append body "fiber $y 0 0.04 1\n" }
section FiberInt 1 -NStrip 10 0.2 0 0.2 0 0.2 $body
geomTransf LinearInt 1
element dispBeamColumnInt 1 1 2 2 1 1 0.5
element dispBeamColumnInt 2 2 3 2 1 1 0.5
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 1000 0 }
system BandGeneral; numberer RCM; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
recorder display Wall 0 0 300 150 -wipe
fdView {3 0 0} {0 0 1} {0 1 0} 3.5 300 150
checkEqual [analyze 1] 0 "wall: solved"
set f 50.0
check {[nodeDisp 3 2] * $f > 0.5} "the tip rises visibly"
set chords [list [list [at 1 $f] [at 2 $f]] [list [at 2 $f] [at 3 $f]]]
set drawn [shoot wall 1 $f]
fdCheckAgreement "dispBeamColumnInt, mode 1" $drawn $chords
eigen -fullGenLapack 1
check {[nodeEigenvector 3 1 2] != 0} "the wall has a first mode"
check {[shoot wallMode -1 $f] eq $drawn} "dispBeamColumnInt: a mode shape request draws the displaced chords"

# --- zeroLengthND between coincident nodes, node 2 displaced
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 0 0 1
nDMaterial ElasticIsotropic 1 1000 0.25
nDMaterial PlaneStrain 4 1
element zeroLengthND 1 1 2 4
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.5 0.0 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
recorder display ND 0 0 200 200 -wipe
fdView {0 0 0} {0 0 1} {0 1 0} 1.0 200 200
analyze 1
set f [expr {0.8 / hypot([nodeDisp 2 1], [nodeDisp 2 2])}]
foreach mode {1 2} {
    fdCheckAgreement "zeroLengthND, mode $mode" [shoot nd$mode $mode $f] [list [list [at 1 $f] [at 2 $f]]]
}
foreach mode {3 -1} {
    checkEqual [dict size [shoot nd$mode $mode $f]] 0 "zeroLengthND: mode $mode draws nothing"
}
