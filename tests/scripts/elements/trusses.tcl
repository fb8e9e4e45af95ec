# Trusses in 1, 2 and 3 dimensions against statics, and an elastic-perfectly-plastic bar pushed past
# yield and unloaded.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc solve {{steps 1}} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl [expr {1.0/$steps}]; analysis Static
    analyze $steps
}

# --- 1-D: bar defined from the far node back to the origin: still in tension when pulled
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 10.0
fix 1 1
uniaxialMaterial Elastic 1 200.0
element truss 1 2 1 2.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 5.0 }
solve
checkClose [nodeDisp 2 1] [expr {5.0*10/(200.0*2)}] 1e-12 "1-D bar: PL/EA"
checkClose [eleResponse 1 axialForce] 5.0 1e-12 "1-D bar defined backwards: tension"
checkClose [eleResponse 1 deformation] [expr {5.0*10/(200.0*2)}] 1e-12 "elongation L times strain"

# --- 2-D two-bar truss: supports (0,0), (8,0), apex (4,3), P down at the apex
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 8 0; node 3 4 3
fix 1 1 1; fix 2 1 1
uniaxialMaterial Elastic 1 1000.0
element truss 1 1 3 2.0 1
element truss 2 2 3 2.0 1 -rho 0.5 -doRayleigh 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -6.0 }
solve
set sn 0.6; set Lb 5.0
checkClose [nodeDisp 3 2] [expr {-6.0*$Lb/(2*$sn*$sn*1000*2)}] 1e-12 "apex drop P L / (2 EA sin^2)"
checkClose [nodeDisp 3 1] 0.0 1e-12 "symmetric: no sway"
checkClose [eleResponse 1 axialForce] [expr {-6.0/(2*$sn)}] 1e-12 "bar force P / (2 sin), compression"
checkClose [eleResponse 2 axialForce] [expr {-6.0/(2*$sn)}] 1e-12 "second bar"
reactions
checkClose [nodeReaction 1 2] 3.0 1e-12 "vertical reaction P/2"
checkClose [nodeReaction 1 1] [expr {3.0*4/3}] 1e-12 "horizontal thrust"
set f [eleForce 1]
checkClose [lindex $f 2] [expr {-6.0/(2*$sn)*0.8}] 1e-12 "eleForce at the apex, x"
checkClose [lindex $f 3] [expr {-6.0/(2*$sn)*0.6}] 1e-12 "eleForce at the apex, y"
# 2-D bars on frame nodes (3 dofs): the rotations carry nothing
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 8 0; node 3 4 3
fix 1 1 1 1; fix 2 1 1 1; fix 3 0 0 1
uniaxialMaterial Elastic 1 1000.0
element truss 1 1 3 2.0 1
element truss 2 2 3 2.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -6.0 0 }
solve
checkClose [nodeDisp 3 2] [expr {-6.0*$Lb/(2*$sn*$sn*1000*2)}] 1e-12 "frame nodes: same apex drop"
checkEqual [llength [eleForce 1]] 6 "six force entries on 3-dof nodes"

# --- 3-D tetrahedral truss: base on a unit circle, apex at height 2, P down
wipe
model basic -ndm 3 -ndf 3
set r3 [expr {sqrt(3.0)/2}]
node 1 1 0 0; node 2 -0.5 $r3 0; node 3 -0.5 [expr {-$r3}] 0; node 4 0 0 2
fix 1 1 1 1; fix 2 1 1 1; fix 3 1 1 1
uniaxialMaterial Elastic 1 500.0
foreach e {1 2 3} { element truss $e $e 4 1.5 1 }
timeSeries Linear 1
pattern Plain 1 1 { load 4 0 0 -9.0 }
solve
set Lt [expr {sqrt(5.0)}]; set sphi [expr {2/$Lt}]
checkClose [nodeDisp 4 3] [expr {-9.0*$Lt/(3*500*1.5*$sphi*$sphi)}] 1e-12 "apex drop P L / (3 EA sin^2)"
checkClose [nodeDisp 4 1] 0.0 1e-12 "apex stays on the axis (x)"
checkClose [nodeDisp 4 2] 0.0 1e-12 "apex stays on the axis (y)"
foreach e {1 2 3} {
    checkClose [eleResponse $e axialForce] [expr {-9.0/(3*$sphi)}] 1e-12 "bar $e force P / (3 sin)"
}
reactions
checkClose [expr {[nodeReaction 1 3] + [nodeReaction 2 3] + [nodeReaction 3 3]}] 9.0 1e-12 "reactions carry P"
# 3-D bars on 6-dof nodes: 12 force entries
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 3 4 0
fix 1 1 1 1 1 1 1; fix 2 0 0 1 1 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 3.0 4.0 0 0 0 0 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
catch {analyze 1}
checkEqual [llength [eleForce 1]] 12 "twelve force entries on 6-dof nodes"
checkClose [eleResponse 1 axialForce] 5.0 1e-9 "bar along its own axis"

# --- ElasticPP bar in parallel with an elastic bar: yield at P = 2, push to P = 3, unload to 0
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
uniaxialMaterial ElasticPP 2 100.0 0.01
element truss 1 1 2 1.0 1
element truss 2 1 2 1.0 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.1; analysis Static
analyze 20
checkClose [nodeDisp 2 1] 0.01 1e-10 "yield displacement at P = 2 (stiffness 200)"
checkClose [eleResponse 2 axialForce] 1.0 1e-10 "yield force of the plastic bar"
analyze 10
checkClose [nodeDisp 2 1] 0.02 1e-10 "past yield: stiffness 100 (elastic bar alone)"
checkClose [eleResponse 2 axialForce] 1.0 1e-10 "plastic bar stays at its yield force"
checkClose [eleResponse 1 axialForce] 2.0 1e-10 "elastic bar takes the rest"
integrator LoadControl -0.1
analyze 30
checkClose [nodeDisp 2 1] 0.005 1e-10 "unloaded elastically: residual displacement"
checkClose [eleResponse 1 axialForce] 0.5 1e-10 "residual force, elastic bar"
checkClose [eleResponse 2 axialForce] -0.5 1e-10 "residual force, plastic bar (self-equilibrated)"

# --- ElasticPP bar with a soft elastic companion under DisplacementControl: push past yield, unload
#     through zero force into compression yield (the companion keeps the tangent positive)
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2.0 0
fix 1 1 1; fix 2 0 1
uniaxialMaterial ElasticPP 1 100.0 0.01
uniaxialMaterial Elastic 2 10.0
element truss 1 1 2 0.5 1
element truss 2 1 2 0.5 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator DisplacementControl 2 1 0.005
analysis Static
# the plastic bar yields at u = 0.02 (strain 0.01 over L = 2) with N = 0.5 * 100 * 0.01 = 0.5
foreach {steps u lambda Npp what} {
    4  0.02  0.55  0.5  "yield: both bars elastic"
    4  0.04  0.6   0.5  "plastic plateau, the companion takes the increase"
} {
    analyze $steps
    checkClose [nodeDisp 2 1] $u 1e-12 "$what: displacement"
    checkClose [getLoadFactor 1] $lambda 1e-10 "$what: load factor"
    checkClose [eleResponse 1 axialForce] $Npp 1e-10 "$what: plastic bar force"
}
integrator DisplacementControl 2 1 -0.005
foreach {steps u lambda Npp what} {
    4  0.02   0.05   0.0   "elastic unloading: plastic bar at zero force"
    4  0.0    -0.5   -0.5  "compression yield reached at the start position"
    2  -0.01  -0.525 -0.5  "compression plateau"
} {
    analyze $steps
    checkClose [nodeDisp 2 1] $u 1e-12 "$what: displacement"
    checkClose [getLoadFactor 1] $lambda 1e-10 "$what: load factor"
    checkClose [eleResponse 1 axialForce] $Npp 1e-10 "$what: plastic bar force"
}
