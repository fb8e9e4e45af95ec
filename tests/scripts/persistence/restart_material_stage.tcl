# Restart of a staged soil column: two plane-strain quads of pressure-independent multi-yield clay
# (G 1000, K 3000, c 10, peak shear strain 0.05, 5 surfaces) in simple shear (the side nodes tied
# by equalDOF, the base fixed). Gravity is carried elastically at stage 0; updateMaterialStage then
# turns the clay plastic and the top is pushed sideways past the first yield surfaces. A save
# there (after a save at stage 0), a rollback, `wipe` and `restore`, and a restore in a new process
# give the next steps bit for bit, and the restored clay still answers updateMaterialStage: back at
# stage 0 it is elastic in both runs, so the shear stress grows by G times the shear strain again.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain soilstage.* soilmat.*] { file delete $f }

set strength [expr {2*10.0/sqrt(3.0)}]
proc soilColumn {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 0.0 1.0; node 4 1.0 1.0; node 5 0.0 2.0; node 6 1.0 2.0
    fix 1 1 1; fix 2 1 1
    equalDOF 3 4 1 2; equalDOF 5 6 1 2
    nDMaterial PressureIndependMultiYield 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
    element quad 1 1 2 4 3 1.0 PlaneStrain 1
    element quad 2 3 4 6 5 1.0 PlaneStrain 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -10.0; load 4 0.0 -10.0; load 5 0.0 -5.0; load 6 0.0 -5.0 }
}
proc gravity {} {
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 50; algorithm Newton
    integrator LoadControl 0.25; analysis Static
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
}
proc shearAnalysis {} {
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 50; algorithm Newton
    integrator DisplacementControl 5 1 0.002; analysis Static
}
proc shearSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { error "shear step failed at [getTime]" }
        set row {}
        foreach nd {3 5} { foreach dof {1 2} { lappend row [format %.17g [nodeDisp $nd $dof]] } }
        foreach e {1 2} { foreach q [eleResponse $e stresses] { lappend row [format %.17g $q] } }
        lappend lines [join $row " "]
    }
    return $lines
}
# the largest |s12| of the Gauss points in one row of shearSteps
proc peakShear {line} {
    set peak 0.0
    foreach {a b c} [lrange $line 4 end] { set peak [expr {max($peak, abs($c))}] }
    return $peak
}

soilColumn
updateMaterialStage -material 1 -stage 0
gravity
pattern Plain 2 1 { load 5 1.0 0.0 }
database File soilstage
save 1
# the stage switch adds a parameter and changes nothing else: the next save must still hold it
updateMaterialStage -material 1 -stage 1
shearAnalysis
set before [shearSteps 15]
# the secant modulus has fallen well below G: the clay yields
set gamma [expr {[lindex [lindex $before end] 2]/2.0}]
check {[peakShear [lindex $before end]] < 0.6*1000.0*$gamma} "the clay yields at stage 1"
save 15
set plastic [shearSteps 10]
check {[peakShear [lindex $plastic end]] <= $strength*(1.0 + 1e-9)} "stage 1 keeps the strength"
updateMaterialStage -material 1 -stage 0
set elastic [shearSteps 5]
# elastic again: five steps of shear strain 0.001 in each quad add G * 0.005 = 5 to the shear stress
checkClose [expr {[peakShear [lindex $elastic end]] - [peakShear [lindex $plastic end]]}] 5.0 0.05 \
    "stage 0 again: the shear stress grows by G dgamma"

# a rollback into the model as it stands, which has gained a stage parameter since the save: the
# model comes back with the parameters it was saved with
restore 15
checkEqual [string trim [getParamTags]] {1 2} "the parameters after the rollback"
shearAnalysis
checkEqual [shearSteps 10] $plastic "the plastic steps after a rollback"

wipe
database File soilstage
restore 15
checkEqual [string trim [getParamTags]] {1 2} "the parameters after a restore past wipe"
shearAnalysis
checkEqual [shearSteps 10] $plastic "the plastic steps after a restore past wipe"
updateMaterialStage -material 1 -stage 0
checkEqual [shearSteps 5] $elastic "the restored clay switched back to stage 0"

# a new process: the model and its parameters come from the store alone
set script [file join [pwd] soilstage.child.tcl]
set f [open $script w]
puts $f [list proc shearAnalysis {} [info body shearAnalysis]]
puts $f [list proc shearSteps {n} [info body shearSteps]]
puts $f "model basic -ndm 2 -ndf 2"
puts $f "database File soilstage"
puts $f "restore 15"
puts $f "shearAnalysis"
puts $f "puts \[join \[shearSteps 10\] \\n\]"
puts $f "updateMaterialStage -material 1 -stage 0"
puts $f "puts \[join \[shearSteps 5\] \\n\]"
close $f
set out [exec $env(TREMVALE) $script 2>@1]
file delete $script
checkEqual [lrange [split $out \n] end-14 end] [concat $plastic $elastic] "the steps after a restore in a new process"

# A named material parameter (updateMaterials) cannot enter the file store, which takes no text
# records: the save fails with the messages and a Tcl error, and the model goes on as before.
set script [file join [pwd] soilmat.child.tcl]
set f [open $script w]
puts $f [list proc soilColumn {} [info body soilColumn]]
puts $f [list proc gravity {} [info body gravity]]
puts $f "soilColumn"
puts $f "gravity"
puts $f "updateMaterials -material 1 shearModulus 1500.0"
puts $f "database File soilmat"
puts $f "set disp \[nodeDisp 5 2\]"
puts $f "if {!\[catch {save 1}\]} { error {the save of a named parameter succeeded} }"
puts $f "if {\[nodeDisp 5 2\] != \$disp} { error {the failed save moved the model} }"
puts $f "puts done"
close $f
set out [exec $env(TREMVALE) $script 2>@1]
file delete $script
foreach text {"FileDatastore::sendMsg() - not yet implemented" "MatParameter::sendSelf - failed to send the parameter name"
    "Domain::send - Parameter with tag 1 failed in sendSelf" "WARNING - database failed to commitState"} {
    check {[string first $text $out] >= 0} "the failed save says: $text"
}
checkEqual [lindex [split [string trim $out] \n] end] done "the model outlives the failed save"
foreach f [glob -nocomplain soilstage.* soilmat.*] { file delete $f }
puts "restart_material_stage: the staged clay resumes bit for bit"
