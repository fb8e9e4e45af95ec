# Restart of soil springs with dashpots under a shaking: a unit mass swings on a p-y, a t-z and a
# q-z spring (each beside a soft elastic spring) pushed by a sine past their elastic ranges, and a
# model saved after ten steps and restored in a new process goes on bit for bit, the spring's force
# (with its dashpot's share of the saved step) included.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_cases.tcl]

set analysis {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
}
set row {list [nodeDisp 2 1] [nodeVel 2 1] {*}[eleResponse 1 force]}
foreach {name law} {
    PySimple1 {uniaxialMaterial PySimple1 1 1 50.0 0.005 0.3 20.0}
    TzSimple1 {uniaxialMaterial TzSimple1 1 2 50.0 0.005 20.0}
    QzSimple1 {uniaxialMaterial QzSimple1 1 1 50.0 0.005 0.05 20.0}
} {
    set model "
        node 1 0.0; node 2 0.0; fix 1 1
        mass 2 1.0
        $law
        uniaxialMaterial Elastic 99 10.0
        element zeroLength 1 1 2 -mat 1 -dir 1
        element zeroLength 2 1 2 -mat 99 -dir 1
        timeSeries Trig 1 0.0 10.0 0.5 -factor 40.0
        pattern Plain 1 1 { load 2 1.0 }
    "
    set rows [restartCase restart_soil_$name 1 1 $model $analysis $row {analyze 1 0.01} 10 60]
    # after the save the spring's force turns both ways over more than half its capacity (the q-z
    # spring lifts off against its small suction)
    set forces {}
    foreach r $rows { lappend forces [lindex $r 2] }
    set high [tcl::mathfunc::max {*}$forces]
    set low [tcl::mathfunc::min {*}$forces]
    check {$high > 0.0 && $low < 0.0 && $high - $low > 25.0} "$name: the spring is swung both ways ($low to $high)"
}
puts "restart_soil_springs_shaken: three springs resume bit for bit"
