# The RC portal of rc_portal_pushover.tcl under a ground motion, after gravity: nonlinear time history.
#
# The frame, sections and gravity load are those of the pushover example (the script sources its model
# part). The storey mass m = 2 P / g sits on the two top nodes. After `loadConst` an eigen analysis on
# the tangent stiffness under gravity gives T1; a hand check is the sway stiffness of the first pushover
# step, k0 = V1 / u1, with T = 2 pi sqrt(m / k0) (printed side by side: they agree to ~1 %, the
# pushover step already softens a little).
# Ground motion: a synthetic resonant pulse train ag(t) = 0.6 g sin(2 pi t / T1) exp(-0.3 t), 10 s at
# dt = 0.01 (gm.acc), UniformExcitation in x, 5 % Rayleigh damping (mass and committed stiffness,
# matched at T1), Newmark average acceleration, Newton with a ModifiedNewton fallback.
# Printed: T1, the number of steps, peak roof displacement and drift, residual drift. Recorders:
# envtop.out (min / max / absmax of roof sway), nl_drift.out (storey drift, one row per step).
# Expected output:
#   T1 under gravity (eigen)   0.2958 s   (hand, first pushover step: 0.2937 s)
#   steps 1000; peak roof sway 1.1990 in (drift 0.83 %); residual drift -0.043 %
# Globals left for the test: T1, Thand, nSteps, peakU, peakDrift, residualDrift.

if {![info exists qaDir]} { set qaDir [file dirname [info script]] }
set src [read [set f [open [file join $qaDir rc_portal_pushover.tcl]]]]; close $f
# the model and the gravity analysis only (everything before the pushover)
eval [string range $src 0 [expr {[string first "# --- pushover" $src] - 1}]]

# hand stiffness: one pushover step of 0.05 in, then back to the gravity state
timeSeries Linear 2
pattern Plain 2 2 { load 3 1.0 0.0 0.0 }
integrator DisplacementControl 3 1 0.05
analysis Static
if {[analyze 1] != 0} { error "probe step failed" }
set k0 [expr {[getLoadFactor 2] / [nodeDisp 3 1]}]
remove loadPattern 2
wipeAnalysis
reset
constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1.0e-8 20; algorithm Newton
integrator LoadControl 0.1
analysis Static
if {[analyze 10] != 0} { error "gravity analysis failed" }
loadConst -time 0.0
wipeAnalysis

set g 386.09
set m [expr {2.0*$P/$g}]
mass 3 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
mass 4 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
set pi [expr {acos(-1.0)}]
set T1 [expr {2.0*$pi/sqrt([lindex [eigen -fullGenLapack 1] 0])}]
set Thand [expr {2.0*$pi*sqrt($m/$k0)}]
puts [format "T1 under gravity (eigen)   %.4f s   (hand, first pushover step: %.4f s)" $T1 $Thand]
wipeAnalysis

set dt 0.01; set nPts 1000
set f [open gm.acc w]
for {set i 0} {$i < $nPts} {incr i} {
    set t [expr {$i*$dt}]
    puts $f [format %.10e [expr {0.6*sin(2.0*$pi*$t/$T1)*exp(-0.3*$t)}]]
}
close $f
timeSeries Path 10 -dt $dt -filePath gm.acc -factor $g
pattern UniformExcitation 10 1 -accel 10
set w1 [expr {2.0*$pi/$T1}]
rayleigh [expr {0.05*$w1}] 0.0 0.0 [expr {0.05/$w1}]
recorder EnvelopeNode -file envtop.out -node 3 -dof 1 disp
recorder Drift -file nl_drift.out -iNode 1 -jNode 3 -dof 1 -perpDirn 2
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1.0e-8 30; algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient

set peakU 0.0
for {set nSteps 0} {$nSteps < $nPts} {incr nSteps} {
    if {[analyze 1 $dt] != 0} {
        algorithm ModifiedNewton -initial
        if {[analyze 1 $dt] != 0} { error "time step [expr {$nSteps+1}] failed" }
        algorithm Newton
    }
    set peakU [expr {max($peakU, abs([nodeDisp 3 1]))}]
}
set peakDrift [expr {$peakU/$h}]
set residualDrift [expr {[nodeDisp 3 1]/$h}]
remove recorders
puts [format "steps %d; peak roof sway %.4f in (drift %.2f %%); residual drift %.3f %%" \
    $nSteps $peakU [expr {100.0*$peakDrift}] [expr {100.0*$residualDrift}]]
