# Fixed portal frame under lateral load against slope-deflection, P-Delta lateral stiffness of a
# cantilever column, and member temperature loads against the restrained closed form.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc staticSolve {} {
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl 1.0; algorithm Linear; analysis Static
    analyze 1
}

# --- portal: columns h = 120 (Ic), beam b = 240 (Ib), fixed bases, H at the left top joint
set E 1000.0; set Ic 50.0; set Ib 80.0; set h 120.0; set b 240.0; set H 3.0
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 $b 0; node 3 0 $h; node 4 $b $h
fix 1 1 1 1; fix 2 1 1 1
geomTransf Linear 1
# axially rigid members (A large) so that slope-deflection holds
element elasticBeamColumn 1 1 3 1e6 $E $Ic 1
element elasticBeamColumn 2 2 4 1e6 $E $Ic 1
element elasticBeamColumn 3 3 4 1e6 $E $Ib 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 $H 0 0 }
staticSolve
set ic [expr {$E*$Ic/$h}]; set ib [expr {$E*$Ib/$b}]
set a [expr {6*$ic/(4*$ic + 6*$ib)}]
set psi [expr {$H*$h/(4*$ic*(6 - 3*$a))}]
set theta [expr {$a*$psi}]
checkClose [nodeDisp 3 1] [expr {$psi*$h}] 1e-6 "portal sway"
checkClose [nodeDisp 4 1] [expr {$psi*$h}] 1e-6 "beam moves as a rigid bar"
checkClose [nodeDisp 3 3] [expr {-$theta}] 1e-6 "joint rotation (clockwise)"
checkClose [nodeDisp 4 3] [expr {-$theta}] 1e-6 "antisymmetric joint rotations"
reactions
checkClose [expr {[nodeReaction 1 1] + [nodeReaction 2 1]}] [expr {-$H}] 1e-9 "horizontal reactions balance H"
checkClose [nodeReaction 1 1] [expr {-$H/2}] 1e-6 "equal column shears"
set Mbase [expr {2*$ic*(3*$psi - $theta)}]
checkClose [nodeReaction 1 3] $Mbase 1e-6 "base moment 2EI/h (3 psi - theta)"
# overturning: axial forces +-V_beam, V_beam = 2 M_joint / b, M_joint = 6 ib theta
set Vb [expr {2*6*$ib*$theta/$b}]
checkClose [nodeReaction 1 2] [expr {-$Vb}] 1e-6 "left vertical reaction"
checkClose [nodeReaction 2 2] $Vb 1e-6 "right vertical reaction"
# element forces: column 1 top moment equals minus the beam's end moment (joint equilibrium)
set Mcol [lindex [eleResponse 1 basicForce] 2]
set Mbeam [lindex [eleResponse 3 basicForce] 1]
checkClose [expr {$Mcol + $Mbeam}] 0.0 1e-9 "moment equilibrium of joint 3"
checkClose $Mbeam [expr {-6*$ib*$theta}] 1e-6 "beam end moment 6EI/b theta"
set f [eleForce 3]
checkClose [lindex $f 1] [expr {-$Vb}] 1e-6 "eleForce beam shear at I"

# --- P-Delta: vertical cantilever L = 100, P = 7.5 held, then H = 0.01
foreach {type expected} {PDelta 0.1333333333333333 Linear 0.0666666666666667 LinearWithPDelta 0.1333333333333333} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 100
    fix 1 1 1 1
    geomTransf $type 1
    element elasticBeamColumn 1 1 2 10 1000 50 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -7.5 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
    loadConst -time 0.0
    pattern Plain 2 1 { load 2 0.01 0 0 }
    analyze 1
    checkClose [nodeDisp 2 1] $expected 1e-8 "$type: lateral stiffness 3EI/L^3 - P/L"
    checkClose [lindex [eleResponse 1 basicForce] 0] -7.5 1e-9 "$type: axial force held"
    reactions
    checkClose [nodeReaction 1 1] -0.01 1e-10 "$type: base shear equals H"
    # base moment: H L plus P times the drift for the P-Delta transformation
    set drift [nodeDisp 2 1]
    set Mexp [expr {$type eq "Linear" ? 0.01*100 : 0.01*100 + 7.5*$drift}]
    checkClose [nodeReaction 1 3] $Mexp 1e-8 "$type: base moment H L (+ P drift)"
}

# --- temperature loads on a fully fixed member, c = E alpha I / d = 0.05
foreach {temps expN expMI expMJ} {
    {20 -20 20 -20} 0.0 -2.0 2.0
    {0 0 20 -20} 0.0 0.0 2.0
    {10 10 10 10} -1.0 0.0 0.0
} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10 1000 50 1e-5 10 1
    timeSeries Linear 1
    pattern Plain 1 1 "eleLoad -ele 1 -type -beamTemp $temps"
    staticSolve
    set q [eleResponse 1 basicForce]
    checkClose [lindex $q 0] $expN 1e-10 "temps $temps: axial force -alpha T EA"
    checkClose [lindex $q 1] $expMI 1e-10 "temps $temps: restrained moment at I"
    checkClose [lindex $q 2] $expMJ 1e-10 "temps $temps: restrained moment at J"
    # no transverse load: the end shears balance the end moments exactly
    reactions
    checkClose [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}] 0.0 1e-12 "temps $temps: vertical reactions balance"
    checkClose [expr {[nodeReaction 1 3] + [nodeReaction 2 3] + 100*[nodeReaction 2 2]}] 0.0 1e-10 \
        "temps $temps: moment equilibrium of the reactions"
}

# --- a beam built without alpha and d (both 0) has no thermal strain: a temperature load, gradient
# or mean, gives no forces at all (not 0/0); a depth of 0 with an expansion is refused
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1; fix 2 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10 1000 50 1
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 10.0 -10.0 20.0 5.0 }
checkEqual [staticSolve] 0 "no expansion: the step converges"
checkNumbers [eleResponse 1 basicForce] {0.0 0.0 0.0} "no expansion: no thermal forces"
set msg [checkError {element elasticBeamColumn 2 1 2 10 1000 50 1e-5 0.0 1} "alpha with d 0"]
check {[string match "*section depth of 0*" $msg]} "alpha with d 0: the reason ($msg)"
checkNumbers [getEleTags] {1} "alpha with d 0: no element added"
