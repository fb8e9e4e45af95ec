# A ground acceleration given as white-noise pulses reaches the model through the parameters
# that register the pulses. Oscillator m = 1, k = (4 pi)^2 from rest, Newmark 1/2, 1/4,
# dt = 0.01; the white-noise filter passes pulse j only at its own step, so with one pulse of
# value x at 0.01 the first step solves (k + 4 m / dt^2) u1 = -m x:
#   u1 = -x / (k + 40000).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set k [expr {16.0 * acos(-1.0) * acos(-1.0)}]
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0 -mass 1.0
fix 1 1
uniaxialMaterial Elastic 1 $k
element zeroLength 1 1 2 -mat 1 -dir 1

reliability
filter 1 whitenoise 1.0
modulatingFunction 1 constant 1 1.0
pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
# pulses registered out of time order: 0.03, 0.01, 0.02
foreach {tag time} {1 0.03 2 0.01 3 0.02} {
    randomVariable $tag normal -mean 0 -stdv 1
    parameter $tag randomVariable $tag loadPattern 1 -randomProcessDiscretizer $time
}
updateParameter 2 2.5

constraints Plain
numberer Plain
system FullGeneral
test NormDispIncr 1e-12 10
algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
analyze 1 0.01
set u1 [nodeDisp 2 1]
checkClose $u1 [expr {-2.5 / ($k + 40000.0)}] 1e-9 "first step under the pulse at 0.01"

# A second run from rest with the pulse moved to variable 3 (kicking in at 0.02): nothing at
# step 1, the same displacement one step later.
wipeAnalysis
reset
updateParameter 2 0.0
updateParameter 3 2.5
constraints Plain
numberer Plain
system FullGeneral
test NormDispIncr 1e-12 10
algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
analyze 1 0.01
checkClose [nodeDisp 2 1] 0.0 1e-15 "no pulse at 0.01"
analyze 1 0.01
checkClose [nodeDisp 2 1] [expr {-2.5 / ($k + 40000.0)}] 1e-9 "pulse at 0.02 enters at the second step"

# The single-pulse and the simulated forms build over the same reliability model.
pattern UniformExcitation 2 1 -accel {DiscretizedRandomProcess 0.0 1.0 1}
randomNumberGenerator CStdLib
spectrum 1 points 1.0 0.5 20.0 0.5
pattern UniformExcitation 3 1 -accel {SimulatedRandomProcess 1 0.0 16}

# The reliability model goes: the series stop reading its functions and the model still runs.
wipeReliability
analyze 1 0.01
check {[string is double -strict [nodeDisp 2 1]]} "analysis after wipeReliability"
