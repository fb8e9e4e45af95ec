# Bad zeroLengthND input: each command fails with its message and a Tcl error, and
# nothing is added to the model.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

# --- zeroLengthND
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0; node 3 1 0 0
model basic -ndm 3 -ndf 3
node 4 0 0 0; node 5 0 0 0
model basic -ndm 3 -ndf 6
nDMaterial ElasticIsotropic 1 1000 0.25
nDMaterial PlaneStress 2 1
uniaxialMaterial Elastic 3 50.0
checkCases {
    {{element zeroLengthND 1 1 2}                      "WARNING too few arguments %s %s %s\n"}
    {{element zeroLengthND 1 1 2 7}                    "WARNING element zeroLengthND 1: no nDMaterial with tag 7 exists"}
    {{element zeroLengthND 1 1 2 2 3}                  "ZeroLengthND::ZeroLengthND-- NDMaterial not of order 2\n"}
    {{element zeroLengthND 1 4 5 2}                    "ZeroLengthND::setDomain -  element only works for 3 (2d) or 6 (3d) dof per node\n"}
    {{element zeroLengthND 1 1 4 2}                    "ZeroLengthND::setDomain -- nodes have differing dof's at end"}
    {{element zeroLengthND 1 1 2 2 -orient 1 0 0 0 1}  "WARNING not enough paramaters after -orient flag"}
    {{element zeroLengthND 1 1 2 2 -orient 1 0 0 2 0 0} "ZeroLengthND::setUP -- invalid vectors to constructor"}
    {{element zeroLengthND x 1 2 2}                    "WARNING invalied eleTag x"}
}
checkEqual [getEleTags] "" "no element was added"
