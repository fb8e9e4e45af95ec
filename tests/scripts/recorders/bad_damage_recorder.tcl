# Refused damage recorders: the message, a Tcl error, no recorder, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set model {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 2.0 0.0
    fix 1 1 1 1
    section Elastic 1 1000 1 0.1
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 3
    uniaxialMaterial Elastic 3 100
    element truss 2 1 2 1.0 3
    damageModel ParkAng 1 0.1 0.1 10.0
}
eval $model

set bad {
    {{recorder Damage 1 -section 1 -damage}
        "WARNING recorder ElementDamage eleID? <-time> <-file fileName?> <-section secID1? secID2? ...> <-dof dofID?> <-damage dmgID?>\n"}
    {{recorder ElementDamage x -file d.out -section 1 -damage 1}
        "WARNING recorder ElementDamage: No element tag specified \n"}
    {{recorder damage 1 -file d.out -sections 1 -damage 1}
        "WARNING recorder ElementDamage: Section keyword not specified \n"}
    {{recorder Damage 1 -file d.out -section 1 -dof x -damage 1}
        "WARNING recorder ElementDamage: No dof tag specified \n"}
    {{recorder Damage 1 -file d.out -section 1 2 -dof 1 -dmg 1}
        "WARNING recorder ElementDamage: No damege tag specified \n"}
    {{recorder elementDamage 1 -file d.out -section 1 -dof 1 -damage 4}
        "WARNING recorder elementDamage 1: no damage model with tag 4 exists ("}
    {{recorder Damage 7 -file d.out -section 1 -dof 1 -damage 1}
        "WARNING recorder Damage 7: no element with tag 7 exists ("}
    {{recorder Damage 2 -file d.out -section 1 -dof 0 -damage 1}
        "WARNING recorder ElementDamage: element 2 gives no section 1 deformation response\n"}
    {{recorder Damage 1 -file d.out -section 1 -dof 2 -damage 1}
        "WARNING recorder ElementDamage: dof 2 is outside the 2 components of section 1 deformation\n"}
}

set f [open bad_damage_recorder_cmds.tcl w]
puts $f $model
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_damage_recorder_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
