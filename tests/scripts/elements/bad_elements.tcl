# Bad element and transformation input: each command fails with its message and a Tcl error, and
# nothing is added to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log
# Runs every {command expected-text} case: a Tcl error, the text in the log, the elements unchanged.

# --- plane model
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0; node 3 0 0; node 4 100 0
geomTransf Linear 1
geomTransf PDelta 2 -jntOffset 0 0.5 0 -0.5
element elasticBeamColumn 1 1 2 10 1000 50 1
checkCases {
    {{geomTransf}                                "WARNING insufficient number of geomTransf arguments"}
    {{geomTransf Linear}                         "WARNING insufficient arguments - want: geomTransf type? tag?"}
    {{geomTransf Linear x}                       "WARNING invalid tag - want: geomTransf type? tag?"}
    {{geomTransf Linear 5 -offset 1 2 3 4}       "invalid: -offset"}
    {{geomTransf Linear 5 -jntOffset 0 0 0}      "WARNING invalid jntOffset value"}
    {{geomTransf Linear 5 -jntOffset 0 0 a 0}    "WARNING invalid jntOffset value"}
    {{geomTransf linear 5}                       "invalid Type\nlinear"}
    {{geomTransf LinearInt 5 extra}              "WARNING bad command"}
    {{geomTransf Linear 1}                       "a coordinate transformation with tag 1 already exists"}
    {{element elasticBeamColumn 2 1 99 10 1000 50 1}   "no node with tag 99 exists"}
    {{element elasticBeamColumn 2 1 2 ten 1000 50 1}   "WARNING invalid A - elasticBeamColumn 2"}
    {{element elasticBeamColumn 2 1 2 10 E 50 1}       "WARNING invalid E - elasticBeam 2"}
    {{element elasticBeamColumn 2 1 2 10 1000 I 1}     "WARNING invalid I - elasticBeamColumn 2"}
    {{element elasticBeamColumn 2 1 2 10 1000 50}      "WARNING bad command - want: elasticBeamColumn"}
    {{element elasticBeamColumn x 1 2 10 1000 50 1}    "WARNING invalid beamId: x"}
    {{element elasticBeamColumn 2 1 2 10 1000 50 1 -mass} "WARNING not enough -mass args"}
    {{element elasticBeamColumn 2 1 2 10 1000 50 1 -mass heavy} "WARNING invalid mass"}
    {{element elasticBeamColumn 2 1 2 10 1000 50 1 -mass -1.0} "WARNING invalid mass"}
    {{element elasticBeamColumn 2 1 2 10 1000 50 7}    "no coordinate transformation with tag 7 exists"}
    {{element elasticBeamColumn 2 3 1 10 1000 50 1}    "0 length"}
    {{element elasticBeamColumn 1 3 4 10 1000 50 1}    "already exists"}
    {{element truss 2 1 2 1.0 9}                       "WARNING: Invalid material not found element Truss 2"}
}
# the first definition of tag 1 stays: element 1 uses Linear (no P-Delta), the second command failed
checkEqual [getEleTags] "1 " "only the good beam is in the model"

# the long form with -mass (ten words) and the short form with -mass are both read
element elasticBeamColumn 5 3 4 10 1000 50 1 -mass 0.5
element elasticBeamColumn 6 3 4 10 1000 50 1e-5 10 1 -mass 0.5
element elasticBeamColumn 7 3 4 10 1000 50 1e-5 10 2
checkEqual [getEleTags] "1 5 6 7 " "both forms with and without -mass"

# a node of six dofs in the plane: refused with the element's line and a Tcl error
model basic -ndm 2 -ndf 6
node 9 1 0
model basic -ndm 2 -ndf 3
geomTransf Linear 1
checkCases {{{element elasticBeamColumn 8 3 9 10 1000 50 1} "ElasticBeam2d::setDomain -- Node 2: 9 has incorrect number of DOF"}}

# --- space model
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0; node 3 0 0 0
section Elastic 8 1000 10 50 20 400 30
geomTransf Linear 1 0 0 1
geomTransf Linear 2 1 0 0
geomTransf Linear 3 -2 0 0
geomTransf Linear 4 0 0 0
element elasticBeamColumn 1 1 2 10 1000 400 30 20 50 1
checkCases {
    {{geomTransf Linear 5 0 0}                    "WARNING insufficient arguments - want: geomTransf type? tag? vecxzPlaneX?"}
    {{geomTransf Linear 5 0 y 1}                  "WARNING invalid vecxzPlaneY"}
    {{geomTransf LinearInt 5 0 0 1}               "WARNING TclElmtBuilder - addGeomTransf - invalid Type"}
    {{geomTransf Linear 5 0 0 1 -jntOffset 1 2 3} "WARNING invalid jntOffset value"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 30 20 50 2} "vector v that defines plane xz is parallel to x axis"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 30 20 50 3} "vector v that defines plane xz is parallel to x axis"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 30 20 50 4} "vector v that defines plane xz is parallel to x axis"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 x 20 50 1}  "WARNING invalid Jx - elasticBeamColumn 2"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 30 20 50}   "WARNING bad command - want: elasticBeamColumn beamId iNode jNode A E G Jx Iy Iz transTag"}
    {{element elasticBeamColumn 2 1 2 5 1}                    "WARNING element elasticBeamColumn 2: no section with tag 5 exists"}
    {{element elasticBeamColumn 2 1 2 x 1}                    "WARNING invalid secTag - elasticBeamColumn"}
    {{element elasticBeamColumn 2 1 2 8 1 -mass}              "WARNING not enough -mass args"}
    {{element elasticBeamColumn 2 1 3 10 1000 400 30 20 50 1} "0 length"}
    {{element elasticBeamColumn 2 1 99 10 1000 400 30 20 50 1} "no node with tag 99 exists"}
    {{element elasticBeamColumn 2 1 2 10 1000 400 30 20 50 1 -mass} "WARNING not enough -mass args"}
}
# a nearly parallel vector is accepted (exact test)
geomTransf Linear 6 1 0 1e-9
element elasticBeamColumn 2 1 2 10 1000 400 30 20 50 6 -mass 1.0
checkEqual [getEleTags] "1 2 " "nearly parallel vecxz builds"

# model with frame-incompatible dofs
wipe
model basic -ndm 2 -ndf 2
checkCases {{{geomTransf Linear 1} "WARNING NDM = 2 and NDF = 2is imcompatible with available frame elements"}}
node 1 0 0; node 2 3 4; node 3 0 0
uniaxialMaterial Elastic 1 100
checkCases {
    {{element elasticBeamColumn 1 1 2 10 1000 50 1} "WARNING invalid ndf: 2, for plane problem need 3"}
    {{element truss 1 1 2}                        "Invalid Args want: element Truss"}
    {{element truss 1 1 2 area 1}                 "WARNING: Invalid A: element Truss 1"}
    {{element truss 1 1 2 1.0 1 -rho}             "WARNING invalid integer (tag, iNode, jNode, sectTag) in element TrussSection"}
    {{element truss 1 1 2 1.0 1 -mass 1.0}        "WARNING: Invalid option -mass  in: element Truss 1"}
    {{element truss 1 1 2 1.0 1 -rho heavy}       "WARNING Invalid rho in element Truss 1"}
    {{element truss 1 1 2 1.0 1 -averyveryverylongoption 1.0} "WARNING: Invalid optional string element Truss 1"}
    {{element truss 1 1 3 1.0 1}                  "WARNING Truss::setDomain() - truss 1 has zero length"}
    {{element truss 1 1 99 1.0 1}                 "no node with tag 99 exists"}
    {{element zeroLength 1 1 3 -mat 1}            "WARNING too few arguments"}
    {{element zeroLength 1 1 3 -mat 1 1 1 1}      "WARNING no -dirn flag encountered"}
    {{element zeroLength 1 1 3 -mat 1 1 -dir 1}   "WARNING not enough directions provided for ele 1"}
    {{element zeroLength 1 1 3 -mats 1 -dir 1 1}  "WARNING expecting -mat flag"}
    {{element zeroLength 1 1 3 -mat 9 -dir 1 1}   "WARNING element zeroLength 1: no uniaxial material with tag 9 exists"}
    {{element zeroLength 1 1 3 -mat 1 -dir 0 1}   "WARNING incorrect direction 0 - element zeroLength 1: a direction is 1 to 6"}
    {{element zeroLength 1 1 3 -mat 1 -dir 7 1}   "WARNING incorrect direction 7 - element zeroLength 1: a direction is 1 to 6"}
    {{element zeroLength 1 1 3 -mat 1 -dir -1 1}  "WARNING incorrect direction -1 - element zeroLength 1: a direction is 1 to 6"}
    {{element zeroLength 1 1 3 -mat 1 -dir 1 -orient 1 0 0 2 0 0} "FATAL ZeroLength::setUp - invalid vectors to constructor"}
    {{element zeroLength 1 1 3 -mat 1 -dir 1 -orient 1 0 0 0 1} "WARNING not enough paramaters after -orient flag"}
    {{element zeroLength 1 1 99 -mat 1 -dir 1}    "no node with tag 99 exists"}
}
checkEqual [getEleTags] "" "nothing was built"
