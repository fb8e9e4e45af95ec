# Commands that give a node one value per dof read the node's own dof count, not the builder's
# -ndf: a model of 3-dof frame nodes (1, 2) and a 2-dof node (3) made under a second builder. A
# value count that differs from the node's, too few or too many, is refused with a WARNING and a
# Tcl error, and nothing is added; the right count is taken under either builder.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile per_dof.log
proc logText {} { set f [open per_dof.log]; set t [read $f]; close $f; return $t }

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 0.0 3.0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
model basic -ndm 2 -ndf 2
node 3 4.0 3.0
fix 3 1 1
timeSeries Linear 1
pattern Plain 1 1 {}
pattern MultipleSupport 2 {}

foreach {command message} {
    {load 2 0.0 -1.0}                     "WARNING bad command - want: load nodeId 3 forces"
    {load 3 0.0 -1.0 0.0}                 "WARNING more forces than the 2 dofs of node 3"
    {load 2 0.0 -1.0 0.0 7.0}             "WARNING more forces than the 3 dofs of node 2"
    {load 2 0.0 -1.0 0.0 -7.0 -const}     "WARNING more forces than the 3 dofs of node 2"
    {mass 2 1.0 1.0}                      "WARNING bad command - want: mass nodeId 3 mass values"
    {mass 2 1.0 1.0 0.0 7.0}              "WARNING more mass terms than the 3 dofs of node 2"
    {fix 2 1 1}                           "WARNING bad command - want: fix nodeId 3 \[0,1\] conditions"
    {fix 3 1 1 1}                         "WARNING fix 3 - 3 fixities given for the 2 dofs of node 3: want one 0 or 1 per dof\n"
    {fix 1 1 1 1 1}                       "WARNING fix 1 - 4 fixities given for the 3 dofs of node 1: want one 0 or 1 per dof\n"
    {fix 3 1 x}                           "WARNING invalid fixity 2 - fix 3: x is not an integer; want one 0 or 1 for each of the 2 dofs of node 3\n"
    {fixX 0.0 1 1}                        "WARNING node 1 at xCrd 0 has 3 dofs, not 2 - fixX 0 2 fixities"
    {fixY 3.0 0 1 1}                      "WARNING fixY 3 - 3 fixities given for the 2 dofs of the nodes of the current model builder (-ndf 2): want one 0 or 1 per dof\n"
    {node 9 5.0 5.0 -mass 1.0 1.0 7.0}    "WARNING incorrect number of nodal mass terms\nnode: 9"
    {node 9 5.0 5.0 -disp 0.0 0.0 0.0}    "WARNING incorrect number of nodal disp terms\nnode: 9"
    {sp 3 3 0.1}                          "dofID value: must lie in 1 to the number of dofs of the node"
    {equalDOF 2 3 3}                      "WARNING invalid dofID: 3 - node 3 has only 2 dofs"
    {rigidLink beam 2 3}                  "RigidBeam::RigidBeam - mismatch in numDOF"
    {pattern MultipleSupport 4 { imposedMotion 3 3 1 }}  "WARNING invalid dofId: 3 dof specified cannot be"
} {
    set before [string length [logText]]
    checkError $command "refused: $command"
    set added [string range [logText] $before end]
    check {[string first [subst -nocommands -novariables $message] $added] >= 0} "'$command': '$message' in '$added'"
}
check {9 ni [getNodeTags]} "no node 9"
foreach n {1 2 3} {
    check {[nodeMass $n 1] == 0.0 && [nodeMass $n 2] == 0.0} "no mass at node $n"
}

# The refused multi-support pattern 4 stays the current load pattern, and is current for
# imposedMotion no longer.
check {[catch {imposedMotion 3 1 1}] && [string first "no current multi-support pattern" [logText]] >= 0} \
    "no multi-support pattern current after its refused body"

# The counts of the nodes are taken under the 2-dof builder: one load of three values on node 2
# (the first frame node's own dofs), whose axial shortening is P L / (E A) = 3 / 2000 = 0.0015 (a
# load dropped, doubled or a fix added would give another displacement).
load 2 0.0 -1.0 0.0 -pattern 1
load 3 5.0 0.0 -pattern 1
mass 2 1.0 1.0 0.0
checkClose [nodeMass 2 2] 1.0 0.0 "mass of three terms at node 2"
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 5; algorithm Linear
integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "the analysis runs"
checkClose [nodeDisp 2 2] -0.0015 1e-9 "node 2 moves under its three-value load"
checkClose [nodeDisp 2 1] 0.0 1e-12 "no lateral load at node 2"
