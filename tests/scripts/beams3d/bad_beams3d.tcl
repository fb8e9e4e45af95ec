# Bad input to the spatial beam-columns: each command fails with its message and a Tcl error and adds
# nothing to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
section Elastic 1 1000 10 50 80 400 100
geomTransf Linear 1 0 0 1
element forceBeamColumn 10 1 2 5 1 1

checkCases {
    {{element forceBeamColumn 1 1 2 5 9 1} "no section with tag 9 exists"}
    {{element dispBeamColumn 1 1 2 3 -sections 1 9 1 1} "no section with tag 9 exists"}
    {{element forceBeamColumn 1 1 2 5 1 7} "no coordinate transformation with tag 7 exists"}
    {{element dispBeamColumn 1 1 2 7 Lobatto 1 5} "no coordinate transformation with tag 7 exists"}
    {{element forceBeamColumn 1 1 2} "Want: element forceBeamColumn eleTag? iNode? jNode? transfTag? ..."}
    {{element dispBeamColumn 1 1 2 3 1} "WARNING invalid transfTag"}
    {{element forceBeamColumn 1 1 2 1 Lobatto 1} "WARNING insufficient arguments"}
    {{element forceBeamColumn 1 1 2 1 HingeRadau 1 5.0 1 5.0} "WARNING insufficient arguments"}
    {{element forceBeamColumn 1 1 2 5 1 1 -iter 10} "WARNING not enough -iter args"}
    {{element dispBeamColumn 1 1 2 5 1 1 -mass} "WARNING not enough -mass args"}
    {{element forceBeamColumn 1 1 2 0 1 1} "WARNING invalid nIP - cannot be <= 0"}
    {{element forceBeamColumn 1 1 2 1 Lobatto 1 11} "takes 2 to 10 points, not 11"}
    {{element elasticForceBeamColumn 1 1 2 5 9 1} "no section with tag 9 exists"}
    {{element elasticForceBeamColumn 1 1 2 8 Lobatto 1 3} "no coordinate transformation with tag 8 exists"}
    {{geomTransf Corotational 5} "WARNING insufficient arguments"}
    {{geomTransf Corotational 5 0 0} "WARNING insufficient arguments"}
    {{geomTransf Corotational 5 0 0 one} "WARNING invalid vecxzPlaneZ"}
    {{geomTransf Corotational 5 0 0 1 -jntOffset 1 2 3} "WARNING invalid jntOffset value"}
    {{geomTransf Corotational 5 0 0 1 -offset 1 2 3 4 5 6} "invalid: -offset"}
}

# an element whose x-z vector is parallel to its chord cannot be oriented, one between missing nodes has
# no geometry: both are refused with the transformation's or the element's message
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 100
section Elastic 1 1000 10 50 80 400 100
geomTransf Corotational 1 0 0 1
geomTransf Linear 2 0 0 1
checkCases {
    {{element forceBeamColumn 1 1 2 3 1 1} "vector v that defines plane xz is parallel to x axis"}
    {{element dispBeamColumn 1 1 2 3 1 2} "its nodes or its coordinate transformation cannot be used"}
    {{element elasticForceBeamColumn 1 1 2 3 1 1} "its nodes or its coordinate transformation cannot be used"}
    {{element forceBeamColumn 1 1 9 3 1 1} "WARNING element forceBeamColumn 1: no node with tag 9 exists"}
    {{element beamWithHinges 1 1 2 1 5.0 1 5.0 1000 10 50 80 400 100 2} "its nodes or its coordinate transformation"}
}
checkEqual [getEleTags] {} "nothing was added"

# a force-based element whose internal iteration cannot converge reports it and fails the step
wipe
logFile run3.log
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
fix 1 1 1 1 1 1 1
uniaxialMaterial Steel01 1 2.0 1000.0 0.01
section Fiber 1 -GJ 1.0e4 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1; fiber 0.0 5.0 1.0 1; fiber 0.0 -5.0 1.0 1 }
geomTransf Linear 1 0 0 1
element forceBeamColumn 1 1 2 5 1 1 -iter 2 1e-300
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 1.0 0 0 0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 5; algorithm Newton
integrator LoadControl 0.3; analysis Static
check {[analyze 1] < 0} "the step fails when the element cannot converge"
set f [open run3.log]; set t [read $f]; close $f
check {[string first "ForceBeamColumn3d::update - failed to get compatible element forces & deformations for element: 1" $t] >= 0} \
    "the element's failure is reported"

# ends at one place, and a node of three dofs: each refused with the element's line and a Tcl error
wipe
logFile run4.log
model basic -ndm 3 -ndf 3
node 3 1 0 0
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0
section Elastic 1 1000 10 50 80 400 100
geomTransf Linear 2 0 1 0
proc logText {} { set f [open run4.log]; set t [read $f]; close $f; return $t }
checkCases {
    {{element forceBeamColumn 1 1 2 3 1 2} "LinearCrdTransf3d::computeElemtLengthAndOrien: 0 length\nForceBeamColumn3d::setDomain(): Error initializing coordinate transformation"}
    {{element forceBeamColumn 1 1 3 3 1 2} "ForceBeamColumn3d::setDomain(): Nd2 or Nd1 incorrect dof"}
}
checkEqual [getEleTags] {} "nothing was added"
