# The soil-pile p-y macro element: node 1 (0,0) fixed, node 2 (1,0) moved along x by an imposed
# displacement, one load step per unit of time.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# params: K C a gamma beta divisor numerator energyScale recoveryPower responseConstant recoveryRate
proc springModel {params path} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0
    fix 1 1 1; fix 2 0 1
    eval element PY_Macro2D 1 1 2 $params 0 0 0
    timeSeries Path 1 -time [lindex $path 0] -values [lindex $path 1]
    pattern Plain 1 1 { sp 2 1 1.0 }
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
proc sgn {x} { return [expr {$x > 0 ? 1.0 : -1.0}] }

# --- the update rebuilt step by step: a +-0.02 loop with degradation below zt = 0.5, the transition
# law above it, and recovery at rate 0.01 towards 1 (iNode does not move)
set p {1000.0 10.0 2.0 0.5 0.5 0.67 0.5 0.05 1.0 0.0 0.01}
springModel $p {{0 20 60 100} {0 0.02 -0.02 0.02}}
lassign $p K C a gam bet div num eS rp rc rate
set zt [expr {0.67 * $num / $div}]
set Uc 0.0; set zc 0.0; set Ec 0.0; set r1c 1.0; set r2c 1.0; set r1 1.0; set tc 0.0
set above 0
for {set step 1} {$step <= 100} {incr step} {
    checkEqual [analyze 1] 0 "step $step"
    set U [nodeDisp 2 1]
    set dU [expr {$U - $Uc}]
    set ta [expr {tanh($a)}]
    set z [expr {$zc + $K / $C * $dU * (1 - tanh(abs($zc) * $a) / $ta * ($bet * [sgn [expr {$zc * $dU}]] + $gam))}]
    set F [expr {$z * $C * $r1c}]
    set E $Ec; set D 0.0
    if {abs($z) <= $zt} {
        set w [expr {abs($F * $dU) * $K / ($C * $C)}]
        set E [expr {$Ec + $w}]
        set x [expr {$E / $eS}]
        set D [expr {1.4 * pow($x, 0.4) * exp(-pow($x, 1.4)) * $w / $eS}]
    }
    set k [expr {$rate * pow($r1c, $rp) * (double($step) - $tc) / (0.99 * abs(1 - $r2c) + 0.01)}]
    set r2 [expr {$r2c - $D + $k / ($k + 1) * (1 - $r1c)}]
    if {abs($z) <= $zt} {
        set r1 $r2
    } else {
        incr above
        set r1 [expr {($zt * $zt + 1) * $r2 / (sqrt((1 - $z * $z) * ($zt * $zt + 1) + pow($z * $zt, 2)) + abs($z) * $zt)}]
    }
    foreach got [eleResponse 1 state] want [list $z $r1 $r2 $E] name {z r1 r2 E} {
        checkClose $got $want 1e-11 "$name at step $step"
    }
    checkClose [lindex [eleResponse 1 force] 2] $F 1e-10 "force at step $step"
    checkClose [eleResponse 1 deformation] $U 1e-14 "deformation at step $step"
    set Uc $U; set zc $z; set Ec $E; set r1c $r1; set r2c $r2; set tc $step
    if {$step == 1} { set firstState [eleResponse 1 state] }
}
check {$r1 < 0.9 && $above > 10} "the strength degraded (r1 = $r1) and |z| passed zt ($above steps)"
# reset starts afresh: the first step repeats the first step of the run
reset
checkEqual [analyze 1] 0 "first step after reset"
foreach got [eleResponse 1 state] want $firstState name {z r1 r2 E} {
    checkClose $got $want 1e-14 "after reset $name repeats the first step"
}

# --- without degradation or recovery (zt = 1, energy scale 1e20, rate 0: r1 stays 1) a push in steps
# dU follows the recursion z' = z + (K/C) dU (1 - tanh(a|z|)/tanh(a) (beta sign(z dU) + gamma)) with
# p = C z, and as dU -> 0 the closed form of dz/dU = (K/C)(1 - tanh(a z) / tanh(a)) from 0:
#   U(z) = (C/K) T / (a (1 + T)) [a z - ln((1 + T - (1 - T) e^(2 a z)) / (2 T)) / (1 - T)], T = tanh a,
# which gives z = 0.475408, 0.826401, 0.930609 at U = 0.01, 0.05, 0.1. The recursion is first order:
# with dU = 1e-4 it gives 0.477112 and 0.827002, and halving dU halves the error.
proc recursionZ {zc dU {beta 0.5} {gamma 0.5}} {
    set T [expr {tanh(2.0)}]
    return [expr {$zc + 100.0 * $dU * (1 - tanh(2.0 * abs($zc)) / $T * ($beta * [sgn [expr {$zc * $dU}]] + $gamma))}]
}
set elastic {1000.0 10.0 2.0 0.5 0.5 0.67 1.0 1e20 1.0 0.0 0.0}
set zAt {}
foreach {dU steps} {1e-4 1000 5e-5 200} {
    springModel $elastic [list [list 0 $steps] [list 0 [expr {$steps * $dU}]]]
    set zc 0.0
    for {set step 1} {$step <= $steps} {incr step} {
        checkEqual [analyze 1] 0 "dU $dU: step $step"
        set zc [recursionZ $zc $dU]
        set state [eleResponse 1 state]
        checkClose [lindex $state 0] $zc 1e-12 "dU $dU: z at step $step is the recursion"
        checkClose [lindex [eleResponse 1 force] 2] [expr {10.0 * $zc}] 1e-12 "dU $dU: p = C z at step $step"
        checkClose [lindex $state 1] 1.0 1e-12 "dU $dU: r1 stays 1 at step $step"
        if {$step % 100 == 0} { dict set zAt $dU [format %g [expr {$step * $dU}]] $zc }
    }
}
set ode {0.01 0.475408 0.05 0.826401 0.1 0.930609}
foreach {U z} $ode {
    set T [expr {tanh(2.0)}]
    set Uz [expr {0.01 * $T / (2.0 * (1 + $T)) * (2.0 * $z - log((1 + $T - (1 - $T) * exp(4.0 * $z)) / (2 * $T)) / (1 - $T))}]
    checkClose $Uz $U 2e-5 "the closed form passes through z = $z at U = $U"
}
checkClose [dict get $zAt 1e-4 0.01] 0.477112 1e-6 "recursion at U = 0.01"
checkClose [dict get $zAt 1e-4 0.05] 0.827002 1e-6 "recursion at U = 0.05"
foreach {U z} $ode {
    set err [expr {[dict get $zAt 1e-4 $U] - $z}]
    check {$err > 0 && $err < 0.002} "recursion above the closed form at U = $U: error $err"
}
set ratio [expr {([dict get $zAt 5e-5 0.01] - 0.475408) / ([dict get $zAt 1e-4 0.01] - 0.475408)}]
check {abs($ratio - 0.5) < 0.01} "halving dU halves the error at U = 0.01: ratio $ratio"

# unloading from U = 0.1 has the elastic slope K (beta = gamma) while z > 0, including the step that
# crosses z = 0; below zero the curve softens again
springModel $elastic {{0 1000 1200} {0 0.1 0.08}}
for {set step 1} {$step <= 1000} {incr step} { checkEqual [analyze 1] 0 "push step $step" }
set elasticSteps 0
while {1} {
    set z0 [lindex [eleResponse 1 state] 0]
    set F0 [lindex [eleResponse 1 force] 2]
    checkEqual [analyze 1] 0 "unloading step"
    set dF [expr {[lindex [eleResponse 1 force] 2] - $F0}]
    if {$z0 <= 0} break
    checkClose $dF -0.1 1e-10 "unloading slope K from z = $z0"
    incr elasticSteps
}
checkEqual $elasticSteps 94 "elastic unloading from z = 0.930869 to below zero"
check {$dF > -0.1 && $dF < -0.09} "below z = 0 the slope is less than K: dF = $dF"

# --- a step that would put z beyond the strength transition (z^2 > 1 + zt^2) is refused, the
# element keeps its state, and a smaller step then goes through
springModel {1000.0 10.0 2.0 0.5 0.5 0.67 0.5 1e20 1.0 0.0 0.0} {{0 1 2} {0 0.02 0.0}}
logFile run_py.log
check {[analyze 1] < 0} "the step to z = 2 fails"
set f [open run_py.log]; set logged [read $f]; close $f
file delete run_py.log
check {[string first "beyond the strength transition, the step is refused" $logged] >= 0} "the refusal is reported"
checkClose [lindex [eleResponse 1 state] 0] 0.0 1e-15 "z is left at its committed value"
integrator LoadControl 0.05
checkEqual [analyze 1] 0 "a smaller step"
checkClose [lindex [eleResponse 1 state] 0] 0.1 1e-12 "z = (K/C) dU from zero"

# with beta = gamma = 0.25 the recursion has no bound on z; below zt = 0.5 and up to sqrt(1 + zt^2) =
# sqrt(1.25) every step goes through, and the first step whose z passes sqrt(1.25) fails
springModel {1000.0 10.0 2.0 0.25 0.25 0.67 0.5 1e20 1.0 0.0 0.0} {{0 100} {0 0.1}}
set zc 0.0
set passed 0
while {1} {
    set z [recursionZ $zc 1e-3 0.25 0.25]
    if {abs($z) > sqrt(1.25)} break
    checkEqual [analyze 1] 0 "z = $z within sqrt(1.25)"
    checkClose [lindex [eleResponse 1 state] 0] $z 1e-12 "z on the way to sqrt(1.25)"
    set zc $z
    incr passed
}
check {$passed > 10 && $zc > 1.05} "the push reached z = $zc in $passed steps"
check {[analyze 1] < 0} "the step to z = $z > sqrt(1.25) fails"
checkClose [lindex [eleResponse 1 state] 0] $zc 1e-12 "the refused step keeps the committed z"

# --- a pile of two springs: pile nodes 11 (0,0) and 12 (0,-1) of 3 DOFs carry the spring nodes 2 and 4
# by equalDOF; soil nodes 1 and 3 fixed. Moving the pile by d gives H = 2 C z on the soil.
wipe
model basic -ndm 2 -ndf 3
node 11 0 0; node 12 0 -1
fix 11 0 1 1; fix 12 0 1 1
geomTransf Linear 1
element elasticBeamColumn 10 11 12 1.0 1e6 1.0 1
model basic -ndm 2 -ndf 2
node 1 -1 0; node 2 0 0; node 3 -1 -1; node 4 0 -1
fix 1 1 1; fix 3 1 1
element PY_Macro2D 1 1 2 1000.0 10.0 2.0 0.5 0.5 0.67 1.0 1e20 1.0 0.0 0.0 0 0 0
element pyMacro2D 2 3 4 1000.0 10.0 2.0 0.5 0.5 0.67 1.0 1e20 1.0 0.0 0.0 0 0 0
equalDOF 11 2 1 2
equalDOF 12 4 1 2
timeSeries Linear 1
pattern Plain 1 1 { sp 11 1 1.0; sp 12 1 1.0 }
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-12 30; algorithm Newton
integrator LoadControl 0.001; analysis Static
checkEqual [analyze 5] 0 "pile pushed"
reactions
set H [expr {-([nodeReaction 1 1] + [nodeReaction 3 1])}]
set z [lindex [eleResponse 1 state] 0]
checkClose $H [expr {2 * 10.0 * $z}] 1e-10 "H = 2 C z"
checkClose [lindex [eleResponse 2 state] 0] $z 1e-14 "both springs alike"
check {$z > 0.3} "the springs are loaded: z = $z"
