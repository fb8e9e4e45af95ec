# Elastic beam with stiffness modification factors: kb(1,1) = K11 EI/L, kb(2,2) = K33 EI/L,
# kb(1,2) = K44 EI/L. With 4, 4, 2 it is the prismatic elastic beam.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 1000.0; set A 10.0; set I 50.0; set L 100.0
set EI [expr {$E*$I}]
proc solve {} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
# Cantilever along $dir (unit vector) with tip loads in local axes (axial N, transverse P, moment M).
proc cantilever {eleCmd {c 1.0} {s 0.0} {loads {2.0 0.5 30.0}} {tipFix {0 0 0}}} {
    global L
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 [expr {$c*$L}] [expr {$s*$L}]
    fix 1 1 1 1
    eval fix 2 $tipFix
    geomTransf Linear 1
    eval $eleCmd
    lassign $loads N P M
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 [expr {$N*$c - $P*$s}] [expr {$N*$s + $P*$c}] $M"
    solve
    return [list [nodeDisp 2 1] [nodeDisp 2 2] [nodeDisp 2 3]]
}

# --- factors 4, 4, 2 reproduce elasticBeamColumn, horizontal and inclined
foreach {c s} {1.0 0.0 0.6 0.8} {
    set ref [cantilever "element elasticBeamColumn 1 1 2 $A $E $I 1" $c $s]
    set mod [cantilever "element ModElasticBeam2d 1 1 2 $A $E $I 4 4 2 1" $c $s]
    foreach a $ref b $mod d {ux uy rz} {
        checkClose $b $a 1e-12 "factors 4 4 2 equal the elastic beam ($c, $s): $d"
    }
}
# closed form of the horizontal cantilever: N L / EA, P L^3 / 3EI + M L^2 / 2EI, P L^2 / 2EI + M L / EI
set u [cantilever "element ModElasticBeam2d 1 1 2 $A $E $I 4 4 2 1"]
checkClose [lindex $u 0] [expr {2.0*$L/($E*$A)}] 1e-12 "axial N L / EA"
checkClose [lindex $u 1] [expr {0.5*$L**3/(3*$EI) + 30.0*$L**2/(2*$EI)}] 1e-12 "tip deflection"
checkClose [lindex $u 2] [expr {0.5*$L**2/(2*$EI) + 30.0*$L/$EI}] 1e-12 "tip rotation"

# --- modified factors: K11 3, K33 5, K44 1.5
set K11 3.0; set K33 5.0; set K44 1.5
set beam "element modElasticBeam2d 1 1 2 $A $E $I $K11 $K33 $K44 1"
# Tip held transversally, moment M at the tip: theta_J = M L / (K33 EI), carried-over moment at the
# fixed end K44 / K33 M.
set u [cantilever $beam 1.0 0.0 {0.0 0.0 30.0} {0 1 0}]
checkClose [lindex $u 2] [expr {30.0*$L/($K33*$EI)}] 1e-12 "tip rotation M L / (K33 EI)"
reactions
checkClose [nodeReaction 1 3] [expr {$K44/$K33*30.0}] 1e-12 "carry-over moment K44/K33 M"
set q [eleResponse 1 basicForce]
checkClose [lindex $q 1] [expr {$K44/$K33*30.0}] 1e-12 "basic moment at I"
checkClose [lindex $q 2] 30.0 1e-12 "basic moment at J"
# Free cantilever: with v1 = -vJ/L, v2 = thetaJ - vJ/L the tip stiffness is B^T kb B; solve the 2x2.
set u [cantilever $beam 1.0 0.0 {0.0 0.5 30.0}]
set k [expr {$EI/$L}]
set a11 [expr {$k*($K11 + 2*$K44 + $K33)/($L*$L)}]
set a12 [expr {-$k*($K44 + $K33)/$L}]
set a22 [expr {$k*$K33}]
set det [expr {$a11*$a22 - $a12*$a12}]
set vJ [expr {( $a22*0.5 - $a12*30.0)/$det}]
set tJ [expr {(-$a12*0.5 + $a11*30.0)/$det}]
checkClose [lindex $u 1] $vJ 1e-10 "modified cantilever: tip deflection"
checkClose [lindex $u 2] $tJ 1e-10 "modified cantilever: tip rotation"
checkClose [lindex $u 0] 0.0 1e-15 "no axial load, no axial motion"
set f [eleResponse 1 localForce]
checkClose [lindex $f 4] 0.5 1e-10 "local shear at J"
checkClose [lindex $f 5] 30.0 1e-10 "local moment at J"
checkClose [lindex $f 2] [expr {-(30.0 + 0.5*$L)}] 1e-10 "local moment at I balances the tip loads"

# --- member loads on a fixed-fixed beam (no deformation: the basic forces are the fixed-end forces)
proc fixedFixed {loadCmd} {
    global A E I L
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 $L 0.0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    element ModElasticBeam2d 1 1 2 $A $E $I 3 5 1.5 1 -alpha 1e-5 -d 10.0 -rho 0.0
    timeSeries Linear 1
    pattern Plain 1 1 "eleLoad -ele 1 -type $loadCmd"
    solve
    reactions
    return [eleResponse 1 basicForce]
}
set q [fixedFixed {-beamUniform -0.3 0.2}]
checkClose [lindex $q 0] [expr {-0.2*$L/2}] 1e-12 "uniform: q0 axial -wx L / 2"
checkClose [lindex $q 1] [expr {0.3*$L*$L/12}] 1e-12 "uniform: q0 at I -wy L^2 / 12"
checkClose [lindex $q 2] [expr {-0.3*$L*$L/12}] 1e-12 "uniform: q0 at J +wy L^2 / 12"
checkClose [nodeReaction 1 2] [expr {0.3*$L/2}] 1e-12 "uniform: end shear w L / 2"
checkClose [expr {[nodeReaction 1 1] + [nodeReaction 2 1]}] [expr {-0.2*$L}] 1e-12 "uniform: axial reactions"
set q [fixedFixed {-beamPoint -2.0 0.25}]
checkClose [lindex $q 1] [expr {2.0*25.0*75.0**2/$L**2}] 1e-12 "point load: -P a b^2 / L^2"
checkClose [lindex $q 2] [expr {-2.0*25.0**2*75.0/$L**2}] 1e-12 "point load: +P a^2 b / L^2"
# temperature: top 10/20 hotter than the bottom at I/J, mean 7.5: restrained moment c dT(x),
# c = alpha E I / d; axial -alpha E A T_mean
set c [expr {1e-5*$E*$I/10.0}]
set q [fixedFixed {-beamTemp 10.0 0.0 20.0 0.0}]
checkClose [lindex $q 0] [expr {-1e-5*$E*$A*7.5}] 1e-12 "temperature: axial"
checkClose [lindex $q 1] [expr {-$c*10.0}] 1e-12 "temperature: moment at I"
checkClose [lindex $q 2] [expr {$c*20.0}] 1e-12 "temperature: moment at J"
checkClose [nodeReaction 1 2] [expr {$c*10.0/$L}] 1e-12 "temperature: end shear (q1 + q2) / L"
# a prismatic (4 4 2) cantilever heated on top droops by alpha dT L^2 / (2 d): the restrained moments
# are consistent with the free curvature
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 $L 0.0
fix 1 1 1 1
geomTransf Linear 1
element ModElasticBeam2d 1 1 2 $A $E $I 4 4 2 1 -alpha 1e-5 -d 10.0
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 10.0 0.0 }
solve
checkClose [nodeDisp 2 2] [expr {-1e-5*10.0*$L*$L/(2*10.0)}] 1e-12 "heated cantilever: tip droop"
checkClose [nodeDisp 2 3] [expr {-1e-5*10.0*$L/10.0}] 1e-12 "heated cantilever: tip rotation"
checkClose [nodeDisp 2 1] [expr {1e-5*5.0*$L}] 1e-12 "heated cantilever: mean expansion"

# --- lumped mass rho L / 2: axial vibration of a bar fixed at one end, w^2 = (EA/L) / (rho L / 2)
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 $L 0.0
fix 1 1 1 1; fix 2 0 1 1
geomTransf Linear 1
element ModElasticBeam2d 1 1 2 $A $E $I 3 5 1.5 1 -rho 0.02
set lambda [eigen -fullGenLapack 1]
checkClose $lambda [expr {($E*$A/$L)/(0.02*$L/2)}] 1e-10 "axial eigenvalue EA/L / (rho L / 2)"

# a gradient growing from 10 at I to 20 at J: tip droop alpha / d (dT_I L^2 / 2 + (dT_J - dT_I) L^2 / 6)
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 $L 0.0
fix 1 1 1 1
geomTransf Linear 1
element ModElasticBeam2d 1 1 2 $A $E $I 4 4 2 1 -alpha 1e-5 -d 10.0
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamTemp 10.0 0.0 20.0 0.0 }
solve
checkClose [nodeDisp 2 2] [expr {-1e-5/10.0*(10.0*$L*$L/2 + 10.0*$L*$L/6)}] 1e-12 "varying gradient: tip droop"
checkClose [nodeDisp 2 3] [expr {-1e-5/10.0*(10.0*$L + 10.0*$L/2)}] 1e-12 "varying gradient: tip rotation"

# --- ground motion: the beam's own mass takes the inertia loads; with factors 4 4 2 it moves exactly
# as the elastic beam of the same mass
proc shakeCantilever {eleCmd} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 100.0
    fix 1 1 1 1
    geomTransf Linear 1
    eval $eleCmd
    timeSeries Trig 1 0.0 10.0 0.5
    pattern UniformExcitation 1 1 -accel 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
    set out {}
    for {set k 0} {$k < 5} {incr k} {
        analyze 50 0.01
        lappend out [nodeDisp 2 1] [nodeDisp 2 3]
    }
    return $out
}
set ref [shakeCantilever "element elasticBeamColumn 1 1 2 $A $E $I 1 -mass 0.05"]
set mod [shakeCantilever "element ModElasticBeam2d 1 1 2 $A $E $I 4 4 2 1 -rho 0.05"]
foreach a $ref b $mod {
    checkClose $b $a 1e-12 "ground motion: equal to the elastic beam"
}
check {abs([lindex $mod 0]) > 1e-6} "ground motion moves the beam"

# --- the one-line print (flag -1): tag, two zeros and the nodes by tabs, node 2 followed at once by
# the closing text
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
geomTransf Linear 1
element ModElasticBeam2d 3 1 2 10 1000 50 4 4 2 1
file delete -force line.out
print line.out -ele -flag -1 3
set f [open line.out]; set line [read $f]; close $f
checkEqual $line "EL_BEAM\t3\t0\t0\t1\t20\t0.0000000\n" "the flag -1 line"
