# Bad input for the stabilized single-point elements: every refusal writes its message and fails
# the command with a Tcl error, nothing is added, and the program goes on.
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

# nodes with three DOFs
model basic -ndm 2 -ndf 3
node 11 0 0; node 12 1 0; node 13 1 1; node 14 0 1
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1000 0.3
nDMaterial BeamFiber 5 1    ;# offers no plane copy
element SSPquad 100 1 2 3 4 1 PlaneStrain 1.0
checkCases {
    {{element SSPquad 1 1 2 3 4 1 PlaneStrain}     "Invalid #args, want: element SSPquad eleTag? iNode? jNode? kNode? lNode? matTag? type? thickness? <b1? b2?>?"}
    {{element SSPquad x 1 2 3 4 1 PlaneStrain 1.0} "WARNING invalid integer data: element SSPquad 0"}
    {{element SSPquad 1 1 2 3 y 1 PlaneStrain 1.0} "WARNING invalid integer data: element SSPquad 1"}
    {{element SSPquad 1 1 2 3 4 1 PlaneStrain t}   "WARNING invalid thickness data: element SSPquad 1"}
    {{element SSPquad 1 1 2 3 4 1 PlaneStrain 0.0} "WARNING invalid thickness data: element SSPquad 1"}
    {{element SSPquad 1 1 2 3 4 9 PlaneStrain 1.0} "WARNING element SSPquad 1: no nDMaterial with tag 9 exists"}
    {{element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0 0 z} "WARNING invalid optional data: element SSPquad 1"}
    {{element SSPquad 1 1 2 3 4 1 Axisymmetric 1.0} "SSPquad::SSPquad - improper material type: Axisymmetricfor SSPquad"}
    {{element SSPquad 1 1 2 3 4 5 PlaneStrain 1.0} "SSPquad::SSPquad - failed to get copy of material model"}
    {{element SSPquad 1 1 4 3 2 1 PlaneStrain 1.0} "WARNING SSPquad: Determinant<=0 in tag 1"}
    {{element SSPquad 1 1 2 3 1 1 PlaneStrain 1.0} "WARNING SSPquad: Determinant<=0 in tag 1"}
    {{element SSPquad 1 11 12 13 14 1 PlaneStrain 1.0} "SSPquad::setDomain - node 11 has 3 DOFs, needs 2"}
    {{element SSPquad 100 1 2 3 4 1 PlaneStrain 1.0} "an element with tag 100 already exists"}
}
# the u-p form
model basic -ndm 2 -ndf 3
node 21 0 0; node 22 1 0; node 23 1 1; node 24 0 1
nDMaterial ElasticIsotropic 1 1000 0.3
element SSPquadUP 200 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6
set want "Invalid #args, want: element SSPquadUP eleTag? iNode? jNode? kNode? lNode? matTag? t? fBulk? fDen? k1? k2? e? alpha? <b1? b2?>?"
checkCases [list \
    [list {element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0} $want] \
    {{element SSPquadUP 3 21 22 23 x 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}   "WARNING invalid integer data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 k 1.0 1e-6}     "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 0.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}  "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 0.0 1.0 1e-4 1e-4 1.0 1e-6}    "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 -1.0 1e-4 1e-4 1.0 1e-6} "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 -1e-4 1e-4 1.0 1e-6} "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 -1.0 1e-6} "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 -1e-6} "WARNING invalid double data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 22 23 24 9 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}  "WARNING element SSPquadUP 3: no nDMaterial with tag 9 exists"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6 0 b} "WARNING invalid optional data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 24 23 22 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}  "WARNING SSPquadUP: Determinant<=0 in tag 3"} \
    {{element SSPquadUP 3 1 2 3 4 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}      "SSPquadUP::setDomain - node 1 has 2 DOFs, needs 3"} \
    {{element SSPquadUP 200 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6} "an element with tag 200 already exists"} \
]
nDMaterial BeamFiber 5 1
checkCases {{{element SSPquadUP 3 21 22 23 24 5 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6} "SSPquadUP::SSPquadUP - failed to get copy of material model"}}

# the brick
model basic -ndm 3 -ndf 4
foreach {n x y z} {31 0 0 0 32 1 0 0 33 1 1 0 34 0 1 0 35 0 0 1 36 1 0 1 37 1 1 1 38 0 1 1} { node $n $x $y $z }
model basic -ndm 3 -ndf 3
foreach {n x y z} {41 0 0 0 42 1 0 0 43 1 1 0 44 0 1 0 45 0 0 1 46 1 0 1 47 1 1 1 48 0 1 1} { node $n $x $y $z }
nDMaterial ElasticIsotropic 1 1000 0.3
nDMaterial BeamFiber 5 1
element SSPbrick 300 41 42 43 44 45 46 47 48 1
checkCases {
    {{element SSPbrick 4 41 42 43 44 45 46 47 48}     "Invalid #args, want: element SSPbrick eleTag? iNode? jNode? kNode? lNode? mNode? nNode? pNode? qNode? matTag? <b1? b2? b3?>"}
    {{element SSPbrick 4 41 42 43 44 45 46 47 x 1}   "WARNING invalid integer data: element SSPbrick 4"}
    {{element SSPbrick 4 41 42 43 44 45 46 47 48 9}  "WARNING element SSPbrick 4: no nDMaterial with tag 9 exists"}
    {{element SSPbrick 4 41 42 43 44 45 46 47 48 1 0 0 z} "WARNING invalid optional data: element SSPbrick 4"}
    {{element SSPbrick 4 41 42 43 44 45 46 47 48 5}  "SSPbrick::SSPbrick - failed to get copy of material model"}
    {{element SSPbrick 4 45 46 47 48 41 42 43 44 1}  "WARNING SSPbrick: Determinant<=0 in tag 4"}
    {{element SSPbrick 4 31 32 33 34 35 36 37 38 1}  "SSPbrick::setDomain - node 31 has 4 DOFs, needs 3"}
    {{element SSPbrick 300 41 42 43 44 45 46 47 48 1} "an element with tag 300 already exists"}
}
# the u-p brick on the four-DOF nodes
set want "Invalid #args, want: element SSPbrickUP eleTag? iNode? jNode? kNode? lNode? mNode? nNode? pNode? qNode? matTag? fBulk? fDen? k1? k2? k3? e? alpha? <b1? b2? b3?>"
element SSPbrickUP 400 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6
checkCases [list \
    [list {element SSPbrickUP 6 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0} $want] \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 x 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "WARNING invalid integer data: element SSPbrickUP 6"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 9 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "WARNING element SSPbrickUP 6: no nDMaterial with tag 9 exists"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 1 0.0 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "WARNING invalid double data: element SSPbrickUP 6"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 -1e-4 1e-4 1.0 1e-6} "WARNING invalid double data: element SSPbrickUP 6"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 -1e-6} "WARNING invalid double data: element SSPbrickUP 6"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6 0 0 z} "WARNING invalid optional data: element SSPbrickUP 6"} \
    {{element SSPbrickUP 6 35 36 37 38 31 32 33 34 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "WARNING SSPbrickUP: Determinant<=0 in tag 6"} \
    {{element SSPbrickUP 6 41 42 43 44 45 46 47 48 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "SSPbrickUP::setDomain - node 41 has 3 DOFs, needs 4"} \
    {{element SSPbrickUP 6 31 32 33 34 35 36 37 38 5 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "SSPbrickUP::SSPbrickUP - failed to get copy of material model"} \
    {{element SSPbrickUP 400 31 32 33 34 35 36 37 38 1 2.2e6 1.0 1e-4 1e-4 1e-4 1.0 1e-6} "an element with tag 400 already exists"} \
]

# twelve words: the surplus is ignored
element SSPbrick 5 41 42 43 44 45 46 47 48 1 0.0 -9.81
check {[lsearch [getEleTags] 5] >= 0} "twelve words build"

# surplus words past the body force are ignored: eleven words build with no body force
element SSPquad 2 1 2 3 4 1 PlaneStrain 1.0 0.0 -9.81 7
check {[lsearch [getEleTags] 2] >= 0} "eleven words build"
puts "bad SSPquad, SSPquadUP, SSPbrick and SSPbrickUP input refused"
