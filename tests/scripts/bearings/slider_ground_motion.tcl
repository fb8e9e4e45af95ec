# A mass W/g on a plane sliding bearing under a sinusoidal ground acceleration (amplitude 3, period 1).
# Every step: bearing force + m (relative + ground acceleration) = 0; the pendulum force stays
# within the friction band |V - N u/Reff| <= mu N with N = W + V u/Reff; the flat slider's absolute
# acceleration never exceeds mu g; with velocity-dependent friction V = mu(|v|) W while it slides.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set g 9.81
set W 1000.0
set m [expr {$W / $g}]
set pi [expr {acos(-1.0)}]

proc shake {elementArgs friction nSteps body} {
    global W m
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    fix 1 1 1 1
    fix 2 0 0 1
    mass 2 $m 0 0
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    eval frictionModel $friction
    eval element $elementArgs
    pattern Plain 1 Linear "load 2 0 -$W 0"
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
    pattern UniformExcitation 2 1 -accel 1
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

# ground acceleration at the current time
proc groundAccel {} {
    global pi
    return [expr {3.0 * sin(2.0 * $pi * [getTime])}]
}

# single pendulum, Reff 2, mu 0.05
set sliding 0
shake {singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0} {Coulomb 1 0.05} 1500 {
    set V [lindex [eleForce 1] 3]
    set u [nodeDisp 2 1]
    checkClose [expr {$V + $m * ([nodeAccel 2 1] + [groundAccel])}] 0.0 1e-8 "SFP dynamic balance"
    reactions
    checkClose [expr {[lindex [nodeReaction 1] 0] + $V}] 0.0 1e-8 "base shear is the bearing force"
    set N [expr {$W + $V * $u / 2.0}]
    set band [expr {abs($V - $N * $u / 2.0)}]
    check {$band <= 0.05 * $N * (1.0 + 1e-9)} "friction band: $band > mu N"
    if {$band > 0.05 * $N * (1.0 - 1e-6)} { incr sliding }
}
check {$sliding > 100} "the pendulum slides ($sliding steps at the band)"

# flat slider: the absolute acceleration is bounded by mu g
set peak 0.0
shake {flatSliderBearing 1 1 2 1 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0} {Coulomb 1 0.05} 1500 {
    set a [expr {abs([nodeAccel 2 1] + [groundAccel])}]
    if {$a > $peak} { set peak $a }
}
check {$peak <= 0.05 * $g * (1.0 + 1e-6)} "flat slider peak absolute acceleration $peak"
checkClose $peak [expr {0.05 * $g}] 1e-3 "flat slider reaches mu g"

# velocity-dependent friction: V = mu(|v|) W while sliding
set checked 0
shake {flatSliderBearing 1 1 2 2 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0} {VDependent 2 0.04 0.10 25.0} 1500 {
    set V [expr {abs([lindex [eleForce 1] 3])}]
    set v [expr {abs([nodeVel 2 1])}]
    set limit [expr {(0.10 - 0.06 * exp(-25.0 * $v)) * $W}]
    check {$V <= $limit * (1.0 + 1e-9)} "V $V within mu(|v|) W = $limit"
    # sliding (the slider's own rate is the node's, the axial spring being stiff)
    if {$V > $limit * (1.0 - 1e-6) && $v > 0.05} { incr checked }
}
check {$checked > 100} "steps sliding at V = mu(|v|) W above v 0.05: $checked"
