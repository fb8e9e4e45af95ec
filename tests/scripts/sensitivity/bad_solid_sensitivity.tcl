# Bad input to quadWithSensitivity and bbarBrickWithSensitivity: each command fails with a Tcl error,
# adds nothing and leaves the model usable.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log

# a space model refuses the plane element before reading any word
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.25
checkError {element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1} "quad in a space model"

wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1000.0 0.25
foreach {words what} {
    {1 1 2 3 4 1.0 PlaneStress}                 "missing matTag"
    {1 1 2 3 4 1.0 PlaneStress 1 0.5}           "one optional value of four"
    {1 1 2 3 4 1.0 PlaneStress 1 0.5 0.0 1.0}   "three optional values of four"
    {x 1 2 3 4 1.0 PlaneStress 1}               "unreadable tag"
    {1 1 2 three 4 1.0 PlaneStress 1}           "unreadable node"
    {1 1 2 3 4 thick PlaneStress 1}             "unreadable thickness"
    {1 1 2 3 4 1.0 PlaneStress 1 0.5 rho 0 0}   "unreadable rho"
    {1 1 2 3 4 1.0 PlaneStress 7}               "missing material"
    {1 1 2 3 4 1.0 planestress 1}               "type word in the wrong case"
    {1 1 2 3 4 1.0 PlaneStressX 1}              "type word with extra letters"
    {1 1 2 3 9 1.0 PlaneStress 1}               "missing node"
    {1 1 4 3 2 1.0 PlaneStress 1}               "clockwise nodes"
} {
    checkError "element quadWithSensitivity $words" $what
}
check {[llength [getEleTags]] == 0} "no refused quad was added"

element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress2D 1
check {[string trim [getEleTags]] eq "1"} "the good quad stands"

# the brick: nodes of a plane model, a missing material, unreadable words
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
nDMaterial ElasticIsotropic 1 1000.0 0.25
foreach {words what} {
    {1 1 2 3 4 5 6 7 8}          "missing matTag"
    {1 1 2 3 4 5 6 7 8 4}        "missing material"
    {1 1 2 3 4 5 6 7 eight 1}    "unreadable node"
    {1 1 2 3 4 5 6 7 8 1 b1}     "unreadable body force"
    {1 1 2 3 4 5 6 7 9 1}        "missing node"
    {1 5 6 7 8 1 2 3 4 1}        "inverted brick"
} {
    checkError "element bbarBrickWithSensitivity $words" $what
}
model basic -ndm 3 -ndf 6
nDMaterial ElasticIsotropic 1 1000.0 0.25
node 9 2 0 0
checkError {element bbarBrickWithSensitivity 2 2 9 3 4 5 6 7 8 1} "a node without 3 DOFs"
check {[llength [getEleTags]] == 0} "no refused brick was added"
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.25
element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1 0.0 -1.0
check {[string trim [getEleTags]] eq "1"} "the good brick stands"
