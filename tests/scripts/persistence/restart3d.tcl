# Restart of a space frame: a fiber force-based column (FiberSection3d of Concrete01 and
# Steel01, P-Delta transformation) under an elastic beam with a corotational transformation and a
# tip mass, shaken in x and y. A rollback to a save and a restore after `wipe` repeat the steps
# after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain frame3d.*] { file delete $f }

proc frame {} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 0.0 0.0 120.0
    node 3 96.0 0.0 120.0
    fix 1 1 1 1 1 1 1
    fix 2 0 0 0 0 0 1
    uniaxialMaterial Concrete02 1 -4.0 -0.002 -0.8 -0.006 0.1 0.4 200.0
    uniaxialMaterial Steel01 2 60.0 29000.0 0.01
    uniaxialMaterial Elastic 3 3000.0
    section Fiber 1 {
        patch rect 1 8 8 -8.0 -8.0 8.0 8.0
        layer straight 2 3 0.79 6.0 6.0 6.0 -6.0
        layer straight 2 3 0.79 -6.0 6.0 -6.0 -6.0
    }
    geomTransf PDelta 1 1.0 0.0 0.0
    geomTransf Corotational 2 0.0 0.0 1.0
    element forceBeamColumn 1 1 2 1 Lobatto 1 4 -iter 20 1e-10
    element elasticBeamColumn 2 2 3 100.0 29000.0 11000.0 8000.0 800.0 800.0 2
    mass 3 0.2 0.2 0.2 0.0 0.0 0.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 0.0 -4.0 0.0 0.0 0.0 }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-9 20; algorithm Newton
    integrator LoadControl 0.25; analysis Static
    if {[analyze 4] != 0} { error "gravity failed" }
    loadConst -time 0.0
    wipeAnalysis
    set values {}
    for {set i 0} {$i < 400} {incr i} { lappend values [expr {sin(2.0*acos(-1.0)*$i*0.01/0.4)}] }
    timeSeries Path 5 -dt 0.01 -values $values -factor 20.0
    pattern UniformExcitation 2 1 -accel 5
    pattern UniformExcitation 3 2 -accel 5
}
proc frameAnalysis {} {
    rayleigh 0.2 0.0 0.0 0.002
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-9 30; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
proc frameSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        set row {}
        foreach d {1 2 3} { lappend row [format %.17g [nodeDisp 3 $d]] }
        foreach q [eleResponse 1 basicForce] { lappend row [format %.17g $q] }
        lappend lines [join $row " "]
    }
    return $lines
}

frame
frameAnalysis
frameSteps 100
database File frame3d
save 100
set first [frameSteps 60]
check {abs([lindex [lindex $first end] 0]) > 1e-3} "the frame sways"
restore 100
checkEqual [frameSteps 60] $first "the steps after a rollback"
wipe
database File frame3d
restore 100
frameAnalysis
checkEqual [frameSteps 60] $first "the steps after a restore past wipe"
puts "restart3d: the space frame resumes bit for bit"
