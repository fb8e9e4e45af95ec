# Restart of the sensitivity elements: a Steel01 fiber cantilever of dispBeamColumnWithSensitivity in
# the plane and in space, and a multi-yield clay in a quadWithSensitivity and in a
# bbarBrickWithSensitivity, each loaded past first yield and saved there, and the plane cantilever
# swinging past yield under Newmark. The run goes on twice:
# unbroken, and after wipe and restore. In both the parameters, the sensitivity integrator and the
# algorithm are given after the save, so the derivatives start from the same (zero) history; the
# displacements, the element forces and every sensNodeDisp must then agree bit for bit. The records
# carry the state the derivatives are formed from (sections, fibers, transformation, integration
# rule, the materials at the points); no record carries committed derivatives, which is why a model
# whose parameters reach its objects refuses to be saved.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain sensrestart.*] { file delete $f }

logFile run.log
reliability

proc beam2d {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    # 10 x 10 square of 8 layers: the outer layers yield near a tip load of 112
    section Fiber 1 { patch rect 1 8 1 -5 -5 5 5 }
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1 -mass 0.01
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -150.0 0 }
}
proc beam2dParameters {} {
    parameter 1 element 1 fy
    parameter 2 element 1 E
    parameter 3 loadPattern 1 loadAtNode 2 2
}

proc beam3d {} {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 2 { patch rect 1 8 8 -5 -5 5 5 }
    uniaxialMaterial Elastic 3 1.0e6
    section Aggregator 1 3 T -section 2
    geomTransf Linear 1 0 0 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 90.0 60.0 0 0 0 }
}
proc beam3dParameters {} {
    parameter 1 element 1 section 1 material 1 fy
    parameter 2 element 1 section 1 material 1 E
}

proc quad {} {
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1.1 1; node 4 0 1
    fix 1 1 1; fix 2 1 1
    nDMaterial MultiYieldSurfaceClay 1 2 0.0 1.0e5 2.0e5 30.0 0.1 0 100 0 20
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStrain 1 0.0 0.0 0.0 -1.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 12.0 0; load 4 12.0 0 }
}
proc quadParameters {} {
    parameter 1 element 1 material G
    parameter 2 element 1 material cohesion
    parameter 3 loadPattern 1 loadAtNode 3 1
}

proc brick {} {
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0.1 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1.1
    foreach n {1 2 3 4} { fix $n 1 1 1 }
    nDMaterial MultiYieldSurfaceClay 1 3 0.0 1.0e5 2.0e5 30.0 0.1 0 100 0 20
    element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1 0.0 0.0 -1.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 7 4.0 0 0; foreach n {5 6 8} { load $n 4.0 0 0 } }
}
proc brickParameters {} {
    parameter 1 element 1 material G
    parameter 2 element 1 material cohesion
    parameter 3 loadPattern 1 loadAtNode 7 1
}

proc analysisCommands {sens} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.05
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
}

# per step: the node's displacements, the element's resisting force and the node's sensitivities to
# each parameter, all at full precision
proc steps {n node dofs params} {
    set rows {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { error "step failed at [getTime]" }
        set row [format %.17g [getTime]]
        foreach d $dofs { lappend row [format %.17g [nodeDisp $node $d]] }
        foreach f [eleResponse 1 forces] { lappend row [format %.17g $f] }
        foreach p $params { foreach d $dofs { lappend row [format %.17g [sensNodeDisp $node $d $p]] } }
        lappend rows $row
    }
    return $rows
}

# name: model procedure (and its parameter procedure name$Parameters); node and dofs observed
foreach {name node dofs params} {
    beam2d 2 {1 2 3} {1 2 3}
    beam3d 2 {2 3 5 6} {1 2}
    quad 3 {1 2} {1 2 3}
    brick 7 {1 2 3} {1 2 3}
} {
    puts "restart_sensitivity: $name"
    wipe
    $name
    analysisCommands 0
    set loading [steps 16 $node $dofs {}]
    # past yield at the save: the largest displacement is not linear in the load factor
    set k 1
    for {set i 1} {$i <= [llength $dofs]} {incr i} {
        if {abs([lindex $loading end $i]) > abs([lindex $loading end $k])} { set k $i }
    }
    set ratio [expr {[lindex $loading end $k] / [lindex $loading 7 $k]}]
    check {abs($ratio - 2.0) > 1e-3} "$name is past yield at the save (u16/u8 = $ratio)"
    database File sensrestart
    save 16
    # unbroken: the same analysis, now with the parameters and the sensitivity algorithm
    wipeAnalysis
    ${name}Parameters
    analysisCommands 1
    set unbroken [steps 4 $node $dofs $params]
    set last [lindex $unbroken end]
    set sensitivities [lrange $last [expr {1 + [llength $dofs] + [llength [eleResponse 1 forces]]}] end]
    set nonzero 0
    foreach s $sensitivities { if {$s != 0.0} { incr nonzero } }
    check {$nonzero > [llength $params]} "$name: the derivatives are computed ($sensitivities)"
    # no rollback into the model while its parameters keep derivatives in it: the state would go back
    # and the committed derivatives would not
    set here [list [getTime] [nodeDisp $node [lindex $dofs 0]] [eleResponse 1 forces]]
    checkError {restore 16} "$name: a rollback under live sensitivity parameters is refused"
    checkEqual [list [getTime] [nodeDisp $node [lindex $dofs 0]] [eleResponse 1 forces]] $here \
        "$name: the refused rollback changes nothing"

    wipe
    database File sensrestart
    restore 16
    checkClose [getTime] 0.8 1e-12 "$name: the restored model is at its saved load factor"
    ${name}Parameters
    analysisCommands 1
    checkEqual [steps 4 $node $dofs $params] $unbroken "$name: the steps after wipe and restore"
    foreach f [glob -nocomplain sensrestart.*] { file delete $f }
}

# In time: the fiber cantilever, its mass from the element's rho, under a suddenly applied tip load
# that yields it; saved after 30 Newmark steps, then 20 more with NewmarkWithSensitivity, whose
# derivatives to rho come from the element's mass gradient (rho travels in the record).
proc dynamicAnalysis {sens} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    if {$sens} {
        integrator NewmarkWithSensitivity 0.5 0.25
        analysis Transient
        sensitivityIntegrator -definedAbove
        sensitivityAlgorithm -computeAtEachStep
    } else {
        integrator Newmark 0.5 0.25
        analysis Transient
    }
}
proc dynamicSteps {n params} {
    set rows {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        set row [list [format %.17g [getTime]] [format %.17g [nodeDisp 2 2]] [format %.17g [nodeVel 2 2]]]
        foreach f [eleResponse 1 forces] { lappend row [format %.17g $f] }
        foreach p $params { lappend row [format %.17g [sensNodeDisp 2 2 $p]] [format %.17g [sensNodeVel 2 2 $p]] }
        lappend rows $row
    }
    return $rows
}
proc dynamicParameters {} {
    parameter 1 element 1 rho
    parameter 2 element 1 fy
    parameter 3 loadPattern 1 loadAtNode 2 2
}
proc dynamicBeam {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 { patch rect 1 8 1 -5 -5 5 5 }
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1 -mass 0.01
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 0 -100.0 0 }
}
wipe
dynamicBeam
dynamicAnalysis 0
set shaking [dynamicSteps 30 {}]
# elastic, the suddenly applied 100 would swing the tip to twice its static PL^3/3EI = 1.379 (near
# t = 0.26, half a period); the section yields near 112, so the swing goes further
set peak 0.0
foreach row $shaking { if {abs([lindex $row 1]) > $peak} { set peak [expr {abs([lindex $row 1])}] } }
check {$peak > 2.0 * 1.379 * 1.01} "the dynamic load yields the cantilever (peak $peak)"
database File sensrestart
save 30
wipeAnalysis
dynamicParameters
dynamicAnalysis 1
set unbroken [dynamicSteps 20 {1 2 3}]
check {[lindex $unbroken end end-5] != 0.0} "the mass changes the response"
wipe
database File sensrestart
restore 30
dynamicParameters
dynamicAnalysis 1
checkEqual [dynamicSteps 20 {1 2 3}] $unbroken "the Newmark steps after wipe and restore"
foreach f [glob -nocomplain sensrestart.*] { file delete $f }

# A model whose parameters reach its objects refuses to be saved (nothing of its derivatives could be
# restored), with the parameter's message, and the store keeps its earlier commit.
wipe
beam2d
analysisCommands 0
steps 2 2 {1 2 3} {}
database File sensrestart
save 2
set before [list [nodeDisp 2 2] [eleResponse 1 forces]]
beam2dParameters
checkError {save 3} "a model with parameters on its elements is not saved"
wipe
database File sensrestart
restore 2
checkEqual [list [nodeDisp 2 2] [eleResponse 1 forces]] $before "the earlier commit still restores"
checkError {restore 3} "the refused save left no commit 3"
foreach f [glob -nocomplain sensrestart.*] { file delete $f }
puts "restart_sensitivity: the sensitivity elements resume bit for bit, derivatives included"
