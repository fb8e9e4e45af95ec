# The -disp and -vel of a node are its initial state: the queries read them at once, a transient
# analysis starts from them, and the elements defined on the node afterwards that take the
# displacement a node already has as their unstrained state (trusses, beams, zero-length
# elements) carry no force from it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A mass of 1 on a spring of 100 (omega = 10) given an initial velocity of 1 at rest position:
# u(t) = 0.1 sin(10 t). Average acceleration with omega dt = 0.01 lags by about
# omega t (omega dt)^2 / 12 = 8e-5 rad after t = 1, i.e. 8e-6 of displacement: 2e-5 allows it.
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0 -mass 1.0 -vel 1.0
checkNumbers [nodeVel 2 1] 1.0 "the initial velocity is there at once"
fix 1 1
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
set worst 0.0
for {set i 1} {$i <= 1000} {incr i} {
    checkEqual [analyze 1 0.001] 0 "step $i"
    set e [expr {abs([nodeDisp 2 1] - 0.1 * sin(10.0 * [getTime]))}]
    if {$e > $worst} { set worst $e }
}
check {$worst < 2e-5} "free vibration from the initial velocity (worst error $worst)"

# A displaced start: the node reads its displacement, and a truss and a beam defined on it
# afterwards start unstrained, so a step without load leaves everything where it is.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0 -disp 0.01 0.02 0.0
checkNumbers [nodeDisp 2] {0.01 0.02 0.0} "the initial displacement is there at once"
fix 1 1 1 1
fix 2 0 0 1
uniaxialMaterial Elastic 1 1000.0
element truss 1 1 2 1.0 1
geomTransf Linear 1
element elasticBeamColumn 2 1 2 1.0 1000.0 1.0 1
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "a step without load"
checkNumbers [nodeDisp 2] {0.01 0.02 0.0} "the node stays at its initial displacement"
checkNumbers [eleResponse 1 axialForce] 0.0 "the truss starts unstrained there"
checkNumbers [eleForce 2] {0.0 0.0 0.0 0.0 0.0 0.0} "the beam starts unstrained there"
