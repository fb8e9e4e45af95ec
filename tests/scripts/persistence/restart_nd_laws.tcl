# Restart of a plane-strain quad of each multi-dimensional law whose record carries its state: the
# cyclic clay model (in its plastic and in its elastic stage, and in its plastic stage with KCoeff 1), an initial-state wrapper around J2 plasticity that
# took its initial strain from a first loading, and the plane-strain form of the Drucker-Prager
# soil. The quad is sheared by displacement control at its
# top, saved, and run on; a restore after `wipe` and a restore in a new process repeat the steps
# after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_table.tcl]
foreach f [glob -nocomplain ndlaws.*] { file delete $f }

# name, the commands that define material 10 (and bring it to its state), the displacement step
set cases {
    {MultiaxialCyclicPlasticity {nDMaterial MultiaxialCyclicPlasticity 10 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.5 0.5} 4e-3}
    {MultiaxialCyclicPlasticityElastic {nDMaterial MultiaxialCyclicPlasticity 10 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.5 0.5} 4e-3}
    {MultiaxialCyclicPlasticityAtRestOne {nDMaterial MultiaxialCyclicPlasticity 10 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.5 1.0} 4e-3}
    {InitialStateAnalysisWrapper {nDMaterial J2Plasticity 9 25000.0 11000.0 40.0 55.0 20.0 300.0
                                  nDMaterial InitialStateAnalysisWrapper 10 9 2} 2e-4}
    {DruckerPrager {nDMaterial DruckerPrager 10 1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} 1e-3}
}

proc quad {materials} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    fix 1 1 1; fix 2 1 1; fix 3 0 1; fix 4 0 1
    eval $materials
    element quad 1 1 2 3 4 1.0 PlaneStrain 10
    equalDOF 3 4 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 0.0 }
}
proc quadAnalysis {} {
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
proc history {du} {
    return [list [concat [lrepeat 8 $du] [lrepeat 6 [expr {-$du}]]] [concat [lrepeat 10 [expr {-$du}]] [lrepeat 6 $du]]]
}

set restart {store ndlaws commit 3 ndm 2 ndf 2 analysis quadAnalysis column 3 what quad}
set child [list [list proc quadAnalysis {} [info body quadAnalysis]] [list proc cycle {increments} [info body cycle]]]
set expected {}
set db 0
foreach c $cases {
    lassign $c name materials du
    incr db
    lassign [history $du] before after
    quad $materials
    quadAnalysis
    if {$name in {MultiaxialCyclicPlasticity MultiaxialCyclicPlasticityAtRestOne}} {
        # (KCoeff 1: an incompressible elastic stage, whose infinite bulk modulus the plastic
        # stage does not use, but the record carries)
        updateMaterialStage -material 10 -stage 2
    } elseif {$name eq "MultiaxialCyclicPlasticityElastic"} {
        # the elastic stage, which a new process (in the plastic stage) takes from the record
        updateMaterialStage -material 10 -stage 1
    } else {
        # a first loading whose strain the wrapper keeps as its initial strain
        InitialStateAnalysis on
        cycle [lrepeat 3 $du]
        reset
        InitialStateAnalysis off
        check {[lindex [eleResponse 1 material 1 stress] 2] != 0.0} "$name: the initial shear stress stays"
    }
    set start [cycle $before]
    restartTableCase $restart $name $db $start $after expected child
}

# a new process: each quad and its law come from the store alone
set names {}
foreach c $cases { lappend names [lindex $c 0] }
restartTableInNewProcess $restart $names $expected $child
puts "restart_nd_laws: [llength $cases] laws resume bit for bit"
