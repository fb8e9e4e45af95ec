# Bad input for the elastic beam with stiffness modification factors: message, Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

# a node of a truss model first, then the frame model
model basic -ndm 2 -ndf 2
node 4 50 50
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0; node 3 0 0
geomTransf Linear 1
element ModElasticBeam2d 10 1 2 10 1000 50 4 4 2 1
set want "ERROR not enough args provided, want: element ModElasticBeam2d tag? iNode? jNode? A? E? I? K11? K33? K44? transfType?"
checkCases [list \
    [list {element ModElasticBeam2d} $want] \
    [list {element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2} $want] \
    {{element ModElasticBeam2d x 1 2 10 1000 50 4 4 2 1}   "WARNING invalid element data (tag, iNode, jNode) element ElasticBeamColumn2d"} \
    {{element ModElasticBeam2d 1 1 2 10 E 50 4 4 2 1}      "WARNING error reading element data (A, E, I) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 k 2 1}   "WARNING error reading element data (K11, K33, K44) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 t}   "WARNING error reading data (transfTag) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 9}   "WARNING element ModElasticBeam2d 1: no coordinate transformation with tag 9 exists"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -rho x}  "WARNING error reading element data (rho) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -rho}    "WARNING error reading element data (rho) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -alpha a} "WARNING error reading element data (alpha) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -d}      "WARNING error reading element data (D) element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -rho -1.0} "WARNING negative mass density (rho) -1 element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 2 10 1000 50 4 4 2 1 -averylongword 1} "WARNING invalid string element ElasticBeamColumn2d 1"} \
    {{element ModElasticBeam2d 1 1 99 10 1000 50 4 4 2 1}  "no node with tag 99 exists"} \
    {{element ModElasticBeam2d 1 1 3 10 1000 50 4 4 2 1}   "ModElasticBeam2d::setDomain -- Error initializing coordinate transformation"} \
    {{element ModElasticBeam2d 10 1 2 10 1000 50 4 4 2 1}  "element with tag 10 already exists"} \
]
checkCases {
    {{element ModElasticBeam2d 1 1 4 10 1000 50 4 4 2 1} "ModElasticBeam2d::setDomain -- Node 2: 4 has incorrect number of DOF"}
}
checkEqual [getEleTags] "10 " "only the good beam is in the model"
