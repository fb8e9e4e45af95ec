# Refused SurfaceLoad commands: the message, a Tcl error, no element added, the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set bad {
    {{9 1 2 3 4}         "Want: element SurfaceLoad eleTag?  iNode? jNode? kNode? lNode? pressure?"}
    {{9 1 2 3 4 4.0 1}   "Want: element SurfaceLoad eleTag?  iNode? jNode? kNode? lNode? pressure?"}
    {{9 1 2 x 4 4.0}     "WARNING invalid integer data: element SurfaceLoadElement"}
    {{9 1 2 3 4 p}       "WARNING invalid data: element SurfaceLoad 9"}
    {{9 1 2 3 7 4.0}     "WARNING element SurfaceLoad 9: no node with tag 7 exists"}
    {{9 1 2 3 5 4.0}     "WARNING SurfaceLoad element 9: node 5 needs 3 coordinates and 3 DOFs"}
}
set f [open bad_surface_cmds.tcl w]
puts $f {
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
model basic -ndm 3 -ndf 6
node 5 0 1 0
}
foreach row $bad {
    lassign $row words text
    puts $f "puts \"refused \[catch {element SurfaceLoad $words}\]\""
    puts $f "puts \"absent \[catch {eleForce 9}\]\""
    puts $f "puts \"<<end>>\""
}
close $f
set out [exec $env(TREMVALE) bad_surface_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row words text
    set section [lindex $sections $i]
    check {[string first $text $section] >= 0} "message of '$words': expected '$text' in '$section'"
    check {[string first "refused 1" $section] >= 0} "'$words' is a Tcl error"
    check {[string first "absent 1" $section] >= 0} "'$words' adds no element"
    incr i
}

# A foreign elemental load is refused by the element.
set f [open foreign_load.tcl w]
puts $f {
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
fix 1 1 1 1; fix 2 1 1 1; fix 3 1 1 1; fix 4 1 1 1
element SurfaceLoad 9 1 2 3 4 4.0
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 9 -type -beamUniform 1.0 1.0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 0.5; analysis Static
puts "analyze [analyze 1]"
puts "script-done"
}
close $f
set out [exec $env(TREMVALE) foreign_load.tcl 2>@1]
check {[string first "SurfaceLoad::addLoad() - ele with tag: 9 does not accept load type: 5" $out] >= 0 &&
       [string first "script-done" $out] >= 0} "foreign load refused:\n$out"
