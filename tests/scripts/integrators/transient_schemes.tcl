source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Linear damped oscillator: m = 1, k = 4 pi^2 (omega = 2 pi), c = 0.5 m (mass-proportional
# Rayleigh damping on the node), ramp load p(t) = t, at rest at t = 0.
set PI [expr {acos(-1.0)}]
set M 1.0
set K [expr {4.0 * $PI * $PI}]

proc oscillator {c algorithmWords testWords} {
    global K
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial Elastic 1 $K
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    if {$c != 0.0} { rayleigh $c 0.0 0.0 0.0 }
    constraints Plain
    numberer Plain
    system ProfileSPD
    if {$testWords ne ""} { test {*}$testWords }
    algorithm {*}$algorithmWords
}

# --- Independent recurrences of each family on m u'' + c u' + k u = t -------------------------
# Generalized alpha family: equilibrium
#   m [(1-aI) a_n + aI a_{n+1}] + c [(1-aF) v_n + aF v_{n+1}] + k [(1-aF) u_n + aF u*] = p(t_n + s dt)
# with the Newmark relations; u* = u_{n+1} (implicit) or the predictor (explicit stiffness).
proc galpha {c dt n aI aF beta gamma s implicit} {
    global M K
    set u 0.0; set v 0.0; set a 0.0; set out {}
    for {set i 0} {$i < $n} {incr i} {
        set t [expr {$i * $dt}]
        set up [expr {$u + $dt * $v + (0.5 - $beta) * $dt * $dt * $a}]
        set vp [expr {$v + (1.0 - $gamma) * $dt * $a}]
        set rhs [expr {($t + $s * $dt) - $M * (1.0 - $aI) * $a - $c * ((1.0 - $aF) * $v + $aF * $vp)
                       - $K * ((1.0 - $aF) * $u + $aF * $up)}]
        set lhs [expr {$M * $aI + $c * $aF * $gamma * $dt + $implicit * $K * $aF * $beta * $dt * $dt}]
        set a1 [expr {$rhs / $lhs}]
        set u [expr {$up + $beta * $dt * $dt * $a1}]
        set v [expr {$vp + $gamma * $dt * $a1}]
        set a $a1
        lappend out $u
    }
    return $out
}
# Collocation: Newmark relations over theta dt, equilibrium at t + theta dt, then back to t + dt.
proc colloc {c dt n theta beta gamma} {
    global M K
    set u 0.0; set v 0.0; set a 0.0; set out {}
    set h [expr {$theta * $dt}]
    for {set i 0} {$i < $n} {incr i} {
        set t [expr {$i * $dt}]
        set up [expr {$u + $h * $v + (0.5 - $beta) * $h * $h * $a}]
        set vp [expr {$v + (1.0 - $gamma) * $h * $a}]
        set at [expr {(($t + $h) - $c * $vp - $K * $up) / ($M + $c * $gamma * $h + $K * $beta * $h * $h)}]
        set a1 [expr {$a + ($at - $a) / $theta}]
        set u [expr {$u + $dt * $v + $dt * $dt * ((0.5 - $beta) * $a + $beta * $a1)}]
        set v [expr {$v + $dt * ((1.0 - $gamma) * $a + $gamma * $a1)}]
        set a $a1
        lappend out $u
    }
    return $out
}
# Central difference with equilibrium at t_n: (m/dt^2 + c/(2dt)) u_{n+1} = p_n - k u_n
#   + m (2 u_n - u_{n-1})/dt^2 + c u_{n-1}/(2 dt), u_{-1} = u_0.
proc cdiff {c dt n} {
    global M K
    set um 0.0; set u 0.0; set out {}
    for {set i 0} {$i < $n} {incr i} {
        set t [expr {$i * $dt}]
        set u1 [expr {($t - $K * $u + $M * (2.0 * $u - $um) / ($dt * $dt) + $c * $um / (2.0 * $dt))
                      / ($M / ($dt * $dt) + $c / (2.0 * $dt))}]
        set um $u; set u $u1
        lappend out $u
    }
    return $out
}
# Central difference with the velocity at mid-step: m a_n = p_n - k u_n - c v_{n-1/2}.
proc cdiffMid {c dt n} {
    global M K
    set u 0.0; set v 0.0; set out {}
    for {set i 0} {$i < $n} {incr i} {
        set t [expr {$i * $dt}]
        set a [expr {($t - $K * $u - $c * $v) / $M}]
        set u1 [expr {$u + $dt * $v + $dt * $dt * $a}]
        set v [expr {($u1 - $u) / $dt}]
        set u $u1
        lappend out $u
    }
    return $out
}
# TR-BDF2: trapezoidal steps alternating with three-point backward differences of equal size.
proc trbdf2 {c dt n} {
    global M K
    set u 0.0; set v 0.0; set a 0.0; set um 0.0; set vm 0.0; set out {}
    for {set i 0} {$i < $n} {incr i} {
        set t1 [expr {($i + 1) * $dt}]
        if {$i % 2 == 0} {
            set a1 [expr {($t1 - $c * ($v + 0.5 * $dt * $a) - $K * ($u + $dt * $v + 0.25 * $dt * $dt * $a))
                          / ($M + 0.5 * $dt * $c + 0.25 * $dt * $dt * $K)}]
            set u1 [expr {$u + $dt * $v + 0.25 * $dt * $dt * ($a + $a1)}]
            set v1 [expr {$v + 0.5 * $dt * ($a + $a1)}]
        } else {
            set A [expr {(-4.0 * $u + $um) / (2.0 * $dt)}]
            set B [expr {(-4.0 * $v + $vm) / (2.0 * $dt)}]
            set u1 [expr {($t1 - $M * ($B + 1.5 / $dt * $A) - $c * $A)
                          / ($M * 2.25 / ($dt * $dt) + $c * 1.5 / $dt + $K)}]
            set v1 [expr {$A + 1.5 / $dt * $u1}]
            set a1 [expr {$B + 1.5 / $dt * $v1}]
        }
        set um $u; set vm $v
        set u $u1; set v $v1; set a $a1
        lappend out $u
    }
    return $out
}
# Closed form of the ramp response.
proc exact {c t} {
    global M K
    set w [expr {sqrt($K / $M)}]
    set z [expr {$c / (2.0 * $M * $w)}]
    set wd [expr {$w * sqrt(1.0 - $z * $z)}]
    set A [expr {$c / ($K * $K)}]
    set B [expr {($z * $w * $A - 1.0 / $K) / $wd}]
    return [expr {($t - $c / $K) / $K + exp(-$z * $w * $t) * ($A * cos($wd * $t) + $B * sin($wd * $t))}]
}

# The run of one scheme: every step's displacement.
proc run {integratorWords algorithmWords testWords c dt n} {
    oscillator $c $algorithmWords $testWords
    integrator {*}$integratorWords
    analysis Transient
    set out {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 $dt] != 0} { error "$integratorWords: step $i failed" }
        lappend out [nodeDisp 2 1]
    }
    return $out
}

set rhoGA 0.6
set aMGA [expr {(2.0 - $rhoGA) / (1.0 + $rhoGA)}]
set aFGA [expr {1.0 / (1.0 + $rhoGA)}]
set collocBeta 0.16151252492318235
# HHTGeneralized from rhoInf 0.8: aI = (2 - r)/(1 + r), aF = 1/(1 + r), beta = aF^2, gamma = (3 - r)/(2 (1 + r)).
set r 0.8
set hhtG [list galpha [expr {(2.0 - $r) / (1.0 + $r)}] [expr {1.0 / (1.0 + $r)}] [expr {1.0 / (1.0 + $r)**2}] \
              [expr {(3.0 - $r) * 0.5 / (1.0 + $r)}] [expr {1.0 / (1.0 + $r)}] 1]

# scheme words | algorithm | test | recurrence (called with c dt n first) | order of accuracy (0: not
# checked). HHT1 applies the loads at t + dt while it weights the response at t + alpha dt: first order.
set cases [list \
    {Newmark 0.5 0.25}                  Linear {}  {galpha 1.0 1.0 0.25 0.5 1.0 1}  2 \
    {Newmark 0.5 0.25 -form a}          Newton {NormDispIncr 1e-14 10} {galpha 1.0 1.0 0.25 0.5 1.0 1} 2 \
    {Newmark 0.9 0.49}                  Linear {}  {galpha 1.0 1.0 0.49 0.9 1.0 1} 1 \
    {Newmark1 0.5 0.25}                 Linear {}  {galpha 1.0 1.0 0.25 0.5 1.0 1}  2 \
    {HHT 0.9}                           Linear {}  {galpha 1.0 0.9 0.3025 0.6 0.9 1} 2 \
    {HHT 0.9 0.3025 0.6}                Linear {}  {galpha 1.0 0.9 0.3025 0.6 0.9 1} 2 \
    {HHT1 0.9}                          Linear {}  {galpha 1.0 0.9 0.3025 0.6 1.0 1} 1 \
    [list GeneralizedAlpha $aMGA $aFGA] Linear {} \
        [list galpha $aMGA $aFGA [expr {(1.0 + $aMGA - $aFGA)**2 * 0.25}] [expr {0.5 + $aMGA - $aFGA}] $aFGA 1] 2 \
    {HHTGeneralized 0.8}                Linear {}  $hhtG 2 \
    {HHTGeneralized 1.0 0.9 0.3025 0.6 0.0 0.0 0.0 0.0} Linear {} {galpha 1.0 0.9 0.3025 0.6 0.9 1} 2 \
    {AlphaOS 0.9}                       Linear {}  {galpha 1.0 0.9 0.3025 0.6 0.9 1} 2 \
    {AlphaOSGeneralized 0.8 -updateDomain} Linear {} $hhtG 2 \
    {Collocation 1.5}                   Linear {}  [list colloc 1.5 $collocBeta 0.5] 2 \
    {Collocation 1.2 0.25 0.5}          Linear {}  {colloc 1.2 0.25 0.5} 2 \
    {WilsonTheta 1.4}                   Linear {}  {colloc 1.4 0.16666666666666666 0.5} 2 \
    {WilsonTheta 1.0}                   Linear {}  {galpha 1.0 1.0 0.16666666666666666 0.5 1.0 1} 2 \
    {TRBDF2}                            Linear {}  {trbdf2} 2 \
    {CentralDifference}                 Linear {}  {cdiff} 2 \
    {CentralDifferenceAlternative}      Linear {}  {cdiffMid} 1 \
    {NewmarkExplicit 0.5}               Linear {}  {galpha 1.0 1.0 0.0 0.5 1.0 0} 2 \
    {HHTExplicit 0.9}                   Linear {}  {galpha 1.0 0.9 0.0 0.5 0.9 0} 0 \
    {HHTGeneralizedExplicit 1.0 0.9 0.25 0.6} Linear {} {galpha 1.0 0.9 0.25 0.6 0.9 0} 0 \
    {NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 3} Newton {FixedNumIter 3} {galpha 1.0 1.0 0.25 0.5 1.0 1} 2 \
    {HHTHSFixedNumIter 0.8 -polyOrder 1} Newton {FixedNumIter 2} $hhtG 2 \
    {CollocationHSFixedNumIter 1.5}     Newton {FixedNumIter 4} [list colloc 1.5 $collocBeta 0.5] 2 \
    {NewmarkHSIncrLimit 0.5 0.25 1.0}   Linear {}  {galpha 1.0 1.0 0.25 0.5 1.0 1} 2 \
    {HHTHSIncrLimit 0.8 1.0e-3 -normType 0} Newton {NormDispIncr 1e-15 200} $hhtG 2 \
    {CollocationHSIncrLimit 1.2 0.25 0.5 1.0} Linear {} {colloc 1.2 0.25 0.5} 2 \
    {NewmarkHSIncrReduct 0.5 0.25 0.5}  Newton {NormDispIncr 1e-15 200} {galpha 1.0 1.0 0.25 0.5 1.0 1} 2 \
    {HHTHSIncrReduct 1.0 0.9 0.3025 0.6 1.0} Linear {} {galpha 1.0 0.9 0.3025 0.6 0.9 1} 2 \
    {CollocationHSIncrReduct 1.5 0.5}   Newton {NormDispIncr 1e-15 200} [list colloc 1.5 $collocBeta 0.5] 2 \
]
set c 0.5
foreach {scheme algo testWords recurrence order} $cases {
    # Every step against the scheme's own recurrence.
    set got [run $scheme $algo $testWords $c 0.05 40]
    set want [[lindex $recurrence 0] $c 0.05 40 {*}[lrange $recurrence 1 end]]
    set step 0
    foreach g $got w $want {
        incr step
        checkClose $g $w 1e-10 "$scheme step $step against its recurrence"
    }
    # Order of accuracy: the error at t = 1 against the closed form as the step halves.
    if {$order > 0} {
        set errors {}
        # First-order schemes reach their asymptotic rate only at smaller steps.
        set steps [expr {$order == 1 ? {0.0025 400 0.00125 800 0.000625 1600} : {0.02 50 0.01 100 0.005 200}}]
        foreach {dt n} $steps {
            set u [lindex [run $scheme $algo $testWords $c $dt $n] end]
            lappend errors [expr {abs($u - [exact $c 1.0])}]
        }
        foreach {e1 e2} [list [lindex $errors 0] [lindex $errors 1] [lindex $errors 1] [lindex $errors 2]] {
            set rate [expr {log($e1 / $e2) / log(2.0)}]
            check {abs($rate - $order) < 0.25} "$scheme converges at order $order (observed $rate, errors $errors)"
        }
    }
}

# The trapezoidal rule on the undamped oscillator: u_n = (t_n - sin(n theta)/omega)/k with
# theta = 2 atan(omega dt/2): 0.0261125197 after 10 steps of 0.1, the same from every scheme
# that reduces to it, and the time is 1.0 after each.
foreach scheme {{Newmark 0.5 0.25} {Newmark 0.5 0.25 -form a} {HHT 1.0} {HHT1 1.0} {GeneralizedAlpha 1.0 1.0}
                {HHTGeneralized 1.0} {Collocation 1.0} {AlphaOS 1.0}} {
    oscillator 0.0 Linear {}
    integrator {*}$scheme
    analysis Transient
    checkEqual [analyze 10 0.1] 0 "$scheme ten steps"
    checkClose [nodeDisp 2 1] 0.0261125197 1e-10 "$scheme trapezoidal ramp response"
    checkClose [getTime] 1.0 1e-12 "$scheme time"
}
# Central difference on the same model: 0.0248715848, from all three forms.
foreach scheme {CentralDifference CentralDifferenceNoDamping CentralDifferenceAlternative} {
    oscillator 0.0 Linear {}
    integrator $scheme
    analysis Transient
    checkEqual [analyze 10 0.1] 0 "$scheme ten steps"
    checkClose [nodeDisp 2 1] 0.0248715848 1e-10 "$scheme ramp response"
    checkClose [getTime] 1.0 1e-12 "$scheme time"
}

# Switching integrators in the middle of an analysis: five steps of Newmark and five of the
# equivalent HHT 1.0 give the ten-step Newmark response; a switch to TRBDF2 takes effect too.
oscillator 0.5 Linear {}
integrator Newmark 0.5 0.25
analysis Transient
analyze 5 0.05
integrator HHT 1.0
analyze 5 0.05
checkClose [nodeDisp 2 1] [lindex [galpha 0.5 0.05 10 1.0 1.0 0.25 0.5 1.0 1] end] 1e-12 "Newmark then HHT"
set u10 [nodeDisp 2 1]; set v10 [nodeVel 2 1]
integrator TRBDF2
analyze 1 0.05
check {abs([nodeDisp 2 1] - [lindex [galpha 0.5 0.05 11 1.0 1.0 0.25 0.5 1.0 1] end]) < 1e-12} \
    "a trapezoidal first step of TRBDF2 continues the trapezoidal response"
# Its second step is the three-point backward difference over steps 10, 11, 12, which the
# trapezoidal rule does not reproduce: the switch has taken effect.
set u11 [nodeDisp 2 1]; set v11 [nodeVel 2 1]
analyze 1 0.05
set dt 0.05
set A [expr {(-4.0 * $u11 + $u10) / (2.0 * $dt)}]
set B [expr {(-4.0 * $v11 + $v10) / (2.0 * $dt)}]
set u12 [expr {(12 * $dt - $M * ($B + 1.5 / $dt * $A) - 0.5 * $A) / ($M * 2.25 / ($dt * $dt) + 0.5 * 1.5 / $dt + $K)}]
checkClose [nodeDisp 2 1] $u12 1e-10 "the backward-difference step of TRBDF2 after the switch"
check {abs($u12 - [lindex [galpha 0.5 0.05 12 1.0 1.0 0.25 0.5 1.0 1] end]) > 1e-7} \
    "the backward-difference step differs from the trapezoidal one"
