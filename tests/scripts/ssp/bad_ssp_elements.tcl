# Bad input for the stabilized single-point quadrilaterals: every refusal writes its message and fails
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
    {{element SSPquad 1 1 2 3 4 9 PlaneStrain 1.0} "WARNING element SSPquad 1\n Material: 9not found"}
    {{element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0 0 z} "WARNING invalid optional data: element SSPquad 1"}
    {{element SSPquad 1 1 2 3 4 1 Axisymmetric 1.0} "SSPquad::SSPquad - improper material type: Axisymmetricfor SSPquad"}
    {{element SSPquad 1 1 2 3 4 5 PlaneStrain 1.0} "SSPquad::SSPquad - failed to get copy of material model"}
    {{element SSPquad 1 1 4 3 2 1 PlaneStrain 1.0} "WARNING SSPquad: Determinant<=0 in tag 1"}
    {{element SSPquad 1 1 2 3 1 1 PlaneStrain 1.0} "WARNING SSPquad: Determinant<=0 in tag 1"}
    {{element SSPquad 1 11 12 13 14 1 PlaneStrain 1.0} "SSPquad::setDomain - node 11 has 3 DOFs, needs 2"}
    {{element SSPquad 100 1 2 3 4 1 PlaneStrain 1.0} "could not add element"}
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
    {{element SSPquadUP 3 21 22 23 24 9 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}  "WARNING element SSPquadUP 3\n Material: 9not found"} \
    {{element SSPquadUP 3 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6 0 b} "WARNING invalid optional data: element SSPquadUP 3"} \
    {{element SSPquadUP 3 21 24 23 22 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}  "WARNING SSPquadUP: Determinant<=0 in tag 3"} \
    {{element SSPquadUP 3 1 2 3 4 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6}      "SSPquadUP::setDomain - node 1 has 2 DOFs, needs 3"} \
    {{element SSPquadUP 200 21 22 23 24 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6} "could not add element"} \
]
nDMaterial BeamFiber 5 1
checkCases {{{element SSPquadUP 3 21 22 23 24 5 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6} "SSPquadUP::SSPquadUP - failed to get copy of material model"}}

# surplus words past the body force are ignored: eleven words build with no body force
element SSPquad 2 1 2 3 4 1 PlaneStrain 1.0 0.0 -9.81 7
check {[lsearch [getEleTags] 2] >= 0} "eleven words build"
puts "bad SSPquad and SSPquadUP input refused"
