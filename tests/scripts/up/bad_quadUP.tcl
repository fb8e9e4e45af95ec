# Bad input for the u-p quadrilateral: every refusal writes its message and fails the command with a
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
    [list {element quadUP 1 1 2 3 4 1.0 9 2.2e6 1.0 1e-4 1e-4}   "WARNING material not found\nMaterial: 9\n$tail"] \
    {{element quadUP 1 1 4 3 2 1.0 1 2.2e6 1.0 1e-4 1e-4}       "WARNING FourNodeQuadUP: Determinant<=0 in tag 1"} \
    {{element quadUP 1 11 12 13 14 1.0 1 2.2e6 1.0 1e-4 1e-4}   "FourNodeQuadUP::setDomain - node 11 has 2 DOFs, needs 3"} \
    [list {element quadUP 100 1 2 3 4 1.0 1 2.2e6 1.0 1e-4 1e-4} "WARNING could not add element to the domain\nFourNodeQuadUP element: 100"] \
]
# a material without a plane-strain copy
nDMaterial BeamFiber 5 1
checkCases {{{element quadUP 2 1 2 3 4 1.0 5 2.2e6 1.0 1e-4 1e-4} "FourNodeQuadUP::FourNodeQuadUP -- failed to get a copy of material model"}}
# the program goes on: the element that was taken still answers
check {[llength [eleResponse 100 forces]] == 12} "element 100 answers"
puts "bad quadUP input refused"
