# Coupled zero-length element: one material acts on the resultant of the relative displacement in two
# directions. Strain = +-|d| (negative when a component is negative and the components sum below 0),
# forces (dX, dY) s / e on node 2.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Imposes the relative displacement (ux, uy) on node 2 in one step; returns the element forces.
proc pull {matCmd ux uy {ndf 2} {dirs {1 2}}} {
    wipe
    model basic -ndm 2 -ndf $ndf
    node 1 0.0 0.0; node 2 0.0 0.0
    if {$ndf == 2} { fix 1 1 1 } else { fix 1 1 1 1; fix 2 0 0 1 }
    eval $matCmd
    eval element CoupledZeroLength 1 1 2 $dirs 1
    timeSeries Linear 1
    pattern Plain 1 1 "sp 2 1 $ux; sp 2 2 $uy"
    system BandGeneral; numberer Plain; constraints Penalty 1e12 1e12
    test NormDispIncr 1e-10 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    return [eleForce 1]
}
proc checkForces {f fx fy label} {
    set n [expr {[llength $f] / 2}]
    checkClose [lindex $f 0] [expr {-$fx}] 1e-6 "$label: node 1 x"
    checkClose [lindex $f 1] [expr {-$fy}] 1e-6 "$label: node 1 y"
    checkClose [lindex $f $n] $fx 1e-6 "$label: node 2 x"
    checkClose [lindex $f [expr {$n + 1}]] $fy 1e-6 "$label: node 2 y"
}

# elastic E 2: strain 5 gives stress 10 and forces (6, 8) scaled by the signs
foreach {ux uy strain fx fy} {
    3.0 4.0 5.0 6.0 8.0
    -3.0 -4.0 -5.0 -6.0 -8.0
    -3.0 4.0 5.0 -6.0 8.0
    3.0 -4.0 -5.0 6.0 -8.0
} {
    set f [pull {uniaxialMaterial Elastic 1 2.0} $ux $uy]
    checkForces $f $fx $fy "elastic ($ux, $uy)"
    checkClose [eleResponse 1 material strain] $strain 1e-6 "signed resultant strain of ($ux, $uy)"
    checkClose [eleResponse 1 material stress] [expr {2.0*$strain}] 1e-5 "stress of ($ux, $uy)"
}
# The sign matters for a material that is not symmetric: no tension (ENT carries compression only).
checkForces [pull {uniaxialMaterial ENT 1 2.0} -3.0 4.0] 0.0 0.0 "no-tension material, (-3, 4) stretches"
checkForces [pull {uniaxialMaterial ENT 1 2.0} 3.0 -4.0] 6.0 -8.0 "no-tension material, (3, -4) shortens"
# Frame nodes (3 DOFs): directions 1 and 2 of six-entry vectors, rotations untouched.
set f [pull {uniaxialMaterial Elastic 1 2.0} 3.0 4.0 3]
checkEqual [llength $f] 6 "frame nodes: six force entries"
checkClose [lindex $f 3] 6.0 1e-6 "frame nodes: node 2 x"
checkClose [lindex $f 4] 8.0 1e-6 "frame nodes: node 2 y"
checkClose [lindex $f 5] 0.0 1e-12 "frame nodes: no moment"

# Tangent: two independent springs of stiffness E, no coupling. A load along x alone moves only x.
wipe
model basic -ndm 2 -ndf 2
node 1 0.0 0.0; node 2 0.0 0.0
fix 1 1 1
uniaxialMaterial Elastic 1 2.0
element ZeroLengthCoupled 1 1 2 1 2 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 4.0 0.0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 1.0; analysis Static
analyze 1
checkClose [nodeDisp 2 1] 2.0 1e-12 "x load: F / E"
checkClose [nodeDisp 2 2] 0.0 1e-12 "x load: no y motion"

# Zero strain after a committed state: the force keeps the committed direction. An elastic-plastic
# material (E 10, yield 1) pulled to (3, 4), then returned exactly to (0, 0) in one step (the
# displacements imposed by the transformation handler; a rotational spring keeps one free equation):
# stress -1 at zero strain, forces (0.6, 0.8) times -1.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 0.0
fix 1 1 1 1
uniaxialMaterial ElasticPP 1 10.0 0.1
uniaxialMaterial Elastic 2 1.0
element CoupledZeroLength 1 1 2 1 2 1
element zeroLength 2 1 2 -mat 2 -dir 6
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 3.0; sp 2 2 4.0 }
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-10 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
analyze 1
checkForces [eleForce 1] 0.6 0.8 "yielded at (3, 4)"
integrator LoadControl -1.0
analyze 1
check {[nodeDisp 2 1] == 0.0 && [nodeDisp 2 2] == 0.0} "back exactly at the origin"
checkClose [eleResponse 1 material stress] -1.0 1e-12 "compressive stress at zero strain"
checkForces [eleForce 1] -0.6 -0.8 "zero strain: committed direction"
