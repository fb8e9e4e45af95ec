# Bad input for the u-p quadrilaterals and bricks: every refusal writes its message and fails the command with a
# Tcl error, nothing is added, and the program goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc checkCases {cases} {
    set elements [getEleTags]
    foreach case $cases {
        lassign $case command expected
        set before [string length [logText]]
        if {![catch {uplevel #0 $command} result]} {
            error "check failed: '$command' succeeded, expected an error"
        }
        set written [string range [logText] $before end]
        check {[string first $expected $written] >= 0} "'$command' wrote '$expected' (wrote: $written)"
        checkEqual [getEleTags] $elements "'$command' added no element"
    }
}

# the wrong model: two DOFs per node
model basic -ndm 2 -ndf 2
node 11 0 0; node 12 1 0; node 13 1 1; node 14 0 1
nDMaterial ElasticIsotropic 1 1e4 0.25
checkCases {{{element quadUP 1 11 12 13 14 1.0 1 2.2e6 1.0 1e-4 1e-4}
             "WARNING -- model dimensions and/or nodal DOF not compatible with QuadUP element"}}

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1e4 0.25
element quadUP 100 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4
set want "Want: element FourNodeQuadUP eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? bulk? rho? perm_x? perm_y? <b1? b2? pressure? dM? dK?>"
set tail "FourNodeQuadUP element: 1"
checkCases [list \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4} "WARNING insufficient arguments\nInput command: element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 \n$want"] \
    {{element quadUP x 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4}    "WARNING invalid FourNodeQuadUP eleTag\n"} \
    [list {element quadUP 1 1 2 x 4 1.0 1 2.2e6 1.0 1e-4 1e-4}   "WARNING invalid kNode\n$tail"] \
    [list {element quadUP 1 1 2 3 4 0.0 1 2.2e6 1.0 1e-4 1e-4}   "WARNING invalid thickness\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 y 2.2e6 1.0 1e-4 1e-4}   "WARNING invalid matID\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 0.0 1.0 1e-4 1e-4}     "WARNING invalid fluid bulk modulus\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 -1.0 1e-4 1e-4}  "WARNING invalid fluid mass density\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 -1e-4 1e-4}  "WARNING invalid lateral permeability\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 x}      "WARNING invalid vertical permeability\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4 0 z} "WARNING invalid b2\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4 0 0 p} "WARNING invalid pressure\n$tail"] \
    [list {element quadUP 1 1 2 3 4 1.0 9 2.2e6 1.0 1e-4 1e-4}   "no nDMaterial with tag 9 exists"] \
    {{element quadUP 1 1 4 3 2 1.0 1 2.2e6 1.0 1e-4 1e-4}       "WARNING FourNodeQuadUP: Determinant<=0 in tag 1"} \
    {{element quadUP 1 11 12 13 14 1.0 1 2.2e6 1.0 1e-4 1e-4}   "FourNodeQuadUP::setDomain - node 11 has 2 DOFs, needs 3"} \
    [list {element quadUP 100 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4} "an element with tag 100 already exists"] \
]
# the B-bar form shares the words and checks, with its own texts
set wantBbar "Want: element bbarQuadUP eleTag? iNode? jNode? kNode? lNode? thk? type? matTag? bulk? rho? perm_x? perm_y? <b1? b2? pressure? dM? dK?>"
checkCases [list \
    [list {element bbarQuadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4} "WARNING insufficient arguments\nInput command: element bbarQuadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 \n$wantBbar"] \
    {{element bbarQuadUP x 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4}   "WARNING invalid BBarFourNodeQuadUP eleTag\n"} \
    {{element bbarQuadUP 1 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 -1e-4}  "WARNING invalid vertical permeability\nBBarFourNodeQuadUP element: 1"} \
    {{element bbarQuadUP 1 1 2 3 4 1.0 9 2.2e6 1.0 1e-4 1e-4}   "no nDMaterial with tag 9 exists"} \
    {{element bbarQuadUP 1 1 4 3 2 1.0 1 2.2e6 1.0 1e-4 1e-4}   "WARNING BBarFourNodeQuadUP: Determinant<=0 in tag 1"} \
    {{element bbarQuadUP 1 11 12 13 14 1.0 1 2.2e6 1.0 1e-4 1e-4} "BBarFourNodeQuadUP::setDomain - node 11 has 2 DOFs, needs 3"} \
    {{element bbarQuadUP 100 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4} "an element with tag 100 already exists"} \
]
# the nine-four node quadrilateral: corners with 3 DOFs, the others with 2
model basic -ndm 2 -ndf 2
node 55 0.5 0; node 56 1 0.5; node 57 0.5 1; node 58 0 0.5; node 59 0.5 0.5
model basic -ndm 2 -ndf 3
nDMaterial ElasticIsotropic 1 1e4 0.25
node 65 0.5 0; node 66 1 0.5; node 67 0.5 1; node 68 0 0.5; node 69 0.5 0.5
set nine {1 2 3 4 55 56 57 58 59}
set tail9 "9_4_QuadUP element: 7"
checkCases [list \
    [list [list element 9_4_QuadUP 7 {*}$nine 1.0 1 2.2e6 1.0 1e-4] "Want: element 9_4_QuadUP eleTag? Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node8? Node9? thk? matTag? bulk? rhof? perm_x? perm_y? <b1? b2?>"] \
    [list [list element 9_4_QuadUP x {*}$nine 1.0 1 2.2e6 1.0 1e-4 1e-4] "WARNING invalid 9_4_QuadUP eleTag\n"] \
    [list [list element 9_4_QuadUP 7 1 2 3 4 55 56 57 58 n 1.0 1 2.2e6 1.0 1e-4 1e-4] "WARNING invalid Node\n$tail9"] \
    [list [list element 9_4_QuadUP 7 {*}$nine 1.0 1 0.0 1.0 1e-4 1e-4] "WARNING invalid fluid bulk modulus\n$tail9"] \
    [list [list element 9_4_QuadUP 7 {*}$nine 1.0 9 2.2e6 1.0 1e-4 1e-4] "no nDMaterial with tag 9 exists"] \
    [list [list element 9_4_QuadUP 7 1 2 3 4 65 66 67 68 69 1.0 1 2.2e6 1.0 1e-4 1e-4] "FATAL ERROR NineFourNodeQuadUP, has wrong number of DOFs at its nodes 7"] \
    [list [list element 9_4_QuadUP 7 1 4 3 2 58 57 56 55 59 1.0 1 2.2e6 1.0 1e-4 1e-4] "WARNING NineFourNodeQuadUP: Determinant<=0 in tag 7"] \
]
model basic -ndm 3 -ndf 3
checkCases [list [list [list element 9_4_QuadUP 7 {*}$nine 1.0 1 2.2e6 1.0 1e-4 1e-4] "WARNING -- model dimensions not compatible with 9-4-NodeQuadUP element"]]
model basic -ndm 2 -ndf 3
nDMaterial ElasticIsotropic 1 1e4 0.25
element 9_4_QuadUP 7 {*}$nine 1.0 1 2.2e6 1.0 1e-4 1e-4
check {[llength [eleResponse 7 forces]] == 22} "a nine-four element builds and answers"

# a material without a plane-strain copy
nDMaterial BeamFiber 5 1
checkCases {{{element quadUP 2 1 2 3 4 1.0 5 2.2e6 1.0 1e-4 1e-4} "FourNodeQuadUP::FourNodeQuadUP -- failed to get a copy of material model"}}
# the program goes on: the element that was taken still answers
check {[llength [eleResponse 100 forces]] == 12} "element 100 answers"

# ---- the brick ----
checkCases {{{element brickUP 1 1 2 3 4 1 2 3 4 1 2.2e6 1.0 1e-4 1e-4 1e-4}
             "WARNING -- model dimensions and/or nodal DOF not compatible with brickUP element"}
            {{element bbarBrickUP 1 1 2 3 4 1 2 3 4 1 2.2e6 1.0 1e-4 1e-4 1e-4}
             "WARNING -- model dimensions and/or nodal DOF not compatible with BBarBrickUP element"}
            {{element 20_8_BrickUP 1 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4 1 2.2e6 1.0 1e-4 1e-4 1e-4}
             "WARNING -- model dimensions and/or nodal DOF not compatible with 20_8_BrickUP element"}}
model basic -ndm 3 -ndf 3
foreach {n x y z} {31 0 0 0 32 1 0 0 33 1 1 0 34 0 1 0 35 0 0 1 36 1 0 1 37 1 1 1 38 0 1 1} { node $n $x $y $z }
model basic -ndm 3 -ndf 4
foreach {n x y z} {41 0 0 0 42 1 0 0 43 1 1 0 44 0 1 0 45 0 0 1 46 1 0 1 47 1 1 1 48 0 1 1} { node $n $x $y $z }
nDMaterial ElasticIsotropic 1 1e4 0.25
set cube {41 42 43 44 45 46 47 48}
element brickUP 300 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4
set want "Want: element brickUP eleTag? N1? N2? N3? N4? N5? N6? N7? N8? matTag? bulk? rhof? perm_x? perm_y? perm_z? <b1? b2? b3?>"
set tail "brickUP element: 3"
checkCases [list \
    [list [list element brickUP 3 {*}$cube 1 2.2e6 1.0 1e-4 1e-4] "WARNING insufficient arguments\nInput command: element brickUP 3 $cube 1 2.2e6 1.0 1e-4 1e-4 \n$want"] \
    [list [list element brickUP x {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid brickUP eleTag\n"] \
    [list [list element brickUP 3 41 42 43 44 45 46 47 x 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid Node number\n$tail"] \
    [list [list element brickUP 3 {*}$cube m 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid matID\n$tail"] \
    [list [list element brickUP 3 {*}$cube 1 -2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid fluid bulk modulus\n$tail"] \
    [list [list element brickUP 3 {*}$cube 1 2.2e6 -1.0 1e-4 1e-4 1e-4] "WARNING invalid fluid mass density\n$tail"] \
    [list [list element brickUP 3 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 -1e-4] "WARNING invalid permeability_z\n$tail"] \
    [list [list element brickUP 3 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4 0 0 z] "WARNING invalid b3\n$tail"] \
    [list [list element brickUP 3 {*}$cube 9 2.2e6 1.0 1e-4 1e-4 1e-4] "no nDMaterial with tag 9 exists"] \
    [list [list element brickUP 3 45 46 47 48 41 42 43 44 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING BrickUP: Determinant<=0 in tag 3"] \
    [list [list element brickUP 3 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4] "FATAL ERROR BrickUP (3): has differing number of DOFs at its nodes"] \
    [list [list element brickUP 300 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4] "an element with tag 300 already exists"] \
]
# the B-bar brick: its own texts
checkCases [list \
    [list [list element bbarBrickUP 3 {*}$cube 1 2.2e6 1.0 1e-4 1e-4] "Want: element BBarBrickUP eleTag? N1? N2? N3? N4? N5? N6? N7? N8? matTag? bulk? rhof? perm_x? perm_y? perm_z? <b1? b2? b3?>"] \
    [list [list element bbarBrickUP x {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid BBarBrickUP eleTag\n"] \
    [list [list element bbarBrickUP 3 {*}$cube 1 2.2e6 1.0 x 1e-4 1e-4] "WARNING invalid permeability_x\nBBarBrickUP element: 3"] \
    [list [list element bbarBrickUP 3 {*}$cube 9 2.2e6 1.0 1e-4 1e-4 1e-4] "no nDMaterial with tag 9 exists"] \
    [list [list element bbarBrickUP 3 45 46 47 48 41 42 43 44 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING BBarBrickUP: Determinant<=0 in tag 3"] \
    [list [list element bbarBrickUP 3 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4] "FATAL ERROR BBarBrickUP (3): has differing number of DOFs at its nodes"] \
]
# the twenty-eight node brick: corners with 4 DOFs, mid-edge nodes with 3 (here the 3-DOF nodes 31-38
# stand in for twelve mid-edge nodes only in the DOF check)
set twenty [concat $cube {31 32 33 34 35 36 37 38 31 32 33 34}]
checkCases [list \
    [list [list element 20_8_BrickUP 8 {*}$cube 1 2.2e6 1.0 1e-4 1e-4 1e-4] "Want: element 20_8_BrickUP eleTag? N1? ... N20? matTag? bulk? rhof? perm_x? perm_y? perm_z? <b1? b2? b3?>"] \
    [list [list element 20_8_BrickUP x {*}$twenty 1 2.2e6 1.0 1e-4 1e-4 1e-4] "WARNING invalid 20_8_BrickUP eleTag\n"] \
    [list [list element 20_8_BrickUP 8 {*}$twenty 1 2.2e6 1.0 1e-4 1e-4 -1e-4] "WARNING invalid permeability_z\n20_8_BrickUP element: 8"] \
    [list [list element 20_8_BrickUP 8 {*}$twenty 9 2.2e6 1.0 1e-4 1e-4 1e-4] "no nDMaterial with tag 9 exists"] \
    [list [list element 20_8_BrickUP 8 {*}$twenty 1 2.2e6 1.0 1e-4 1e-4 1e-4] "TwentyEightNodeBrickUP::Jacobian3d - Non-positive Jacobian"] \
    [list [list element 20_8_BrickUP 8 {*}[lrepeat 20 41] 1 2.2e6 1.0 1e-4 1e-4 1e-4] "FATAL ERROR TwentyEightNodeBrickUP (8): has wrong number of DOFs at its nodes"] \
]
nDMaterial ElasticIsotropic 2 1e4 0.25
nDMaterial BeamFiber 5 2
checkCases [list [list [list element brickUP 3 {*}$cube 5 2.2e6 1.0 1e-4 1e-4 1e-4] "BrickUP::constructor - failed to get a material of type: ThreeDimensional"]]
check {[llength [eleResponse 300 stresses]] == 48} "element 300 answers"
puts "bad input of the u-p quadrilaterals and bricks refused"
