# A vertical cantilever of one inelastic2dYS01 beam, L = 100, E = 1000, A = 100, Iz = 5000
# (3 EI / L^3 = 15), Orbison Mp = 100, Py = 500, axial load P held while the tip is pushed.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc orbison {x y} { expr {$x * $x + 1.15 * $y * $y - 0.15 * pow($y, 6) + 3.67 * $x * $x * $y * $y - 1} }
proc capacity {y} { expr {sqrt((1 - 1.15 * $y * $y + 0.15 * pow($y, 6)) / (1 + 3.67 * $y * $y))} }

# builds the cantilever with the evolution model evol (a command) and axial load P held constant
proc column {P evol {kind 01} {extra {}}} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 100
    fix 1 1 1 1
    plasticMaterial multiLinearKp 1 0 1 50000 50000
    eval $extra
    eval $evol
    yieldSurface_BC Orbison2D 1 100 500 1
    if {$kind eq "01"} {
        element inelastic2dYS01 1 1 2 100 1000 5000 1 1 1
    } else {
        element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0.01 1.0 0.0
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 100; algorithm Newton
    timeSeries Linear 1
    if {$P != 0} {
        pattern Plain 1 1 "load 2 0 [expr {-$P}] 0"
        integrator LoadControl 1.0
        analysis Static
        if {[analyze 1] != 0} { error "gravity step failed" }
        loadConst -time 0.0
    }
    pattern Plain 2 1 { load 2 1 0 0 }
}

# pushes the tip to the target in equal steps of at most step
proc pushTo {target step} {
    set dist [expr {$target - [nodeDisp 2 1]}]
    set n [expr {int(ceil(abs($dist) / $step - 1e-9))}]
    set d [expr {$dist / $n}]
    integrator DisplacementControl 2 1 $d
    analysis Static
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1] != 0} { error "push step failed at [nodeDisp 2 1]" }
    }
    return [getLoadFactor 2]
}

# Interaction point: the base hinge sits on the surface at the capacity of its measured axial force
foreach ratio {0 0.5 0.8} {
    set P [expr {500.0 * $ratio}]
    column $P {ysEvolutionModel null 1 1 1}
    set H1 [pushTo 0.2 0.01]
    set H2 [pushTo 0.3 0.01]
    set f [eleResponse 1 force]
    set x [expr {-[lindex $f 2] / 100.0}]
    set y [expr {[lindex $f 0] / 500.0}]
    # the leaning chord adds H sin(rotation) to the axial force
    checkClose $y $ratio 5e-5 "P/Py $ratio: axial force kept"
    check {abs([orbison $x $y]) <= 5e-5} "P/Py $ratio: base on the surface ([orbison $x $y])"
    checkClose [expr {abs($x)}] [capacity $y] 1e-4 "P/Py $ratio: moment capacity"
    set xt [expr {[lindex $f 5] / 100.0}]
    set yt [expr {-[lindex $f 3] / 500.0}]
    check {[orbison $xt $yt] < 0} "P/Py $ratio: tip end inside"
    reactions
    checkClose [expr {abs([nodeReaction 1 3])}] [expr {abs([lindex $f 2])}] 1e-9 "P/Py $ratio: base reaction"
    if {$ratio > 0} {
        check {$H2 < $H1} "P/Py $ratio: lateral load falls after yield ($H1, $H2)"
    }
}

# Hardening hinge at P = 0, Kp 50000: yield at H = 1 (tip 1/15), then 15 Kp / (Kp + 3 EI / L) = 3.75;
# at 0.2: H = 1.5, plastic rotation 0.001, tip rotation M L / (2 EI) + 0.001 = 0.0025. Back to -0.2:
# isotropic reverse yield at 0 (H -1.5), -2.25 at -0.2; kinematic at 1/15 (-0.5), -1.5;
# peak-oriented at 1/30 (-1), -1.875.
foreach {name evol reverse at} {
    isotropic {ysEvolutionModel isotropic2D01 1 0.1 1 1} -2.25 0.0
    kinematic {ysEvolutionModel kinematic2D01 1 0.1 1 1 0.0} -1.5 0.0666666667
    peak {ysEvolutionModel peakOriented2D01 1 0.1 1 1} -1.875 0.0333333333
} {
    column 0 $evol
    checkClose [pushTo [expr {1 / 15.0}] [expr {1 / 150.0}]] 1.0 1e-6 "$name: yield load"
    checkClose [pushTo 0.2 0.002] 1.5 1e-4 "$name: hardened load"
    checkClose [expr {-1000 * [nodeDisp 2 3]}] 2.5 1e-3 "$name: tip rotation (1e-3 rad)"
    # back: elastic slope 15 down to the reverse yield point
    checkClose [pushTo $at 0.002] [expr {1.5 - 15 * (0.2 - $at)}] 1e-4 "$name: reverse yield point"
    checkClose [pushTo -0.2 0.002] $reverse 1e-4 "$name: reverse hardened load"
}

# inelastic2dYS02, isotropic, linear cyclic model, wt 0.01, power 1, algo 0: after the plastic
# rotation 0.001 the bending stiffness unloads at 15 exp(-0.001 / 0.01) = 13.5726
column 0 {ysEvolutionModel isotropic2D01 1 0.1 1 1} 02 {cyclicModel linear 1}
pushTo [expr {1 / 15.0}] [expr {1 / 150.0}]
set H0 [pushTo 0.2 0.002]
set H1 [pushTo 0.15 0.001]
checkClose [expr {($H0 - $H1) / 0.05}] [expr {15 * exp(-0.1)}] 1e-5 "inelastic2dYS02: degraded unloading slope"

# Normality at P = 0.5 Py: past yield the hinge flows along the gradient, so the chord shortening
# per chord rotation (from the node positions) is (gy / Py) / (gx / Mp) at the base force point,
# 0.212684 length per radian for Orbison at y = 0.5.
proc chord {} {
    set x [nodeDisp 2 1]
    set y [expr {100.0 + [nodeDisp 2 2]}]
    return [list [expr {sqrt($x * $x + $y * $y)}] [expr {atan2($x, $y)}]]
}
column 250.0 {ysEvolutionModel null 1 1 1}
pushTo 0.2 0.01
lassign [chord] L1 r1
pushTo 0.4 0.01
lassign [chord] L2 r2
set f [eleResponse 1 force]
set x [expr {abs([lindex $f 2]) / 100.0}]
set y [expr {[lindex $f 0] / 500.0}]
set gx [expr {(2 * $x + 7.34 * $x * $y * $y) / 100.0}]
set gy [expr {(2.3 * $y - 0.9 * pow($y, 5) + 7.34 * $x * $x * $y) / 500.0}]
checkClose [expr {$gy / $gx / 0.212684}] 1.0 1e-3 "gradient ratio at the measured point"
checkClose [expr {($L1 - $L2) / ($r2 - $r1) / ($gy / $gx)}] 1.0 0.02 "chord shortening per chord rotation"
