# A mass W/g on a spatial sliding bearing under a sinusoidal ground acceleration along global Y
# (amplitude 3, period 1), local y = X and z = Y. Every step: bearing force + m (relative + ground
# acceleration) = 0, nothing moves across the excitation, the pendulum force stays within the
# friction band |V - N u/Reff| <= mu N with N = -q0 + V u/Reff; the flat slider's absolute
# acceleration never exceeds mu g; the element's own mass gives the history of the same nodal mass.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set g 9.81
set W 1000.0
set m [expr {$W / $g}]
set pi [expr {acos(-1.0)}]

# massAt: "node" puts m on node 2, "element" gives the bearing the mass 2 m (half to each node)
proc shake {elementArgs massAt nSteps body} {
    global W m
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 0 0 0
    fix 1 1 1 1 1 1 1
    fix 2 0 0 0 1 1 1
    if {$massAt eq "node"} { mass 2 $m $m 0 0 0 0 } else { lappend elementArgs -mass [expr {2.0 * $m}] }
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    frictionModel Coulomb 1 0.05
    eval element $elementArgs
    pattern Plain 1 Linear "load 2 0 0 -$W 0 0 0"
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    check {[analyze 1] == 0} "gravity step"
    loadConst -time 0
    wipeAnalysis
    timeSeries Trig 1 0.0 10.0 1.0 -factor 3.0
    pattern UniformExcitation 2 2 -accel 1
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 50
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
    for {set i 0} {$i < $nSteps} {incr i} {
        check {[analyze 1 0.001] == 0} "step $i"
        uplevel 1 $body
    }
}

proc groundAccel {} {
    global pi
    return [expr {3.0 * sin(2.0 * $pi * [getTime])}]
}

set mats {-P 1 -T 2 -My 2 -Mz 2 -orient 0 0 1 1 0 0}

# single pendulum, Reff 2, mu 0.05
set sliding 0
shake "singleFPBearing 1 1 2 1 2.2 0.2 0.001 $mats" node 1500 {
    set V [lindex [eleForce 1] 7]
    set u [nodeDisp 2 2]
    checkClose [expr {$V + $m * ([nodeAccel 2 2] + [groundAccel])}] 0.0 1e-8 "SFP dynamic balance"
    checkClose [nodeDisp 2 1] 0.0 1e-14 "no motion across the excitation"
    reactions
    checkClose [expr {[lindex [nodeReaction 1] 1] + $V}] 0.0 1e-8 "base shear is the bearing force"
    set N [expr {-[lindex [eleResponse 1 basicForce] 0] + $V * $u / 2.0}]
    set band [expr {abs($V - $N * $u / 2.0)}]
    check {$band <= 0.05 * $N * (1.0 + 1e-9)} "friction band: $band > mu N"
    if {$band > 0.05 * $N * (1.0 - 1e-6)} { incr sliding }
}
check {$sliding > 100} "the pendulum slides ($sliding steps at the band)"

# flat slider with nodal mass: the absolute acceleration is bounded by mu g
set peak 0.0
set history {}
shake "flatSliderBearing 1 1 2 1 0.001 $mats" node 1500 {
    set a [expr {abs([nodeAccel 2 2] + [groundAccel])}]
    if {$a > $peak} { set peak $a }
    lappend history [nodeDisp 2 2]
}
check {$peak <= 0.05 * $g * (1.0 + 1e-6)} "flat slider peak absolute acceleration $peak"
checkClose $peak [expr {0.05 * $g}] 1e-3 "flat slider reaches mu g"
check {abs([lindex $history end]) > 0.01} "the flat slider moved: [lindex $history end]"

# the same slider carrying the mass itself
set i 0
shake "flatSliderBearing 1 1 2 1 0.001 $mats" element 1500 {
    checkClose [nodeDisp 2 2] [lindex $history $i] 1e-9 "element mass history at step $i"
    incr i
}
