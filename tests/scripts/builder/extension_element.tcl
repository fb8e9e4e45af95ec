source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Element types supplied at run time: extSpring.so (built by tests/cmake/builder.cmake) exports the
# element routine "extSpring" (a two-node axial spring k on dof 1 of each node) and the command
# package "extPackage". Libraries are looked for in the program's directory and the current one.

set lib [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so]
file copy -force $lib extSpring.so

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
node 3 2.0 0.0

# element extSpring tag iNode jNode k m ndf: a WrapperElement around the routine.
element extSpring 1 1 2 100.0 2.0 3
checkEqual [getEleTags] "1 " "the element is in the model"
checkEqual [eleNodes 1] "1 2 " "its nodes"
checkEqual [llength [eleForce 1]] 6 "six resisting-force entries"
checkClose [eleForce 1 1] 0.0 0.0 "no deformation, no force"
checkError {eleForce 1 7} "dof beyond the element"
checkEqual [eleNodes 99] "" "a missing element has no nodes"

# The routine refuses k <= 0 with result 3; nothing is added.
set msg [checkError {element extSpring 2 2 3 -1.0 2.0 3} "initialisation failure"]
checkEqual [getEleTags] "1 " "refused element not added"
# A duplicate tag and a missing node are refused by the Domain.
checkError {element extSpring 1 2 3 100.0 2.0 3} "duplicate element tag"
checkError {element extSpring 5 2 99 100.0 2.0 3} "missing node"
checkEqual [getEleTags] "1 " "model unchanged"

# Loading the same library through a second caller hands over the pointers and initialises again.
loadPackage extSpring extPackage
checkEqual $extPackageCounts "2 2" "localInit and setGlobalPointers once per load"

# The routine is cached: with the library file gone a second element still works.
file delete extSpring.so
element extSpring 4 2 3 50.0 1.0 3
checkEqual [getEleTags] "1 4 " "second element from the cached routine"

# Unknown types: a clear error, and names with a path are never loaded.
set msg [checkError {element nosuch 7 1 2} "unknown type"]
check {[string first "unknown element type nosuch" $msg] >= 0} "the error names the type: $msg"
checkError {loadPackage nosuch} "no such package"
checkError {loadPackage nosuch a b} "wrong word count"
file copy -force $lib extSpring.so
checkError {element ./extSpring 8 1 2 1.0 1.0 3} "a type word with a path is not loaded"
checkError {loadPackage ./extSpring extPackage} "a package name with a path is not loaded"
checkEqual [getEleTags] "1 4 " "model unchanged"

# Element-level damping factors and parameters on the wrapper element.
setElementRayleighFactors 1 0.1 0.0 0.0 0.0
checkError {setElementRayleighFactors 99 0.1 0.0 0.0 0.0} "missing element"
setElementRayleighDampingFactors 4 0.1 0.0 0.0 0.0
checkError {setElementRayleighDampingFactors 99 0.1 0.0 0.0 0.0} "missing element"
rayleigh 0.1 0.0 0.0 0.0
checkError {setParameter -val 3 -node 1 E} "no element chosen: nothing is set"
checkError {setParameter -val 3 -ele 1 4 E} "the spring has no parameter E: nothing is set"
checkError {setParameter -val 3 -ele 1 99 E} "a missing element is refused"
set why [checkError {setParameter -val 3 -eleRange 1 2000000000 E} "a wide range walks the model's elements, none of which answers E"]
check {[string match "*none of the 2 elements chosen*" $why]} "the range reached the model's two elements: $why"

# Removing an element, then a node nothing uses any more.
remove element 1
checkEqual [getEleTags] "4 " "element 1 removed"
remove node 1
checkEqual [getNodeTags] "2 3 " "node 1 removed"
checkError {remove node 2} "node 2 is still used by element 4"
checkEqual [getNodeTags] "2 3 " "node 2 kept"

# A whole element class from a library: the entry function TVL_extBar returns the element.
file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extBar.so] extBar.so
wipe
model basic -ndm 1 -ndf 1
node 1 0.0 -disp 0.0
node 2 1.0 -disp 0.5
element extBar 1 1 2 40.0
checkEqual [getEleTags] "1 " "the library's element is in the model"
checkEqual [eleNodes 1] "1 2 " "its nodes"
# f = k (u2 - u1) from the trial displacements set with -disp: 40 x 0.5
checkClose [eleForce 1 2] 20.0 1e-12 "bar force at node 2"
checkClose [eleForce 1 1] -20.0 1e-12 "bar force at node 1"
checkError {element extBar 1 1 2 40.0} "duplicate tag refused by the Domain"
checkError {element extBar 2 1 99 40.0} "missing node"
checkError {element extBar 3 1} "too few words: the entry function returns none"
# cached entry: works without the file
file delete extBar.so
element extBar 4 2 1 10.0
checkEqual [getEleTags] "1 4 " "second element through the cached entry function"
