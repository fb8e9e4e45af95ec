# Analysis pieces swapped between analyses, as an engineer does when a run is set up again: `eigen`
# first (default pieces), then new constraints, numberer, system, test, algorithm and integrator
# before each `analysis`. Every replaced piece must be freed exactly once (this script also runs under
# the leak checker) and each analysis must use the pieces given last.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 0.0 120.0 -mass 0.5 0.0 0.0
fix 1 1 1 1
fix 2 0 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 100.0 29000.0 1000.0 1
set k [expr {12.0*29000.0*1000.0/120.0**3}]
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.0 0.0 }

# eigen with no analysis builds a transient one from defaults (Transformation handler, RCM)
checkClose [lindex [eigen -fullGenLapack 1] 0] [expr {$k/0.5}] 1e-6 "eigenvalue with the default pieces"
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 0.5
analysis Static
checkEqual [analyze 2] 0 "static run after the swap"
checkClose [nodeDisp 2 1] [expr {1.0/$k}] 1e-9 "static sway"

# swap everything again while the static analysis exists, then rebuild it
constraints Transformation
numberer RCM
system UmfPack
test NormUnbalance 1e-10 10
algorithm Linear
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "second static run"
checkClose [nodeDisp 2 1] [expr {2.0/$k}] 1e-9 "sway under twice the load"

# and a transient one after it, with a handler replaced twice in between
constraints Penalty 1e12 1e12
constraints Plain
numberer Plain
integrator Newmark 0.5 0.25
analysis Transient
checkEqual [analyze 1 0.01] 0 "transient run after the swaps"
checkClose [lindex [eigen -fullGenLapack 1] 0] [expr {$k/0.5}] 1e-6 "eigenvalue after the swaps"
wipeAnalysis
constraints Plain
numberer RCM
wipe
# pieces given but never handed to any analysis, then wiped (and again at exit)
model basic -ndm 1 -ndf 1
system BandGeneral; numberer RCM; constraints Plain; test NormDispIncr 1e-8 10; algorithm Newton
integrator LoadControl 1.0
wipe
system UmfPack; constraints Transformation; integrator Newmark 0.5 0.25
