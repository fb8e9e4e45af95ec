source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The node and element queries beyond the plain reads of model2d.tcl: eigenvector rows and their
# range, reactions with and without inertia, the bounds a later node moves, element forces by entry,
# element responses, and the section queries on elements with and without sections.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}

# A fixed-free chain of eight springs k = 100 with unit masses: mode j has the shape
# sin((2j - 1) pi i / 17) at node i (i = 1 at the first free node), up to its scale.
model basic -ndm 1 -ndf 1
node 0 0.0
fix 0 1
uniaxialMaterial Elastic 1 100.0
for {set i 1} {$i <= 8} {incr i} {
    node $i [expr {double($i)}] -mass 1.0
    element truss $i [expr {$i - 1}] $i 1.0 1
}
eigen -fullGenLapack 8
set pi [expr {acos(-1.0)}]
checkClose [expr {[nodeEigenvector 5 2] / [nodeEigenvector 4 2]}] [expr {sin(3 * $pi * 5 / 17.0) / sin(3 * $pi * 4 / 17.0)}] \
    1e-10 "the rows of the second eigenvector"
checkEqual [nodeEigenvector 5 2 1] "[nodeEigenvector 5 2] " "one entry of the row, blank-ended"
checkEqual [written {nodeEigenvector 5 9}] "WARNING nodeEigenvector nodeTag? dof? - eigenvecor too large\n" "beyond the eighth"
checkEqual $code 1 "nodeEigenvector 5 9 fails"

# reactions: a unit of inertia only with exactly -incIneria. A spring k = 100 carries a mass of 2
# under a growing load; in the unbalance of the loaded node, k u - P = -m a, and with its inertia 0.
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0 -mass 2.0; fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
analyze 5 0.01
set ma [expr {2.0 * [nodeAccel 2 1]}]
foreach {words inertia} {{} 0 {-incIneria} 1 {-incInertia} 0 {-incIneria extra} 0} {
    reactions {*}$words
    # the unbalance of a node in equilibrium: rounding of k u + m a - P
    checkClose [nodeReaction 2 1] [expr {$inertia ? 0.0 : -$ma}] 1e-14 "reactions $words at the loaded node"
    checkClose [nodeReaction 1 1] [expr {-100.0 * [nodeDisp 2 1]}] 1e-14 "reactions $words at the support"
}

# nodeBounds: the text of one call stays what it was; the next call sees the new node
set bounds [nodeBounds]
node 9 50.0
checkEqual $bounds "0.0  0.0  0.0  1.0  0.0  0.0  " "the first bounds"
checkNumbers [nodeBounds] {0 0 0 50 0 0} "the bounds after node 9"

# eleForce, eleResponse, section queries on a cantilever of two elements
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 3 0; node 3 6 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 3 1 2 10.0 1000.0 1.0 1
section Elastic 1 1000.0 10.0 1.0
element forceBeamColumn 4 2 3 3 1 1
uniaxialMaterial Elastic 1 100.0
node 4 0 1; node 5 1 1; fix 4 1 1 1; fix 5 0 1 1
element truss 6 4 5 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0.0 -1.0 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0
analysis Static
analyze 1
# element 3 carries the shear 1 and the moments 6 (fixed end) and 3 (at node 2), in its global
# end forces (Fx1 Fy1 M1 Fx2 Fy2 M2) = (0 1 6 0 -1 -3)
set forces [eleForce 3]
checkEqual [llength $forces] 6 "six end forces"
foreach got $forces expected {0.0 1.0 6.0 0.0 -1.0 -3.0} {
    # a solve of the cantilever: rounding of the stiffness products
    checkClose $got $expected 1e-12 "end forces of element 3"
}
checkEqual [eleForce 3 2] [lindex $forces 1] "entry 2"
checkEqual [eleForce 3 0] $forces "dof 0 gives all six"
checkEqual [eleResponse 3 localForce] $forces "the local forces of a horizontal member are its end forces"
checkError {eleForce 3 7} "no seventh entry"
checkError {eleResponse 3 noSuchWords} "words the element does not know"
# the force-based element: section 2 of three (Lobatto at mid-span, x = 1.5 from node 2) carries
# the hogging moment -1.5 P of the cantilever tip load
checkClose [sectionForce 4 2 2] -1.5 1e-10 "the moment at the second section"
checkClose [sectionLocation 4 1] 0.0 1e-15 "the first point at end I"
checkClose [sectionWeight 4 1] 0.5 1e-15 "its weight L / 6"
checkNumbers [sectionForce 6 2 1] 0.0 "a truss has no sections: 0.0"
checkEqual [written {catch {sectionForce 4 2}}] "" "the usage goes to the result alone"
