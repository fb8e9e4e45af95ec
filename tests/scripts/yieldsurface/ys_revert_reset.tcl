# A failed plastic step leaves no trace, and reset repeats a history: a cantilever inelastic2dYS01
# whose combined model hardens with different laws for positive and negative flow is cycled;
# a second run first tries, before every target, a reversed plastic step with one iteration
# allowed (it fails and the Domain reverts), then goes on: both runs agree to 1e-12, since the
# reverted element starts the next step from the tangent and force of its last commit. After
# reset the first history repeats.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
proc build {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    fix 1 1 1 1
    plasticMaterial multiLinearKp 1 0 1 50000 50000
    plasticMaterial multiLinearKp 2 0 1 20000 20000
    ysEvolutionModel combinedIsoKin2D01 1 0.5 0.5 0.5 0.5 0.1 1 2 1 2 0 0.0
    yieldSurface_BC Orbison2D 1 100 500 1
    element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 100; algorithm Newton
    timeSeries Linear 1
    pattern Plain 2 1 { load 2 1 0 0 }
}
proc run {{fail 0}} {
    set out {}
    foreach {target} {0.1 0.2 0.05 -0.1 -0.2 0.0} {
        if {$fail} {
            # a reversed plastic step with one iteration allowed fails, then the step is redone
            test NormDispIncr 1e-12 1
            integrator DisplacementControl 2 1 [expr {-0.3}]
            analysis Static
            check {[analyze 1] != 0} "the one-iteration reversed step fails"
            test NormDispIncr 1e-12 100
        }
        set n [expr {int(ceil(abs($target - [nodeDisp 2 1]) / 0.01 - 1e-9))}]
        integrator DisplacementControl 2 1 [expr {($target - [nodeDisp 2 1]) / $n}]
        analysis Static
        if {[analyze $n] != 0} { error "steps to $target failed" }
        lappend out [lindex [eleResponse 1 force] 2] [expr {1000 * [nodeDisp 2 3]}]
    }
    return $out
}
build
set first [run]
build
set second [run 1]
foreach a $first b $second { checkClose $b $a 1e-12 "run with failed steps" }
check {abs([lindex $first 2]) > 100.0} "the base hinge hardened ([lindex $first 2])"
reset
set third [run]
foreach a $first b $third { checkClose $b $a 1e-12 "run after reset" }
