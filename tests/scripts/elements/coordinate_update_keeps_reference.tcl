# A node-coordinate parameter update re-links every element to the domain. That must redo the
# geometry only: the displacements the analysis left in the nodes are response, not a new unstrained
# reference. Bar (or frame member) from node 1 (0,0) to node 2 (L,0) under an axial load P at node 2:
# u = P L / (E A); a zero-length spring between two coincident nodes: u = P / k, whatever any other
# node's coordinate (there the update goes to a spare node 3).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 100.0
set A 1.0
set P 10.0

# name, element command, x of node 2, node and new x of the coordinate update, stiffness P/u before
# and after the update
set cases {
    {truss           {element truss 1 1 2 1.0 1}                       2.0 2 3.0 50.0  {100.0 / 3.0}}
    {corotTruss      {element corotTruss 1 1 2 1.0 1}                  2.0 2 3.0 50.0  {100.0 / 3.0}}
    {linearFrame     {element elasticBeamColumn 1 1 2 1.0 100.0 1.0 1} 2.0 2 3.0 50.0  {100.0 / 3.0}}
    {pDeltaFrame     {element elasticBeamColumn 1 1 2 1.0 100.0 1.0 2} 2.0 2 3.0 50.0  {100.0 / 3.0}}
    {zeroLength      {element zeroLength 1 1 2 -mat 1 -dir 1}          0.0 3 6.0 100.0 100.0}
    {trussSection    {element trussSection 1 1 2 2}                    2.0 2 3.0 50.0  {100.0 / 3.0}}
    {coupledZL       {element CoupledZeroLength 1 1 2 1 2 1}           0.0 3 6.0 100.0 100.0}
}

proc buildModel {elementCommand x2} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 $x2 0.0
    node 3 5.0 5.0
    fix 1 1 1 1
    fix 2 0 1 1
    fix 3 1 1 1
    uniaxialMaterial Elastic 1 $::E
    section Uniaxial 2 1 P
    geomTransf Linear 1
    geomTransf PDelta 2
    eval $elementCommand
    timeSeries Linear 1
    pattern Plain 1 1 [list load 2 $::P 0.0 0.0]
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
}

foreach case $cases {
    lassign $case name command x2 paramNode newX k0 k1
    set k1 [expr $k1]
    buildModel $command $x2
    checkEqual [analyze 1] 0 "$name: first analysis"
    checkClose [nodeDisp 2 1] [expr {$P / $k0}] 1e-10 "$name: before the update"

    # the coordinate changes while the structure is loaded; then back to the start
    parameter 1 node $paramNode coord 1
    updateParameter 1 $newX
    reset
    setTime 0.0
    checkClose [nodeDisp 2 1] 0.0 0.0 "$name: reset returns the node to rest"
    checkEqual [analyze 1] 0 "$name: analysis after the update and reset"
    checkClose [nodeDisp 2 1] [expr {$P / $k1}] 1e-10 "$name: closed form after the update and reset"

    # an update between two loaded steps keeps the reference too: twice the load, twice the answer
    updateParameter 1 [expr {$newX + 1.0}]
    updateParameter 1 $newX
    checkEqual [analyze 1] 0 "$name: second step"
    checkClose [nodeDisp 2 1] [expr {2.0 * $P / $k1}] 1e-10 "$name: second step after an update"
}

# A bar added to the loaded structure starts unstrained from the displaced position, and keeps that
# reference through a later coordinate update, while the first bar keeps its own undisplaced one.
# After node 2 moves to x = 3: bar 1 has L = 3, bar 2 has L = 3 + 0.2 and strain (u - 0.2)/3.2;
# at twice the load 100 u/3 + 100 (u - 0.2)/3.2 = 20.
buildModel {element truss 1 1 2 1.0 1} 2.0
checkEqual [analyze 1] 0 "staged: first analysis"
element truss 2 1 2 1.0 1
checkClose [eleResponse 2 axialForce] 0.0 1e-12 "staged: the added bar starts unstrained"
parameter 1 node 2 coord 1
updateParameter 1 3.0
checkEqual [analyze 1] 0 "staged: second step"
set expected [expr {(20.0 / 100.0 + 0.2 / 3.2) / (1.0 / 3.0 + 1.0 / 3.2)}]
checkClose [nodeDisp 2 1] $expected 1e-10 "staged: both references kept through the update"
checkClose [eleResponse 2 axialForce] [expr {100.0 * ($expected - 0.2) / 3.2}] 1e-10 "staged: force of the added bar"
