# Section trusses and zero-length links: the truss with a section (keywords trussSection and the
# section form of truss), zeroLengthSection in plane and space, CoupledZeroLength's resultant rule.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc staticSetup {} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

# --- truss with a section: EA from the axial entry (Elastic section E 1000, A 10), inclined 3-4-5 bar
foreach form {{trussSection 1 1 2 1} {truss 1 1 2 1} {truss 1 1 2 1 -rho 0.5}} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 30 40
    fix 1 1 1; fix 2 0 1
    section Elastic 1 1000 10 1
    eval element $form
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 3.0 0 }
    staticSetup
    analyze 1
    # only ux free: k = EA / L cos^2 = 1e4 / 50 * 0.36
    checkClose [nodeDisp 2 1] [expr {3.0 / (1.0e4 / 50.0 * 0.36)}] 1e-12 "$form: axial stiffness from the section"
    checkClose [eleResponse 1 axialForce] 5.0 1e-10 "$form: axial force N = H / cos"
    checkClose [lindex [eleResponse 1 section force] 0] 5.0 1e-10 "$form: the section's own force"
}

# --- zeroLengthSection in a plane frame: an elastic section P (EA 1e4) and Mz (EI 5e4) between two
# coincident nodes; local x turned to the global y axis by -orient.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1
section Elastic 1 1000 10 50
element zeroLengthSection 1 1 2 1 -orient 0 1 0 -1 0 0
fix 2 1 0 0
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 2.0 3.0 }
staticSetup
analyze 1
checkClose [nodeDisp 2 2] [expr {2.0 / 1.0e4}] 1e-12 "zeroLengthSection axial along local x (global y)"
checkClose [nodeDisp 2 3] [expr {3.0 / 5.0e4}] 1e-12 "zeroLengthSection rotation about z"
set e [eleResponse 1 deformation]
checkClose [lindex $e 0] [expr {2.0 / 1.0e4}] 1e-12 "section axial deformation"
checkClose [lindex $e 1] [expr {3.0 / 5.0e4}] 1e-12 "section curvature"
set s [eleResponse 1 basicForce]
checkClose [lindex $s 0] 2.0 1e-10 "section axial force"
checkClose [lindex $s 1] 3.0 1e-10 "section moment"

# --- zeroLengthSection in space: torsion (GJ 400) and bending about local y (EIy 20) of a 3-D
# elastic section, default axes
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 0 0
fix 1 1 1 1 1 1 1
fix 2 1 1 1 0 0 1
section Elastic 1 1000 10 50 20 100 4
element zeroLengthSection 1 1 2 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 0 0 8.0 2.0 0 }
staticSetup
analyze 1
checkClose [nodeDisp 2 4] [expr {8.0 / 400.0}] 1e-12 "zeroLengthSection torsion"
checkClose [nodeDisp 2 5] [expr {2.0 / 2.0e4}] 1e-12 "zeroLengthSection bending about y"

# --- CoupledZeroLength: relative displacements (3, 4) give strain 5 and forces (0.6 s, 0.8 s);
# (-3, 4) gives +5; (3, -4) gives -5. Elastic material E 2: s = 2 e.
foreach {dx dy strain} {3 4 5.0 -3 4 5.0 3 -4 -5.0 -3 -4 -5.0} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 0
    fix 1 1 1
    uniaxialMaterial Elastic 1 2.0
    element CoupledZeroLength 1 1 2 1 2 1
    timeSeries Linear 1
    pattern Plain 1 1 "sp 2 1 $dx; sp 2 2 $dy"
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    set f [eleResponse 1 force]
    set s [expr {2.0 * $strain}]
    checkClose [lindex [eleResponse 1 material strain] 0] $strain 1e-12 "coupled strain for ($dx, $dy)"
    checkClose [lindex $f 2] [expr {$dx / $strain * $s}] 1e-12 "coupled force x for ($dx, $dy)"
    checkClose [lindex $f 3] [expr {$dy / $strain * $s}] 1e-12 "coupled force y for ($dx, $dy)"
    checkClose [lindex $f 0] [expr {-[lindex $f 2]}] 1e-12 "node 1 takes the opposite force"
}
