# Element loads are cleared and applied again at every step, also for an element that joins the
# model after an analysis has run: a cantilever under a uniform load w gets a second span, with its
# own uniform load, between two analyses; every later step must carry w once on each span (a load
# left from the step before would double it), so the tip stays where the first of them put it.
# The new span joins unstrained at the deflected and rotated end of the first one, so the tip is
# the two-span cantilever's w (2L)^4 / 8EI less that end's deflection and rotation carried over L:
# w L^4 / 8EI + L w L^3 / 6EI. The new span runs from the displaced end of the first to node 3,
# which has not moved, so it is inclined by about w L^4 / 8EI / L = 2e-4: that closed form, for a
# level span, holds to about 1e-8 (the square of the angle), hence the tolerance of its check.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 30000.0; set A 10.0; set I 200.0; set w -0.01
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 $A $E $I 1
timeSeries Constant 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform $w }
constraints Plain
numberer RCM
system BandGeneral
algorithm Linear
integrator LoadControl 1.0
analysis Static
foreach step {1 2} {
    check {[analyze 1] == 0} "one span, step $step"
    checkClose [nodeDisp 2 2] [expr {$w * pow(100.0, 4) / (8.0 * $E * $I)}] 1e-9 "one-span tip, step $step"
}

node 3 200 0
element elasticBeamColumn 2 2 3 $A $E $I 1
pattern Plain 2 1 { eleLoad -ele 2 -type -beamUniform $w }
set tip [expr {$w * pow(200.0, 4) / (8.0 * $E * $I) - $w * pow(100.0, 4) / (8.0 * $E * $I)
               - 100.0 * $w * pow(100.0, 3) / (6.0 * $E * $I)}]
check {[analyze 1] == 0} "two spans, first step"
set first [nodeDisp 3 2]
checkClose $first $tip 1e-7 "two-span tip, first step"
foreach step {2 3} {
    check {[analyze 1] == 0} "two spans, step $step"
    checkClose [nodeDisp 3 2] $first 1e-12 "two-span tip, step $step"
}
