# The domain refuses what would leave it inconsistent, and the script goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 1 1
fix 1 1 1 1
equalDOF 1 2 1 2

checkError {node 1 5 5} "a node tag in use"
checkError {fix 99 1 1 1} "fix on a missing node"
checkError {equalDOF 98 99 1} "equalDOF between missing nodes"
checkError {remove node 1} "a fixed node is still in use"
checkError {remove node 2} "a constrained node is still in use"
checkEqual [getNodeTags] "1 2 " "both nodes kept"

checkError {region} "region without a tag"
checkError {region 3 -rayleigh 0.1 0.0 0.0} "three factors"
region 3 -node 1 2
checkError {region 3 -node 1} "a region tag in use"

parameter 3
checkError {parameter 3} "a parameter tag in use"
checkError {parameter 4 material 7 E} "no parameter on a material word"
checkError {parameter 4 node 9 disp 1} "a missing node"
checkError {parameter 4 node 2 disp 4} "a dof the node does not have"
checkError {updateParameter 9 1.5} "a missing parameter"
checkError {updateParameter 3 abc} "a value that is no number"
checkError {parameter 2 randomVariable 1 element 3 A} "no reliability domain"
checkEqual [getParamTags] "3 " "only the first parameter"
