# pattern Uniform reads an acceleration record (values at a constant step, scaled by the factor)
# and shakes the nodes in the direction given by a letter. A free mass in y of a 2-DOF node:
#   u'' = -f ag(t), Newmark average acceleration: a_{n+1} = -f ag_{n+1},
#   v_{n+1} = v_n + dt/2 (a_n + a_{n+1}),  u_{n+1} = u_n + dt v_n + dt^2/4 (a_n + a_{n+1})
# The x direction carries no excitation and stays at rest.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set dt 0.02
set n 100
set factor 9.81
set record {}
for {set i 0} {$i <= $n + 5} {incr i} {
    lappend record [expr {0.2*sin(3.0*$i*$dt)*exp(-0.5*$i*$dt)}]
}
# the record file wraps its values over several lines
set f [open record.txt w]
foreach {a b c d} $record { puts $f "$a $b $c $d" }
close $f

model basic -ndm 2 -ndf 2
node 1 0.0 0.0
mass 1 3.0 3.0
pattern Uniform 1 Y $factor -accel record.txt $dt {}
integrator Newmark 0.5 0.25
analysis Transient

set u 0.0; set v 0.0; set a 0.0
for {set k 1} {$k <= $n} {incr k} {
    check {[analyze 1 $dt] == 0} "step $k"
    set aNew [expr {-$factor*[lindex $record $k]}]
    set u [expr {$u + $dt*$v + 0.25*$dt*$dt*($a + $aNew)}]
    set v [expr {$v + 0.5*$dt*($a + $aNew)}]
    set a $aNew
    checkClose [nodeDisp 1 2] $u 1e-10 "y displacement at step $k"
    checkClose [nodeDisp 1 1] 0.0 1e-14 "x displacement at step $k"
}
