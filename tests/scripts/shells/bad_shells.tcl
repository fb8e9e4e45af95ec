# Bad input for the shell sections and ShellMITC4: every command fails with its message and a Tcl
# error, nothing is added, and the program goes on. Keywords still to come say so.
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

# ---- sections --------------------------------------------------------------------------------------
model BasicBuilder -ndm 3 -ndf 6
nDMaterial ElasticIsotropic 1 3000 0.2
nDMaterial PlaneStress 2 1   ;# a plane-stress law: no plate-fiber form of order 5
checkCases {
    {{section ElasticMembranePlateSection 1 1.092e7 0.3}     "WARNING insufficient arguments\nWant: section ElasticMembranePlateSection tag? E? nu? h? <rho?>"}
    {{section ElasticMembranePlateSection x 1.092e7 0.3 0.01} "WARNING invalid section ElasticMembranePlateSection tag"}
    {{section ElasticMembranePlateSection 1 E 0.3 0.01}      "WARNING invalid E\nElasticMembranePlateSection section: 1"}
    {{section ElasticMembranePlateSection 1 0 0.3 0.01}      "WARNING invalid E\nElasticMembranePlateSection section: 1"}
    {{section ElasticMembranePlateSection 1 1e7 1.0 0.01}    "WARNING invalid nu\nElasticMembranePlateSection section: 1"}
    {{section ElasticMembranePlateSection 1 1e7 0.3 0}       "WARNING invalid h\nElasticMembranePlateSection section: 1"}
    {{section ElasticMembranePlateSection 1 1e7 0.3 0.01 -1} "WARNING invalid rho\nElasticMembranePlateSection section: 1"}
    {{section ElasticPlateSection 1 1e7 -1.5 0.01}           "WARNING invalid nu\nElasticPlateSection section: 1"}
    {{section PlateFiber 1 1}                                "WARNING insufficient arguments\nWant: section PlateFiber tag? matTag? h? "}
    {{section PlateFiber 1 1 thick}                          "WARNING invalid h\nPlateFiber section: 1"}
    {{section PlateFiber 1 1 -0.1}                           "WARNING invalid h\nPlateFiber section: 1"}
    {{section PlateFiber 1 9 0.1}                            "WARNING section PlateFiber 1: no nDMaterial with tag 9 exists"}
    {{section PlateFiber 1 2 0.1}                            "WARNING nD material 2 has no plate-fiber form of order 5\nPlateFiber section: 1"}
    {{section LayeredShell 5 2 1 0.1 1 0.1}                  "ERROR number of layers must be larger than 2\nLayeredShell section: 5"}
    {{section LayeredShell 5 3 1 0.1 1 0.1}                  "WARNING insufficient arguments\nWant: section LayeredShell tag? nLayers? matTag1? h1? ... matTagn? hn? "}
    {{section LayeredShell 5 3 1 0.1 1 -0.1 1 0.1}           "WARNING invalid h\nLayeredShell section: 5"}
    {{section LayeredShell 5 3 1 0 1 0 1 0}                  "WARNING invalid h\nLayeredShell section: 5"}
    {{section LayeredShell 5 3 1 0.1 7 0.1 1 0.1}            "WARNING section LayeredShell 5: no nDMaterial with tag 7 exists"}
    {{section LayeredShell 5 3 1 0.1 2 0.1 1 0.1}            "WARNING nD material 2 has no plate-fiber form of order 5\nLayeredShell section: 5"}
}
# a zero layer inside a stack with thickness is legal
section LayeredShell 6 3 1 0.1 1 0 1 0.1

# ---- ShellMITC4 ------------------------------------------------------------------------------------
section ElasticMembranePlateSection 1 1.092e7 0.3 0.01
section ElasticPlateSection 2 1.092e7 0.3 0.01
section Elastic 3 29000 10 100 100 11000 50
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0; node 5 2 0 0; node 6 3 0 0; node 7 0.1 0.1 0   ;# 1 2 7 4 is a dart, concave at 7
element ShellMITC4 100 1 2 3 4 1
checkCases {
    {{element ShellMITC4 1 1 2 3 4}        "Want: element ShellMITC4 tag? iNode? jNode? kNode? lNode? secTag?\n"}
    {{element ShellMITC4 1 1 2 x 4 1}      "WARNING invalid integer tag: element ShellMITC4 \n"}
    {{element ShellMITC4 1 1 2 3 4 9}      "WARNING element ShellMITC4 1: no section with tag 9 exists"}
    {{element ShellMITC4 1 1 2 3 4 2}      "section 2 is of order 5; a shell needs a membrane-plate section of order 8"}
    {{element shell 1 1 2 3 4 3}           "section 3 is of order 4; a shell needs a membrane-plate section of order 8"}
    {{element ShellMITC4 1 1 2 4 3 1}      "WARNING ShellMITC4 element: 1 - the corners span no quadrilateral"}
    {{element ShellMITC4 1 1 2 5 6 1}      "WARNING ShellMITC4 element: 1 - the corners span no quadrilateral"}
    {{element ShellMITC4 1 1 2 3 99 1}     "WARNING element ShellMITC4 1: no node with tag 99 exists"}
    {{element ShellMITC4 1 1 2 7 4 1}      "WARNING ShellMITC4 element: 1 - non-positive Jacobian determinant"}
}
# nine-node shell on the unit square: 8 9 10 11 at the midsides, 12 at the centre
node 8 0.5 0 0; node 9 1 0.5 0; node 10 0.5 1 0; node 11 0 0.5 0; node 12 0.5 0.5 0
element ShellNL 101 1 2 3 4 8 9 10 11 12 1
checkCases {
    {{element ShellNL 1 1 2 3 4 8 9 10 11 12}      "Want: element ShellNL tag? node1? node2? .... node9? secTag?\n"}
    {{element ShellNL 1 1 2 3 4 8 9 10 11 x 1}     "WARNING invalid integer tag: element ShellNL\n"}
    {{element ShellNL 1 1 2 3 4 8 9 10 11 12 9}    "WARNING element ShellNL 1: no section with tag 9 exists"}
    {{element shellNL 1 1 2 3 4 8 9 10 11 12 2}    "section 2 is of order 5; a shell needs a membrane-plate section of order 8"}
    {{element ShellNL 1 1 2 4 3 8 9 10 11 12 1}    "WARNING ShellNL element: 1 - the corners span no quadrilateral"}
    {{element ShellNL 1 1 2 3 4 8 12 10 11 9 1}    "WARNING ShellNL element: 1 - non-positive Jacobian determinant"}
    {{element ShellNL 1 1 2 3 4 8 9 10 11 99 1}    "WARNING element ShellNL 1: no node with tag 99 exists"}
}
checkEqual [lsort -integer [getEleTags]] {100 101} "only the good shells are in the domain"

# ---- a 3-DOF model: the shell needs six DOFs per node ----------------------------------------------
wipe
model BasicBuilder -ndm 3 -ndf 3
section ElasticMembranePlateSection 1 1.092e7 0.3 0.01
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
node 5 0.5 0 0; node 6 1 0.5 0; node 7 0.5 1 0; node 8 0 0.5 0; node 9 0.5 0.5 0
checkCases {
    {{element ShellMITC4 1 1 2 3 4 1}      "WARNING ShellMITC4 element: 1 - node 1 must have 6 DOFs and 3 coordinates"}
    {{element ShellNL 1 1 2 3 4 5 6 7 8 9 1} "WARNING ShellNL element: 1 - node 1 must have 6 DOFs and 3 coordinates"}
}

# ---- layer materials -------------------------------------------------------------------------------
wipe
model BasicBuilder -ndm 3 -ndf 6
uniaxialMaterial Elastic 1 29000
nDMaterial PlateRebar 2 1 30
nDMaterial ConcreteS 3 30000 0.2 30 3 3000
checkCases {
    {{nDMaterial PlateRebar 5 1}                   "WARNING insufficient arguments\nInput command: nDMaterial PlateRebar 5 1 \nWant: nDMaterial PlateRebar tag? matTag? angle?"}
    {{nDMaterial PlateRebar x 1 30}                "WARNING invalid nDMaterial PlateRebar tag"}
    {{nDMaterial PlateRebar 5 y 30}                "WARNING invalid matTag\nPlateRebar: 5"}
    {{nDMaterial PlateRebar 5 9 30}                "WARNING nDMaterial PlateRebar 5: no uniaxial material with tag 9 exists"}
    {{nDMaterial PlateRebar 5 1 steep}             "WARNING invalid angle\nPlateRebar: 5"}
    {{nDMaterial PlateFromPlaneStress 5 3}         "Want: nDMaterial PlateFromPlaneStress tag? matTag? gmod?"}
    {{nDMaterial PlateFromPlaneStress 5 9 100}     "WARNING nDMaterial PlateFromPlaneStress 5: no nDMaterial with tag 9 exists"}
    {{nDMaterial PlateFromPlaneStress 5 3 g}       "WARNING invalid gmod\nPlateFromPlaneStress: 5"}
    {{nDMaterial PlateFromPlaneStress 5 2 100}     "WARNING nD material 2 has no plane-stress form of order 3\nPlateFromPlaneStress: 5"}
    {{nDMaterial ConcreteS 5 30000 0.2 30 3}       "Want: nDMaterial ConcreteS tag? E? nu? fc? ft? Es?"}
    {{nDMaterial ConcreteS 5 30000 0.2 30 x 3000}  "WARNING invalid ft\nConcreteS: 5"}
    {{nDMaterial ConcreteS 5 30000 0.2 30 0 3000}  "WARNING invalid ft\nConcreteS: 5"}
    {{nDMaterial ConcreteS 5 0 0.2 30 3 3000}      "WARNING invalid E\nConcreteS: 5"}
    {{nDMaterial ConcreteS 5 30000 1 30 3 3000}    "WARNING invalid nu\nConcreteS: 5"}
    {{section PlateFiber 6 3 0.2}                  "WARNING nD material 3 has no plate-fiber form of order 5\nPlateFiber section: 6"}
    {{section LayeredShell 6 3 2 0.01 3 0.2 2 0.01} "WARNING nD material 3 has no plate-fiber form of order 5\nLayeredShell section: 6"}
}
checkError {nDMaterial PlateRebar 2 1 45} "a duplicate tag is refused"

# ---- the contact law -------------------------------------------------------------------------------
nDMaterial ContactMaterial3D 40 0.5 100 0 0
checkCases {
    {{nDMaterial ContactMaterial3D 41 0.5 100 0}      "Want: nDMaterial ContactMaterial3D tag? mu? G? c? t?\n"}
    {{nDMaterial ContactMaterial3D x 0.5 100 0 0}     "WARNING invalid tag for  ContactMaterial3D material\n"}
    {{nDMaterial ContactMaterial3D 41 0.5 G 0 0}      "WARNING invalid material data for nDMaterial ContactMaterial3D material  with tag: 41\n"}
    {{nDMaterial ContactMaterial3D 41 0.5 0 0 0}      "WARNING invalid material data for nDMaterial ContactMaterial3D material  with tag: 41\n"}
    {{section PlateFiber 7 40 0.1}                    "WARNING nD material 40 has no plate-fiber form of order 5"}
}

# ---- the plane-stress user material: the concrete routine needs 39 state variables, 7 properties,
# fc and eps0 non-zero, epscu apart from eps0 and etu beyond the cracking strain ----------------------
nDMaterial PlaneStressUserMaterial 50 40 7 30 3 6 0.002 0.006 0.002 0.5
checkCases {
    {{nDMaterial PlaneStressUserMaterial 51 40 7}                         "Want: nDMaterial PlaneStressUserMaterial tag? nstatevs? nprops? prop1? ... propn?"}
    {{nDMaterial PlaneStressUserMaterial x 40 7 30 3 6 0.002 0.006 0.002 0.5} "WARNING invalid nDMaterial PlaneStressUserMaterial tag\n"}
    {{nDMaterial PlaneStressUserMaterial 1 0 0 2.5}                       "WARNING invalid nDMaterial PlaneStressUserMaterial nstatevs\n"}
    {{nDMaterial PlaneStressUserMaterial 51 40 6 30 3 6 0.002 0.006 0.002} "WARNING invalid nDMaterial PlaneStressUserMaterial nprops\n"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 30 3 6 0.002 0.006 0.002} "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 30 3 6 0.002 0.006 z 0.5} "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 0 3 6 0.002 0.006 0.002 0.5} "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 30 3 6 0 0.006 0.002 0.5}  "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 30 3 6 0.002 0.002 0.002 0.5} "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{nDMaterial PlaneStressUserMaterial 51 40 7 30 3 6 0.002 0.006 0.0001 0.5} "WARNING invalid prop\nPlaneStressUserMaterial: 51"}
    {{section PlateFiber 8 50 0.2}                                        "WARNING nD material 50 has no plate-fiber form of order 5"}
}

# ---- multiaxial cyclic plasticity: no plate-fiber form, so no shell section takes it --------------
nDMaterial MCP 60 0 1000 500 10 300 2000 1 0 0.5
checkCases {
    {{nDMaterial MCP 61 0 1000 500 10 300 2000 1 0}             "Want: nDMaterial MultiaxialCyclicPlasticity tag? rho? K? G? Su? Ho? h? m? beta? KCoeff? <eta?>"}
    {{nDMaterial MultiaxialCyclicPlasticity x 0 1000 500 10 300 2000 1 0 0.5} "WARNING invalid MultiaxialCyclicPlasticity tag\n"}
    {{nDMaterial MCP 61 0 1000 500 Su 300 2000 1 0 0.5}         "WARNING invalid alpha1\nnDMaterial MultiaxialCyclicPlasticity: 61"}
    {{nDMaterial MCP 61 0 1000 500 10 300 2000 1 0 0.5 e}       "WARNING invalid eta\nnDMaterial MultiaxialCyclicPlasticity: 61"}
    {{nDMaterial MCP 60 0 1000 500 10 300 2000 1 0 0.5}         "an nDMaterial with tag 60 already exists"}
    {{section PlateFiber 9 60 0.2}                              "WARNING nD material 60 has no plate-fiber form of order 5"}
}
puts "bad shell input refused"
