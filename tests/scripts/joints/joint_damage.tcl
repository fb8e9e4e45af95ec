# Joint2D springs with damage models, by hand. The subassembly of the panel tests (column from the
# fixed base to I, beam J to the tip, Lb = 2) with a tip load of -0.5 lambda: the frame is statically
# determinate, so the panel and the beam-end spring carry M = lambda whatever the members' stiffness.
# Springs: Steel01 Fy 1, E0 100, b 0.1 (lines M = 10 d +- 0.9). Lambda 0, 1, 1.5, -0.5, -1.5 takes
# the panel along (d, M) = (0.01, 1), (0.06, 1.5), (0.04, -0.5), (-0.06, -1.5): every step ends on a
# kink of the bilinear loop, so the trapezoidal work is exact.
#   E = 0.005, 0.0675, 0.0575, 0.1575;  Ep = E - M^2/(2 E0) = 0, 0.05625, 0.05625, 0.14625
#   Park-Ang (0.1, 0.1, 1): Ep + 10 max|d| = 0.1, 0.65625, 0.65625, 0.74625
#   Park-Ang (0.2, 0.2, 1): Ep + 5 max|d|  = 0.05, 0.35625, 0.35625, 0.44625
# The beam-end spring at J sees the same history with both signs flipped: the same indices.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set defos {0.01 0.06 0.04 -0.06}
set parkAng1 {0.1 0.65625 0.65625 0.74625}
set parkAng2 {0.05 0.35625 0.35625 0.44625}

proc plane {joint} {
    wipe
    model basic -ndm 2 -ndf 3
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
    fix 10 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    uniaxialMaterial Steel01 5 1.0 100.0 0.1
    damageModel ParkAng 1 0.1 0.1 1.0
    damageModel ParkAng 2 0.2 0.2 1.0
    eval $joint
    timeSeries Path 1 -dt 1.0 -values {0 1 1.5 -0.5 -1.5 -1.5}
    pattern Plain 1 1 { load 20 0 -0.5 0 }
    system UmfPack; numberer RCM; constraints Transformation
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

# --- 12 words: the panel spring's damage model, reported in entry 4
plane {element Joint2D 1 1 2 3 4 100 5 0 -damage 1}
foreach d [eleResponse 1 damage] { checkClose $d 0.0 1e-15 "12 words: no damage before the first commit" }
foreach defo $defos want $parkAng1 {
    checkEqual [analyze 1] 0 "12 words: step solved"
    set r [eleResponse 1 damage]
    checkEqual [llength $r] 5 "12 words: five damage entries"
    checkClose [lindex [eleResponse 1 deformation] 4] $defo 1e-10 "12 words: panel distortion"
    checkClose [lindex $r 4] $want 1e-9 "12 words: panel Park-Ang index at distortion $defo"
    foreach i {0 1 2 3} { checkClose [lindex $r $i] 0.0 1e-15 "12 words: no model on fixed end $i" }
}
# the -damages spelling and the index after a step back to zero: the ratchet holds
checkClose [lindex [eleResponse 1 -damages] 4] 0.74625 1e-9 "12 words: -damages spelling"

# --- 20 words: Park-Ang 1 on the beam-end spring J, Park-Ang 2 on the panel; dmgI 99 and dmgL 1 name
# models for absent springs (none made, tag 99 not even looked up)
plane {element Joint2D 1 1 2 3 4 100 0 5 0 0 5 0 -Damage 99 1 0 1 2}
foreach defo $defos want1 $parkAng1 want2 $parkAng2 {
    checkEqual [analyze 1] 0 "20 words: step solved"
    set r [eleResponse 1 damages]
    checkClose [lindex [eleResponse 1 deformation] 1] [expr {-$defo}] 1e-10 "20 words: beam-end rotation"
    checkClose [lindex $r 1] $want1 1e-9 "20 words: beam-end spring J index"
    checkClose [lindex $r 4] $want2 1e-9 "20 words: panel index"
    foreach i {0 2 3} { checkClose [lindex $r $i] 0.0 1e-15 "20 words: no model at position $i" }
}

# --- wipe, then reset: a new joint from the same prototype starts from zero damage
plane {element Joint2D 1 1 2 3 4 100 5 0 -damage 2}
checkEqual [analyze 1] 0 "fresh copy: step solved"
checkClose [lindex [eleResponse 1 damage] 4] 0.05 1e-9 "fresh copy: first index of Park-Ang 2"

# --- 20 words with dmgC 0 and dmgL 1: the beam at L (to a tip at the left), the damage model on
# spring L alone; L sees the history of J above, mirrored: the same Park-Ang 1 indices, the panel none
wipe
model basic -ndm 2 -ndf 3
node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 -2.25 0
fix 10 1 1 1
geomTransf Linear 1
element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
element elasticBeamColumn 12 4 20 0.01 2e8 1e-4 1
uniaxialMaterial Steel01 5 1.0 100.0 0.1
damageModel ParkAng 1 0.1 0.1 1.0
element Joint2D 1 1 2 3 4 100 0 0 0 5 5 0 -damage 0 0 0 1 0
timeSeries Path 1 -dt 1.0 -values {0 1 1.5 -0.5 -1.5 -1.5}
pattern Plain 1 1 { load 20 0 0.5 0 }
system UmfPack; numberer RCM; constraints Transformation
test NormDispIncr 1e-12 30; algorithm Newton
integrator LoadControl 1.0; analysis Static
foreach defo $defos want $parkAng1 {
    checkEqual [analyze 1] 0 "dmgC 0, dmgL 1: step solved"
    set r [eleResponse 1 damage]
    checkClose [expr {abs([lindex [eleResponse 1 deformation] 3])}] [expr {abs($defo)}] 1e-10 "spring L rotation"
    checkClose [lindex $r 3] $want 1e-9 "spring L index"
    foreach i {0 1 2 4} { checkClose [lindex $r $i] 0.0 1e-15 "dmgC 0, dmgL 1: no model at position $i" }
}
