# Which series a support motion needs. Velocities and displacements are integrated from the
# acceleration, nothing is differentiated:
#   - a static analysis uses the displacement only, so a motion of -disp alone drives it, quietly
#     (no integration is tried, so no warning at every step);
#   - a transient analysis imposes the support's velocity and acceleration as well: a motion with
#     neither -accel nor -vel is refused before the first step, with the reason, and the model
#     stays where it was; the same support driven by -accel runs.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLog {} { set f [open run.log r]; set t [read $f]; close $f; return $t }

# A unit mass on a spring (k = 100) over a support that follows the motion given.
proc supportModel {motion} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0 -mass 1.0
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    pattern MultipleSupport 1 "groundMotion 1 Plain $motion\nimposedMotion 1 1 1"
    constraints Transformation
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-10 10
    algorithm Newton
}

logFile run.log
supportModel {-disp {Linear -factor 0.01}}
integrator LoadControl 0.01
analysis Static
checkEqual [analyze 20] 0 "a displacement motion drives a static analysis"
# the spring carries no load, so the mass follows the support exactly: u = 0.01 t at t = 0.2
checkClose [nodeDisp 2 1] 0.002 1e-12 "the mass moves with the support"
set text [readLog]
check {[string first "integrate" $text] < 0} "no integration warnings in a static run:\n$text"

logFile run.log
supportModel {-disp {Sine 0.0 1.0 0.5}}
integrator Newmark 0.5 0.25
analysis Transient
check {[analyze 3 0.01] < 0} "a displacement motion alone is refused by a transient analysis"
set text [readLog]
check {[string match "*groundMotion 1 of pattern 1, imposed at node 1 dof 1, has neither -accel nor -vel*" \
    $text]} "the refusal names the motion and the reason:\n$text"
checkEqual [getTime] 0.0 "no step was taken"
checkNumbers [nodeDisp 1 1] 0.0 "the support did not move"

# the same support driven by an acceleration a = 1 runs, its velocity integrated by the
# trapezoidal rule at 0.01 from the half step: v(0.03) = 0.005 + 0.03 = 0.035 (the sum of a few
# numbers of 0.01: rounding only)
supportModel [list -accel [list Path -dt 0.01 -values [lrepeat 11 1.0]]]
integrator Newmark 0.5 0.25
analysis Transient
checkEqual [analyze 3 0.01] 0 "an acceleration motion drives a transient analysis"
checkClose [nodeAccel 1 1] 1.0 1e-12 "the support's acceleration is the series'"
checkClose [nodeVel 1 1] 0.035 1e-12 "the support's velocity integrated from it"
