# Regions, parameters and constraints on a small 3-d frame of nodes, through the real program.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 3 -ndf 6
node 1 0 0 0
node 2 2 3 0
node 3 -1 4 0
node 4 0 0 3
fix 1 1 1 1 1 1 1
mass 2 2.0 2.0 2.0 0 0 0

# a rigid floor (perpendicular to z) through nodes 1, 2, 3 and a rigid link up to node 4
rigidDiaphragm 3 1 2 3
rigidLink beam 1 4

# a region of nodes: no element lies only on them, and its mass factor reaches the nodes
region 3 -node 1 2 -rayleigh 0.05 0 0 0
checkEqual [getParamTags] "" "no parameters yet"

# parameter on node 2's displacement along x: its value follows the committed response
parameter 7 node 2 disp 1
checkEqual [getParamTags] "7 " "one parameter"
updateParameter 7 0.0
checkClose [getParamValue 7] 0.0 1e-12 "displacement parameter at rest"

# parameter on node 2's mass along x, updated to 5: node 2 keeps its other masses
parameter 8 node 2 mass x
updateParameter 8 5.0
checkEqual [llength [getParamTags]] 2 "two parameters"
checkNumbers [nodeMass 2 1] 5.0 "mass parameter reached node 2 along x"
checkNumbers [nodeMass 2 2] 2.0 "the other masses are kept"
