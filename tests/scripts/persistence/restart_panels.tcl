# Restart of a membrane panel of each of the eight classes: one plane-stress quad sheared by
# displacement control at its top past cracking and back, saved, and run on. The constituents
# (SteelZ01 bars, TendonL01 tendons, ConcreteZ01 and ConcreteL01 struts) travel inside the panel's
# record. A restore after `wipe` and a restore in a new process repeat the steps after the save
# bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_table.tcl]
foreach f [glob -nocomplain panels.*] { file delete $f }

set half 1.5707963267949
set RC [list ReinforcedConcretePlaneStress 10 0.0 1 2 3 4 0.0 $half 0.01 0.01 30.0 400.0 200000.0 0.002]
set RA4 [list RAFourSteelRCPlaneStress 10 0.0 1 2 1 2 3 4 0.0 $half 0.0 $half 0.01 0.01 0.0 0.0 30.0 400.0 \
             200000.0 0.002]
set PC [list PrestressedConcretePlaneStress 10 0.0 5 2 6 7 0.0 $half 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 \
            0.002]
set PC4 [list RAFourSteelPCPlaneStress 10 0.0 5 8 1 2 6 7 0.0 $half 0.0 $half 0.005 0.0 0.01 0.0 0.002 0.0 30.0 \
             1600.0 400.0 200000.0 0.002]
set cases [list $RC [lreplace $RC 0 0 FAReinforcedConcretePlaneStress] $RA4 [lreplace $RA4 0 0 FAFourSteelRCPlaneStress] \
               $PC [lreplace $PC 0 0 FAPrestressedConcretePlaneStress] $PC4 [lreplace $PC4 0 0 FAFourSteelPCPlaneStress]]

proc panel {material} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1; fix 2 1 1; fix 3 0 1; fix 4 0 1
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial SteelZ01 2 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 3 -30.0 -0.002
    uniaxialMaterial ConcreteZ01 4 -30.0 -0.002
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
    uniaxialMaterial ConcreteL01 7 -30.0 -0.002
    uniaxialMaterial TendonL01 8 1600.0 195000.0 1860.0 0.002 0.0
    nDMaterial {*}$material
    element quad 1 1 2 3 4 1.0 PlaneStress 10
    equalDOF 3 4 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 0.0 }
}
proc panelAnalysis {} {
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 60; algorithm Newton
    integrator DisplacementControl 3 1 1e-4
    analysis Static
}
# steps of the given sizes at the top: its displacement and the stresses of the first point
proc cycle {increments} {
    set lines {}
    foreach du $increments {
        integrator DisplacementControl 3 1 $du
        if {[analyze 1] != 0} { error "step of $du failed at [nodeDisp 3 1]" }
        set row [format %.17g [nodeDisp 3 1]]
        foreach s [eleResponse 1 material 1 stress] { lappend row [format %.17g $s] }
        lappend lines [join $row " "]
    }
    return $lines
}
set before [concat [lrepeat 8 2.5e-4] [lrepeat 6 -2.5e-4]]
set after [concat [lrepeat 10 -2.5e-4] [lrepeat 6 2.5e-4]]

set restart {store panels commit 3 ndm 2 ndf 2 analysis panelAnalysis column 3 what panel}
set child [list [list proc panelAnalysis {} [info body panelAnalysis]] [list proc cycle {increments} [info body cycle]]]
set expected {}
set db 0
foreach material $cases {
    set name [lindex $material 0]
    incr db
    panel $material
    panelAnalysis
    set start [cycle $before]
    restartTableCase $restart $name $db $start $after expected child
}

# a new process: each panel and its constituents come from the store alone
set names {}
foreach material $cases { lappend names [lindex $material 0] }
restartTableInNewProcess $restart $names $expected $child
puts "restart_panels: [llength $cases] panels resume bit for bit"
