# A linear oscillator (m = 1, k = 100) under a constant load P = 1, 100 average-acceleration
# steps of 0.01 from rest: displacement, velocity and acceleration sensitivities to k, the node
# mass and P against the differentiated Newmark recurrence, central differences of full
# reanalyses and the hand values; the scheme that keeps its own history gives the same numbers.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set gamma 0.5; set beta 0.25; set dt 0.01; set nSteps 100
set base {k 100.0 m 1.0 P 1.0}

proc runOscillator {values sens {scheme NewmarkWithSensitivity}} {
    global gamma beta dt nSteps
    dict with values {}
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 1 -mass $m
    fix 1 1
    uniaxialMaterial Elastic 1 $k
    element truss 1 1 2 1.0 1
    timeSeries Constant 1
    pattern Plain 1 1 { load 2 $P }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    if {$sens} {
        parameter 1 element 1 E
        parameter 2 node 2 mass 1
        parameter 3 loadPattern 1 loadAtNode 2 1
        integrator $scheme $gamma $beta
        analysis Transient
        sensitivityIntegrator -definedAbove
        sensitivityAlgorithm -computeAtEachStep
    } else {
        integrator Newmark $gamma $beta
        analysis Transient
    }
    check {[analyze $nSteps $dt] == 0} "the oscillator runs"
    return [nodeDisp 2 1]
}

# The recurrence of the displacement form and its derivative for (dk, dm, dP); returns
# {u v a u' v' a'} after the steps.
proc recurrence {k m P dk dm dP} {
    global gamma beta dt nSteps
    set c3 [expr {1.0 / ($beta * $dt * $dt)}]
    set b1 [expr {1.0 / ($beta * $dt)}]
    set b2 [expr {1.0 / (2 * $beta) - 1.0}]
    lassign {0.0 0.0 0.0 0.0 0.0 0.0} u v a us vs as
    for {set n 0} {$n < $nSteps} {incr n} {
        set un [expr {($P + $m * ($c3 * $u + $b1 * $v + $b2 * $a)) / ($k + $c3 * $m)}]
        set an [expr {$c3 * ($un - $u) - $b1 * $v - $b2 * $a}]
        set vn [expr {$v + $dt * ((1 - $gamma) * $a + $gamma * $an)}]
        set usn [expr {($dP - $dk * $un - $dm * $an + $m * ($c3 * $us + $b1 * $vs + $b2 * $as)) / ($k + $c3 * $m)}]
        set asn [expr {$c3 * ($usn - $us) - $b1 * $vs - $b2 * $as}]
        set vsn [expr {$vs + $dt * ((1 - $gamma) * $as + $gamma * $asn)}]
        lassign [list $un $vn $an $usn $vsn $asn] u v a us vs as
    }
    return [list $u $v $a $us $vs $as]
}

set u [runOscillator $base 1]
set got {}
foreach p {1 2 3} {
    lappend got [list [sensNodeDisp 2 1 $p] [sensNodeVel 2 1 $p] [sensNodeAccel 2 1 $p]]
}
set seeds {{1 0 0} {0 1 0} {0 0 1}}
foreach name {k m P} g $got seed $seeds {
    set r [recurrence 100.0 1.0 1.0 {*}$seed]
    checkClose $u [lindex $r 0] 1e-12 "u against the recurrence"
    foreach what {disp vel accel} i {3 4 5} value $g {
        set want [lindex $r $i]
        checkClose $value $want [expr {1e-10 * max(abs($want), 1e-3)}] "d$what/d$name against the recurrence"
    }
}
# the hand values
checkClose $u 0.01868250 1e-8 "u"
foreach name {k m P} g $got want {-4.318908e-4 0.02450659 0.01868250} {
    checkClose [lindex $g 0] $want [expr {1e-6 * abs($want)}] "du/d$name by hand"
}

# central differences of full reanalyses
foreach name {k m P} g $got {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runOscillator [dict replace $base $name [expr {$v + $h}]] 0]
    set dn [runOscillator [dict replace $base $name [expr {$v - $h}]] 0]
    set fd [expr {($up - $dn) / (2 * $h)}]
    checkClose [lindex $g 0] $fd [expr {1e-6 * abs($fd)}] "du/d$name against central differences"
}

# the history-keeping scheme, defined before the analysis, repeats every number
set u2 [runOscillator $base 1 NewNewmarkWithSensitivity]
checkClose $u2 $u 1e-15 "u with the history-keeping scheme"
foreach p {1 2 3} g $got {
    foreach cmd {sensNodeDisp sensNodeVel sensNodeAccel} value $g {
        checkClose [$cmd 2 1 $p] $value [expr {1e-12 * max(abs($value), 1.0)}] "$cmd of parameter $p, history-keeping scheme"
    }
}
# with a transient analysis in place it is refused
check {[catch {integrator NewNewmarkWithSensitivity 0.5 0.25}] == 1} "history-keeping scheme under an ordinary analysis"
