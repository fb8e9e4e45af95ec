# Bad input of the section trusses, corotational trusses and zero-length links: message, Tcl error,
# nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 10 0; node 3 10 0
uniaxialMaterial Elastic 1 1000
section Elastic 1 1000 10 1
checkCases {
    {{element corotTruss 1 1 2 10 9} "WARNING: Invalid material not found element CorotTruss 1"}
    {{element corotTruss 1 1 2 area 1} "WARNING: Invalid A: element CorotTruss 1"}
    {{element corotTruss 1 1 2} "Invalid Args want: element CorotTruss"}
    {{element corotTruss 1 1 2 9} "WARNING element corotTruss 1: no section with tag 9 exists"}
    {{element corotTruss 1 1 2 10 1 -mass 1} "WARNING: Invalid option -mass"}
    {{element corotTruss 1 2 3 10 1} "has zero length"}
    {{element trussSection 1 1 2 9} "WARNING element trussSection 1: no section with tag 9 exists"}
    {{element trussSection 1 1 2} "Invalid Args want: element TrussSection"}
    {{element truss 1 1 2 9} "WARNING element truss 1: no section with tag 9 exists"}
    {{element CoupledZeroLength 1 1 3 0 2 1} "invalid diection"}
    {{element CoupledZeroLength 1 1 3 1 7 1} "invalid diection"}
    {{element CoupledZeroLength 1 1 3 1 3 1} "is beyond the 2 DOFs"}
    {{element CoupledZeroLength 1 1 3 1 2 9} "WARNING element CoupledZeroLength 1: no uniaxial material with tag 9 exists"}
    {{element CoupledZeroLength 1 1 3} "ERROR - CoupledZeroLength not enough args provided"}
    {{element zeroLengthSection 1 2 3 1} "element only works for 3 (2d) or 6 (3d) dof per node"}
    {{element zeroLengthSection 1 2 3 9} "WARNING element zeroLengthSection 1: no section with tag 9 exists"}
    {{element zeroLengthSection 1 2 3 1 -orient 1 0 0} "WARNING not enough paramaters after -orient flag"}
    {{element zeroLengthSection 1 2 3} "WARNING too few arguments"}
    {{element zeroLengthSection x 2 3 1} "WARNING invalied eleTag x"}
}
