# Restart of a plane frame built from the other saved kinds: displacement-based fiber columns
# with a corotational transformation and a mass density, an elastic girder under uniform and
# point beam loads, an equalDOF constraint to a third column, Steel01, Concrete01 and elastic
# fibers. A restore after `wipe` repeats the steps after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain variants.*] { file delete $f }

proc frame {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 200.0 0.0; node 5 400.0 0.0
    node 3 0.0 120.0; node 4 200.0 120.0; node 6 400.0 120.0
    fix 1 1 1 1; fix 2 1 1 1; fix 5 1 1 1
    uniaxialMaterial Concrete01 1 -4.0 -0.002 -0.8 -0.006
    uniaxialMaterial Steel01 2 60.0 29000.0 0.01
    uniaxialMaterial Elastic 3 3000.0
    section Fiber 1 {
        patch rect 1 12 1 -7.0 -7.0 7.0 7.0
        layer straight 2 2 1.0 5.5 5.5 5.5 -5.5
        layer straight 2 2 1.0 -5.5 5.5 -5.5 -5.5
    }
    section Fiber 2 { patch rect 3 8 1 -6.0 -6.0 6.0 6.0 }
    geomTransf Corotational 1
    geomTransf Linear 2
    element dispBeamColumn 1 1 3 4 1 1 -mass 0.001
    element dispBeamColumn 2 2 4 4 1 1 -mass 0.001
    element dispBeamColumn 4 5 6 3 2 1
    element elasticBeamColumn 3 3 4 100.0 29000.0 5000.0 2
    equalDOF 4 6 1
    mass 3 0.1 0.1 0.0
    mass 4 0.1 0.1 0.0
    timeSeries Linear 1
    pattern Plain 1 1 {
        eleLoad -ele 3 -type -beamUniform -0.05
        eleLoad -ele 3 -type -beamPoint -2.0 0.4
        load 3 0.0 -5.0 0.0
    }
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-9 20; algorithm Newton
    integrator LoadControl 0.25; analysis Static
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
    set values {}
    for {set i 0} {$i < 300} {incr i} { lappend values [expr {sin(2.0*acos(-1.0)*$i*0.01/0.5)}] }
    timeSeries Path 5 -dt 0.01 -values $values -factor 60.0
    pattern UniformExcitation 2 1 -accel 5
}
proc frameAnalysis {} {
    rayleigh 0.3 0.0 0.0 0.003
    constraints Transformation; numberer RCM; system BandGeneral; test NormDispIncr 1e-9 30; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
proc frameSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        set row {}
        foreach nd {3 4 6} { lappend row [format %.17g [nodeDisp $nd 1]] }
        foreach e {1 3 4} { foreach q [eleResponse $e localForce] { lappend row [format %.17g $q] } }
        lappend lines [join $row " "]
    }
    return $lines
}

frame
frameAnalysis
frameSteps 80
database File variants
save 80
set first [frameSteps 60]
check {abs([lindex [lindex $first end] 0]) > 1e-4} "the frame sways"
checkEqual [lindex [lindex $first end] 1] [lindex [lindex $first end] 2] "equalDOF ties the sway of nodes 4 and 6"
wipe
database File variants
restore 80
frameAnalysis
checkEqual [frameSteps 60] $first "the steps after a restore past wipe"
puts "restart_variants: the plane frame resumes bit for bit"
