# Restart of a displacement-controlled pushover: a fiber force-based cantilever (Steel02 and
# Concrete02) under constant gravity, pushed at its top. Saved halfway, the push resumes after
# `wipe` and `restore` with the same integrator and gives the unbroken run's steps bit for bit,
# its load factor (the model time) included.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain pushover.*] { file delete $f }

proc column {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 144.0
    fix 1 1 1 1
    uniaxialMaterial Concrete02 1 -5.0 -0.002 -1.0 -0.006 0.1 0.5 250.0
    uniaxialMaterial Steel02 2 60.0 29000.0 0.01 18.0 0.925 0.15
    section Fiber 1 {
        patch rect 1 10 1 -9.0 -9.0 9.0 9.0
        layer straight 2 3 1.0 7.0 7.0 7.0 -7.0
        layer straight 2 3 1.0 -7.0 7.0 -7.0 -7.0
    }
    geomTransf PDelta 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 5
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 -200.0 0.0 }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 20; algorithm Newton
    integrator LoadControl 0.25; analysis Static
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
    timeSeries Linear 2
    pattern Plain 2 2 { load 2 1.0 0.0 0.0 }
}
proc push {} {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 30; algorithm Newton
    integrator DisplacementControl 2 1 0.05; analysis Static
}
proc pushSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { error "step failed at [getTime]" }
        set row [list [format %.17g [getTime]] [format %.17g [nodeDisp 2 1]]]
        foreach q [eleResponse 1 basicForce] { lappend row [format %.17g $q] }
        lappend lines [join $row " "]
    }
    return $lines
}

column
push
pushSteps 20
database File pushover
save 20
set first [pushSteps 20]
checkClose [lindex [lindex $first end] 1] 2.0 1e-12 "the top has been pushed 40 steps of 0.05"
check {[lindex [lindex $first end] 0] > 0.0} "the push needs a positive lateral load"
wipe
database File pushover
restore 20
push
checkEqual [pushSteps 20] $first "the steps after a restore past wipe"
puts "restart_pushover: the pushover resumes bit for bit"
