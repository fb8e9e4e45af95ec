# Steps that add no load change nothing, so they must leave the sensitivities as they were. A
# Steel01 fiber portal is pushed past yield (fibers on both the tensile and the compressive bound),
# then held for a few steps of zero load increment: the yielded fibers see no strain change and
# must stay on their hardening branch, the branch the tangent of the sensitivity solve is on. Both
# the batched pass and the one-parameter loop (forced by a load parameter) are held, and the
# sensitivities are checked against central differences of two perturbed runs.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) steel_fiber_portal.tcl]

logFile run.log
reliability

set base {fy 50.0 E 29000.0 b 0.02}
# the members' own steels (element i, material i) that each parameter reaches: E of the columns
# only, so that E moves the share of the frame's forces each member takes
set scope {fy {1 2 3} E {1 2}}

# name and h perturb one parameter's value in the members it reaches, for the differences; held
# is the number of zero-increment steps after the push
proc runPortal {sens loadParam held {name ""} {h 0.0}} {
    global base scope
    buildSteelFiberPortal $base $scope $name $h
    if {$sens} {
        foreach p {1 2} w {fy E} {
            set members [dict get $scope $w]
            parameter $p element [lindex $members 0] $w
            foreach e [lrange $members 1 end] { addToParameter $p element $e $w }
        }
        if {$loadParam} { parameter 3 loadPattern 1 loadAtNode 3 1 }
    }
    system UmfPack; numberer RCM; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "portal reaches its push"
    set strain [sectionDeformation 1 1 1]
    set curv [sectionDeformation 1 1 2]
    # the extreme fiber strains of column 1's base, strain +/- 6 curv, both past 1.5 yield strains
    set yielded [expr {6.0 * abs($curv) - abs($strain) > 1.5 * 50.0 / 29000.0}]
    if {$held > 0} {
        integrator LoadControl 0.0
        check {[analyze $held] == 0} "portal is held"
    }
    return [list [nodeDisp 3 1] [sectionForce 1 1 2] $yielded]
}

# the sway, the vertical displacement of node 4 and the base section forces of column 1
proc sensitivities {} {
    set out {}
    foreach p {1 2} {
        foreach n {3 4} d {1 2} { lappend out [sensNodeDisp $n $d $p] }
        foreach s {1 2} { lappend out [sensSectionForce 1 1 $s $p] }
    }
    return $out
}

proc checkSame {held pushed tol msg} {
    set i 0
    foreach a $held b $pushed {
        if {abs($a - $b) > $tol * abs($b)} {
            error "check failed: $msg (entry $i): held [format %.17g $a], pushed [format %.17g $b]"
        }
        incr i
    }
}

foreach loadParam {0 1} pass {batch loop} {
    set resp [runPortal 1 $loadParam 0]
    check {[lindex $resp 2]} "$pass: column 1's base has yielded on both faces"
    set pushed [sensitivities]
    foreach s $pushed { check {abs($s) > 0.0} "$pass: every sensitivity is formed" }
    runPortal 1 $loadParam 3
    checkSame [sensitivities] $pushed 1e-12 "$pass: held steps keep the sensitivities"
    set results($pass) [sensitivities]
}
checkSame $results(loop) $results(batch) 1e-12 "the one-parameter loop against the batch"

# held perturbed runs against the held sensitivities: sway and column 1's base moment
foreach name {fy E} p {1 2} {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runPortal 0 0 3 $name $h]
    set dn [runPortal 0 0 3 $name [expr {-$h}]]
    set fdU [expr {([lindex $up 0] - [lindex $dn 0]) / (2 * $h)}]
    set fdM [expr {([lindex $up 1] - [lindex $dn 1]) / (2 * $h)}]
    set dU [lindex $results(batch) [expr {4 * ($p - 1)}]]
    set dM [lindex $results(batch) [expr {4 * ($p - 1) + 3}]]
    checkClose $dU $fdU [expr {1e-4 * abs($fdU) + 1e-12}] "d(sway)/d$name after the held steps"
    checkClose $dM $fdM [expr {1e-4 * abs($fdM) + 1e-9}] "d(base moment)/d$name after the held steps"
}
