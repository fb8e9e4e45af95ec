# Bad input for the section and corotational trusses: each command fails with its message and a Tcl
# error, and nothing is added to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 3 4; node 3 0 0
uniaxialMaterial Elastic 1 100
section Elastic 1 100.0 2.0 1.0
element trussSection 10 1 2 1
element corotTruss 11 1 2 1.0 1
checkCases {
    {{element trussSection 1 1 2}                  "Invalid Args want: element TrussSection tag? iNode? jNode? sectTag?"}
    {{element trussSection 1 1 two 1}              "WARNING invalid integer (tag, iNode, jNode, sectTag) in element TrussSection"}
    {{element trussSection 1 1 2 9}                "WARNING element trussSection 1: no section with tag 9 exists"}
    {{element truss 1 1 2 9}                       "WARNING element truss 1: no section with tag 9 exists"}
    {{element trussSection 1 1 2 1 -rho heavy}     "WARNING Invalid rho in element TrussSection 1"}
    {{element trussSection 1 1 2 1 -doRayleigh x}  "WARNING: Invalid doRayleigh in element Truss 1"}
    {{element trussSection 1 1 2 1 -mass 1.0}      "WARNING: Invalid option -mass  in: element TrussSection 1"}
    {{element trussSection 1 1 2 1 -averyveryverylongoption 1} "WARNING: Invalid optional string element TrussSection 1"}
    {{element trussSection 1 1 99 1}               "no node with tag 99 exists"}
    {{element trussSection 1 1 3 1}                "WARNING TrussSection::setDomain() - truss 1 has zero length"}
    {{element trussSection 10 1 2 1}               "element with tag 10 already exists"}
    {{element corotTruss 1 1 2}                    "Invalid Args want: element CorotTruss tag? iNode? jNode? sectTag? <-rho rho?> or: element CorotTruss"}
    {{element corotTruss 1 1 2 area 1}             "WARNING: Invalid A: element CorotTruss 1"}
    {{element corotTruss 1 1 2 1.0 mat}            "WARNING: Invalid matTag: element CorotTruss 1"}
    {{element corotTruss 1 1 2 1.0 7}              "WARNING: Invalid material not found element CorotTruss 1 - no uniaxial material with tag 7"}
    {{element corotTruss 1 1 2 1.0 1 -mass 1.0}    "WARNING: Invalid option -mass  in: element CorotTruss 1"}
    {{element corotTruss 1 1 2 1.0 1 -rho heavy}   "WARNING Invalid rho in element CorotTruss 1"}
    {{element corotTruss 1 1 2 1.0 1 -verylongword 1} "WARNING: Invalid optional string element CorotTruss 1"}
    {{element corotTruss 1 1 2 1.0 1 -rho}         "WARNING invalid integer (tag, iNode, jNode, sectTag) in element CorotTrussSection"}
    {{element corotTruss 1 1 2 9}                  "WARNING element corotTruss 1: no section with tag 9 exists"}
    {{element corotTruss 1 1 99 1.0 1}             "no node with tag 99 exists"}
    {{element corotTruss 1 1 3 1.0 1}              "WARNING CorotTruss::setDomain() - CorotTruss 1 has zero length"}
    {{element corotTrussSection 1 1 2}             "Invalid Args want: element CorotTrussSection"}
    {{element corotTrussSection 1 1 2 x}           "WARNING invalid integer (tag, iNode, jNode, sectTag) in element CorotTrussSection"}
    {{element corotTrussSection 1 1 2 5}           "WARNING element corotTrussSection 1: no section with tag 5 exists"}
    {{element corotTrussSection 1 1 2 1 -rho x}    "WARNING Invalid rho in element CorotTrussSection 1"}
    {{element corotTrussSection 1 1 2 1 -area 1}   "WARNING: Invalid option -area  in: element CorotTrussSection 1"}
    {{element corotTrussSection 1 1 3 1}           "WARNING CorotTrussSection::setDomain() - CorotTrussSection 1 has zero length"}
    {{element CorotTrussSection 1 1 99 1}          "no node with tag 99 exists"}
}
# nodes with differing DOF counts
model basic -ndm 2 -ndf 3
node 4 10 10
uniaxialMaterial Elastic 1 100
section Elastic 1 100.0 2.0 1.0
checkCases {
    {{element trussSection 1 1 4 1}   "WARNING TrussSection::setDomain(): nodes 1 and 4have differing dof at ends for truss 1"}
    {{element corotTruss 1 1 4 1.0 1} "WARNING CorotTruss::setDomain(): nodes 1 and 4have differing dof at ends for CorotTruss 1"}
    {{element corotTrussSection 1 1 4 1} "nodes have differing dof at ends for CorotTrussSection1"}
}
checkEqual [getEleTags] "10 11 " "only the good bars are in the model"
