# Restart of a beam-to-column subassembly with a plane joint panel (Joint2D: a yielding panel, springs
# at the beam ends, its internal node and four MP_Joint2D constraints), under a tip load that cycles
# past the panel's yield: a model restored in a new process goes on bit for bit, in small and in large
# displacements (where the constraints follow the committed geometry), and holds the joint's internal
# node and constraints once, which go with the joint when it is removed.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

set model {
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0; node 30 -2.25 0
    fix 10 1 1 1
    mass 20 1.0 1.0 0.0; mass 30 1.0 1.0 0.0
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    element elasticBeamColumn 13 30 4 0.01 2e8 1e-4 1
    uniaxialMaterial Steel01 5 15.0 1e4 0.02
    uniaxialMaterial Elastic 6 5e3
    element Joint2D 1 1 2 3 4 100 0 6 0 6 5 LARGE
    timeSeries Trig 1 0.0 100.0 0.8
    pattern Plain 1 1 { load 20 0 -10 0; load 30 0 6 0 }
}
set analysis {
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm KrylovNewton; integrator Newmark 0.5 0.25; analysis Transient
}
set step {analyze 1 0.02}
set row {
    set values {}
    foreach nd {20 30 100} { foreach dof {1 2 3} { lappend values [nodeDisp $nd $dof] } }
    lappend values [nodeDisp 100 4]
    foreach q [eleResponse 1 deformationANDforce] { lappend values $q }
    set values
}

foreach large {0 1} {
    set name restart_joint2d_$large
    set rows [restartCase $name 2 3 [string map [list LARGE $large] $model] $analysis $row $step 40 30]
    # the panel yielded: its moment reached the yield moment
    set yielded 0
    foreach r $rows { if {abs([lindex $r 19]) > 14.9} { set yielded 1 } }
    check {$yielded} "$name: the panel yields"
}

# the restored model holds the internal node once; removing the joint removes it and its
# constraints, so that the beams alone are left (and a new joint can take the node tag again)
foreach f [glob -nocomplain restart_joint_tags.*] { file delete $f }
wipe
model basic -ndm 2 -ndf 3
eval [string map {LARGE 0} $model]
eval $analysis
analyze 3 0.02
database File restart_joint_tags
save 2
set nodesBefore [lsort -integer [getNodeTags]]
wipe
set script [file join [pwd] restart_joint_tags.child.tcl]
set f [open $script w]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "database File restart_joint_tags"
puts $f "restore 2"
puts $f "puts \"NODES \[lsort -integer \[getNodeTags\]\]\""
puts $f "remove element 1"
puts $f "puts \"LEFT \[lsort -integer \[getNodeTags\]\]\""
puts $f {
    uniaxialMaterial Elastic 7 1e4
    element Joint2D 2 1 2 3 4 100 7 0
    puts "AGAIN [lsort -integer [getNodeTags]]"
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 30
    algorithm Newton; integrator LoadControl 0.0; analysis Static
    puts "SOLVED [analyze 1]"
}
close $f
set out [exec $env(TREMVALE) $script 2>@1]
regexp {NODES ([^\n]*)} $out -> nodesAfter
regexp {LEFT ([^\n]*)} $out -> left
regexp {AGAIN ([^\n]*)} $out -> again
checkEqual $nodesAfter $nodesBefore "the restored model holds the nodes of the saved one, the internal node once"
checkEqual $left [lsearch -all -inline -not $nodesBefore 100] "removing the restored joint removes its internal node"
checkEqual $again $nodesBefore "a new joint takes the internal node's tag again"
check {[string match "*SOLVED 0*" $out]} "the model with the new joint solves (no constraint of the removed one is left)"
file delete $script
foreach f [glob -nocomplain restart_joint_tags.*] { file delete $f }
puts "restart_joints: the plane joint resumes bit for bit in a new process and keeps its internal node once"
