# Shell sections through the section tester: tangents of the elastic, five-point fiber and layered
# sections, a rebar sandwich that yields and unloads as its bars say, rebar layers at 0/30/90 degrees
# and plane-stress concrete (ConcreteS) in PlateFromPlaneStress layers. Deformations are
# (eps11 eps22 gamma12 theta11 theta22 theta33 gamma13 gamma23); tangSection lists the 8 x 8 tangent.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
proc entry {k i j} { lindex $k [expr {8*$i + $j}] }

# ---- E = 1.092e7, nu = 0.3, h = 0.01: C = 120000, G h = 42000, D = 1 -------------------------------
model sectionTest
section ElasticMembranePlateSection 1 1.092e7 0.3 0.01
nDMaterial ElasticIsotropic 7 1.092e7 0.3
section PlateFiber 2 7 0.01
section LayeredShell 3 3 7 [expr {0.01/3}] 7 [expr {0.01/3}] 7 [expr {0.01/3}]
# section, (0,0) (0,1) (2,2) (3,3) (3,4) (5,5) (6,6): the fiber rule uses the truncated Lobatto
# constants (S = 0.6666666656, weights summing to 1.9999999999); n layers bend with (1 - 1/n^2) D
foreach {sec expected} {
    1 {120000 36000 42000 -1 -0.3 -0.35 35000}
    2 {119999.999994 35999.9999982 41999.999998 -0.9999999984 -0.29999999952 -0.34999999944 34999.99999825}
    3 {120000 36000 42000 -0.8888888889 -0.2666666667 -0.3111111111 42000}
} {
    sectionTest $sec
    set k [tangSection]
    foreach {i j} {0 0 0 1 2 2 3 3 3 4 5 5 6 6} e $expected {
        check {abs([entry $k $i $j] - $e) <= 1e-9*abs($e)} "section $sec tangent ($i,$j) [entry $k $i $j] against $e"
    }
}

# ---- sandwich: ElasticPP bars (E 29000, yield strain 0.002, fy 58) of 0.01 at z = -0.105, 0.105, two
# concrete layers of 0.1 (E 3000, nu 0.2: Q11 = 3125, Q12 = 625) at z = -0.05, 0.05 ------------------
uniaxialMaterial ElasticPP 11 29000 0.002
nDMaterial PlateRebar 12 11 0
nDMaterial ElasticIsotropic 13 3000 0.2
section LayeredShell 4 4 12 0.01 13 0.1 13 0.1 12 0.01
sectionTest 4
# bending theta11 = k, the bars yield at k = 0.002/0.105 = 0.0190476
#   elastic (3,3) = -(2 0.05^2 0.1 3125 + 2 0.105^2 0.01 29000) = -7.957, (3,4) = -0.3125
#   k = 0.04: m11 = -(0.0625 + 2 0.105 0.01 58) = -0.1843, (3,3) = -1.5625 (concrete only)
#   back to 0.02: the bars unload elastically to -/+ 2.9: m11 = -0.03125 + 0.00609 = -0.02516
foreach {k m11 k33} {0.01 -0.07957 -7.957  0.04 -0.1843 -1.5625  0.02 -0.02516 -7.957} {
    strainSection 0 0 0 $k 0 0 0 0
    set s [stressSection]
    set t [tangSection]
    checkClose [expr {[lindex $s 3]/$m11}] 1.0 1e-12 "sandwich m11 at theta11 = $k"
    check {abs([lindex $s 0]) < 1e-12} "sandwich p11 at theta11 = $k: [lindex $s 0]"
    checkClose [expr {[entry $t 3 3]/$k33}] 1.0 1e-12 "sandwich (3,3) at theta11 = $k"
    checkClose [entry $t 3 4] -0.3125 1e-12 "sandwich (3,4) at theta11 = $k"
}

# ---- rebar layers of 0.01 at 0, 30 and 90 degrees (Elastic 29000) under eps11 = 1e-3: the fiber strain
# is c^2 eps11 (c = cos(angle 0.0174532925)), the layer stresses c^2 sig, s^2 sig, c s sig; at 30
# degrees (16.3125, 5.4375, 9.41803) ----------------------------------------------------------------
uniaxialMaterial Elastic 21 29000
nDMaterial PlateRebar 22 21 0
nDMaterial PlateRebar 23 21 30
nDMaterial PlateRebar 24 21 90
section LayeredShell 5 3 22 0.01 23 0.01 24 0.01
sectionTest 5
strainSection 1e-3 0 0 0 0 0 0 0
set s [stressSection]
checkClose [lindex $s 0] [expr {0.01*(29.0 + 16.3125)}] 1e-9 "rebar p11"
checkClose [lindex $s 1] [expr {0.01*5.4375}] 1e-9 "rebar p22"
checkClose [lindex $s 2] [expr {0.01*9.41803}] 1e-7 "rebar p12"
# the 30 degree layer is at z = 0; the 0 degree layer at z = -0.01 carries the moment
checkClose [lindex $s 3] [expr {-0.01*0.01*29.0}] 1e-12 "rebar m11"

# ---- ConcreteS 30000 0.2 30 3 3000 in three 0.1 layers of PlateFromPlaneStress (gmod 12500) ---------
# strain (2e-4, -4e-5, 0) gives the trial stress (6, 0, 0) = 2 ft: kappa = ft/(11 E), history 63/11,
# reported 63/11 exp(-(Es/E + 10/11)) = 2.0878786, so p11 = 0.3 x 2.0878786; (0,0) = 0.3 x 31250,
# (6,6) = 0.3 x 12500
nDMaterial ConcreteS 31 30000 0.2 30 3 3000
nDMaterial PlateFromPlaneStress 32 31 12500
section LayeredShell 6 3 32 0.1 32 0.1 32 0.1
sectionTest 6
set t [tangSection]
checkClose [entry $t 0 0] 9375.0 1e-12 "concrete (0,0)"
checkClose [entry $t 6 6] 3750.0 1e-12 "concrete (6,6)"
strainSection 2e-4 -4e-5 0 0 0 0 0 0
checkClose [lindex [stressSection] 0] [expr {0.3*63.0/11.0*exp(-(0.1 + 10.0/11.0))}] 1e-10 "cracked p11 (the tester prints 11 digits)"

# Two trials in one step (commit every second deformation): the second, (1e-4, -2e-5), restarts from
# the committed (virgin) kappa: trial (3, 0, 0) = ft, uncracked, p11 = 0.3 x 3 = 0.9
wipe
model sectionTest 2
nDMaterial ConcreteS 31 30000 0.2 30 3 3000
nDMaterial PlateFromPlaneStress 32 31 12500
section LayeredShell 6 3 32 0.1 32 0.1 32 0.1
sectionTest 6
strainSection 2e-4 -4e-5 0 0 0 0 0 0
strainSection 1e-4 -2e-5 0 0 0 0 0 0
checkClose [lindex [stressSection] 0] 0.9 1e-12 "second trial of a step starts from the committed kappa"

# ---- the smeared-crack user routine (fc 30, ft 3, fcu 6, eps0 0.002, epscu 0.006, etu 0.002,
# beta 0.5: E0 = 2 fc / eps0 = 30000, ecr = 1e-4) in three 0.1 layers of PlateFromPlaneStress --------
proc userLayers {} {
    wipe
    model sectionTest
    nDMaterial PlaneStressUserMaterial 41 40 7 30 3 6 0.002 0.006 0.002 0.5
    nDMaterial PlateFromPlaneStress 42 41 12500
    section LayeredShell 7 3 42 0.1 42 0.1 42 0.1
    sectionTest 7
}
# virgin tangent 0.3 E0 diag(1, 1, 1/2)
userLayers
set t [tangSection]
foreach {i j e} {0 0 9000.0 1 1 9000.0 2 2 4500.0 0 1 0.0} {
    checkClose [entry $t $i $j] $e 1e-12 "user routine virgin tangent ($i,$j)"
}
# compression (-0.001, 0, 0): r = 0.5, sigma11 = -30 (1 - 0.25) = -22.5, secant 22500
strainSection -0.001 0 0 0 0 0 0 0
checkClose [lindex [stressSection] 0] [expr {0.3*-22.5}] 1e-12 "user routine compression p11"
set t [tangSection]
checkClose [entry $t 0 0] [expr {0.3*22500.0}] 1e-9 "user routine compression (0,0)"
checkClose [entry $t 1 1] 9000.0 1e-9 "user routine compression (1,1)"
checkClose [entry $t 2 2] 4500.0 1e-9 "user routine compression (2,2)"
# tension past etu from the virgin state: no stress, 0.1 (single precision) E0, shear 0.5 beta E0
userLayers
strainSection 0.003 0 0 0 0 0 0 0
check {abs([lindex [stressSection] 0]) < 1e-12} "user routine: a crack past etu carries nothing"
set t [tangSection]
checkClose [entry $t 0 0] [expr {0.3*0.10000000149011612*30000.0}] 1e-10 "user routine cracked (0,0) (the tester prints 11 digits)"
checkClose [entry $t 2 2] [expr {0.3*7500.0}] 1e-12 "user routine cracked shear"
