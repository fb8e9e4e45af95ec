# Restart with every time series that can be saved: a damped cantilever loaded through
# Rectangular, Trig, Triangle, Pulse, Linear, Constant, Path and Path-with-times series and
# shaken by a ground-motion record read from a file. A restore after `wipe` repeats the steps
# after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain series.*] { file delete $f }
set f [open record.acc w]
for {set i 0} {$i < 400} {incr i} { puts $f [expr {0.3*sin(0.37*$i)}] }
close $f

proc oscillator {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 100.0
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 3000.0 50.0 1
    mass 2 0.1 0.1 0.0
    timeSeries Rectangular 1 0.0 2.0 -factor 0.5
    timeSeries Trig 2 0.0 3.0 0.7 -factor 0.4
    timeSeries Triangle 3 0.0 3.0 0.9 -factor 0.3
    timeSeries Pulse 4 0.0 3.0 0.5 -width 0.3 -factor 0.2
    timeSeries Linear 5 -factor 0.05
    timeSeries Constant 6 -factor 0.1
    timeSeries Path 7 -dt 0.1 -values {0.0 0.2 -0.1 0.3 0.0} -factor 1.0
    timeSeries Path 8 -time {0.0 0.3 0.9 1.4 3.0} -values {0.0 0.4 -0.2 0.1 0.0}
    foreach s {1 2 3 4 5 6 7 8} {
        pattern Plain $s $s { load 2 1.0 0.0 0.0 }
    }
    pattern Uniform 9 1 1.0 -accel record.acc 0.01 {}
    rayleigh 0.1 0.0 0.0 0.0
}
proc dynamics {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
proc steps {n} {
    set rows {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        lappend rows [format "%.17g %.17g" [nodeDisp 2 1] [nodeVel 2 1]]
    }
    return $rows
}
oscillator
dynamics
steps 120
database File series
save 120
set first [steps 80]
check {abs([lindex [lindex $first end] 0]) > 1e-4} "the oscillator moves"
wipe
database File series
restore 120
rayleigh 0.1 0.0 0.0 0.0
dynamics
checkEqual [steps 80] $first "the steps after a restore past wipe"
puts "restart_series: every series resumes bit for bit"
