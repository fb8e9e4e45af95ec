# Restart of a spring of each hysteretic, degrading and soil law: a zeroLength of the law (beside
# a soft elastic spring that keeps the system regular where the law has no stiffness) is cycled
# by displacement control past its nonlinear range, saved, and run on. A restore after `wipe`
# and a restore in a new process repeat the steps after the save bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) restart_table.tcl]
foreach f [glob -nocomplain uniaxiallaws.*] { file delete $f }

# name, the commands that define material 1, the displacement step (its sign is the first
# direction of loading), and optionally a dict that gives the elastic spring's stiffness (elastic)
# or the steps before and after the save (before, after) in place of the cycle of that step
set cases {
    {Hysteretic {uniaxialMaterial Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.05 0.2} 0.006}
    {Hysteretic2pt {uniaxialMaterial Hysteretic 1 10 0.01 20 0.04 -10 -0.01 -20 -0.04 0.8 0.2 0.1 0.1 0.5} 0.006}
    {SelfCentering {uniaxialMaterial SelfCentering 1 1000.0 100.0 10.0 0.5 0.03 0.05 10.0} 0.004}
    {TARN {uniaxialMaterial TARN 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1} 0.15}
    {Fatigue {uniaxialMaterial Steel01 2 60.0 29000.0 0.02; uniaxialMaterial Fatigue 1 2 -E0 0.02 -m -0.5} 0.001}
    {HyperbolicGap {uniaxialMaterial HyperbolicGapMaterial 1 100.0 50.0 0.7 -50.0 -0.01} -0.01}
    {LimitState {uniaxialMaterial LimitState 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.05 0.2} 0.006}
    {Bilin {uniaxialMaterial Bilin 1 1000 0.01 0.01 10 -10 1.0 1.0 1.0 1.0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1} 0.004}
    {ConfinedConcrete01 {uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16} -0.0006}
    {PySimple1 {uniaxialMaterial PySimple1 1 1 100.0 0.01 0.3 0.0} 0.004}
    {TzSimple1 {uniaxialMaterial TzSimple1 1 2 100.0 0.01 0.0} 0.004}
    {QzSimple1 {uniaxialMaterial QzSimple1 1 1 100.0 0.01 0.3 0.0} 0.004}
    {TzSimple1/cycles {uniaxialMaterial TzSimple1 1 1 50.0 0.005 0.0} 0.003 {
        elastic 10.0 before {walk 20} after {walk 20}}}
    {TzSimple1/type2-cycles {uniaxialMaterial TzSimple1 1 2 50.0 0.005 1.0} 0.001 {
        elastic 10.0 before {walk 20} after {walk 20}}}
    {QzSimple1/cycles {uniaxialMaterial QzSimple1 1 1 500.0 0.02 0.5} 0.03 {
        elastic 10.0 before {walk 5} after {walk 20}}}
    {pyZORV {uniaxialMaterial pyZORV 1 1 100.0 0.01 0.3} 0.004}
    {pyZORV/sliding-back {uniaxialMaterial pyZORV 1 1 100.0 0.01 0.3} 0.005 {
        elastic 10.0 before {0.005 0.005 0.005 0.005 0.005 0.005 -0.005 -0.005}
        after {-0.005 -0.005 -0.005 -0.005 -0.005 -0.005 -0.005 -0.005 -0.005 -0.005 0.005 0.005}}}
    {Backbone {hystereticBackbone Trilinear 1 0.001 10 0.01 15 0.05 20; uniaxialMaterial Backbone 1 1} 0.004}
}

proc spring {materials {elastic 1.0}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0
    fix 1 1
    eval $materials
    uniaxialMaterial Elastic 99 $elastic
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 1 2 -mat 99 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
}
proc springAnalysis {} {
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
    integrator DisplacementControl 2 1 0.001
    analysis Static
}
# steps of the given sizes at node 2: its displacement and the law's force
proc cycle {increments} {
    set lines {}
    foreach du $increments {
        integrator DisplacementControl 2 1 $du
        if {[analyze 1] != 0} { error "step of $du failed at [nodeDisp 2 1]" }
        lappend lines [format "%.17g %.17g" [nodeDisp 2 1] [lindex [eleResponse 1 force] 0]]
    }
    return $lines
}
# out, back past the other side, and out again (the first half before the save)
proc history {du} {
    return [list [concat [lrepeat 6 $du] [lrepeat 9 [expr {-$du}]]] [concat [lrepeat 12 $du] [lrepeat 5 [expr {-$du}]]]]
}

# count increments of the cycle +du +du -du -du -du -du +du +du, from its step first on
proc walkSteps {du first count} {
    set signs {1 1 -1 -1 -1 -1 1 1}
    set steps {}
    for {set k $first} {$k < $first + $count} {incr k} { lappend steps [expr {[lindex $signs [expr {$k % 8}]] * $du}] }
    return $steps
}

set restart {store uniaxiallaws commit 5 ndm 1 ndf 1 analysis springAnalysis column 1 what spring}
set child [list [list proc springAnalysis {} [info body springAnalysis]] [list proc cycle {increments} [info body cycle]]]
set expected {}
set db 0
foreach c $cases {
    lassign $c name materials du given
    incr db
    lassign [history $du] before after
    set given [dict merge [dict create elastic 1.0 before $before after $after] $given]
    dict with given {}
    # {walk n}: n steps of the walk's cycle (out twice, back four times, out twice), those after the
    # save going on from where the first ones left the cycle
    if {[lindex $before 0] eq "walk"} {
        set n [lindex $before 1]
        set before [walkSteps $du 0 $n]
        set after [walkSteps $du $n [lindex $after 1]]
    }
    spring $materials $elastic
    springAnalysis
    set start [cycle $before]
    restartTableCase $restart $name $db $start $after expected child
}

# a new process: each spring comes from its store alone
set names {}
foreach c $cases { lappend names [lindex $c 0] }
restartTableInNewProcess $restart $names $expected $child
puts "restart_uniaxial_laws: [llength $cases] laws resume bit for bit"

# The laws without a record: a model that holds one is refused at save, naming the law, before
# anything is written, and is left as it was.
set nothing {
    {BoucWen {uniaxialMaterial BoucWen 1 0.1 1000 1 50 50 1 0 0 0}}
    {CloughDamage {damageModel ParkAng 3 0.1 0.1 1.0
                   uniaxialMaterial CloughDamage 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 3 3 3 3}}
}
foreach c $nothing {
    lassign $c name materials
    incr db
    spring $materials
    springAnalysis
    set start [cycle [lrepeat 4 0.002]]
    database File uniaxiallaws.$db
    set message [checkError {save 5} "$name: a model that holds it is refused"]
    check {[string match "*uniaxialMaterial 1 ($name*) of element 1 (ZeroLength) cannot be saved*" $message]} \
        "$name: the refusal names the law ($message)"
    checkEqual [glob -nocomplain uniaxiallaws.$db.*] {} "$name: nothing was written"
    checkEqual [format %.17g [nodeDisp 2 1]] [lindex [lindex $start end] 0] "$name: the live model is as it was"
}
puts "restart_uniaxial_laws: [llength $nothing] laws without a record are refused at save"
