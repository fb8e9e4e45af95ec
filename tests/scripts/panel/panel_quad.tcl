# Membrane panels in one plane-stress quad under a homogeneous strain (every node moved by sp along
# u = ex x + g/2 y, v = g/2 x + ey y, one step from rest), against the hand solution of the
# rotating-angle model with ConcreteZ01 -30 -0.002 and SteelZ01 400 200000 30 0.01 bars at 0 and 90
# degrees, 1% each way.
#   Pure shear g = 1e-4: theta = 45 deg, e1 = -e2 = 5e-5; v12 = 0.2 (bars unstrained), so the
#   struts take 4e-5 and -5e-5; the compressed strut is softened to zeta = 0.9 by the other's
#   tension: sigma = (-0.325098, -0.325098, 1.164068). g = 2e-3 gives (-10.695352, -10.695352,
#   11.171314).
#   Biaxial (0.003, -0.0005, 0): theta = 0, the x bar beyond 0.002 gives v12 = 1: struts 0.0025 and
#   -0.0005, zeta2 = 0.748777, bars 355.332 and -100: sigma = (3.981851, -13.495916, 0).
# Where the principal axes of stress and strain coincide the fixed-angle solution ends at the
# rotating angle and gives the same stresses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc panelStress {matCmd strain} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    uniaxialMaterial SteelZ01 1 400.0 200000.0 30.0 0.01
    uniaxialMaterial SteelZ01 2 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 3 -30.0 -0.002
    uniaxialMaterial ConcreteZ01 4 -30.0 -0.002
    uniaxialMaterial TendonL01 5 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 6 -30.0 -0.002
    uniaxialMaterial ConcreteL01 7 -30.0 -0.002
    uniaxialMaterial TendonL01 8 1600.0 195000.0 1860.0 0.002 0.0
    eval $matCmd
    element quad 1 1 2 3 4 1.0 PlaneStress 10
    lassign $strain ex ey g
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {1 2 3 4} {
            lassign [nodeCoord $n] x y
            sp $n 1 [expr {$ex*$x + 0.5*$g*$y}]
            sp $n 2 [expr {0.5*$g*$x + $ey*$y}]
        }
    }
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    check {[analyze 1] == 0} "$matCmd: one step to $strain"
    set s {}
    foreach p {1 2 3 4} {
        set sp [eleResponse 1 material $p stress]
        if {$s ne {}} {
            foreach a $sp b $s { checkClose $a $b 1e-9 "$matCmd: point $p has the homogeneous stress" }
        }
        set s $sp
    }
    return $s
}

set half 1.5707963267949
set RC [list nDMaterial ReinforcedConcretePlaneStress 10 0.0 1 2 3 4 0.0 $half 0.01 0.01 30.0 400.0 200000.0 0.002]
set FA [lreplace $RC 1 1 FAReinforcedConcretePlaneStress]
# the four-layer members with two empty layers are the two-layer ones
set RA4 [list nDMaterial RAFourSteelRCPlaneStress 10 0.0 1 2 1 2 3 4 0.0 $half 0.0 $half 0.01 0.01 0.0 0.0 \
             30.0 400.0 200000.0 0.002]
set FA4 [lreplace $RA4 1 1 FAFourSteelRCPlaneStress]

set strains {
    {0.0 0.0 1e-4}        {-0.325098351 -0.325098351 1.164068315}
    {0.0 0.0 2e-3}        {-10.695352303 -10.695352303 11.171314364}
    {0.003 -0.0005 0.0}   {3.981851293 -13.495915940 0.0}
}
foreach {strain expected} $strains {
    foreach {name cmd} [list rotating $RC fixed $FA "rotating, four layers" $RA4 "fixed, four layers" $FA4] {
        set s [panelStress $cmd $strain]
        foreach got $s want $expected c {x y xy} {
            checkClose $got $want 1e-8 "$name panel at strain $strain: sigma_$c"
        }
    }
}

# The fixed-angle panel with unequal bars (2% along x, 0.5% along y) under pure shear: the
# principal stress axes stay within the search tolerance of the strain axes, so it ends at the
# rotating angle with the rotating-angle stresses.
set RCu [lreplace $RC 10 11 0.02 0.005]
set FAu [lreplace $FA 10 11 0.02 0.005]
foreach got [panelStress $FAu {0.0 0.0 1e-4}] want [panelStress $RCu {0.0 0.0 1e-4}] {
    checkClose $got $want 1e-9 "unequal bars: fixed = rotating angle"
}

# Prestressed panels (ConcreteL01 concretes, a tendon along x with prestrain 0.002) at zero strain:
# the prestrain alone loads the panel, and the stresses are numbers.
set PC [list nDMaterial PrestressedConcretePlaneStress 11 0.0 5 2 6 7 0.0 $half 0.005 0.01 0.002 30.0 1600.0 \
            400.0 200000.0 0.002]
set PC4 [list nDMaterial RAFourSteelPCPlaneStress 11 0.0 5 8 1 2 6 7 0.0 $half 0.0 $half 0.005 0.0 0.01 0.0 \
             0.002 0.0 30.0 1600.0 400.0 200000.0 0.002]
foreach cmd [list $PC [lreplace $PC 1 1 FAPrestressedConcretePlaneStress] $PC4 \
                 [lreplace $PC4 1 1 FAFourSteelPCPlaneStress] [lreplace $PC4 1 1 RAFourSteetPCPlaneStress]] {
    set s [panelStress [string map {" 11 " " 10 "} $cmd] {0.0 0.0 0.0}]
    foreach v $s { check {[string is double -strict $v] && $v == $v} "[lindex $cmd 1] at zero strain: $s" }
    check {[lindex $s 0] > 1.0} "[lindex $cmd 1]: the tendon's prestrain gives tension along x: $s"
}
