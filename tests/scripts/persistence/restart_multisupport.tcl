# Restart of a multi-support excitation: a mass on two springs in series whose far support follows
# its own ground motion (a sampled sine acceleration, integrated to displacement by the pattern's
# motion). Saved halfway, the transient resumes after `wipe` and `restore` and gives the unbroken
# run's steps bit for bit: the pattern comes back with its motion under the motion's tag and the
# imposed-motion constraint finds it again.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain multisupport.*] { file delete $f }

proc model2 {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0 -mass 0.5
    node 3 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    set values {}
    for {set i 0} {$i <= 400} {incr i} { lappend values [expr {sin(0.05 * $i)}] }
    pattern MultipleSupport 1 "
        groundMotion 7 Plain -accel {Path -dt 0.01 -values {$values}}
        imposedMotion 3 1 7
    "
}
proc transient {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
}
proc steps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        lappend lines [format "%.17g %.17g %.17g" [getTime] [nodeDisp 2 1] [nodeDisp 3 1]]
    }
    return $lines
}

model2
transient
steps 20
database File multisupport
save 20
set first [steps 20]
check {abs([lindex [lindex $first end] 2]) > 1e-4} "the support moves"
check {abs([lindex [lindex $first end] 1]) > 1e-5} "the mass responds"
wipe
database File multisupport
restore 20
transient
checkEqual [steps 20] $first "the steps after a restore past wipe"
puts "restart_multisupport: the multi-support transient resumes bit for bit"
