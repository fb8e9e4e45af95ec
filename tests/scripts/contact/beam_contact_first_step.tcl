# A 3-D beam contact active from the start (cSwitch 0) pulls its slave onto the surface in the first
# Newton step: beam 1 (0,0,0) - 2 (1,0,0) of radius 0.5 held, slave 3 at (0.25, 0, 0.75) (gap 0.25
# along n = (0, 0, 1)). Row 15 of the tangent is Bn and F15 = -gap, so one step moves the slave by
# (0, 0, -0.25) and the second finds no increment; the multiplier stays 0 (nothing presses).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 3 -ndf 3
node 3 0.25 0 0.75; node 4 0 0 0
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 1 0 0
fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
geomTransf Linear 1 0 0 1
nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8 0
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the first step"
checkEqual [testIter] 2 "one step to the surface, one to see no increment"
foreach k {1 2 3} want {0.0 0.0 -0.25} { checkClose [nodeDisp 3 $k] $want 1e-12 "slave dof $k" }
checkClose [nodeDisp 4 1] 0.0 1e-12 "no multiplier"
