# A step whose converged state has a resisting force that is not finite fails and commits
# nothing, whatever the convergence test measures and whichever algorithm or driver runs it.
# The model: one plane-strain quad of the multiaxial cyclic clay with KCoeff = 1, every DOF
# imposed by an sp (no equation is left to solve, so every test is met at once). With KCoeff = 1
# the at-rest Poisson ratio is 1/2 and the stage-1 law is incompressible: a shear without volume
# change has the finite stress G1 gamma, a strain with a volume change has none.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile run.log

set K 1000.0; set G 500.0
set E [expr {9.0*$K*$G/(3.0*$K + $G)}]
set G1 [expr {$E/(2.0*(1.0 + 0.5))}]

# imposed: shear u1 = gamma y for t <= 1, then (with stretch) also u1 = eps x
proc quad {stretch test algorithm driver} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.0 1.0
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
    timeSeries Path 1 -time {0.0 1.0 2.0} -values {0.0 1.0 1.0}
    timeSeries Path 2 -time {0.0 1.0 2.0} -values [list 0.0 0.0 $stretch]
    timeSeries Path 3 -time {0.0 1.0 2.0} -values [list 0.0 1.0 [expr {1.0 + $stretch}]]
    pattern Plain 1 1 { sp 1 1 0.0; sp 1 2 0.0; sp 2 2 0.0; sp 3 2 0.0; sp 4 2 0.0; sp 4 1 0.001 }
    pattern Plain 2 2 { sp 2 1 0.001 }
    pattern Plain 3 3 { sp 3 1 0.001 }
    constraints Transformation; numberer Plain; system FullGeneral
    test {*}$test
    algorithm {*}$algorithm
    if {$driver eq "Static"} {
        integrator LoadControl 1.0; analysis Static
    } else {
        integrator Newmark 0.5 0.25; analysis Transient
    }
    updateMaterialStage -material 1 -stage 1
}
proc stepOf {driver} { return [expr {$driver eq "Static" ? [analyze 1] : [analyze 1 1.0]}] }
proc state {} { return [list [getTime] [nodeDisp 2] [nodeDisp 3] [eleResponse 1 stresses]] }

# stage 1 from zero stress: a shear without volume change carries G1 gamma and no normal stress
quad 0.0 {NormUnbalance 1e-10 10} Newton Static
checkEqual [stepOf Static] 0 "the shear step"
foreach {s11 s22 s12} [eleResponse 1 stresses] {
    checkClose $s11 0.0 1e-12 "stage 1, shear only: s11"
    checkClose $s22 0.0 1e-12 "stage 1, shear only: s22"
    checkClose $s12 [expr {$G1*0.001}] 1e-12 "stage 1, shear only: s12 = G1 gamma"
}
checkEqual [stepOf Static] 0 "a step without any increment"
checkClose [lindex [eleResponse 1 stresses] 2] [expr {$G1*0.001}] 1e-12 "no increment: the same stress"

# the second step stretches: its stresses are not finite, the step fails and leaves the first
foreach {test algorithm driver} {
    {NormUnbalance 1e-10 10}  Newton          Static
    {NormDispIncr 1e-10 10}   Newton          Static
    {EnergyIncr 1e-10 10}     ModifiedNewton  Static
    {FixedNumIter 2}          Newton          Static
    {NormUnbalance 1e-10 10}  Linear          Static
    {NormDispIncr 1e-10 10}   Newton          Transient
    {NormUnbalance 1e-10 10}  Linear          Transient
} {
    set what "$algorithm, test $test, $driver"
    quad 1.0 $test $algorithm $driver
    checkEqual [stepOf $driver] 0 "$what: the shear step"
    set committed [state]
    check {[stepOf $driver] < 0} "$what: the stretching step fails"
    checkEqual [state] $committed "$what: time, nodes and stresses of the first step"
    foreach v [lindex $committed 3] { check {[string is double -strict $v]} "$what: finite stresses ($v)" }
}

# the failure says why
quad 1.0 {NormUnbalance 1e-10 10} Newton Static
stepOf Static
stepOf Static
set f [open run.log]; set said [read $f]; close $f
check {[string match "*StaticAnalysis::analyze() - the converged state is not finite: the resisting force of element 1 is not finite at iteration: 0 with domain at load factor 2*" $said]} \
    "the message names the element and the step: $said"
check {[string match "*KCoeff 1 gives an at-rest Poisson ratio of 0.5, so stage 1 is incompressible*" $said]} \
    "the law says why it has no finite stress: $said"
puts "nonfinite_state_not_committed: all checks passed"
