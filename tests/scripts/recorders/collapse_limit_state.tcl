# recorder Collapse with the limit-state criteria on the column of the limit-state tests: a
# cantilever (elasticBeamColumn 1, L = 100, 3EI/L^3 = 300) with a LimitState spring (zeroLength 2,
# material 1 of the element) at its tip, gravity 50, then the tip pushed by du a step. The curves
# watch the column: the shear curve is reached at the drift 0.014 (push step 14 of 0.1), the axial
# curve at the drift 0.09 (push step 18 of 0.5), both by hand from the curves' equations. shearLS 1
# and axialLS 1 take the spring out at that step, a criterion of the other type never does.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set spring {60 0.2 90 1.0 100 3.0 -60 -0.2 -90 -1.0 -100 -3.0 1 1 0 0 0}
set shear {Shear 1 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2}
set axial {Axial 2 1 50.0 -20.0 5.0 2 2 1 3 1 2}

proc column {curve stateWords} {
    global spring
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 100; node 3 0 100
    fix 1 1 1 1
    fix 3 0 0 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 144 1e4 1e4 1
    limitCurve {*}$curve
    uniaxialMaterial LimitState 20 {*}$spring {*}$stateWords
    uniaxialMaterial Elastic 2 1e6
    element zeroLength 2 2 3 -mat 20 2 -dir 1 2
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 0 -50.0 0}
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 20; algorithm Newton
    integrator LoadControl 1; analysis Static
}
# pushes until the spring leaves (its step) or maxSteps (0); the curve is reached at step reachAt
proc push {du maxSteps reachAt} {
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
    pattern Plain 2 1 {load 3 1 0 0}
    integrator DisplacementControl 3 1 $du
    for {set step 1} {$step <= $maxSteps} {incr step} {
        if {[analyze 1] != 0} { error "push step $step failed" }
        if {[lsearch [getEleTags] 2] < 0} {
            global removalTime
            set removalTime [getTime]
            return $step
        }
        set reached [expr {$step >= $reachAt ? 1.0 : 0.0}]
        checkClose [lindex [eleResponse 2 material 1 limitState] 1] $reached 0.0 "step $step: curve reached $reached"
    }
    return 0
}

# {curve, LimitState words, criterion, step size, steps, predicted step (0: never)}
foreach {curve words criterion du steps predicted} [list \
    $shear {1 2} shearLS 0.1 16 14 \
    $shear {1 2} 6 0.1 16 14 \
    $axial {2 1} axialLS 0.5 19 18 \
    $shear {1 2} axialLS 0.1 16 0 \
    $axial {2 1} shearLS 0.5 19 0] {
    column $curve $words
    recorder Collapse -ele 2 -sec 1 -crit $criterion 1.0 -file limit.log
    set what "[lindex $curve 0] curve, $criterion"
    set removed [push $du $steps [expr {[lindex $curve 0] eq {Shear} ? 14 : 18}]]
    checkEqual $removed $predicted "$what: removal step"
    if {$criterion eq "shearLS" && $predicted > 0} {
        # the applied tip load is the spring force: 90.4918 at the shear failure
        checkClose $removalTime 90.4918032787 1e-7 "$what: load factor at the removal"
    }
    if {$predicted > 0} {
        # the log's time is the load factor (DisplacementControl) at the removing commit
        set f [open limit.log]; lassign [gets $f] t word tag; close $f
        checkEqual "$word $tag" "Elem 2" "$what: the log line"
        checkClose $t $removalTime 1e-4 "$what: the log time"
    } else {
        set state [eleResponse 2 material 1 limitState]
        checkClose [lindex $state 0] [lindex $words 1] 0.0 "$what: the curve type"
        checkClose [lindex $state 1] 1.0 0.0 "$what: the curve was reached, of the other type"
    }
}

# refused: a material without a limit state, a material number beyond the element's
column $shear {1 2}
uniaxialMaterial Elastic 3 1e3
element zeroLength 3 2 3 -mat 3 -dir 2
foreach {options text} {
    {-ele 3 -sec 1 -crit shearLS 1.0} "material 1 of element 3 reports no limit state"
    {-ele 2 -sec 2 -crit axialLS 1.0} "material 2 of element 2 reports no limit state"
    {-ele 2 -sec 3 -crit shearLS 1.0} "material 3 of element 2 reports no limit state"} {
    checkError [list eval recorder Collapse $options] "Collapse $options refused"
}
wipe
