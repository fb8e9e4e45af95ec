# Bad panel nDMaterial commands: each writes its message, is a Tcl error, and adds no material
# (a quad asking for tag 10 is then refused).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 3 -30.0 -0.002
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
    uniaxialMaterial Elastic 9 1000.0
}
set h 1.5707963267949
set rcTail "0.0 $h 0.01 0.01 30.0 400.0 200000.0 0.002"
set pcTail "0.0 $h 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 0.002"

# command, a piece of the message it must write
set bad [list \
    [list "nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 1 3 3 0.0 $h 0.01 0.01 30.0 400.0 200000.0" \
         "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress matTag? rho?"] \
    [list "nDMaterial ReinforcedConcretePlaneStress x 0.0 1 1 3 3 $rcTail" \
         "WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag"] \
    [list "nDMaterial ReinforceConcretePlaneStress 10 r 1 1 3 3 $rcTail" "Invalid Arg rho: uniaxialMaterial ReinforcedConcretePlaneStress"] \
    [list "nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 0.5 3 3 $rcTail" "WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag"] \
    [list "nDMaterial FAReinforcedConcretePlaneStress 10 0.0 1 1 3 3 0.0 $h 0.01 bad 30.0 400.0 200000.0 0.002" \
         "WARNING invalid data FAReinforcedConcretePlaneStress tag: 10"] \
    [list "nDMaterial FAReinforceConcretePlaneStress 10 0.0 1 99 3 3 $rcTail" \
         "WARNING nDMaterial FAReinforceConcretePlaneStress 10: no uniaxial material with tag 99 exists"] \
    [list "nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 9 3 3 $rcTail" \
         "ReinforcedConcretePlaneStress::ReinforcedConcretePlaneStress - failed to set appropriate materials tag: 10"] \
    [list "nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 1 3 9 $rcTail" \
         "ReinforcedConcretePlaneStress::ReinforcedConcretePlaneStress - failed to set appropriate materials tag: 10"] \
    [list "nDMaterial ReinforcedConcretePlaneStress 10 0.0 3 1 3 3 $rcTail" \
         "failed to set appropriate materials tag: 10"] \
    [list "nDMaterial RAFourSteelRCPlaneStress 10 0.0 1 1 1 1 3 9 0 $h 0 $h 0.01 0.01 0 0 30 400 2e5 0.002" \
         "RAFourSteelRCPlaneStress::RAFourSteelRCPlaneStress - failed to set appropriate concrete material"] \
    [list "nDMaterial FAFourSteelRCPlaneStress 10 0.0 1 1 1 1 3 3 0 $h 0 $h 0.01 0.01 0 0 30 400 2e5" \
         "Want: nDMaterial FAFourSteelRCPlaneStress matTag?"] \
    [list "nDMaterial PrestressedConcretePlaneStress 10 0.0 5 1 6 6 0.0 $h 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0" \
         "Want: nDMaterial PrestressedConcretePlaneStress matTag?"] \
    [list "nDMaterial PrestressedConcretePlaneStress 10 0.0 5 1 3 3 $pcTail" \
         "PrestressedConcretePlaneStress::PrestressedConcretePlaneStress - failed to set appropriate materials tag: 10"] \
    [list "nDMaterial FAPrestressedConcretePlaneStress 10 0.0 5 1 6 3 $pcTail" \
         "FAPrestressedConcretePlaneStress::FAPrestressedConcretePlaneStress - failed to set appropriate materials tag: 10"] \
    [list "nDMaterial FAFourSteelPCPlaneStress 10 0.0 5 5 1 1 6 6 0 $h 0 $h 0.005 0 0.01 0 0.002 0 30 1600 400 2e5" \
         "Want: NDMaterial FAFourSteelPCPlaneStress matTag?"] \
    [list "nDMaterial RAFourSteetPCPlaneStress 10 0.0 5 5 1 1 6 6 0 $h 0 $h 0.005 0 0.01 0 0.002 0 30 1600 400 2e5 x" \
         "WARNING invalid data RAFourSteelPCPlaneStress tag:10"] \
    [list "nDMaterial RAFourSteelPCPlaneStress 10 0.0 5 5 1 1 9 6 0 $h 0 $h 0.005 0 0.01 0 0.002 0 30 1600 400 2e5 0.002" \
         "RAFourSteelPCPLaneStress::RAFourSteelPCPlaneStress - failed to set appropriate materials tag:10"] \
]

foreach entry $bad {
    lassign $entry cmd text
    set f [open one_bad_panel.tcl w]
    puts $f $setup
    puts $f "set refused \[catch {$cmd}\]"
    puts $f "puts \"result \$refused \[catch {element quad 1 1 2 3 4 1.0 PlaneStress 10}\]\""
    puts $f "wipe"
    close $f
    set out [exec $env(TREMVALE) one_bad_panel.tcl 2>@1]
    check {[string first $text $out] >= 0} "'$cmd' writes '$text': $out"
    check {[string first "result 1 1" $out] >= 0} "'$cmd' is a Tcl error and adds nothing: $out"
}
file delete one_bad_panel.tcl

