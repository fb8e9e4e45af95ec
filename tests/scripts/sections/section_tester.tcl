source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc listClose {got want tol msg} {
    check {[llength $got] == [llength $want]} "$msg: [llength $got] values, want [llength $want]"
    foreach g $got w $want {
        checkClose $g $w $tol $msg
    }
}

# Elastic section through the tester (ndm 1 takes the space list): resultants (P, Mz, My, T).
model sectionTest
section Elastic 1 1000 10 50 20 400 30
sectionTest 1
strainSection 0.001 0.002 0.003 0.004
listClose [stressSection] {10.0 100.0 60.0 48.0} 1e-12 "elastic 3-D resultants"

# Aggregated shear spring: 5x5 diagonal tangent in the order (P, Mz, My, T, Vy).
uniaxialMaterial Elastic 7 500
section Aggregator 3 7 Vy -section 1
sectionTest 3
set k [tangSection]
set want {}
set diag {1e4 5e4 2e4 1.2e4 500}
for {set i 0} {$i < 5} {incr i} {
    for {set j 0} {$j < 5} {incr j} {
        lappend want [expr {$i == $j ? [lindex $diag $i] : 0.0}]
    }
}
listClose $k $want 1e-9 "aggregator tangent"
strainSection 0.001 0.002 0.003 0.004 0.01
listClose [stressSection] {10.0 100.0 60.0 48.0 5.0} 1e-12 "aggregator resultants"

# Reinforced-concrete layout rule: N = eps (b d + Es As) with As = Atop + Abottom + 2 (nfs - 2) Aside.
uniaxialMaterial Elastic 11 1.0
uniaxialMaterial Elastic 12 1000.0
section RCSection2d 4 11 11 12 20 10 2 3 3 1 10 2 4
sectionTest 4
strainSection 0.001 0.0
checkClose [lindex [stressSection] 0] 10.2 1e-9 "RC axial force with the steel of its geometry"

# Uniaxial section under a chosen code.
section Uniaxial 5 7 Mz
sectionTest 5
strainSection 0.002
checkNumbers [stressSection] 1.0 "Uniaxial section resultant"
checkNumbers [tangSection] 500.0 "Uniaxial section tangent"

# Bidirectional: E 100, sigY 1 at (0.03, 0.04) returns to (0.6, 0.8) with tangent [[12.8 -9.6] [-9.6 7.2]].
section Bidirectional 6 100 1 0 0
sectionTest 6
strainSection 0.03 0.04
listClose [stressSection] {0.6 0.8} 1e-12 "bidirectional return"
listClose [tangSection] {12.8 -9.6 -9.6 7.2} 1e-12 "bidirectional tangent"

# Commit interval: with interval 2 the first step is not committed.
model sectionTest 2
uniaxialMaterial ElasticPP 8 100 0.01
section Uniaxial 1 8 P
sectionTest 1
strainSection 0.05
strainSection 0.0
checkClose [lindex [stressSection] 0] 0.0 1e-12 "uncommitted plastic step is reverted by the next trial"

# Soil footing: a first vertical increment loads the soil spring, V = Kv dv.
model sectionTest
section soilFootingSection2d 9 2.0 100.0 1.0 1200.0 500.0 0.1 0.1
sectionTest 9
strainSection 0.01 0.0 0.0
listClose [stressSection] {12.0 0.0 0.0} 1e-9 "footing first vertical increment"

# Wide-flange layout: EA = E (2 bf tf + (d - 2 tf) tw) = 18 for d 10, tw 1, bf 5, tf 1.
uniaxialMaterial Elastic 21 1.0
section WFSection2d 10 21 10 1 5 1 8 2
sectionTest 10
strainSection 1.0 0.0
checkClose [lindex [stressSection] 0] 18.0 1e-12 "wide-flange axial rigidity"
# EI: flanges 2 (bf tf^3/12/Nftf... ) summed fiber by fiber: 2 * 2 strips of 2.5 at 4.75 and 4.25, web 8 strips
set EI [expr {2*2.5*(4.75*4.75 + 4.25*4.25)}]
foreach k {0 1 2 3 4 5 6 7} { set y [expr {3.5 - $k}]; set EI [expr {$EI + 1.0*$y*$y}] }
strainSection 0.0 1.0
checkClose [lindex [stressSection] 1] $EI 1e-9 "wide-flange bending rigidity fiber by fiber"

# Two-spring isolator at rest: horizontal stiffness k1 Pe / (Pe + k1 h) = 1000/110.
section Iso2spring 11 1e-10 10.0 1.0 1.0 1000.0 1.0 100.0
sectionTest 11
strainSection 0.0 0.0 0.0
checkClose [lindex [tangSection] 0] [expr {1000.0/110.0}] 1e-9 "isolator horizontal stiffness at rest"
