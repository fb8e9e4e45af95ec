# Contact elements draw nothing: the beam contact elements (with a multiplier and penalty), the
# beam-end, simple and node-to-node contact elements, in the display modes. Beside them a truss
# shows that the view draws: its line is the only thing in each image, and no element is
# reported as having failed to draw (each answered 0).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
source [file join $env(TREMVALE_TEST_LIB) frame_drawing.tcl]

# draws the model in each mode and checks that only the truss between nodes a and b shows
proc onlyTheTruss {what a b} {
    foreach mode {1 2 -1} {
        logFile $what$mode.log
        display $mode 0 1.0
        saveImage -file $what$mode
        logFile /dev/null
        set fh [open $what$mode.log]; set log [read $fh]; close $fh
        check {[string first "failed to display itself" $log] < 0} "$what, mode $mode: no refusal: $log"
        fdCheckAgreement "$what, mode $mode" [fdColoured [bmpRead $what$mode.BMP]] \
            [list [list [nodeCoord $a] [nodeCoord $b]]]
    }
}

# --- plane: a beam 1 (0, 0) - 2 (2, 0), slave 3 above it with multiplier node 4
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 2 0
model basic -ndm 2 -ndf 2
node 3 0.5 0.1; node 4 0 0; node 5 0.5 0.1; node 6 0 -0.5; node 7 1 -0.5; node 8 1.5 0.1; node 9 2 0.5
node 10 1.5 0.1; node 11 0.2 0.4
nDMaterial ContactMaterial2D 1 0.3 2000.0 0.0 0.0
uniaxialMaterial Elastic 9 500.0
element BeamContact2D 1 1 2 3 4 1 0.2 1e-8 1e-8
element BeamContact2Dp 2 1 2 5 1 0.2 1e5
element SimpleContact2D 3 6 7 8 9 1 1e-6 1e-6
element zeroLengthContact2D 4 10 8 1000 500 0.4 -normal 0 -1
element truss 5 11 7 1.0 9
recorder display Contact2D 0 0 300 300 -wipe
fdView {1 0 0} {0 0 1} {0 1 0} 1.2 300 300
onlyTheTruss plane 11 7

# --- space: a beam along x, a slave node beside it, a beam end pressed by a node
wipe
model basic -ndm 3 -ndf 3
node 3 0.5 0.3 0.4; node 4 0 0 0; node 5 0.5 0.3 0.4; node 6 2.5 0 0; node 7 2.2 0 0
node 8 0 1 0; node 9 1 1 1
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 2 0 0
geomTransf Linear 1 0 0 1
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
uniaxialMaterial Elastic 9 500.0
element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
element BeamContact3Dp 2 1 2 5 0.5 1 1 1e5
element BeamEndContact3D 3 2 1 6 7 0.5 1e-8 1e-8
element BeamEndContact3Dp 4 2 1 6 0.5 1e6
element truss 5 8 9 1.0 9
recorder display Contact3D 0 0 300 300 -wipe
fdView {1 0.5 0.5} {1 1 2} {0 1 0} 1.6 300 300
onlyTheTruss space 8 9
