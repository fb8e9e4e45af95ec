# Zero-length section elements: an elastic section joins two coincident nodes by springs EA along the
# local x axis, EI about the bending axes, GJ about local x, whatever the orientation; an
# aggregated shear spring acts along local y.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc solve {} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- plane frame: EA = 600, EI = 800, shear spring 50 (aggregated), nodes away from the origin
foreach {orient fixes loads disp label} {
    {} {0 1 0} {6.0 0.0 8.0} {0.01 0.0 0.01} "default axes"
    {-orient 0 1 0 -1 0 0} {1 0 0} {0.0 6.0 8.0} {0.0 0.01 0.01} "local x along global y"
} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 5.0 5.0; node 2 5.0 5.0
    fix 1 1 1 1
    eval fix 2 $fixes
    section Elastic 1 200.0 3.0 4.0
    eval element zeroLengthSection 1 1 2 1 $orient
    timeSeries Linear 1
    eval pattern Plain 1 1 {"load 2 $loads"}
    checkEqual [solve] 0 "$label: solved"
    foreach d {1 2 3} want $disp {
        checkClose [nodeDisp 2 $d] $want 1e-12 "$label: node 2 dof $d"
    }
    set e [eleResponse 1 deformation]
    checkClose [lindex $e 0] 0.01 1e-12 "$label: axial deformation"
    checkClose [lindex $e 1] 0.01 1e-12 "$label: curvature (relative rotation)"
    set s [eleResponse 1 basicForce]
    checkClose [lindex $s 0] 6.0 1e-12 "$label: axial force"
    checkClose [lindex $s 1] 8.0 1e-12 "$label: moment"
    set f [eleForce 1]
    foreach i {0 1 2} {
        checkClose [lindex $f $i] [expr {-[lindex $loads $i]}] 1e-12 "$label: force on node 1, entry $i"
        checkClose [lindex $f [expr {$i + 3}]] [lindex $loads $i] 1e-12 "$label: force on node 2, entry $i"
    }
    checkEqual [eleResponse 1 section deformation] $e "$label: section response through the element"
}

# Aggregated shear spring (Vy) on the elastic section: the transverse load finds it.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 0.0
fix 1 1 1 1
uniaxialMaterial Elastic 5 50.0
section Elastic 1 200.0 3.0 4.0
section Aggregator 2 5 Vy -section 1
element zeroLengthSection 1 1 2 2
timeSeries Linear 1
pattern Plain 1 1 { load 2 6.0 2.0 8.0 }
checkEqual [solve] 0 "shear spring: solved"
checkClose [nodeDisp 2 1] 0.01 1e-12 "shear spring: axial"
checkClose [nodeDisp 2 2] [expr {2.0/50.0}] 1e-12 "shear spring: transverse Vy / k"
checkClose [nodeDisp 2 3] 0.01 1e-12 "shear spring: rotation"
checkEqual [llength [eleResponse 1 deformation]] 3 "three section deformations"

# --- space frame: EA 600, EIz 800, EIy 400, GJ 100; default and rotated axes
foreach {orient loads disp label} {
    {} {6.0 0 0 1.0 4.0 8.0} {0.01 0 0 0.01 0.01 0.01} "3-D default axes"
    {-orient 0 0 1 0 1 0} {0 0 6.0 8.0 4.0 1.0} {0 0 0.01 0.01 0.01 0.01} "3-D local x along global z"
} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 1.0 2.0 3.0; node 2 1.0 2.0 3.0
    fix 1 1 1 1 1 1 1
    if {$orient eq ""} { fix 2 0 1 1 0 0 0 } else { fix 2 1 1 0 0 0 0 }
    section Elastic 1 200.0 3.0 4.0 2.0 10.0 10.0
    eval element zeroLengthSection 1 1 2 1 $orient
    timeSeries Linear 1
    eval pattern Plain 1 1 {"load 2 $loads"}
    checkEqual [solve] 0 "$label: solved"
    foreach d {1 2 3 4 5 6} want $disp {
        checkClose [nodeDisp 2 $d] $want 1e-12 "$label: node 2 dof $d"
    }
    checkEqual [llength [eleForce 1]] 12 "$label: twelve force entries"
}

# --- Rayleigh damping is on by default and "-doRayleigh" turns it off: a mass on the axial spring,
# struck by a short force pulse, rings down only with damping.
proc ringDown {flag} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 0.0
    fix 1 1 1 1; fix 2 0 1 1
    mass 2 1.0 0.0 0.0
    section Elastic 1 100.0 1.0 1.0
    eval element zeroLengthSection 1 1 2 1 $flag
    timeSeries Path 1 -time {0.0 0.05 0.1 100.0} -values {0.0 1.0 0.0 0.0}
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    rayleigh 0.0 0.02 0.0 0.0
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    set peak 0.0
    for {set k 0} {$k < 400} {incr k} {
        analyze 1 0.01
        if {$k > 300 && abs([nodeDisp 2 1]) > $peak} { set peak [expr {abs([nodeDisp 2 1])}] }
    }
    return $peak
}
set damped [ringDown {}]
set undamped [ringDown -doRayleigh]
# undamped free vibration after a triangular pulse (F0 1, duration 0.1, k 100, m 1, w 10):
# amplitude (F0 td / 2) sinc^2(w td / 4) / (m w)
set x 0.25
checkClose $undamped [expr {0.05*pow(sin($x)/$x, 2)/10.0}] 5e-5 "-doRayleigh: undamped amplitude"
# zeta = betaK w / 2 = 0.1: by t = 3 s the amplitude has fallen by about exp(-3)
check {$damped < 0.1*$undamped && $damped > 0.02*$undamped} "default: Rayleigh damping acts (peak $damped vs $undamped)"
