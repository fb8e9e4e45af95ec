# Space cantilever bent about both axes and twisted, with a skewed vecxz, rigid joint offsets along and
# across the member, a P-Delta column, and a uniform member load; against closed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 1000.0; set G 400.0; set J 30.0; set Iy 20.0; set Iz 50.0; set L 100.0

proc cantilever {transfArgs xJ yJ zJ loads {transfType Linear}} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 $xJ $yJ $zJ
    fix 1 1 1 1 1 1 1
    eval geomTransf $transfType 1 $transfArgs
    element elasticBeamColumn 1 1 2 10 1000 400 30 20 50 1
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 $loads"
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 1.0; algorithm Linear; analysis Static
    analyze 1
}

set f [expr {$L**3/(3*$E)}]
cantilever {0 0 1} 100 0 0 {0 1 0 0 0 0}
checkClose [nodeDisp 2 2] [expr {$f/$Iz}] 1e-10 "Fy bends about local z: L^3/3EIz"
checkClose [nodeDisp 2 6] [expr {$L**2/(2*$E*$Iz)}] 1e-10 "Fy tip rotation about Z"
checkClose [nodeDisp 2 3] 0.0 1e-12 "no coupling to Z"
set bf [eleResponse 1 basicForce]
checkClose [lindex $bf 1] -100.0 1e-10 "basic Mz at I = -F L"
cantilever {0 0 1} 100 0 0 {0 0 1 0 0 0}
checkClose [nodeDisp 2 3] [expr {$f/$Iy}] 1e-10 "Fz bends about local y: L^3/3EIy"
checkClose [nodeDisp 2 5] [expr {-($L**2)/(2*$E*$Iy)}] 1e-10 "Fz tip rotation about Y"
cantilever {0 0 1} 100 0 0 {0 0 0 1 0 0}
checkClose [nodeDisp 2 4] [expr {$L/($G*$J)}] 1e-10 "torque: twist L/GJ"
checkClose [lindex [eleResponse 1 basicForce] 5] 1.0 1e-10 "basic torque"
# the x-z plane vector needs only to lie in the plane: (0, 0, 5) gives the same axes
cantilever {0 0 5} 100 0 0 {0 1 0 0 0 0}
checkClose [nodeDisp 2 2] [expr {$f/$Iz}] 1e-10 "unnormalised vecxz"

# skewed vecxz (0, -0.5, 0.866): local y = (0, 0.866, 0.5), local z = (0, -0.5, 0.866)
set c [expr {sqrt(3.0)/2}]; set s 0.5
cantilever [list 0 -0.5 $c] 100 0 0 {0 1 0 0 0 0}
checkClose [nodeDisp 2 2] [expr {$f*($c*$c/$Iz + $s*$s/$Iy)}] 1e-10 "skewed axes: uy"
checkClose [nodeDisp 2 3] [expr {$f*$c*$s*(1/$Iz - 1/$Iy)}] 1e-10 "skewed axes: uz coupling"
# local end forces: the y shears are F in local axes at J (y . F = c) and the opposite at I; the z
# shears carry W = (MyI + MyJ) / L with the other sign (z . F = -s, so +s at J and -s at I)
set lf [eleResponse 1 localForce]
checkClose [lindex $lf 1] [expr {-$c}] 1e-10 "local Vy at I"
checkClose [lindex $lf 2] [expr {-$s}] 1e-10 "local Vz at I, W"
checkClose [lindex $lf 7] $c 1e-10 "local Vy at J"
checkClose [lindex $lf 8] $s 1e-10 "local Vz at J, -W"
reactions
checkClose [nodeReaction 1 2] -1.0 1e-10 "reaction balances Fy"
checkClose [nodeReaction 1 6] -100.0 1e-10 "base moment about Z"

# member along Z with vecxz (1, 0, 0): y = (0, -1, 0), z = (1, 0, 0): Fx bends about local y
cantilever {1 0 0} 0 0 100 {1 0 0 0 0 0}
checkClose [nodeDisp 2 1] [expr {$f/$Iy}] 1e-10 "vertical member, Fx about local y"
cantilever {1 0 0} 0 0 100 {0 1 0 0 0 0}
checkClose [nodeDisp 2 2] [expr {$f/$Iz}] 1e-10 "vertical member, Fy about local z"

# collinear offset: node 2 at 120, rigid 20 at J -> flexible length 100
cantilever {0 0 1 -jntOffset 0 0 0 -20 0 0} 120 0 0 {0 1 0 0 0 0}
checkClose [nodeDisp 2 2] [expr {(120.0**3 - 20.0**3)/(3*$E*$Iz)}] 1e-10 "offset along the member"
checkClose [nodeDisp 2 6] [expr {(100.0*120 - 100.0**2/2)/($E*$Iz)}] 1e-10 "offset tip rotation"
# offset across the member: node 2 at (100, 0, 10), end at (100, 0, 0); Fy twists through the arm 10
cantilever {0 0 1 -jntOffset 0 0 0 0 0 -10} 100 0 10 {0 1 0 0 0 0}
checkClose [nodeDisp 2 4] [expr {-10.0*$L/($G*$J)}] 1e-10 "arm torque twists the member"
checkClose [nodeDisp 2 2] [expr {$f/$Iz + 100.0*$L/($G*$J)}] 1e-10 "uy = L^3/3EIz + r^2 L/GJ"
reactions
checkClose [nodeReaction 1 4] 10.0 1e-10 "reaction torque"

# P-Delta column in space: axial P held, lateral H along Y
foreach {type k} {PDelta 0.075 Linear 0.15} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 0 0 100
    fix 1 1 1 1 1 1 1
    geomTransf $type 1 1 0 0
    element elasticBeamColumn 1 1 2 10 1000 400 30 50 50 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 0 -7.5 0 0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    loadConst -time 0.0
    pattern Plain 2 1 { load 2 0.01 0.02 0 0 0 0 }
    analyze 1
    checkClose [nodeDisp 2 1] [expr {0.01/$k}] 1e-8 "$type 3-D: X stiffness 3EI/L^3 - P/L"
    checkClose [nodeDisp 2 2] [expr {0.02/$k}] 1e-8 "$type 3-D: Y stiffness"
}

# uniform member load -beamUniform wy wz on a space cantilever: tip wL^4/8EI about each axis
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
fix 1 1 1 1 1 1 1
geomTransf Linear 1 0 0 1
element elasticBeamColumn 1 1 2 10 1000 400 30 20 50 1
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -0.01 0.02 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
checkClose [nodeDisp 2 2] [expr {-0.01*$L**4/(8*$E*$Iz)}] 1e-10 "uniform wy: wL^4/8EIz"
checkClose [nodeDisp 2 3] [expr {0.02*$L**4/(8*$E*$Iy)}] 1e-10 "uniform wz: wL^4/8EIy"
reactions
checkClose [nodeReaction 1 2] 1.0 1e-10 "reaction wy L"
checkClose [nodeReaction 1 3] -2.0 1e-10 "reaction wz L"

# section form: the properties come from the section's rigidities (EA, EIz, EIy, GJ), with -mass
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 100 0 0
fix 1 1 1 1 1 1 1
section Elastic 3 1000 10 50 20 400 30
geomTransf Linear 1 0 0 1
element elasticBeamColumn 1 1 2 3 1 -mass 0.5
timeSeries Linear 1
pattern Plain 1 1 { load 2 -10 1 1 1 0 0 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
checkClose [nodeDisp 2 1] [expr {-10.0*$L/($E*10)}] 1e-10 "section form: axial PL/EA"
checkClose [nodeDisp 2 2] [expr {$f/$Iz}] 1e-10 "section form: L^3/3EIz"
checkClose [nodeDisp 2 3] [expr {$f/$Iy}] 1e-10 "section form: L^3/3EIy"
checkClose [nodeDisp 2 4] [expr {$L/($G*$J)}] 1e-10 "section form: L/GJ"
