# Elastic2 measures its strain from the first strain it is given, through the material tester
# and in a zero-length spring, and the state a step commits does not depend on how many trials
# the step made or on a failed attempt before it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# the tester does not commit between strains: 0.003 is the zero-stress strain, 0.004 is 0.001 past it
model testUniaxial 3
uniaxialMaterial Elastic2 2 100 0
uniaxialTest 2
strainUniaxialTest 0.003
checkClose [stressUniaxialTest] 0.0 1e-15 "the first strain carries no stress"
strainUniaxialTest 0.004
checkClose [stressUniaxialTest] 0.1 1e-12 "0.004 after 0.003: E (0.004 - 0.003)"
checkClose [tangUniaxialTest] 100.0 1e-15 "tangent E"
wipe

# A Parallel of Elastic2 100 and Elastic 100 on a zero-length spring, loaded by 1 per step: the
# spring is linear with stiffness 200, so u = 1/200 after the first step and 2/200 after the second.
# attempt: a failed first try of step 1 (reverted), or none; test: the test of the steps that count.
proc spring {attempt test} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial Elastic2 2 100 0
    uniaxialMaterial Elastic 3 100
    uniaxialMaterial Parallel 4 2 3
    element zeroLength 1 1 2 -mat 4 -dir 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system BandGeneral
    test {*}[expr {$attempt ne "" ? $attempt : $test}]
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    if {$attempt ne ""} {
        check {[analyze 1] < 0} "the first try with '$attempt' fails"
        test {*}$test
    }
    set out {}
    foreach step {1 2} {
        check {[analyze 1] == 0} "step $step with '$test' after '$attempt'"
        lappend out [list [nodeDisp 2 1] [eleResponse 1 force] [testIter]]
    }
    return $out
}

set reference [spring "" {NormUnbalance 1e-10 50}]
foreach {step u} {0 0.005 1 0.01} {
    lassign [lindex $reference $step] disp force iters
    checkClose $disp $u 1e-14 "u after step [expr {$step + 1}]"
    checkClose [lindex $force 1] [expr {($step + 1) * 1.0}] 1e-12 "spring force after step [expr {$step + 1}]"
    check {$iters <= 2} "step [expr {$step + 1}] of a linear spring converges at once ($iters iterations)"
}

# the same committed states, bit for bit, after more trials per step or a failed try first
foreach {attempt test} {
    ""                          {NormDispIncr 1e-14 50}
    {NormDispIncr 1e-14 1}      {NormUnbalance 1e-10 50}
    ""                          {FixedNumIter 3}
} {
    set other [spring $attempt $test]
    foreach step {0 1} {
        foreach what {0 1} name {u force} {
            checkEqual [lindex $other $step $what] [lindex $reference $step $what] \
                "$name after step [expr {$step + 1}] with '$test' after '$attempt'"
        }
    }
}
