# Bad input for the zero-length section and coupled zero-length elements: each command fails with its
# message and a Tcl error, nothing is added, and the program goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0; node 3 1 1
uniaxialMaterial Elastic 1 100
section Elastic 1 100.0 2.0 1.0
element zeroLengthSection 10 1 2 1
element CoupledZeroLength 11 1 2 1 2 1
checkCases {
    {{element zeroLengthSection 1 1 2}               "WARNING too few arguments want - element zeroLengthSection eleTag? iNode? jNode? secTag?"}
    {{element zeroLengthSection x 1 2 1}             "WARNING invalied eleTag x- element zeroLengthSection"}
    {{element zeroLengthSection 1 y 2 1}             "WARNING invalied iNode y"}
    {{element zeroLengthSection 1 1 z 1}             "WARNING invalid jNode z"}
    {{element zeroLengthSection 1 1 2 s}             "WARNING invalid secTag s"}
    {{element zeroLengthSection 1 1 2 9}             "WARNING element zeroLengthSection 1: no section with tag 9 exists"}
    {{element zeroLengthSection 1 1 2 1 -orient 1 0 0} "WARNING not enough paramaters after -orient flag for ele 1"}
    {{element zeroLengthSection 1 1 2 1 -orient 1 0 a 0 1 0} "WARNING invalid -orient value for ele  1a"}
    {{element zeroLengthSection 1 1 2 1 -orient 1 0 0 2 0 0} "ZeroLengthSection::setUp -- invalid vectors to constructor"}
    {{element zeroLengthSection 1 1 99 1}            "no node with tag 99 exists"}
    {{element zeroLengthSection 10 1 2 1}            "element with tag 10 already exists"}
    {{element CoupledZeroLength}                     "ERROR - CoupledZeroLength not enough args provided"}
    {{element CoupledZeroLength 1 1 2 1 2}           "ERROR - CoupledZeroLength not enough args provided"}
    {{element CoupledZeroLength 1 1 2 1 2 1 0 0}     "ERROR - CoupledZeroLength not enough args provided"}
    {{element CoupledZeroLength 1 1 2 1 two 1}       "WARNING invalid element data"}
    {{element CoupledZeroLength 1 1 2 1 2 7}         "WARNING element CoupledZeroLength 1: no uniaxial material with tag 7 exists"}
    {{element CoupledZeroLength 1 1 2 0 2 1}         "FATAL: CoupledZeroLength::CoupledZeroLength - invalid diection"}
    {{element CoupledZeroLength 1 1 2 1 7 1}         "FATAL: CoupledZeroLength::CoupledZeroLength - invalid diection"}
    {{element CoupledZeroLength 1 1 2 1 4 1}         "direction 4 is beyond the 3 DOFs of the nodes of CoupledZeroLength 1"}
    {{element CoupledZeroLength 1 1 99 1 2 1}        "no node with tag 99 exists"}
}
# nodes with differing DOF counts, and plane truss nodes for the section element
model basic -ndm 2 -ndf 2
node 4 0 0; node 5 0 0
uniaxialMaterial Elastic 1 100
section Elastic 1 100.0 2.0 1.0
checkCases {
    {{element zeroLengthSection 1 1 4 1}   "ZeroLengthSection::setDomain() -- nodes 1 and 4have differing dof at ends for ZeroLengthSection 1"}
    {{element zeroLengthSection 1 4 5 1}   "ZeroLengthSection::setDomain() -- element only works for 3 (2d) or 6 (3d) dof per node"}
    {{element CoupledZeroLength 1 1 4 1 2 1} "WARNING CoupledZeroLength::setDomain(): nodes 1 and 4have differing dof at ends for CoupledZeroLength 1"}
    {{element CoupledZeroLength 1 4 5 1 3 1} "direction 3 is beyond the 2 DOFs"}
}
checkEqual [getEleTags] "10 11 " "only the good elements are in the model"
# a zero-length section element between nodes apart is only reported
logFile run.log -append
element zeroLengthSection 12 1 3 1
check {[string first "ZeroLengthSection::setDomain() -- Element 12has L= " [logText]] >= 0} "distance reported"
checkEqual [getEleTags] "10 11 12 " "nodes apart: still added"
element CoupledZeroLength 13 1 3 1 2 1
check {[string first "WARNING CoupledZeroLength::setDomain(): Element 13 has L= " [logText]] >= 0} "coupled: distance reported"
checkEqual [getEleTags] "10 11 12 13 " "coupled, nodes apart: still added"
