# The cyclic clay with KCoeff 1 in its elastic stage is incompressible: an infinite bulk modulus,
# and an elastic tangent holding infinities. A quad whose every DOF is imposed is sheared without
# volume change (finite stresses G1 gamma), saved, sheared on, and restored twice: in the same
# process (a rollback) and in a new one. Both go on with the stresses of the unbroken run, bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain clay.* clay_child.tcl] { file delete -force $f }

set model {
    model basic -ndm 2 -ndf 2
    nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.0 1.0
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { sp 1 1 0.0; sp 1 2 0.0; sp 2 1 0.0; sp 2 2 0.0; sp 3 2 0.0; sp 4 2 0.0; sp 3 1 0.001; sp 4 1 0.001 }
}
set analysis {
    constraints Transformation; numberer Plain; system FullGeneral; test NormUnbalance 1e-10 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
eval $model
eval $analysis
updateMaterialStage -material 1 -stage 1
checkEqual [analyze 2] 0 "two shear steps"
database File clay
checkEqual [save 1] "" "the save"
checkEqual [analyze 1] 0 "the step after the save"
set unbroken [eleResponse 1 stresses]
# G1 gamma: E of K and G with nu0 = 1/2, gamma = 0.003
set G1 [expr {9.0 * 1000.0 * 500.0 / (3.0 * 1000.0 + 500.0) / 3.0}]
checkClose [lindex $unbroken 2] [expr {$G1 * 0.003}] 1e-12 "the unbroken run's shear stress"

checkEqual [catch {restore 1} message] 0 "the rollback restores ($message)"
eval $analysis
checkEqual [analyze 1] 0 "the step after the rollback"
checkEqual [eleResponse 1 stresses] $unbroken "the rollback's stresses, bit for bit"

set f [open clay_child.tcl w]
puts $f "$model\n$analysis"
puts $f {
    updateMaterialStage -material 1 -stage 1
    database File clay
    if {[catch {restore 1} message]} { puts "REFUSED $message"; exit 1 }
    constraints Transformation; numberer Plain; system FullGeneral; test NormUnbalance 1e-10 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    puts "ANALYZE [analyze 1]"
    puts "STRESSES [eleResponse 1 stresses]"
}
close $f
catch {exec $env(TREMVALE) clay_child.tcl 2>@1} out
check {[regexp {ANALYZE 0\nSTRESSES ([^\n]*)} $out -> fresh]} "the new process restores and goes on: $out"
checkEqual $fresh $unbroken "the new process's stresses, bit for bit"
foreach f [glob -nocomplain clay.* clay_child.tcl] { file delete -force $f }
puts "restart_incompressible_clay: the incompressible elastic stage resumes bit for bit"
