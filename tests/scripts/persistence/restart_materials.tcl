# Restart of a plane model whose laws are saved through their own records: a truss of
# ReinforcingSteel (with buckling and fatigue) and a quad of a plane-stress reduction of J2
# steel, cycled past yield by displacement control. A restore after `wipe` repeats the steps
# after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain materials.*] { file delete $f }

proc model2d {} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 10.0 0.0; node 3 10.0 10.0; node 4 0.0 10.0; node 5 20.0 0.0
    fix 1 1 1; fix 4 1 1; fix 5 0 1
    uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 1 0.4 0.5 \
        -CMFatigue 0.26 0.506 0.389
    nDMaterial J2Plasticity 2 25000.0 11000.0 40.0 55.0 20.0 300.0
    nDMaterial PlaneStress 3 2
    element truss 1 2 5 1.0 1
    element quad 2 1 2 3 4 1.0 PlaneStress 3
    timeSeries Linear 1
    pattern Plain 1 1 { load 5 1.0 0.0; load 3 0.5 0.0 }
}
proc cyclicAnalysis {} {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 40; algorithm Newton
    integrator DisplacementControl 5 1 0.02
    analysis Static
}
# a displacement history past yield both ways: steps of the given sizes at node 5
proc cycle {increments} {
    set lines {}
    foreach du $increments {
        integrator DisplacementControl 5 1 $du
        if {[analyze 1] != 0} { error "step of $du failed at [nodeDisp 5 1]" }
        lappend lines [format "%.17g %.17g %.17g %.17g" [nodeDisp 5 1] [nodeDisp 3 1] [nodeDisp 3 2] \
                           [lindex [eleResponse 1 axialForce] 0]]
    }
    return $lines
}
set out [lrepeat 8 0.03]
set back [lrepeat 14 -0.03]
set again [lrepeat 10 0.03]

model2d
cyclicAnalysis
cycle [concat $out $back]
database File materials
save 22
set first [cycle $again]
check {abs([lindex [lindex $first end] 3]) > 30.0} "the bar is past yield"
wipe
database File materials
restore 22
cyclicAnalysis
checkEqual [cycle $again] $first "the steps after a restore past wipe"
puts "restart_materials: the bar and the plane-stress quad resume bit for bit"
