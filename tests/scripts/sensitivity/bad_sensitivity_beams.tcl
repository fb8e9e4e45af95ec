# Bad input to dispBeamColumnWithSensitivity: each command fails with its message and a Tcl error
# and adds nothing; the sensitivity queries on such an element refuse what it does not hold.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 100 0
section Elastic 1 29000 20 1000
checkCases {
    {{element dispBeamColumnWithSensitivity 1 1 2 5 1 1} "not compatible with beamColumn element"}
}

wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0; node 3 0 0
section Elastic 1 29000 20 1000
geomTransf Linear 1
checkCases {
    {{element dispBeamColumnWithSensitivity 1 1 2 5 9 1} "no section with tag 9 exists"}
    {{element dispBeamColumnWithSensitivity 1 1 2 5 1 7} "no coordinate transformation with tag 7 exists"}
    {{element dispBeamColumnWithSensitivity 1 1 2 1 Lobatto 1 25} "takes 2 to 10 points, not 25"}
    {{element dispBeamColumnWithSensitivity 1 1 2 5 1 1 -mass} "WARNING not enough -mass args"}
    {{element dispBeamColumnWithSensitivity 1 1 2 5 1 1 -mass heavy} "WARNING invalid mass"}
    {{element dispBeamColumnWithSensitivity x 1 2 5 1 1} "WARNING invalid dispBeamColumnWithSensitivity eleTag"}
    {{element dispBeamColumnWithSensitivity 1 1 9 5 1 1} "no node with tag 9 exists"}
    {{element dispBeamColumnWithSensitivity 1 1 3 5 1 1} "DispBeamColumn2dWithSensitivity::setDomain -- Error initializing coordinate transformation"}
    {{element dispBeamColumnWithSensitivity 1 1 2} "Want: element dispBeamColumnWithSensitivity eleTag?"}
}

wipe
model basic -ndm 3 -ndf 3
node 3 0 100 0
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
section Elastic 1 29000 20 1000 400 11000 300
geomTransf Linear 1 0 0 1
checkCases {
    {{element dispBeamColumnWithSensitivity 1 1 3 5 1 1} "its nodes or its coordinate transformation cannot be used"}
    {{element dispBeamColumnWithSensitivity 1 1 2 5 1 7} "no coordinate transformation with tag 7 exists"}
}

# a good element answers the queries for what it holds and refuses the rest
reliability
element dispBeamColumnWithSensitivity 1 1 2 5 1 1
parameter 1 element 1 E
checkError {sensSectionForce 1 9 1 1} "no section 9: refused, not answered with 0.0"
checkError {sensSectionForce 1 1 7 1} "a dof past the section's order"
checkError {sensSectionForce 1 1 1 2} "an unknown parameter"
