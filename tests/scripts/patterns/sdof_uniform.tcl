# A one-degree-of-freedom oscillator on one spring: m = 2, k = E A / L = 50 (omega = 5), shaken by
# a uniform ground acceleration ag(t) through UniformExcitation:
#   m u'' + c u' + k u = -m ag(t)          (u relative to the ground)
# Newmark average acceleration (gamma 1/2, beta 1/4) starting from a_0 = 0:
#   a_{n+1} = (-m ag_{n+1} - c (v_n + dt/2 a_n) - k (u_n + dt v_n + dt^2/4 a_n)) / (m + c dt/2 + k dt^2/4)
#   v_{n+1} = v_n + dt/2 (a_n + a_{n+1}),  u_{n+1} = u_n + dt v_n + dt^2/4 (a_n + a_{n+1})
# For ag = 1 and c = 0 the exact answer is u = -(m/k)(1 - cos omega t): -0.08 at half a period,
# 0 after a whole one.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set m 2.0
set k 50.0

proc oscillator {args} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    fix 1 1
    mass 2 $::m
    uniaxialMaterial Elastic 1 50.0
    element truss 1 1 2 1.0 1
    timeSeries Constant 1
    pattern UniformExcitation 2 1 {*}$args
}

# Runs n steps from the caller's u, v, a, checking the displacement and velocity against the
# recurrence; agProc gives the ground acceleration at a time.
proc runAndCompare {n dt c agProc} {
    upvar 1 u u v v a a
    set m $::m; set k $::k
    for {set i 1} {$i <= $n} {incr i} {
        check {[analyze 1 $dt] == 0} "step $i"
        set t [expr {[getTime]}]
        set ag [$agProc $t]
        set aNew [expr {(-$m*$ag - $c*($v + 0.5*$dt*$a) - $k*($u + $dt*$v + 0.25*$dt*$dt*$a)) /
                        ($m + 0.5*$c*$dt + 0.25*$k*$dt*$dt)}]
        set u [expr {$u + $dt*$v + 0.25*$dt*$dt*($a + $aNew)}]
        set v [expr {$v + 0.5*$dt*($a + $aNew)}]
        set a $aNew
        checkClose [nodeDisp 2 1] $u 1e-10 "displacement at step $i"
        checkClose [nodeVel 2 1] $v 1e-10 "velocity at step $i"
    }
}

proc unit {t} { return 1.0 }
set dt [expr {acos(-1.0)/5.0/400}]

# constant ground acceleration from a registered series, and the same series written inline
foreach accel {1 {Constant -factor 1.0}} {
    oscillator -accel $accel
    integrator Newmark 0.5 0.25
    analysis Transient
    set u 0.0; set v 0.0; set a 0.0
    runAndCompare 400 $dt 0.0 unit
    checkClose [nodeDisp 2 1] -0.08 1e-5 "half a period, -accel $accel"
    check {abs([nodeDisp 2 1] + 0.08) < 1e-6} "within 1e-6 of the closed form"
    runAndCompare 400 $dt 0.0 unit
    check {abs([nodeDisp 2 1]) < 1e-6} "back at rest after a whole period, -accel $accel"
}

# damped (c = alphaM m), a recorded acceleration scaled by -factor, and an initial velocity
set rdt 0.01
set record {}
for {set i 0} {$i <= 310} {incr i} { lappend record [expr {sin(3.0*$i*$rdt)*exp(-0.3*$i*$rdt)}] }
proc recordAccel {t} {
    set x [expr {$t/$::rdt}]
    set i [expr {int(floor($x + 1e-9))}]
    set v1 [lindex $::record $i]; set v2 [lindex $::record [expr {$i+1}]]
    return [expr {2.0*($v1 + ($v2 - $v1)*($x - $i))}]
}
set alpha 0.3
oscillator -accel [list Path -dt $rdt -values $record -factor 2.0] -vel0 0.2
rayleigh $alpha 0.0 0.0 0.0
integrator Newmark 0.5 0.25
analysis Transient
checkClose [nodeVel 2 1] 0.2 1e-15 "initial velocity"
set u 0.0; set v 0.2; set a 0.0
runAndCompare 300 $rdt [expr {$alpha*$m}] recordAccel
