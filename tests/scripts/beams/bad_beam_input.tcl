# Bad beam-column input: each command fails with its message and a Tcl error and adds nothing; a
# force-based element whose internal iteration cannot converge makes the analysis step fail.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
section Elastic 1 1000 10 50
geomTransf Linear 1
geomTransf Corotational 2 -jntOffset 0 0 0 0

checkCases {
    {{element forceBeamColumn 1 1 2 5 9 1} "no section with tag 9 exists"}
    {{element dispBeamColumn 1 1 2 3 -sections 1 9 1 1} "no section with tag 9 exists"}
    {{element forceBeamColumn 1 1 2 5 1 7} "no coordinate transformation with tag 7 exists"}
    {{element forceBeamColumn 1 1 2 7 Lobatto 1 5} "no coordinate transformation with tag 7 exists"}
    {{element forceBeamColumn 1 1 2 1 Gauss 1 5} "WARNING invalid secTag"}
    {{element forceBeamColumn 1 1 2 1 {Lobatto 1 1}} "takes 2 to 10 points, not 1"}
    {{element forceBeamColumn 1 1 2 1 Lobatto 1 11} "takes 2 to 10 points, not 11"}
    {{element dispBeamColumn 1 1 2 1 Legendre 1 0} "WARNING invalid nIP - cannot be <= 0"}
    {{element forceBeamColumn 1 1 2 0 1 1} "WARNING invalid nIP - cannot be <= 0"}
    {{element forceBeamColumn 1 1 2 25 1 1} "takes 2 to 10 points, not 25"}
    {{element forceBeamColumn 1 1 2 21 1 1 -integration Trapezoidal} "takes 2 to 20 points, not 21"}
    {{element forceBeamColumn 1 1 2 5 1 1 -iter 0 1e-10} "WARNING invalid numIter - must be at least 1"}
    {{element forceBeamColumn 1 1 2 5 1 1 -iter 10 0.0} "WARNING invalid tol - must be positive"}
    {{element forceBeamColumn 1 1 2 5 1 1 -iter 10} "WARNING not enough -iter args"}
    {{element forceBeamColumn 1 1 2 5 1 1 -mass} "WARNING not enough -mass args"}
    {{element forceBeamColumn 1 1 2 5 1 1 -mass heavy} "WARNING invalid mass"}
    {{element forceBeamColumn 1 1 2 1 HingeRadau 1 20.0 1 20.0 1} "are longer than the element"}
    {{element forceBeamColumn 1 1 2 1 HingeMidpoint 1 60.0 1 50.0 1} "are longer than the element"}
    {{element forceBeamColumn 1 1 2 1 HingeEndpoint 1 -1.0 1 5.0 1} "must not be negative"}
    {{element forceBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0} "WARNING insufficient arguments"}
    {{element forceBeamColumn 1 1 2 1 DistHinge Gauss 3 1 5.0 1 5.0 1} "ERROR: invalid integration type: Gauss"}
    {{element forceBeamColumn 1 1 2 1 DistHinge Lobatto 1 1 5.0 1 5.0 1} "takes 2 to 10 points, not 1"}
    {{element forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 1 60.0 1 50.0 1} "are longer than the element"}
    {{element forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 1 5.0 9 5.0 1} "no section with tag 9 exists"}
    {{element forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 1 5.0 1 5.0} "WARNING insufficient arguments"}
    {{element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 3 1 5.0 1.0 1 5.0 x 1} "WARNING invalid zetaJ"}
    {{element forceBeamColumn 1 1 2 1 FixedLocation 2 1 1 0.5 0.5} "points must be distinct"}
    {{element forceBeamColumn 1 1 2 1 FixedLocation 2 1 1 0.5} "WARNING invalid pt"}
    {{element forceBeamColumn 1 1 2 1 UserHinge 1 1 1 0.0 0.05 x} "WARNING invalid npR"}
    {{element dispBeamColumnWithSensitivity 1 1 2 5 9 1} "no section with tag 9 exists"}
    {{element forceBeamColumn 1 1 2} "Want: element forceBeamColumn eleTag? iNode? jNode? transfTag? ..."}
    {{element forceBeamColumn one 1 2 5 1 1} "WARNING invalid forceBeamColumn eleTag"}
    {{element dispBeamColumn 1 x 2 5 1 1} "WARNING invalid iNode"}
    {{element dispBeamColumn 3 1 x 5 1 1} "dispBeamColumn element: 3"}
    {{geomTransf LinearInt 5 -jntOffset 0 0 1} "WARNING invalid jntOffset value"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50} "Want: element beamWithHinges tag?"}
    {{element beamWithHinges 1 1 2 9 5.0 1 5.0 1000 10 50 1} "WARNING element beamWithHinges 1, section I: no section with tag 9 exists"}
    {{element beamWithHinges 1 1 2 1 5.0 9 5.0 1000 10 50 1} "WARNING element beamWithHinges 1, section J: no section with tag 9 exists"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 7} "WARNING element beamWithHinges 1: no coordinate transformation with tag 7 exists"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 ten 50 1} "WARNING invalid A"}
    {{element beamWithHinges 1 1 2 1 20.0 1 20.0 1000 10 50 1} "are longer than the element"}
    {{element beamWithHinges5 1 1 2 1 5.0 1 5.0 1000 10 50 1} "Unknown element type: beamWithHinges5"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 1 -constHinge 1} "WARNING -constHinge is not supported"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 1 -mass 0.1 -constHinge} "WARNING -constHinge is not supported"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 1 -iter 0 1e-10} "WARNING invalid maxIters"}
}

# An unknown -integration word warns and keeps the default rule (the element is built).
set before [string length [logText]]
element forceBeamColumn 1 1 2 5 1 1 -integration UserDefined
check {[string first "WARNING invalid integration type" [string range [logText] $before end]] >= 0} \
    "unknown -integration word is reported"
checkEqual [string trim [getEleTags]] 1 "element built with the default rule"
checkClose [sectionLocation 1 5] 100.0 1e-12 "Lobatto by default: last point at end J"

# An element tolerance below what the iteration can reach (fibers beyond yield): the element reports
# and the step fails instead of returning forces it has not made compatible.
fix 1 1 1 1
uniaxialMaterial Steel01 1 50.0 29000.0 0.01
section Fiber 2 { patch rect 1 20 1 -10.0 -5.0 10.0 5.0 }
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 450.0 0 }
remove element 1
element forceBeamColumn 1 1 2 5 2 1 -iter 2 1e-300
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 5; algorithm Newton
integrator LoadControl 1.0; analysis Static
set before [string length [logText]]
check {[analyze 1] < 0} "the step fails when the element cannot converge"
check {[string first "failed to get compatible element forces & deformations for element: 1" \
    [string range [logText] $before end]] >= 0} "the element's failure is reported"

# 3-D models: the same checks hold for the three-dimensional elements
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
section Elastic 1 1000 10 50 50 400 100
geomTransf Linear 1 0 0 1
checkCases {
    {{element forceBeamColumn 1 1 2 5 9 1} "no section with tag 9 exists"}
}
