# Spatial corotational transformation: a cantilever chain of 20 elements under an end moment
# M = pi EI / L bends into a half circle about either bending axis (tip rotation pi, tip back above the
# base at the chord length of the inscribed polygon, uy = Le / sin(pi / 2N)); small-displacement
# answers match the linear transformation; an axially loaded column buckles at pi^2 EI / (4 L^2).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# L = 100, EA = 1e4, EIz = 5e4, EIy = 8e4, GJ = 4e4
proc chain {kind nEle {vecxz {0 0 1}}} {
    wipe
    model basic -ndm 3 -ndf 6
    for {set i 0} {$i <= $nEle} {incr i} { node [expr {$i + 1}] [expr {100.0 * $i / $nEle}] 0 0 }
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf Corotational 1 {*}$vecxz
    for {set i 1} {$i <= $nEle} {incr i} {
        if {$kind eq "dispBeamColumn"} {
            element dispBeamColumn $i $i [expr {$i + 1}] 1 Legendre 1 2
        } else {
            element $kind $i $i [expr {$i + 1}] 3 1 1
        }
    }
    timeSeries Linear 1
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-9 50; algorithm Newton
}

set N 20
set tip [expr {$N + 1}]
set Le [expr {100.0 / $N}]
set height [expr {$Le / sin(acos(-1) / (2 * $N))}]
set pi [expr {acos(-1)}]
foreach {kind axis EI} {forceBeamColumn z 5.0e4 dispBeamColumn z 5.0e4 forceBeamColumn y 8.0e4} {
    chain $kind $N
    set M [expr {$pi * $EI / 100.0}]
    if {$axis eq "z"} {
        pattern Plain 1 1 "load $tip 0 0 0 0 0 $M"
    } else {
        pattern Plain 1 1 "load $tip 0 0 0 0 $M 0"
    }
    integrator LoadControl 0.05
    analysis Static
    if {[analyze 20] != 0} { error "half circle of $kind about $axis failed" }
    checkClose [nodeDisp $tip 1] -100.0 1e-3 "$kind about $axis: tip back above the base"
    if {$axis eq "z"} {
        checkClose [nodeDisp $tip 2] $height 1e-3 "$kind about z: tip height Le / sin(pi / 2N)"
        checkClose [nodeDisp $tip 6] $pi 1e-6 "$kind about z: tip rotation pi"
        checkClose [nodeDisp $tip 3] 0.0 1e-9 "$kind about z: stays in its plane"
    } else {
        # a positive moment about y turns the tip towards -z
        checkClose [nodeDisp $tip 3] [expr {-$height}] 1e-3 "$kind about y: tip height along -z"
        checkClose [nodeDisp $tip 5] $pi 1e-6 "$kind about y: tip rotation pi"
        checkClose [nodeDisp $tip 2] 0.0 1e-9 "$kind about y: stays in its plane"
    }
    # the section moment is the applied moment everywhere along the chain
    checkClose [lindex [eleResponse 1 basicForce] 0] 0.0 1e-6 "$kind about $axis: no axial force in pure bending"
}

# Small loads: the corotational answer equals the linear one (PL^3/3EI about both axes, torsion GJ/L)
chain forceBeamColumn 1
pattern Plain 1 1 { load 2 0.0 1.0e-3 -2.0e-3 3.0e-3 0 0 }
integrator LoadControl 1.0
analysis Static
analyze 1
checkClose [nodeDisp 2 2] [expr {1.0e-3 * 1.0e6 / 1.5e5}] 1e-7 "small tip deflection along y"
checkClose [nodeDisp 2 3] [expr {-2.0e-3 * 1.0e6 / 2.4e5}] 1e-7 "small tip deflection along z"
checkClose [nodeDisp 2 4] [expr {3.0e-3 * 100.0 / 4.0e4}] 1e-8 "small tip twist (second-order coupling with the bending rotations)"

# Twisting a straight chain leaves it straight: the twist accumulates GJ / L along the chain
chain forceBeamColumn 4
pattern Plain 1 1 { load 5 0 0 0 400.0 0 0 }
integrator LoadControl 0.25
analysis Static
if {[analyze 4] != 0} { error "twist failed" }
checkClose [nodeDisp 5 4] 1.0 1e-6 "tip twist T L / GJ = 1 rad"
checkClose [nodeDisp 5 2] 0.0 1e-9 "twisting does not bend"

# Euler column: a vertical cantilever with a small lateral imperfection load; the axial load cannot pass
# pi^2 EIz / (4 L^2) = 12.3370 (buckling about local z, local x-z plane holding global X)
wipe
model basic -ndm 3 -ndf 6
for {set i 0} {$i <= 10} {incr i} { node [expr {$i + 1}] 0 0 [expr {10.0 * $i}] }
fix 1 1 1 1 1 1 1
section Elastic 1 1000 10 50 80 400 100
geomTransf Corotational 1 1 0 0
for {set i 1} {$i <= 10} {incr i} { element forceBeamColumn $i $i [expr {$i + 1}] 3 1 1 }
timeSeries Linear 1
pattern Plain 1 1 { load 11 0 1.0e-4 -1.0 0 0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-9 50; algorithm Newton
integrator DisplacementControl 11 2 0.1
analysis Static
if {[analyze 20] != 0} { error "buckling pushover failed" }
set P [getLoadFactor 1]
# at a sway of 2 % of the height the elastica carries the Euler load to within a fraction of a per cent
checkClose $P 12.3370 0.1 "column load at the Euler load after a lateral sway of 2 ($P)"

# Joint offsets and member loads: under small loads the corotational element answers as the linear one
# with the same rigid end zones and the same member load
proc offsetCantilever {type} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000 10 50 80 400 100
    geomTransf $type 1 0 0 1 -jntOffset 5.0 0 0 -10.0 2.0 0
    element forceBeamColumn 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        load 2 1.0e-5 1.0e-5 -2.0e-5 1.0e-5 0 0
        eleLoad -ele 1 -type -beamUniform -1.0e-7 2.0e-7
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-14 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    if {[analyze 1] != 0} { error "offset cantilever with $type failed" }
    reactions
    return [list [nodeDisp 2] [nodeReaction 1]]
}
lassign [offsetCantilever Linear] dLin rLin
lassign [offsetCantilever Corotational] dCor rCor
foreach a $dLin b $dCor k {ux uy uz rx ry rz} {
    checkClose $b $a [expr {1e-4 * abs($a) + 1e-14}] "offsets and member load: corotational $k equals linear"
}
# the support carries the tip loads and the member load: the reactions agree as well
foreach a $rLin b $rCor k {Fx Fy Fz Mx My Mz} {
    checkClose $b $a [expr {1e-4 * abs($a) + 1e-12}] "offsets and member load: corotational reaction $k"
}
