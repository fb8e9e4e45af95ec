# Bad input for the continuum elements and the block generators: every command fails with its
# message and a Tcl error, nothing is added (a failing generator removes the nodes and elements it
# made), and the program goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc checkCases {cases} {
    set elements [getEleTags]
    set nodes [getNodeTags]
    foreach case $cases {
        lassign $case command expected
        set before [string length [logText]]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded, expected an error"
        }
        set written [string range [logText] $before end]
        check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
        checkEqual [getEleTags] $elements "'$command' added no element"
        checkEqual [getNodeTags] $nodes "'$command' added no node"
    }
}

set square {1 0 0 2 1 0 3 1 1 4 0 1}
set cube {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1}

# ---- plane model: the plane elements and block2D --------------------------------------------------
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1; node 5 2 0; node 6 2 1
node 7 0.5 0; node 8 1 0.5; node 9 0.5 1; node 10 0 0.5; node 11 0.5 0.5
nDMaterial ElasticIsotropic 1 1000 0.3
nDMaterial BeamFiber 5 1    ;# offers no plane or axisymmetric copy
element quad 100 2 5 6 3 1 PlaneStress 1
set want "Want: element FourNodeQuad eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? <pressure? rho? b1? b2?>"
checkCases [list \
    [list {element quad 1 1 2 3}                             "WARNING insufficient arguments\nInput command: element quad 1 1 2 3 \n$want"] \
    {{element quad 1 1 2 3 x 1 PlaneStress 1}                "WARNING invalid lNode\nFourNodeQuad element: 1"} \
    {{element quad 1 1 2 3 4 t PlaneStress 1}                "WARNING invalid thickness\nFourNodeQuad element: 1"} \
    {{element quad 1 1 2 3 4 1 PlaneStress x}                "WARNING invalid matID\nFourNodeQuad element: 1"} \
    {{element quad 1 1 2 3 4 1 PlaneStress 9}                "no nDMaterial with tag 9 exists"} \
    {{element quad 1 1 2 3 4 1 planestress 1}                "FourNodeQuad::FourNodeQuad -- improper material type: planestressfor FourNodeQuad"} \
    {{element quad 1 1 2 3 4 1 ThreeDimensional 1}           "improper material type: ThreeDimensionalfor FourNodeQuad"} \
    {{element quad 1 1 2 3 4 1 PlaneStress 5}                "FourNodeQuad::FourNodeQuad -- failed to get a copy of material model"} \
    {{element quad 1 1 2 3 4 1 PlaneStress 1 0.0 1.0 x 0}    "WARNING invalid b1\nFourNodeQuad element: 1"} \
    {{element quad 1 1 2 3 99 1 PlaneStress 1}               "no node with tag 99 exists"} \
    {{element quad 1 1 4 3 2 1 PlaneStress 1}                "WARNING FourNodeQuad element: 1 - non-positive Jacobian determinant -0.25 at integration point 1"} \
    {{element stdQuad 1 1 2 5 7 1 PlaneStress 1}             "WARNING FourNodeQuad element: 1 - non-positive Jacobian determinant 0"} \
    {{element quad 100 1 2 3 4 1 PlaneStress 1}              "element with tag 100 already exists"} \
    {{element enhancedQuad 1 1 2 3}                          "Want: element EnhancedQuad eleTag? iNode? jNode? kNode? lNode? type? matTag? \n"} \
    {{element enhancedQuad 1 1 2 3 4 Plane 1}                "EnhancedQuad::EnhancedQuad -- improper material type Plane for EnhancedQuad"} \
    {{element enhancedQuad 1 1 4 3 2 PlaneStress 1}          "WARNING EnhancedQuad element: 1 - non-positive Jacobian determinant"} \
    {{element enhancedQuad 1 1 2 3 4 PlaneStress 9}          "no nDMaterial with tag 9 exists"} \
    {{element enhancedQuad 1 1 2 3 4 PlaneStress 5}          "EnhancedQuad::EnhancedQuad -- failed to get a material of type PlaneStress"} \
    {{element Tri31 1 1 2}                                   "Invalid #args, want: element element Tri31 eleTag? iNode? jNode? kNode? thk? type? matTag?"} \
    {{element tri31 1 1 2 x 1 PlaneStress 1}                 "WARNING invalid integer data: element Tri31"} \
    {{element Tri31 1 1 2 3 t PlaneStress 1}                 "WARNING invalid thickness data: element Tri31 1"} \
    {{element Tri31 1 1 2 3 1 Plane 1}                       "Tri31::Tri31 -- improper material type: Planefor Tri31"} \
    {{element Tri31 1 1 3 2 1 PlaneStress 1}                 "WARNING Tri31 element: 1 - non-positive Jacobian determinant -1"} \
    {{element Tri31 1 1 2 7 1 PlaneStress 1}                 "WARNING Tri31 element: 1 - non-positive Jacobian determinant"} \
    {{element Tri31 1 1 2 3 1 PlaneStress 9}                 "WARNING element Tri31 1: no nDMaterial with tag 9 exists"} \
    {{element Tri31 1 1 2 3 1 PlaneStress 5}                 "Tri31::Tri31 -- failed to get a copy of material model"} \
    {{element Tri31 1 1 2 3 1 PlaneStress 1 0 x 0 0}         "WARNING invalid optional data: element Tri31 1"} \
    {{element bbarQuad 1 1 2 3}                              "Want: element ConstantPressureVolumeQuad eleTag? iNode? jNode? kNode? lNode? matTag?\n"} \
    {{element mixedQuad 1 1 2 3 4 x}                         "WARNING invalid matID\nConstantPressureVolumeQuad element: 1"} \
    {{element bbarQuad 1 1 4 3 2 1}                          "WARNING ConstantPressureVolumeQuad element: 1 - non-positive Jacobian determinant"} \
    {{element bbarQuad 1 1 2 3 4 9}                          "no nDMaterial with tag 9 exists"} \
    {{element bbarQuad 1 1 2 3 4 5}                          "failed to get a material of type: AxiSymmetric2D\n"} \
    {{element nineNodeMixedQuad 1 1 2 3 4}                   "Want: element NineNodeMixedQuad  eleTag? iNode? jNode? kNode? lNode? mNode, nNode, pNode, qNode, centerNode  matTag?\n"} \
    {{element nineNodeMixedQuad 1 1 2 3 4 7 8 9 10 11 9}     "no nDMaterial with tag 9 exists"} \
    {{element nineNodeQuad 1 1 4 3 2 10 9 8 7 11 1}          "WARNING NineNodeMixedQuad element: 1 - non-positive Jacobian determinant"} \
    {{element nineNodeMixedQuad 1 1 2 3 4 7 8 9 10 11 5}     "failed to get a material of type: AxiSymmetric2D\n"} \
    {{element stdBrick 1 1 2 3 4 5 6 7 8 1}                  "WARNING Brick element: 1 - node 1 must have 3 DOFs and 3 coordinates"} \
    {{element 20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 1 2 3 4 5 6 7 8 9 10 1} "WARNING -- model dimensions and/or nodal DOF not compatible with 20NodeBrick element\n"} \
    {{element quad3d 1 1 2 3 4 1 PlaneStress 1}              "FATAL ERROR FourNodeQuad3d (tag: 1 ) needs ndf = 3\n"} \
    {{block2D 2 2 1 1 quad}                                  "WARNING incorrect number of args: block2D numX? numY? startNode? startEle? eleType? eleArgs?"} \
    [list {block2D 0 2 200 200 quad "1 PlaneStress 1" $square}  "WARNING block2D numX? numY? startNode? startEle? eleType? eleArgs? : invalid numX: 0\n"] \
    [list {block2D 2 y 200 200 quad "1 PlaneStress 1" $square}  " : invalid numY: y\n"] \
    [list {block2D 2 2 s 200 quad "1 PlaneStress 1" $square}    " : invalid startNode: s\n"] \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1}}        "Warning : in Block2D, block node 4 is not defined.  No Generation will take place."} \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1 10 0 1}} " : invalid node tag out of bounds [1,9]: 10\n"} \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1 0 0 1}}  " : invalid node tag out of bounds [1,9]: 0\n"} \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0 x}}  " : invalid node coordinate for node: 4\n"} \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0}}    " : invalid number of node args: 1 0 0 2 1 0 3 1 1 4 0\n"} \
    [list {block2D 3 2 200 200 nineNodeMixedQuad 1 -numEleNodes 9 $square} "-numEleNodes 9: numX and numY MUST BOTH BE EVEN\n"] \
    [list {block2D 2 2 200 200 nineNodeMixedQuad 1 -numEleNodes 7 $square} "-numEleNodes numNodes?: invalid numNodes: 7"] \
    [list {block2D 2 2 200 200 quad "1 PlaneStress 9" $square}  "WARNING element quad 200: no nDMaterial with tag 9 exists"] \
    [list {block2D 2 2 200 200 quad "1 PlaneStress 5" $square}  "failed to get a copy of material model"] \
    {{block2D 2 2 200 200 quad "1 PlaneStress 1" {1 0 0 2 0 1 3 1 1 4 1 0}} "WARNING FourNodeQuad element: 200 - non-positive Jacobian determinant"} \
    [list {block2D 2 2 1 200 quad "1 PlaneStress 1" $square}    "WARNING block2D 2: a node with tag 1 already exists"] \
    [list {block2D 1 1 4 200 quad "1 PlaneStress 1" $square}    "WARNING block2D 1: a node with tag 4 already exists"] \
    [list {block2D 2 2 200 100 quad "1 PlaneStress 1" $square}  "element with tag 100 already exists"] \
    [list {block3D 1 1 1 200 1 stdBrick 1 $cube}               "WARNING block3D numX? numY? numZ? startNode? startEle? eleType? eleArgs? : model dimension (ndm) must be at least 3\n"] \
]
# the failed generators left the numbering free: the same commands succeed once mended
block2D 2 2 200 200 quad "1 PlaneStress 1" $square
checkEqual [llength [getEleTags]] 5 "a good block2D after the failed ones"

# ---- space model: bricks, quad3d and block3D ----------------------------------------------------
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0; node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
node 9 0.5 0.5 0.2
nDMaterial ElasticIsotropic 1 1000 0.3
nDMaterial BeamFiber 5 1
element quad3d 50 1 2 6 5 1 PlaneStress 1
set want "Want: element Brick eleTag? Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node 8? matTag?\n"
set twenty "1 2 3 4 5 6 7 8 1 2 3 4 5 6 7 8 1 2 3 4"
checkCases [list \
    [list {element stdBrick 1 1 2 3 4 5 6 7}                 "WARNING insufficient arguments\nInput command: element stdBrick 1 1 2 3 4 5 6 7 \n$want"] \
    {{element stdBrick 1 1 2 3 4 5 6 7 x 1}                  "WARNING invalid Node8\nBrick element: 1"} \
    {{element stdBrick 1 1 2 3 4 5 6 7 8 9}                  "no nDMaterial with tag 9 exists"} \
    {{element stdBrick 1 1 2 3 4 5 6 7 8 1 x}                "WARNING invalid b1\nBrick element: 1"} \
    {{element stdBrick 1 1 4 3 2 5 8 7 6 1}                  "WARNING Brick element: 1 - non-positive Jacobian determinant -0.125 at integration point 1"} \
    {{element stdBrick 1 1 2 3 4 5 6 7 99 1}                 "no node with tag 99 exists"} \
    {{element stdBrick 50 1 2 3 4 5 6 7 8 1}                 "element with tag 50 already exists"} \
    {{element stdBrick 1 1 2 3 4 5 6 7 8 5}                  "Brick::constructor - failed to get a material of type: ThreeDimensional"} \
    {{element bbarBrick 1 5 6 7 8 1 2 3 4 1}                 "WARNING BbarBrick element: 1 - non-positive Jacobian determinant"} \
    {{element bbarBrick 1 1 2 3 4 5 6 7 8 5}                 "BbarBrick::constructor - failed to get a material of type: ThreeDimensional"} \
    {{element flBrick 1 1 2 3 4 5 6 7 8 1}                   "WARNING element flBrick type not recognized\n"} \
    {{element 20NodeBrick 1 1 2 3 4 5 6 7 8 1}               "Want: element 20NodeBrick eleTag?"} \
    [list "element 20NodeBrick 1 $twenty 1"                  "Twenty_Node_Brick::Jacobian3d - Non-positive Jacobian: "] \
    [list "element 20NodeBrick 1 $twenty 5"                  "Twenty_Node_Brick::constructor - failed to get a material of type: ThreeDimensional"] \
    [list "element 20NodeBrick 1 $twenty 9"                  "no nDMaterial with tag 9 exists"] \
    {{element quad3d 1 1 2 3}                                "ERROR - FourNodeQuad3d not enough args provided, want: element FourNodeQuad3d tag?"} \
    {{element quad3d 1 1 2 3}                                "WARNING element FourNodeQuad3d : invalid element data\n"} \
    {{element quad3d 1 1 2 3 9 1 PlaneStress 1}              "DIRNS: "} \
    {{element quad3d 1 1 2 3 9 1 PlaneStress 1}              "needs four nodes to be in x-y, y-z, or x-z plane\n"} \
    {{element Quad3d 1 1 2 3 4 1 Plane 1}                    "FourNodeQuad3d::FourNodeQuad3d -- improper material type: Planefor FourNodeQuad3d"} \
    {{element quad3d 1 1 2 3 4 1 PlaneStress 5}              "FourNodeQuad3d::FourNodeQuad3d -- failed to get a copy of material model"} \
    {{element quad3d 1 1 4 3 2 1 PlaneStress 1}              "non-positive Jacobian determinant"} \
    {{element quad 1 1 2 3 4 1 PlaneStress 1}                "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n"} \
    {{element Tri31 1 1 2 3 1 PlaneStress 1}                 "WARNING Tri31 element: 1 - node 1 must have 2 DOFs and 2 coordinates"} \
    {{block3D 1 1 1 100 1 stdBrick 1}                        "WARNING incorrect number of args :block3D numX? numY? numZ? startNode? startEle? eleType? eleArgs? points?"} \
    [list {block3D 0 1 1 100 1 stdBrick 1 $cube}             "WARNING block3D numX? numY? numZ? startNode? startEle? eleType? eleArgs? : invalid numX: 0\n"] \
    [list {block3D 1 1 z 100 1 stdBrick 1 $cube}             " : invalid numZ: z\n"] \
    {{block3D 1 1 1 100 1 stdBrick 1 {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 28 0 1 1}} " : node tag out of bounds [1, 27]: 28\n"} \
    {{block3D 1 1 1 100 1 stdBrick 1 {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1}}          "Warning : in Block3D, block node 8 is not defined.  No Generation will take place."} \
    [list {block3D 2 2 2 100 1 stdBrick 9 $cube}             "WARNING element stdBrick 1: no nDMaterial with tag 9 exists"] \
    [list {block3D 2 2 2 100 49 stdBrick 1 $cube}            "element with tag 50 already exists"] \
    [list {block3D 2 2 2 7 100 stdBrick 1 $cube}             "WARNING block3D 2: a node with tag 7 already exists"] \
    {{block2D 2 2 200 200 quad3d "1 PlaneStress 1" {1 0 0 0 2 1 0 0 3 1 1 0.5 4 0 1 0}}                   "needs four nodes to be in x-y, y-z, or x-z plane\n"} \
]
block3D 2 2 2 100 100 stdBrick 1 $cube
checkEqual [llength [getEleTags]] 9 "a good block3D after the failed ones"

# ---- a model whose nodes carry six DOFs, and one of dimension 1 ------------------------------------
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0; node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
nDMaterial ElasticIsotropic 1 1000 0.3
checkCases {
    {{element stdBrick 1 1 2 3 4 5 6 7 8 1}                  "WARNING Brick element: 1 - node 1 must have 3 DOFs and 3 coordinates"} \
    {{element bbarBrick 1 1 2 3 4 5 6 7 8 1}                 "WARNING BbarBrick element: 1 - node 1 must have 3 DOFs and 3 coordinates"} \
    {{element quad3d 1 1 2 3 4 1 PlaneStress 1}              "FATAL ERROR FourNodeQuad3d (tag: 1 ) needs ndf = 3\n"} \
    {{element 20NodeBrick 1 1 2 3 4 5 6 7 8 1 2 3 4 5 6 7 8 1 2 3 4 1} "FATAL ERROR Twenty_Node_Brick (1): has wrong number of DOFs at its nodes"} \
}
wipe
model basic -ndm 1 -ndf 1
checkCases {
    {{block2D 2 2 1 1 quad "1 PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0 1}} "WARNING block2D numX? numY? startNode? startEle? eleType? eleArgs? : model dimension (ndm) must be at leat 2"} \
    {{block3D 1 1 1 1 1 stdBrick 1 {}}                     "model dimension (ndm) must be at least 3"} \
    {{element enhancedQuad 1 1 2 3 4 PlaneStress 1}         "WARNING -- model dimensions and/or nodal DOF not compatible with quad element\n"} \
}

# a body force per unit mass on a density-free material does nothing: the element is made, with a
# warning written once
wipe
model basic -ndm 3 -ndf 3
source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]
nDMaterial ElasticIsotropic 1 1000 0.3
set before [string length [logText]]
twentyNodeGrid 1 1 1 1.0 1.0 1.0 1 0.0 0.0 -10.0
set written [string range [logText] $before end]
checkEqual [lindex [getEleTags] 0] 1 "the twenty-node brick is made"
check {[string first "WARNING 20NodeBrick element: 1 - body force per unit mass and the material has no density\n" $written] >= 0} \
    "density-free body force warning (wrote: $written)"
puts "bad solids: all cases refused"
