# Refused spatial bearing commands (ndm 3): the message, a Tcl error, nothing added, and the run
# goes on; a refused element is freed once and an accepted one with it by wipe.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 3 -ndf 6
node 1 0 0 0
node 2 0 0 0
node 3 0 1 0
node 4 0 0 1
uniaxialMaterial Elastic 1 1e8
uniaxialMaterial Elastic 2 1e6
frictionModel Coulomb 1 0.05
set m {-P 1 -T 2 -My 2 -Mz 2}
set o {-orient 0 0 1 1 0 0}
checkCases [list \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T 2 -My 2 -Mz" \
        "WARNING insufficient arguments\nInput command: element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T 2 -My 2 -Mz \nWant: elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> <-mass m>\n"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T 2 -My 2 -My 2 $o" \
        "WARNING wrong number of materials\ngot 3 materials, but want 4 materials\nelastomericBearing element: 1\n"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T x -My 2 -Mz 2 $o" \
        "WARNING invalid torsional matTag\nelastomericBearing element: 1\n"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T 2 -My 9 -Mz 2 $o" \
        "WARNING element elastomericBearing 1: no uniaxial material with tag 9 exists"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 $m -orient 0 0 1 1" \
        "WARNING insufficient arguments after -orient flag\nelastomericBearing element: 1\n"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 $m -orient 0 0 1" \
        "ElastomericBearing3d::setUp() - element: 1\nincorrect dimension of orientation vectors\nWARNING could not add element to the domain\n"] \
    [list "element elastomericBearing 1 1 3 1000 10 0.1 $m" \
        "ElastomericBearing3d::setUp() - element: 1\ninvalid orientation vectors\n"] \
    [list "element elastomericBearing 1 1 2 1000 10 0.1 $m -orient 1 0 0 2 0 0" \
        "ElastomericBearing3d::setUp() - element: 1\ninvalid orientation vectors\n"] \
    [list "element elastomericBearing 1 1 7 1000 10 0.1 $m $o" \
        "WARNING element elastomericBearing 1: no node with tag 7 exists"] \
    [list "element singleFPBearing 1 1 2 1 0.2 0.2 0.001 $m $o" "WARNING invalid R\n"] \
    [list "element singleFPBearing 1 1 2 1 2.2 0.2 -0.001 $m $o" "WARNING invalid uy\nsingleFPBearing element: 1\n"] \
    [list "element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -T 2 -My 2 -Mz x $o" \
        "WARNING invalid moment z matTag\nsingleFPBearing element: 1\n"] \
    [list "element singleFPBearing 1 1 2 1 2.2 0.2 0.001 $m -orient 0 0 1 1 0" \
        "WARNING insufficient arguments after -orient flag\nsingleFPBearing element: 1\n"] \
    [list "element singleFPBearing 1 1 2 1 2.2 0.2 0.001 $m" \
        "SingleFPSimple3d::setUp() - element: 1\nincorrect dimension of orientation vectors\n"] \
    [list "element flatSliderBearing 1 1 2 9 0.001 $m $o" \
        "WARNING element flatSliderBearing 1: no friction model with tag 9 exists"] \
    [list "element flatSliderBearing 1 1 2 1 0.0 $m $o" "WARNING invalid uy\nflatSliderBearing element: 1\n"] \
    [list "element flatSliderBearing 1 1 2 1 0.001 -P 1 -T 2 -My 2" \
        "WARNING insufficient arguments\nInput command: element flatSliderBearing 1 1 2 1 0.001 -P 1 -T 2 -My 2 \nWant: flatSliderBearing eleTag iNode jNode frnMdlTag uy -P matTag -T matTag -My matTag -Mz matTag <-orient <x1 x2 x3> y1 y2 y3> <-shearDist sDratio> <-doRayleigh> <-mass m> <-iter maxIter tol>\n"] \
    [list "element flatSliderBearing 1 1 3 1 0.001 $m -mass m" "WARNING invalid -mass value\nflatSliderBearing element: 1\n"] \
]

# accepted: a finite-length bearing takes its axis from the nodes
element elastomericBearing 1 1 4 1000 10 0.1 {*}$m
element singleFPBearing 2 1 2 1 2.2 0.2 0.001 {*}$m {*}$o
element flatSliderBearing 3 1 3 1 0.001 {*}$m -orient 1 0 0
checkEqual [string trim [getEleTags]] {1 2 3} "three bearings added"

# wrong DOF per node
wipe
model basic -ndm 3 -ndf 3
uniaxialMaterial Elastic 1 1e8
frictionModel Coulomb 1 0.05
checkCases {
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -T 1 -My 1 -Mz 1}
        "WARNING invalid ndf: 3, for space problem need 6 - elastomericBearing \n"}
    {{element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -T 1 -My 1 -Mz 1}
        "WARNING invalid ndf: 3, for space problem need 6 - singleFPBearing \n"}
    {{element flatSliderBearing 1 1 2 1 0.001 -P 1 -T 1 -My 1 -Mz 1}
        "WARNING invalid ndf: 3, for space problem need 6 - flatSliderBearing \n"}
}
wipe
