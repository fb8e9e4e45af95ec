# Trusses with a section against the same trusses with a uniaxial material: the two-bar truss of
# closed form, in the plane and in space, elastic and past yield; sections with two axial entries.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc solve {{steps 1}} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl [expr {1.0/$steps}]; analysis Static
    analyze $steps
}

# Two-bar truss: supports (0,0), (8,0), apex (4,3), P down at the apex. $form builds bars 1 and 2.
proc twoBar {form} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 8 0; node 3 4 3
    fix 1 1 1; fix 2 1 1
    uniaxialMaterial Elastic 1 1000.0
    section Elastic 1 1000.0 2.0 10.0
    uniaxialMaterial Elastic 2 2000.0
    section Uniaxial 2 2 P
    uplevel #0 $form
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -6.0 }
    solve
    reactions
    return [list [nodeDisp 3 2] [nodeDisp 3 1] [eleResponse 1 axialForce] [eleResponse 2 axialForce] \
                [nodeReaction 1 1] [nodeReaction 1 2] [eleResponse 1 deformation]]
}
set sn 0.6; set Lb 5.0
set closed [list [expr {-6.0*$Lb/(2*$sn*$sn*1000*2)}] 0.0 [expr {-6.0/(2*$sn)}] [expr {-6.0/(2*$sn)}] \
                4.0 3.0 [expr {-6.0/(2*$sn)*$Lb/2000.0}]]
set material [twoBar {element truss 1 1 3 2.0 1; element truss 2 2 3 2.0 1}]
foreach form {
    {element trussSection 1 1 3 1; element TrussSection 2 2 3 1}
    {element truss 1 1 3 1; element Truss 2 2 3 1 -rho 0.5}
    {element trussSection 1 1 3 2; element truss 2 2 3 1 -rho 0.0 -doRayleigh 1}
    {element corotTruss 1 1 3 2.0 1; element corotTrussSection 2 2 3 1}
} {
    set r [twoBar $form]
    if {[string match *corot* $form]} {
        # large displacement: equilibrium in the deformed position, N = EA (Ln - Lo) / Lo
        lassign $r drop sway N1 N2
        set h [expr {3.0 + $drop}]
        set Ln [expr {sqrt(16.0 + $h*$h)}]
        checkClose $N1 [expr {2000.0*($Ln - 5.0)/5.0}] 1e-10 "$form: N from the current length"
        checkClose $N2 $N1 1e-10 "$form: symmetric forces"
        checkClose [expr {2.0*$N1*$h/$Ln}] -6.0 1e-10 "$form: equilibrium in the deformed position"
        checkClose $sway 0.0 1e-12 "$form: no sway"
        check {abs($drop - [lindex $closed 0]) > 1e-4} "$form: differs from the small-displacement drop"
        continue
    }
    foreach got $r want $material exact $closed name {drop sway N1 N2 Rx Ry elongation} {
        checkClose $got $want 1e-12 "$form: $name equals the material truss"
        checkClose $got $exact 1e-12 "$form: $name closed form"
    }
}
checkEqual [llength [eleForce 2]] 4 "section truss: four force entries"

# Section bar past yield: an elastic-perfectly-plastic material through a section equals the
# material truss under loading, yield and unloading (1-D, in parallel with an elastic bar).
proc plastic {form} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial ElasticPP 2 100.0 0.01
    section Uniaxial 3 2 P
    element truss 1 1 2 1.0 1
    uplevel #0 $form
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 0.1; analysis Static
    analyze 30
    set out [list [nodeDisp 2 1] [eleResponse 2 axialForce]]
    integrator LoadControl -0.1
    analyze 30
    lappend out [nodeDisp 2 1] [eleResponse 2 axialForce] [eleResponse 1 axialForce]
    return $out
}
set want {0.02 1.0 0.005 -0.5 0.5}
foreach form {{element truss 2 1 2 1.0 2} {element trussSection 2 1 2 3} {element corotTrussSection 2 1 2 3}} {
    foreach got [plastic $form] w $want name {u-peak N-peak u-residual N-residual N-elastic} {
        checkClose $got $w 1e-10 "$form: $name"
    }
}

# A section with two axial entries (an aggregator of two P springs): force and stiffness are sums.
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 2.0
fix 1 1
uniaxialMaterial Elastic 1 30.0
uniaxialMaterial Elastic 2 70.0
section Aggregator 5 1 P 2 P
element trussSection 1 1 2 5
timeSeries Linear 1
pattern Plain 1 1 { load 2 4.0 }
solve
checkClose [nodeDisp 2 1] [expr {4.0*2.0/100.0}] 1e-12 "two axial entries: stiffness (30+70)/L"
checkClose [eleResponse 1 axialForce] 4.0 1e-12 "two axial entries: force sum"
checkClose [eleResponse 1 deformation] [expr {4.0*2.0/100.0}] 1e-12 "deformation L times strain"
# section responses through the element: "section" words and "section k" words
set s [eleResponse 1 section force]
checkClose [lindex $s 0] [expr {30.0*0.04}] 1e-12 "section force entry 1"
checkClose [lindex $s 1] [expr {70.0*0.04}] 1e-12 "section force entry 2"
checkEqual [eleResponse 1 section 1 force] $s "section 1 force passes only 'force'"
set d [eleResponse 1 section deformation]
checkClose [lindex $d 0] 0.04 1e-12 "both axial entries carry the strain"
checkClose [lindex $d 1] 0.04 1e-12 "both axial entries carry the strain (2)"

# A section without an axial entry: warned, accepted, carries nothing.
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 2.0
uniaxialMaterial Elastic 1 30.0
section Uniaxial 6 1 Mz
logFile run.log
element trussSection 1 1 2 6
logFile run2.log
set f [open run.log]; set t [read $f]; close $f
check {[string first "TrussSection::TrussSection - section does not provide axial response" $t] >= 0} \
    "no axial entry: warned"
checkEqual [getEleTags] "1 " "no axial entry: still added"
checkClose [eleResponse 1 axialForce] 0.0 1e-15 "no axial entry: zero force"
