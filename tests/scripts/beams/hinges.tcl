# Plastic-hinge integration: closed-form elastic flexibility with the hinge lengths, the hand-derived
# load path of a two-fiber hinge, and the plastic mechanism load Mp / L. Cantilever L = 100 along x,
# tip load P: M(x) = P (L - x). Interior EI = 5e4; hinge sections EIh = 2.5e4.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cantilever {elementCommand} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 100 0
    fix 1 1 1 1
    section Elastic 1 1000 10 50
    section Elastic 2 1000 10 25
    uniaxialMaterial Steel01 1 2.0 1000.0 0.01
    section Fiber 3 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1 }
    section Elastic 4 1000 2 50
    geomTransf Linear 1
    uplevel #0 $elementCommand
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1.0 0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
}
proc tipUnderUnitLoad {elementCommand} {
    cantilever $elementCommand
    integrator LoadControl 1.0
    analysis Static
    if {[analyze 1] != 0} { error "analysis failed: $elementCommand" }
    return [nodeDisp 2 2]
}

set L 100.0; set EI 5.0e4; set EIh 2.5e4
# HingeRadau (and beamWithHinges): exact interior, hinge section over lpI at the end
set lp 5.0
set radauExact [expr {$L**3 / (3 * $EI) + $lp * $L**2 * (1.0 / $EIh - 1.0 / $EI)}]
checkClose [tipUnderUnitLoad {element forceBeamColumn 1 1 2 1 HingeRadau 2 5.0 2 5.0 1}] $radauExact 1e-10 \
    "HingeRadau elastic flexibility"
checkClose [tipUnderUnitLoad {element beamWithHinges 1 1 2 2 5.0 2 5.0 1000 10 50 1}] $radauExact 1e-10 \
    "beamWithHinges (HingeRadau) elastic flexibility"
checkClose [tipUnderUnitLoad {element beamWithHinges3 1 1 2 2 5.0 2 5.0 1000 10 50 1 -mass 0.1 -iter 20 1e-12}] \
    $radauExact 1e-10 "beamWithHinges3 elastic flexibility"
# HingeMidpoint: hinge section at lp/2 over lp, exact interior over [lpI, L - lpJ]
set lpI 10.0; set lpJ 6.0
set midExact [expr {($L - $lpI / 2)**2 * $lpI / $EIh + (($L - $lpI)**3 - $lpJ**3) / (3 * $EI) +
                    ($lpJ / 2)**2 * $lpJ / $EIh}]
checkClose [tipUnderUnitLoad {element forceBeamColumn 1 1 2 1 HingeMidpoint 2 10.0 2 6.0 1}] $midExact 1e-10 \
    "HingeMidpoint elastic flexibility"
checkClose [tipUnderUnitLoad {element beamWithHinges1 1 1 2 2 10.0 2 6.0 1000 10 50 1}] $midExact 1e-10 \
    "beamWithHinges1 elastic flexibility"
# HingeEndpoint: hinge section at the end over lp
set endExact [expr {$L**2 * $lpI / $EIh + (($L - $lpI)**3 - $lpJ**3) / (3 * $EI)}]
checkClose [tipUnderUnitLoad {element beamWithHinges4 1 1 2 2 10.0 2 6.0 1000 10 50 1}] $endExact 1e-10 \
    "beamWithHinges4 elastic flexibility"
# HingeRadauTwo: two-point Radau over lp (exact for the quadratic M^2 in the hinge)
set twoExact [expr {($L**3 - ($L - $lpI)**3) / (3 * $EIh) + (($L - $lpI)**3 - $lpJ**3) / (3 * $EI) +
                    $lpJ**3 / (3 * $EIh)}]
checkClose [tipUnderUnitLoad {element beamWithHinges2 1 1 2 2 10.0 2 6.0 1000 10 50 1}] $twoExact 1e-10 \
    "beamWithHinges2 elastic flexibility"
# DistHinge: three Lobatto points in each hinge region and the exact interior: the closed form of
# hinge regions of EIh over lpI and lpJ
set distExact [expr {($L**3 - ($L - $lpI)**3) / (3 * $EIh) + (($L - $lpI)**3 - $lpJ**3) / (3 * $EI) +
                     $lpJ**3 / (3 * $EIh)}]
checkClose [tipUnderUnitLoad {element forceBeamColumn 1 1 2 1 DistHinge Lobatto 3 2 10.0 2 6.0 1}] $distExact \
    1e-10 "DistHinge elastic flexibility"
checkClose [sectionLocation 1 6] 100.0 1e-12 "DistHinge: last hinge-J section at end J"
checkClose [sectionLocation 1 4] 94.0 1e-12 "DistHinge: hinge J sampled in reverse, from L - lpJ"
checkClose [sectionWeight 1 1] [expr {10.0 / 6}] 1e-12 "DistHinge: end weight lpI / 6"
# RegularizedHinge: end sections weighted by the hinge lengths, the regularization points at zeta
tipUnderUnitLoad {element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 5 2 5.0 1.0 2 4.0 2.0 1}
checkClose [sectionLocation 1 1] 0.0 1e-12 "RegularizedHinge: end I"
checkClose [sectionWeight 1 1] 5.0 1e-12 "RegularizedHinge: end weight lpI"
checkClose [sectionLocation 1 2] 1.0 1e-12 "RegularizedHinge: regularization point at zetaI"
checkClose [sectionLocation 1 3] 98.0 1e-12 "RegularizedHinge: regularization point at L - zetaJ"
checkClose [sectionLocation 1 4] 100.0 1e-12 "RegularizedHinge: end J"
checkClose [sectionWeight 1 4] 4.0 1e-12 "RegularizedHinge: end weight lpJ"

# locations and weights as the section queries give them (lp = 5, L = 100)
tipUnderUnitLoad {element forceBeamColumn 1 1 2 1 HingeRadau 2 5.0 2 5.0 1}
set expected {0.0 5.0 13.33333333 15.0}
checkClose [sectionLocation 1 1] 0.0 1e-12 "HingeRadau first location"
checkClose [sectionWeight 1 1] 5.0 1e-9 "HingeRadau hinge weight lp"
checkClose [sectionLocation 1 2] [expr {8.0 * 5.0 / 3.0}] 1e-7 "HingeRadau second location 8 lp / 3"
checkClose [sectionWeight 1 2] 15.0 1e-9 "HingeRadau second weight 3 lp"
checkClose [sectionWeight 1 3] 30.0 1e-9 "HingeRadau interior weight"

# Two-fiber hinge (My = Mp = 20, post-yield EI 500) with lp = 4 and an elastic interior EI = 5e4:
# v = 85.8667 P - 15.84 once the hinge yields (P > 0.2); elastic range 3 EI / L^3 v.
cantilever {element forceBeamColumn 1 1 2 1 HingeRadau 3 4.0 3 4.0 4}
integrator DisplacementControl 2 2 0.1
analysis Static
analyze 10
checkClose [getLoadFactor 1] [expr {3 * 5.0e4 / 100.0**3 * 1.0}] 1e-5 "elastic range 3EI/L^3 v"
analyze 30
checkClose [getLoadFactor 1] 0.231056 1e-5 "load at v = 4 with the hinge yielded"
checkClose [expr {[nodeDisp 2 2]}] [expr {85.8667 * [getLoadFactor 1] - 15.84}] 1e-4 "post-yield load path"

# Rigid-plastic mechanism: hinge of Mp = 20 with hardening 1e-5: P -> Mp / L = 0.2
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1
uniaxialMaterial Steel01 1 2.0 1000.0 0.00001
section Fiber 3 { fiber 5.0 0.0 1.0 1; fiber -5.0 0.0 1.0 1 }
geomTransf Linear 1
element beamWithHinges 1 1 2 3 4.0 3 4.0 1000 10 50 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 1.0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 50; algorithm Newton
integrator DisplacementControl 2 2 0.2
analysis Static
if {[analyze 50] != 0} { error "mechanism analysis failed" }
checkClose [getLoadFactor 1] 0.2 0.005 "mechanism load Mp / L"
