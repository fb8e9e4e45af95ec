# Bad FiberInt section and dispBeamColumnInt input: each command fails with its message and a Tcl
# error, and nothing is added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 6 0
uniaxialMaterial Elastic 1 3e7
set two {fiber -0.5 0 0.1 1; fiber 0.5 0 0.1 1}
set many {}
for {set i 0} {$i < 101} {incr i} { append many "fiber [expr {0.01 * $i}] 0 0.01 1\n" }
checkCases [list \
    [list "section FiberInt 5 {$two}"                        "a plane interaction section needs its strips"] \
    [list "section FiberInt 5 -NStrip 2 0.2 0 0.2 0 {$two}"  "WARNING insufficient arguments"] \
    [list "section FiberInt 5 -NStrip x 0.2 0 0.2 0 0.2 {$two}" "WARNING invalid NStrip1"] \
    [list "section FiberInt 5 -NStrip 2 t 0 0.2 0 0.2 {$two}"   "WARNING invalid t1"] \
    [list "section FiberInt 5 -NStrip 2 0.2 0 0.2 0 t {$two}"   "WARNING invalid t3"] \
    [list "section FiberInt 5 -NStrip 3 0.2 0 0.2 0 0.2 {$two}" "\n Failed - Not consistent number of fibers \n"] \
    [list "section FiberInt 5 -NStrip 2 0.0 0 0.2 0 0.2 {$two}" "thicknesses"] \
    [list "section FiberInt 5 -NStrip 3 0.2 -1 0.2 0 0.2 {$two}" "strip counts must not be negative"] \
    [list "section FiberInt 5 -NStrip 101 0.2 0 0.2 0 0.2 {$many}" "FiberSection2dInt::FiberSection2dInt -- 101 strips"] \
    [list "section FiberInt 5 -NStrip 2 0.2 0 0.2 0 0.2 {fiber -0.5 0 0.1 1; fiber 0.5 0 0.1 99}" "WARNING section 5 fiber 0.5 0 0.1 99: no uniaxial material with tag 99 exists"] \
]
foreach {word expected} {x "WARNING invalid NStrip1" t "WARNING invalid t1"} {
    if {$word eq "x"} { set cmd "section FiberInt 5 -NStrip x 0.2 0 0.2 0 0.2 {$two}" } else { set cmd "section FiberInt 5 -NStrip 2 t 0 0.2 0 0.2 {$two}" }
    catch $cmd result
    checkEqual $result $expected "the interpreter result of a bad strip word"
}

section FiberInt 1 -NStrip 2 0.2 0 0.2 0 0.2 $two
section Elastic 2 3e7 0.1 0.01
geomTransf LinearInt 1
geomTransf Linear 2
element dispBeamColumnInt 10 1 2 1 1 1 0.5
checkCases {
    {{element dispBeamColumnInt 11 1 2 1 1 1}               "WARNING insufficient arguments\n"}
    {{element dispBeamColumnInt x 1 2 1 1 1 0.5}            "WARNING invalid dispBeamColumn eleTag"}
    {{element dispBeamColumnInt 11 1 j 1 1 1 0.5}           "WARNING invalid jNode dispBeamColumn element: 11"}
    {{element dispBeamColumnInt 11 1 2 0 1 1 0.5}           "WARNING invalid nIP "}
    {{element dispBeamColumnInt 11 1 2 11 1 1 0.5}          "WARNING invalid nIP "}
    {{element dispBeamColumnInt 11 1 2 2 -sections 1 1 1}   "WARNING invalid dispBeamColumn C1"}
    {{element dispBeamColumnInt 11 1 2 3 -sections 1 1 1}   "WARNING invalid transfTag?"}
    {{element dispBeamColumnInt 11 1 2 2 -sections 1 1 1 c} "WARNING invalid dispBeamColumn C1"}
    {{element dispBeamColumnInt 11 1 2 4 -sections 1 1}     "WARNING insufficient number of section tags"}
    {{element dispBeamColumnInt 11 1 2 1 s 1 0.5}           "WARNING invalid secTag"}
    {{element dispBeamColumnInt 11 1 2 1 7 1 0.5}           "WARNING element dispBeamColumnInt 11: no section with tag 7 exists"}
    {{element dispBeamColumnInt 11 1 2 1 2 1 0.5}           "section 2 is not a FiberInt section"}
    {{element dispBeamColumnInt 11 1 2 1 1 2 0.5}           "transformation 2 is not a LinearInt transformation"}
    {{element dispBeamColumnInt 11 1 2 1 1 9 0.5}           "WARNING element dispBeamColumnInt 11: no coordinate transformation with tag 9 exists"}
    {{element dispBeamColumnInt 11 1 2 1 1 1 0.5 -mass m}   "WARNING invalid massDens"}
    {{element dispBeamColumnInt 11 1 2 1 1 1 0.5 -mass}     "-mass without its value"}
    {{element dispBeamColumnInt 11 1 2 1 1 1 0.5 -massive 1 -mass} "-mass without its value"}
    {{element dispBeamColumnInt 11 1 99 1 1 1 0.5}          "WARNING element dispBeamColumnInt 11: no node with tag 99 exists"}
    {{element dispBeamColumnInt 10 1 2 1 1 1 0.5}           "WARNING element dispBeamColumnInt 10: an element with tag 10 already exists"}
}
wipe
model basic -ndm 2 -ndf 2
checkCases {
    {{element dispBeamColumnInt 1 1 2 1 1 1 0.5}            "WARNING -- NDM = 2 and NDF = 2 not compatible with dispBeamColumn element"}
}
