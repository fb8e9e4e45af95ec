# The zero-length elements case by case: direction codes the nodes have no dof for, the orientation
# options, the unstrained start of displaced nodes, the responses of several materials, section
# codes a plane frame has no dof for, the deformation of the trial state and the ND element's
# uniaxial spring and inertia.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc staticStep {} {
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- a plane truss model (ndf 2): direction code 6 has no dof, so its spring stays unstrained and
# adds no stiffness: the x load finds the code-1 spring alone (u = P / 100)
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 50
element zeroLength 1 1 2 -mat 1 2 -dir 1 6
timeSeries Linear 1
pattern Plain 1 1 { load 2 3.0 0.0 }
checkEqual [staticStep] 0 "code 6 in a plane truss model"
checkClose [nodeDisp 2 1] 0.03 1e-15 "u = P / k of the code-1 spring"
checkNumbers [eleResponse 1 deformationsANDforces] {0.03 0.0 3.0 0.0} "strains, then stresses"

# --- a plane frame (ndf 3): code 6 turns with the rotations (+1 node 2, -1 node 1); codes 4 and 5
# act on the rotation by the z components of local x and y, 0 for the default axes
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 1 1 0
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 50
element zeroLength 1 1 2 -mat 1 2 2 -dir 6 4 5
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 0 10.0 }
checkEqual [staticStep] 0 "codes 6, 4, 5 in a plane frame"
checkClose [nodeDisp 2 3] 0.1 1e-15 "the rotation M / k"
checkNumbers [eleResponse 1 deformationsANDforces] {0.1 0.0 0.0 10.0 0.0 0.0} "codes 4 and 5 unstrained"

# --- orientation x = (0, 0, 1), yprime = (1, 0, 0): local y = (1, 0, 0), local z = (0, 1, 0); a
# spring along local y takes a global x load, one along local z a global y load
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 0 0 0
fix 1 1 1 1; fix 2 0 0 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 50
element zeroLength 1 1 2 -mat 1 2 -dir 2 3 -orient 0 0 1 1 0 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 2.0 1.0 0.0 }
checkEqual [staticStep] 0 "the turned axes"
checkClose [nodeDisp 2 1] 0.02 1e-15 "global x along local y: 2 / 100"
checkClose [nodeDisp 2 2] 0.02 1e-15 "global y along local z: 1 / 50"

# --- "-doRayleigh" followed by "-orient" and six numbers: the flag is set and the axes are read (a
# spring along local x = global y); a unit mass given a velocity of 1 under rayleigh 0 0.004 0 0:
# the reaction with inertia holds the damping force betaK k v
wipe
model basic -ndm 2 -ndf 2
node 1 0 0
node 2 0 0 -mass 1.0 1.0 -vel 0.0 1.0
fix 1 1 1; fix 2 1 0
uniaxialMaterial Elastic 1 100
element zeroLength 1 1 2 -mat 1 -dir 1 -doRayleigh -orient 0 1 0 -1 0 0
rayleigh 0.0 0.004 0.0 0.0
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
integrator Newmark 0.5 0.25; analysis Transient
checkEqual [analyze 5 0.01] 0 "five steps"
reactions -incIneria
checkClose [nodeReaction 1 2] [expr {-(100.0 * [nodeDisp 2 2] + 0.4 * [nodeVel 2 2])}] 1e-12 "damped, along global y"

# --- nodes displaced before the element joins: it starts unstrained
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial Elastic 1 100
element zeroLength 9 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 3.0 0.0 }
checkEqual [staticStep] 0 "node 2 displaced first"
element zeroLength 1 1 2 -mat 1 -dir 1
checkNumbers [eleResponse 1 deformation] {0.0} "the displaced position is unstrained"
integrator LoadControl 0.0
checkEqual [analyze 1] 0 "a step that leaves the nodes where they are"
checkClose [nodeDisp 2 1] 0.03 1e-15 "node 2 unmoved"
checkNumbers [eleResponse 1 deformation] {0.0} "still unstrained"

# --- zeroLengthSection: a plane frame has no dof for the code T, so that deformation stays 0; the
# deformation response is that of the trial displacements, with no force asked for since
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 0 1 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 40
section Aggregator 1 1 P 2 T
element zeroLengthSection 1 1 2 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 0.02 }
checkEqual [staticStep] 0 "the imposed axial displacement"
checkNumbers [eleResponse 1 deformation] {0.02 0.0} "P from the x translations, T from none"
# the next converged step: its deformation, asked for first, is that of the new displacements
loadConst -time 0.0
remove loadPattern 1
pattern Plain 2 1 { sp 2 1 0.05 }
checkEqual [staticStep] 0 "the next imposed displacement"
checkClose [lindex [eleResponse 1 deformation] 0] 0.05 1e-15 "the deformation of the current displacements"

# --- zeroLengthND: the force with inertia equals the force, Rayleigh factors set or not (the element
# has no mass and no damping)
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0
fix 1 1 1 1 1 1 1; fix 2 0 0 1 1 1 1
nDMaterial ElasticIsotropic 1 1000 0.25
nDMaterial PlaneStress 2 1
element zeroLengthND 1 1 2 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0.5 0.0 0 0 0 }
checkEqual [staticStep] 0 "the ND element"
set f [eleForce 1]
rayleigh 0.1 0.01 0.0 0.0
setTime 1.0
reactions -incIneria
checkClose [nodeReaction 1 1] [expr {-[lindex $f 6]}] 1e-12 "with Rayleigh factors: the force alone (x)"
checkClose [nodeReaction 1 2] [expr {-[lindex $f 7]}] 1e-12 "with Rayleigh factors: the force alone (y)"
# "-orient" at the place of the uniaxial word reads the axes: local x = global y
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0
fix 1 1 1 1 1 1 1; fix 2 0 0 1 1 1 1
nDMaterial ElasticIsotropic 1 1000 0.25
nDMaterial PlaneStress 2 1
element zeroLengthND 1 1 2 2 -orient 0 1 0 -1 0 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 0.0 1.0 0.0 0 0 0 }
checkEqual [staticStep] 0 "the turned ND element"
# plane stress D11 = E / (1 - nu^2), D12 = nu D11: a load along local x alone
set D11 [expr {1000.0 / (1.0 - 0.0625)}]
set D12 [expr {0.25 * $D11}]
checkClose [nodeDisp 2 2] [expr {$D11 / ($D11 * $D11 - $D12 * $D12)}] 1e-12 "u along local x"

# --- CoupledZeroLength at zero strain with nothing committed: the force components are (s, s). A
# law that stresses at zero strain and reports that strain: a Parallel of a pre-strained elastic law
# (10 x 0.2 = 2 at the strain 0)
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 0
uniaxialMaterial Elastic 8 10.0
uniaxialMaterial InitStrainMaterial 9 8 0.2
uniaxialMaterial Parallel 10 9
element CoupledZeroLength 1 1 2 1 2 10
checkClose [eleResponse 1 material strain] 0.0 0.0 "zero strain"
checkNumbers [eleForce 1] {-2.0 -2.0 2.0 2.0} "(s, s) on node 2, the negatives on node 1"
