# Bad contact input: each command fails with its message and a Tcl error, and
# nothing is added to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

# --- plane contact: nodes of 2 DOFs, a 3-DOF node, a segment of zero length
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0; node 11 1 0; node 12 -1 0; node 13 -1 0
model basic -ndm 2 -ndf 3
node 21 0 0; node 22 1 0; node 23 -1 0
model basic -ndm 2 -ndf 2
element zeroLengthContact2D 100 1 2 1000 500 0.4 -normal 0 -1
checkCases {
    {{element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0}      "ZeroLengthContact2D::WARNING too few arguments "}
    {{element zeroLengthContact2D 1 1 2 1000 500 0.4 -norm 0 -1}     "ZeroLengthContact2D:: expecting "}
    {{element zeroLengthContact2D 1 1 2 1000 Kt 0.4 -normal 0 -1}    "ZeroLengthContact2D::WARNING invalid Kt "}
    {{element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0 0}    "-normal vector of ele 1 has zero length"}
    {{element zeroLengthContact2D 1 1 2 -1000 500 0.4 -normal 0 -1}  "Kn must be positive, Kt and fs not negative"}
    {{element zeroLengthContact2D 1 1 2 0 500 0.4 -normal 0 -1}      "Kn must be positive, Kt and fs not negative"}
    {{element zeroLengthContact2D 1 1 2 1000 -500 0.4 -normal 0 -1}  "Kn must be positive, Kt and fs not negative"}
    {{element zeroLengthContact2D 1 1 2 1000 500 -0.4 -normal 0 -1}  "Kn must be positive, Kt and fs not negative"}
    {{element zeroLengthContact2D 1 1 21 1000 500 0.4 -normal 0 -1}  "have differing dof at ends"}
    {{element zeroLengthContact2D 1 21 21 1000 500 0.4 -normal 0 -1} "ZeroLengthContact2D::setDomain cannot handle 3"}
    {{element zeroLengthContact2D 100 1 2 1000 500 0.4 -normal 0 -1} "already exists"}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 500}   "ZeroLengthContactNTS2D::WARNING too few arguments "}
    {{element zeroLengthContactNTS2D 1 -sNdNum 2147483647 -mNdNum 2 -Nodes 1 11 12 1000 500 20}
        "ZeroLengthContactNTS2D::WARNING too few arguments "}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2147483647 -Nodes 1 11 12 1000 500 20}
        "ZeroLengthContactNTS2D::WARNING too few arguments "}
    {{element zeroLengthContactNTS2D 1 -sNode 1 -mNdNum 2 -Nodes 1 11 12 1000 500 20} "ZeroLengthContactNTS2D:: expecting "}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 x 1000 500 20} "ZeroLengthContactNTS2D:: invalid Nodes number value"}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 11 12 1000 Kt 20} "ZeroLengthContactNTS2D::WARNING invalid Kn,Kt or phi"}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 12 13 1000 500 20} "has zero length"}
    {{element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 22 23 1000 500 20} "ZeroLengthContactNTS2D::setDomain"}
    {{element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 3 -Nodes 1 11 12 1000 500 20} "ZeroLengthInterface2D::setDomain"}
    {{element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 3 -Nodes 1 22 23 1000}      "ZeroLengthInterface2D::WARNING too few arguments "}
    {{element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -Nodes 1 22 23 1000 500 20}        "ZeroLengthInterface2D:: expecting -sdof"}
    {{element zeroLengthInterface2D 1 -sNdNum 2147483647 -mNdNum 2 -dof 2 3 -Nodes 1 22 23 1000 500 20}
        "ZeroLengthInterface2D::WARNING too few arguments "}
}

# --- spatial contact
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 0 0 0; node 3 0 0 1
model basic -ndm 3 -ndf 6
node 4 0 0 0
model basic -ndm 3 -ndf 3
checkCases {
    {{element zeroLengthContact3D 1 1 2 1000 500 0.4 5}       "ZeroLengthContact3D::WARNING too few arguments "}
    {{element zeroLengthContact3D 1 1 2 1000 500 0.4 5 4}     "ZeroLengthContact3D::WARNING invalid direction "}
    {{element zeroLengthContact3D 1 1 2 1000 500 0.4 5 -1}    "ZeroLengthContact3D::WARNING invalid direction "}
    {{element zeroLengthContact3D 1 1 2 1000 500 0.4 c 3}     "ZeroLengthContact3D::WARNING invalid c "}
    {{element zeroLengthContact3D 1 1 2 -1000 500 0.4 5 3}    "Kn must be positive, Kt, fs and c not negative"}
    {{element zeroLengthContact3D 1 1 2 1000 -500 0.4 5 3}    "Kn must be positive, Kt, fs and c not negative"}
    {{element zeroLengthContact3D 1 1 2 1000 500 -0.4 5 3}    "Kn must be positive, Kt, fs and c not negative"}
    {{element zeroLengthContact3D 1 1 2 1000 500 0.4 -5 3}    "Kn must be positive, Kt, fs and c not negative"}
    {{element zeroLengthContact3D 1 1 4 1000 500 0.4 5 3}     "have differing dof at ends"}
    {{element zeroLengthContact3D 1 1 3 1000 500 0.4 5 0}     "lies on the axis of the radial contact direction"}
}

checkEqual [getEleTags] "" "no element was added"
