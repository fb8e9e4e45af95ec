# Material parameters of a Steel01 fiber frame are differentiated in one batch (every parameter
# active at once for its own gradient); a model holding a parameter the batch cannot take (a nodal
# load) runs the one-parameter loop instead. Both must give the same sensitivities to the bit, and
# the batch must agree with central differences. The portal is pushed past first yield and back,
# so the fibers' history derivatives (loading, unloading, reloading) enter the pseudo-loads.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) steel_fiber_portal.tcl]

logFile run.log
reliability

# The members' own steels (element i, material i); the parameters reach fy of the columns, E of
# column 2 and the beam, b of the beam and column 1, so that every fiber carries two gradients.
set scope {fy {1 2} E {2 3} b {3 1}}
set base {fy 50.0 E 29000.0 b 0.02}

# extra: none, "load" (a load parameter 4) or "third" (parameter 4 on fibers already active for
# parameters 1 and 3 of element 1: three gradients on one fiber); name and h perturb one
# parameter's value in the members it reaches, for the differences
proc runPortal {extra sens {name ""} {h 0.0}} {
    global base scope
    buildSteelFiberPortal $base $scope $name $h
    if {$sens} {
        foreach p {1 2 3} w {fy E b} {
            set members [dict get $scope $w]
            parameter $p element [lindex $members 0] $w
            addToParameter $p element [lindex $members 1] $w
        }
        if {$extra eq "load"} { parameter 4 loadPattern 1 loadAtNode 3 1 }
        if {$extra eq "third"} { parameter 4 element 1 E }
    }
    system UmfPack; numberer RCM; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    integrator LoadControl 0.1
    check {[analyze 10] == 0} "portal reaches its push"
    set beyond [expr {abs([lindex [sectionDeformation 1 1 2] 0]) * 6.0 > 1.5 * 50.0 / 29000.0}]
    integrator LoadControl -0.15
    check {[analyze 10] == 0} "portal is pushed back"
    return [list [nodeDisp 3 1] [nodeDisp 4 2] [sectionForce 1 1 2] $beyond]
}

# every sensitivity of the first three parameters, printed in full
proc sensitivities {} {
    set out {}
    foreach p {1 2 3} {
        foreach n {3 4} { foreach d {1 2 3} { lappend out [format %.17g [sensNodeDisp $n $d $p]] } }
        foreach e {1 2 3} { foreach s {1 4} { lappend out [format %.17g [sensSectionForce $e $s 2 $p]] } }
    }
    return $out
}

set resp [runPortal none 1]
check {[lindex $resp 3]} "the base of column 1 has yielded"
set batched [sensitivities]
set d1 [list [sensNodeDisp 3 1 1] [sensNodeDisp 3 1 2] [sensNodeDisp 3 1 3]]

foreach extra {load third} {
    runPortal $extra 1
    checkEqual [sensitivities] $batched "the one-parameter loop ($extra) against the batch"
}
runPortal third 1
check {abs([sensNodeDisp 3 1 4]) > 0.0} "the third gradient of column 1's fibers is formed"

foreach name {fy E b} dd $d1 {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set u [lindex [runPortal none 0 $name $h] 0]
    set d [lindex [runPortal none 0 $name [expr {-$h}]] 0]
    set fd [expr {($u - $d) / (2 * $h)}]
    checkClose $dd $fd [expr {1e-4 * abs($fd) + 1e-10}] "d(sway)/d$name against central differences"
}
