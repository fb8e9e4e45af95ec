# Cases of the TPB1D element: nodes apart, the layouts a direction allows, a node displaced before
# the element joins, Print and the responses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc said {body} {
    logFile said.log
    set code [catch {uplevel #0 $body} result]
    logFile rest.log
    set f [open said.log r]; set text [read $f]; close $f
    return [list $code $text]
}
set params "0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0"

# Nodes at different coordinates: named, and the element built.
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 1 0
lassign [said "element TPB1D 1 1 2 1 $params"] code text
checkEqual [list $code $text] [list 0 "WARNING TPB1D::setDomain(): Element 1 has L= 1, which is greater than the tolerance\n"] \
    "nodes a length 1 apart"
checkEqual [string trim [getEleTags]] 1 "built"

# 2-D with 2 dofs per node: direction 2 (dof 1) takes the 4-dof layout; direction 3 is beyond the
# nodes and refused.
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0
fix 1 1 1; fix 2 1 0
element TPB1D 1 1 2 2 {*}$params
checkEqual [llength [eleResponse 1 force]] 4 "direction 2: four dofs"
lassign [said "element TPB1D 2 1 2 3 $params"] code text
checkEqual [list $code $text] [list 1 "WARNING TPB1D::setDomain cannot handle 2dofs at nodes in 2 d problem\n"] \
    "direction 3 with 2 dofs per node"
# direction 2 acts along y: F = mu1 W + W u/(2 L1) = 20 + 1250 u in the first regime
pattern Plain 1 Linear {load 2 0 1}
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
integrator DisplacementControl 2 2 0.001
analysis Static
check {[analyze 10] == 0} "ten steps of 0.001 along y"
checkClose [lindex [eleForce 1] 3] [expr {20.0 + 1250.0 * 0.01}] 1e-9 "the force along y"

# Node 2 displaced by 0.01 before the element joins (a spring of 100 under a load of 1): the
# element starts from that displacement, so the next step at the same load keeps it with no force
# in the bearing (without the offset it would take 32.5 at once).
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 0 1 1
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
pattern Plain 1 Linear {load 2 1.0 0 0}
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
integrator LoadControl 1.0
analysis Static
check {[analyze 1] == 0} "the spring step"
loadConst -time 0
checkClose [nodeDisp 2 1] 0.01 1e-12 "node 2 displaced"
element TPB1D 2 1 2 1 {*}$params
checkNumbers [eleForce 2] {0.0 0.0 0.0 0.0 0.0 0.0} "no force when it joins"
integrator LoadControl 0.0
check {[analyze 1] == 0} "a step at the same load"
checkClose [nodeDisp 2 1] 0.01 1e-12 "the displacement kept"
checkNumbers [eleForce 2] {0.0 0.0 0.0 0.0 0.0 0.0} "no force in the bearing"

# Print (flag 0): the heading, the direction as stored (0-based), the fifteen parameters.
file delete tpb.txt
print -file tpb.txt -ele 2
set f [open tpb.txt]; set printed [read $f]; close $f
set head "Element: 2 type: TPB1D  iNode: 1 jNode: 2\n direction: 0\n mu1: 0.02\n mu2: 0.06\n mu3: 0.1\n R1: 0.5\n"
check {[string first $head $printed] == 0} "Print: $printed"
foreach line {" h3: 0.75\n" " D1: 0.3\n" " d1: 0.25\n" " d3: 0.3\n" "\tMaterial: \n"} {
    check {[string first $line $printed] >= 0} "Print has '$line'"
}
# the force words, and the combined material's own responses
foreach word {force forces globalForces globalforces} {
    checkEqual [llength [eleResponse 2 $word]] 6 "response $word"
}
checkEqual [eleResponse 2 material stress] 0.0 "the material's stress"
set why [checkError {eleResponse 2 localForce} "a word TPB1D does not know"]
check {[string first "has no response" $why] >= 0} "no response: $why"
file delete said.log rest.log tpb.txt
