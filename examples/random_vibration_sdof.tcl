# Random vibration of a single-degree-of-freedom oscillator under white noise.
#
# m = 1, omega = 4 pi rad/s (T = 0.5 s), zeta = 0.1 (mass-proportional damping), Newmark average
# acceleration with dt = 0.01 s. The ground acceleration is a train of N(0,1) pulses, one per step,
# through a white-noise filter: a(t_n) = x_n, so that the two-sided spectral density of the
# excitation is S0 = dt / (2 pi) and the stationary response has
#   sigma_x^2 = pi S0 / (2 zeta omega^3).
# The limit state is g = b - u(t) with b = 0.01. The design point of the crossing at 4 s gives the
# reliability index beta = b / |h| (h the discrete impulse response), close to b / sigma_x, and
# the tail-equivalent linear system "TELs.txt". The out-crossing rate by Koo's method at the
# same step stands beside Rice's nu+ = (omega / 2 pi) exp(-b^2 / (2 sigma_x^2)).
#
# Run: tremvale random_vibration_sdof.tcl   (writes rv.out, TELs.txt, designpoints.bin, oc.out)

set pi [expr {acos(-1.0)}]
set omega [expr {4.0 * $pi}]
set zeta 0.1
set dt 0.01
set b 0.01
set numPulses 400

model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0
fix 1 1
mass 2 1.0
uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
element zeroLength 1 1 2 -mat 1 -dir 1
rayleigh [expr {2.0 * $zeta * $omega}] 0.0 0.0 0.0

reliability
for {set j 1} {$j <= $numPulses} {incr j} {
    randomVariable $j normal -mean 0.0 -stdv 1.0
}
filter 1 whitenoise 1.0
modulatingFunction 1 constant 1 1.0
pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
for {set j 1} {$j <= $numPulses} {incr j} {
    parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * $dt}]
}
performanceFunction 1 "$b - \${u_2_1}"

constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Linear
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analysis ReliabilityTransient

# the response analyzer and the time-variant limit state read at its last step
analyzer -definedabove -step $numPulses -delta $dt
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
findDesignPoint StepSearch -maxNumIter 20

randomvibrationanalysis rv.out -startanalysis 4.0 -starttime 4 -endtime 4 -interval 1 \
    -initialpoint 0 -firstpassage 0 -binary designpoints.bin

# beta from the design-point file: 4 counts, 6 int arrays, then threshold, beta, ...
set f [open designpoints.bin rb]; set data [read $f]; close $f
binary scan $data @[expr {16 + 24 + 8}]q beta
set sigmaX [expr {sqrt($dt / (4.0 * $zeta * pow($omega, 3)))}]
puts [format "beta at 4 s           %.6f" $beta]
puts [format "b / sigma_x           %.6f   (continuous stationary response)" [expr {$b / $sigmaX}]]

set rice [expr {$omega / (2.0 * $pi) * exp(-0.5 * $b * $b / ($sigmaX * $sigmaX))}]
if {[catch {runOutCrossingAnalysis oc.out -results 400 400 1 1 -littleDt 0.001 -Koo} message]} {
    puts "out-crossing rate: $message"
} else {
    set f [open oc.out]; set report [read $f]; close $f
    # the row of the crossing time: time, beta, pf, rate, duration
    regexp {#\s+4\.00\s+(\S+)\s+(\S+)\s+(\S+)} $report -> ocBeta ocPf koo
    puts [format "Koo rate at 4 s       %.6f 1/s" $koo]
    puts [format "Rice nu+              %.6f 1/s" $rice]
}
