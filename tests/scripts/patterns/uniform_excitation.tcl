# A free mass m under a uniform ground acceleration ag(t) with mass-proportional damping c = alpha m:
#   m u'' + alpha m u' = -m ag(t)   (u relative to the ground)
# Newmark average acceleration (gamma 1/2, beta 1/4), with a_{n+1} from the equation of motion:
#   a_{n+1} = (-ag_{n+1} - alpha (v_n + dt/2 a_n)) / (1 + alpha dt/2)
#   v_{n+1} = v_n + dt/2 (a_n + a_{n+1}),  u_{n+1} = u_n + dt v_n + dt^2/4 (a_n + a_{n+1})
# The record starts at ag(0) = 0, so the start a_0 = 0 holds whatever the integrator assumes;
# -vel0 v0 starts every node with velocity v0.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set dt 0.01
set n 200
set alpha 0.4
set v0 0.1
set record {}
for {set i 0} {$i <= $n + 10} {incr i} {
    set t [expr {$i*$dt}]
    lappend record [expr {0.8*sin(7.0*$t) + 0.3*$t}]
}
set f [open record.txt w]; puts $f $record; close $f

model basic -ndm 1 -ndf 1
node 1 0.0
mass 1 2.0
pattern UniformExcitation 1 1 -accel [list Path -dt $dt -filePath record.txt -factor 1.5] -vel0 $v0
rayleigh $alpha 0.0 0.0 0.0
integrator Newmark 0.5 0.25
analysis Transient

checkClose [nodeVel 1 1] $v0 1e-14 "initial velocity from -vel0"
set u 0.0; set v $v0; set a 0.0
for {set k 1} {$k <= $n} {incr k} {
    check {[analyze 1 $dt] == 0} "step $k"
    set ag [expr {1.5*[lindex $record $k]}]
    set aNew [expr {(-$ag - $alpha*($v + 0.5*$dt*$a))/(1.0 + 0.5*$alpha*$dt)}]
    set u [expr {$u + $dt*$v + 0.25*$dt*$dt*($a + $aNew)}]
    set v [expr {$v + 0.5*$dt*($a + $aNew)}]
    set a $aNew
    checkClose [nodeDisp 1 1] $u 1e-10 "displacement at step $k"
    checkClose [nodeVel 1 1] $v 1e-10 "velocity at step $k"
}
