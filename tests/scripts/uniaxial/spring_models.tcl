# Uniaxial materials in small spring models (zeroLength between a fixed node and a free one),
# against closed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc springModel {{mass 0.0}} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    if {$mass > 0.0} {
        mass 2 $mass
    }
    fix 1 1
}

proc staticAnalysis {} {
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 25
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
}

# Series of 100 and 300 carries 75 u: two load steps of 1.5 give u = 2 * 1.5 / 75 = 0.04. The series
# starts with its series stiffness, so plain Newton converges from the first iteration.
springModel
uniaxialMaterial Elastic 1 100.0
uniaxialMaterial Elastic 2 300.0
uniaxialMaterial Series 3 1 2
element zeroLength 1 1 2 -mat 3 -dir 1
timeSeries Linear 1
pattern Plain 1 1 {
    load 2 1.5
}
staticAnalysis
check {[analyze 2] == 0} "series model converges"
checkClose [nodeDisp 2 1] 0.04 1e-10 "series spring displacement"
checkClose [getLoadFactor 1] 2.0 1e-12 "load factor"

# Initial stress 5 and initial strain 0.001 on a spring of 100 with no load: the spring shortens
# until its force is zero, u = -5/100 and u = -0.001.
foreach {wrapper value expected} {InitStress 5.0 -0.05 InitStrain 0.001 -0.001} {
    springModel
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial $wrapper 2 1 $value
    element zeroLength 1 1 2 -mat 2 -dir 1
    staticAnalysis
    check {[analyze 1] == 0} "$wrapper model converges"
    checkClose [nodeDisp 2 1] $expected 1e-10 "$wrapper displacement"
}

# Step load P on mass m, spring k and linear viscous damper c (Viscous, alpha 1) in parallel:
#   x(t) = P/k [1 - e^(-z w t) (cos wd t + z/sqrt(1 - z^2) sin wd t)],  w = sqrt(k/m), z = c/(2 m w).
set k 100.0
set m 1.0
set c 2.0
springModel $m
uniaxialMaterial Elastic 1 $k
uniaxialMaterial Viscous 2 $c 1.0
element zeroLength 1 1 2 -mat 1 2 -dir 1 1
timeSeries Constant 1
pattern Plain 1 1 {
    load 2 1.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 25
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
set dt 0.0005
check {[analyze 1000 $dt] == 0} "damped oscillator runs"
set t [expr {1000 * $dt}]
set w [expr {sqrt($k / $m)}]
set z [expr {$c / (2.0 * $m * $w)}]
set wd [expr {$w * sqrt(1.0 - $z * $z)}]
set exact [expr {1.0 / $k * (1.0 - exp(-$z * $w * $t) * (cos($wd * $t) + $z / sqrt(1.0 - $z * $z) * sin($wd * $t)))}]
checkClose [nodeDisp 2 1] $exact 2e-4 "viscous damper step response at t = $t"

# Maxwell spring held at a fixed stretch: its force relaxes by h = exp(-dt K / C) per step. The
# schemes that solve at another time (t + alpha dt, t + theta dt, or t for central differences) move
# the time to t + dt before the end-of-step update, so the dashpot relaxes over the true step.
set K 100.0
set C 10.0
set dt 0.01
set h [expr {exp(-$dt * $K / $C)}]
foreach {scheme algo} {
    {Newmark 0.5 0.25} Newton  {HHT 0.9} Newton  {GeneralizedAlpha 1.0 0.8} Newton
    {HHTGeneralized 0.7} Newton  {WilsonTheta 1.4} Newton  {Collocation 1.2} Newton  TRBDF2 Newton
    {HHTExplicit 0.9 -updateDomain} Linear  {HHTGeneralizedExplicit 1.0 0.9 -updateDomain} Linear
    {AlphaOS 0.9 -updateDomain} Linear  {AlphaOSGeneralized 0.8 -updateDomain} Linear
    CentralDifference Linear  CentralDifferenceAlternative Linear  CentralDifferenceNoDamping Linear
} {
    springModel 1.0
    uniaxialMaterial Maxwell 1 $K $C 1.0 1.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Constant 1
    pattern Plain 1 1 {
        sp 2 1 0.01
    }
    constraints Transformation
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 25
    algorithm $algo
    integrator {*}$scheme
    analysis Transient
    analyze 1 $dt
    set f1 [lindex [eleForce 1] 1]
    checkClose $f1 [expr {(1.0 + $h) / 2.0 * $K * 0.01}] 1e-10 "$scheme: Maxwell force after the stretch"
    analyze 10 $dt
    checkClose [lindex [eleForce 1] 1] [expr {$f1 * pow($h, 10)}] 1e-10 "$scheme: Maxwell force relaxes by h per step"
}
