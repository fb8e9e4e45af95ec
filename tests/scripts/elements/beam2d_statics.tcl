# Plane elastic beams against closed forms: cantilever tip load, simply supported beam under a uniform
# member load, joint offsets, and reactions/element forces against statics.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 1000.0; set A 10.0; set I 50.0; set EI [expr {$E*$I}]

proc staticSolve {steps} {
    system BandGeneral
    numberer Plain
    constraints Plain
    integrator LoadControl [expr {1.0/$steps}]
    algorithm Linear
    analysis Static
    analyze $steps
}

# --- cantilever, tip load P along -y, L = 100, two elements
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 50 0; node 3 100 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 $A $E $I 1
element elasticBeamColumn 2 2 3 $A $E $I 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -2.0 0 }
staticSolve 1
set L 100.0
checkClose [nodeDisp 3 2] [expr {-2.0*$L**3/(3*$EI)}] 1e-10 "cantilever tip deflection PL^3/3EI"
checkClose [nodeDisp 3 3] [expr {-2.0*$L**2/(2*$EI)}] 1e-10 "cantilever tip rotation PL^2/2EI"
checkClose [nodeDisp 2 2] [expr {-2.0*50.0**2*(3*$L-50.0)/(6*$EI)}] 1e-10 "cantilever mid deflection"
reactions
checkClose [nodeReaction 1 2] 2.0 1e-10 "support shear"
checkClose [nodeReaction 1 3] 200.0 1e-10 "support moment PL"
# element 1 end forces: shear +2 and moment +200 at I; basic moments (M_I, M_J) = (200, -100)
set f [eleForce 1]
checkClose [lindex $f 1] 2.0 1e-10 "eleForce shear at I"
checkClose [lindex $f 2] 200.0 1e-10 "eleForce moment at I"
checkClose [lindex $f 4] -2.0 1e-10 "eleForce shear at J"
checkClose [lindex $f 5] -100.0 1e-10 "eleForce moment at J"
set b [eleResponse 1 basicForce]
checkClose [lindex $b 1] 200.0 1e-10 "basic moment at I"
checkClose [lindex $b 2] -100.0 1e-10 "basic moment at J"
set l [eleResponse 2 localForce]
checkClose [lindex $l 1] 2.0 1e-10 "local shear at I of element 2"
checkClose [lindex $l 2] 100.0 1e-10 "local moment at I of element 2"

# axial load: uy = PL/EA along a vertical member
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 100
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 $A $E $I 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 -10.0 0 }
staticSolve 1
checkClose [nodeDisp 2 2] [expr {-10.0*100.0/($E*$A)}] 1e-10 "axial shortening PL/EA"
checkClose [lindex [eleResponse 1 basicForce] 0] -10.0 1e-10 "axial basic force"

# --- simply supported beam L = 100, two elements, uniform load w = -0.1, LoadControl 0.1 x 10
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 50 0; node 3 100 0
fix 1 1 1 0
fix 3 0 1 0
geomTransf Linear 1
element elasticBeamColumn 1 1 2 $A $E $I 1
element elasticBeamColumn 2 2 3 $A $E $I 1
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 2 -type -beamUniform -0.1 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 0.1; algorithm Linear; analysis Static
analyze 1
checkClose [nodeDisp 2 2] -0.260417 1e-5 "midspan deflection after one step"
analyze 9
set w -0.1
checkClose [nodeDisp 2 2] [expr {5*$w*$L**4/(384*$EI)}] 1e-10 "midspan deflection 5wL^4/384EI"
checkClose [nodeDisp 1 3] [expr {$w*$L**3/(24*$EI)}] 1e-10 "end rotation at I wL^3/24EI"
checkClose [nodeDisp 3 3] [expr {-$w*$L**3/(24*$EI)}] 1e-10 "end rotation at J"
reactions
checkClose [nodeReaction 1 2] 5.0 1e-10 "left reaction wL/2"
checkClose [nodeReaction 3 2] 5.0 1e-10 "right reaction wL/2"
# midspan moment wL^2/8 = 125, sagging: counter-clockwise on end J of element 1
checkClose [lindex [eleResponse 1 basicForce] 2] 125.0 1e-10 "midspan moment wL^2/8"
checkClose [lindex [eleResponse 1 basicForce] 1] 0.0 1e-10 "no moment at the pin"

# --- joint offsets: node 2 at (0,120), flexible length 100, rigid 20 at J
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 120
fix 1 1 1 1
geomTransf Linear 1 -jntOffset 0 0 0 -20
element elasticBeamColumn 1 1 2 $A $E $I 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 -10.0 0 }
staticSolve 1
set Lf 100.0; set o 20.0
checkClose [nodeDisp 2 1] [expr {(($Lf+$o)**3 - $o**3)/(3*$EI)}] 1e-10 "offset cantilever sway"
checkClose [nodeDisp 2 3] [expr {-($Lf*($Lf+$o) - $Lf**2/2)/$EI}] 1e-10 "offset cantilever rotation"
checkClose [nodeDisp 2 2] [expr {-10.0*$Lf/($E*$A)}] 1e-10 "offset member axial shortening over the flexible length"
reactions
checkClose [nodeReaction 1 3] 120.0 1e-10 "base moment H (L+o)"
