# Large displacements with the corotational transformation: a cantilever of force-based elements under
# an end moment pi EI / L rolls into a half circle; a column with a tiny imperfection buckles at
# pi^2 EI / (4 L^2). Elastic section EI = 5e4, EA = 1e4, L = 100.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc chain {kind nEle} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $nEle} {incr i} { node [expr {$i + 1}] [expr {100.0 * $i / $nEle}] 0 }
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    geomTransf Corotational 1
    for {set i 1} {$i <= $nEle} {incr i} { element $kind $i $i [expr {$i + 1}] 3 1 1 }
    timeSeries Linear 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 50; algorithm Newton
}

set pi [expr {acos(-1.0)}]
foreach {kind nEle} {forceBeamColumn 20 forceBeamColumn 10 dispBeamColumn 20} {
    chain $kind $nEle
    set tip [expr {$nEle + 1}]
    pattern Plain 1 1 "load $tip 0 0 [expr {$pi * 5.0e4 / 100.0}]"
    integrator LoadControl 0.05
    analysis Static
    if {[analyze 20] != 0} { error "$kind end-moment analysis failed" }
    # each element keeps its chord length Le and turns by pi / N: the nodes lie on a circle of
    # diameter Le / sin(pi / 2N), the tip straight above the base
    set Le [expr {100.0 / $nEle}]
    checkClose [nodeDisp $tip 1] -100.0 1e-6 "$kind ($nEle) tip ux"
    checkClose [nodeDisp $tip 2] [expr {$Le / sin($pi / (2 * $nEle))}] 1e-6 "$kind ($nEle) tip uy"
    checkClose [nodeDisp $tip 3] $pi 1e-8 "$kind ($nEle) tip rotation"
    # the elements carry the moment with no axial force
    checkClose [lindex [eleResponse 1 basicForce] 0] 0.0 1e-6 "$kind ($nEle) axial force"
}

# Euler column: vertical cantilever, axial load P and a lateral load 1e-5 P at the tip; drive the
# lateral tip displacement to 2 (L / 50): the load factor is the buckling load within 0.5%.
wipe
model basic -ndm 2 -ndf 3
for {set i 0} {$i <= 10} {incr i} { node [expr {$i + 1}] 0 [expr {10.0 * $i}] }
fix 1 1 1 1
section Elastic 1 1000 10 50
geomTransf Corotational 1
for {set i 1} {$i <= 10} {incr i} { element forceBeamColumn $i $i [expr {$i + 1}] 3 1 1 }
timeSeries Linear 1
pattern Plain 1 1 { load 11 1.0e-5 -1.0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-10 50; algorithm Newton
integrator DisplacementControl 11 1 0.1
analysis Static
if {[analyze 20] != 0} { error "buckling analysis failed" }
set Pcr [expr {$pi * $pi * 5.0e4 / (4 * 100.0 * 100.0)}]
checkClose [getLoadFactor 1] $Pcr 0.005 "Euler load of the corotational column"

# The same column with the linear transformation has no buckling load: the lateral load alone acts.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 100
fix 1 1 1 1
section Elastic 1 1000 10 50
geomTransf Linear 1
element forceBeamColumn 1 1 2 3 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0e-5 -1.0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-10 50; algorithm Newton
integrator DisplacementControl 2 1 0.1
analysis Static
analyze 20
checkClose [getLoadFactor 1] [expr {2.0 * 3 * 5.0e4 / 100.0**3 / 1.0e-5}] 1e-6 "no geometric softening (Linear)"
