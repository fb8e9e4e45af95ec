# Parameters reach element and material properties and node coordinates through the real program.
# Bar from node 1 (0,0) to node 2 (L,0), axial load P: u = P L / (E A).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2
node 1 0.0 0.0
node 2 2.0 0.0
fix 1 1 1
fix 2 0 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 0.0 }
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1.0
analysis Static

proc solveAgain {} {
    reset
    setTime 0.0
    checkEqual [analyze 1] 0 "analysis step"
    return [nodeDisp 2 1]
}

# E = 100, A = 1, L = 2: u = 10 * 2 / 100 = 0.2
checkClose [solveAgain] 0.2 1e-10 "initial bar"

# the element passes "E" to its material
parameter 1 element 1 E
updateParameter 1 200.0
checkClose [solveAgain] 0.1 1e-10 "E doubled through the element"

# the element's own area
parameter 2 element 1 A
updateParameter 2 4.0
checkClose [solveAgain] 0.025 1e-10 "A = 4"

# a second parameter on the same quantity: addToParameter gathers both targets
addToParameter 1 element 1 E
updateParameter 1 50.0
checkClose [solveAgain] 0.1 1e-10 "E = 50, A = 4"

checkEqual [lsort -integer [getParamTags]] {1 2} "parameter tags"

# a property no object knows: the parameter would reach nothing, so it is refused and not made
set msg [checkError {parameter 3 element 1 noSuchProperty} "a parameter no object answers to"]
check {[string first "has nothing that answers to \"noSuchProperty\"" $msg] >= 0} "the refusal says why: $msg"
checkEqual [lsort -integer [getParamTags]] {1 2} "no parameter 3 was made"
checkClose [solveAgain] 0.1 1e-10 "the refused parameter changed nothing"
checkError {updateParameter 9 1.0} "missing parameter"

# node 2's x coordinate: the bar's length follows at the next step (E 50, A 4 from above, P 10):
# L = 3 gives u = 10 * 3 / 200 = 0.15. The model is brought back to rest first: the elements are
# handed the domain again and take the nodes' present displacements as their initial state.
reset
parameter 4 node 2 coord 1
updateParameter 4 3.0
checkClose [nodeCoord 2 1] 3.0 1e-15 "coordinate updated"
checkClose [solveAgain] 0.15 1e-10 "bar length from the node coordinate"
