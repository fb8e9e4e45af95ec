# One-storey, one-bay by one-bay 3-D steel frame: periods, bidirectional earthquake, pushover.
#
#            7 ------- 8        four columns (h = 144 in) of forceBeamColumn, Lobatto 5, each with a
#           /|   9    /|        fiber section of a 10 x 10 x 0.5 in square tube (Steel02, Fy = 50 ksi,
#          5 ------- 6 |        E = 29000 ksi, b = 0.01) and torsion GJ (section Fiber -GJ);
#          | 3 ------|-4        four elastic beams (L = 240 in) much stiffer than the columns (rigid floor
#          |/        |/         beams, so each column is fixed-fixed in sway); rigidDiaphragm 3 ties the
#          1 ------- 2          floor nodes 5-8 to the master node 9 at the floor centre, which carries
#                               the floor mass m (both directions) and the rotary mass m (2 L^2) / 12.
#
# Hand values: k = 12 E I / h^3 per column and direction, K = 4 k; T = 2 pi sqrt(m / K) in X and Y;
# torsion K_t = K r^2 + 4 G J / h with r^2 = 2 (L/2)^2, T_t = 2 pi sqrt(I_m / K_t).
# Plastic mechanism in one direction: two hinges per column, V_p = 4 * 2 M_p / h with M_p = F_y Z.
#
# The script prints the three periods from `eigen` next to the hand values, runs 4 s of a synthetic
# bidirectional ground motion (two UniformExcitation patterns, directions 1 and 2, Newmark average
# acceleration, undamped so that the sum of the base reactions equals m times the absolute floor
# acceleration at every step), then a Corotational pushover in X with DisplacementControl to 3 % drift.
#
# Recorders: floor.out (time + master ux uy rz, one row per step), col1.out (time + column-1 global
# end forces, 12 values), floorenv.out (min / max / absmax of master ux uy: 3 rows), push.out (time +
# master ux in the pushover).
#
# Expected output:
#   T1 = 0.4872 s  T2 = 0.4872 s  (hand 0.4862 s)   torsion T3 = 0.2761 s (hand 0.2760 s)
#   earthquake: peak ux 1.53 in, peak uy 0.99 in; largest equilibrium error 8.1e-13 kip
#   pushover: peak base shear 200.3 kip at 3 % drift vs mechanism 188.2 kip (6 % above it: past
#     yield Steel02 hardens with b = 0.01, which the mechanism leaves out)
# (the equilibrium error is rounding, of order 1e-12, its last digit differs between processors; the
# 1.5 in peak is just past the yield displacement V_p / K = 1.41 in)
#
# The model is built by the body $buildFrame (eval'ed once per analysis). The globals periods, Thand,
# Ttors, eqErr, peakUx, peakUy, curve, peakV, Vp, K, pushEqErr are left for the tests that source it.

set buildFrame {
    wipe
    model basic -ndm 3 -ndf 6
    set pi [expr {acos(-1.0)}]
    set h 144.0; set L 240.0
    set E 29000.0; set G 11200.0; set Fy 50.0
    set B 10.0; set t 0.5
    set m 0.8

    # --- section properties of the tube (hand)
    set Bi [expr {$B - 2.0*$t}]
    set A  [expr {$B*$B - $Bi*$Bi}]
    set I  [expr {($B**4 - $Bi**4)/12.0}]
    set Z  [expr {($B**3 - $Bi**3)/4.0}]
    set J  [expr {4.0*(($B-$t)**2)**2*$t/(4.0*($B-$t))}]
    set Mp [expr {$Fy*$Z}]

    # --- nodes, supports, diaphragm
    node 1 0.0 0.0 0.0;  node 2 $L 0.0 0.0;  node 3 0.0 $L 0.0;  node 4 $L $L 0.0
    node 5 0.0 0.0 $h;   node 6 $L 0.0 $h;   node 7 0.0 $L $h;   node 8 $L $L $h
    node 9 [expr {$L/2.0}] [expr {$L/2.0}] $h
    foreach n {1 2 3 4} { fix $n 1 1 1 1 1 1 }
    fix 9 0 0 1 1 1 0
    rigidDiaphragm 3 9 5 6 7 8
    set Im [expr {$m*2.0*$L*$L/12.0}]
    mass 9 $m $m 0.0 0.0 0.0 $Im

    # --- column section: fiber tube, flanges and webs as patches
    uniaxialMaterial Steel02 1 $Fy $E 0.01 18.0 0.925 0.15
    set yo [expr {$B/2.0}]; set yi [expr {$Bi/2.0}]
    section Fiber 1 -GJ [expr {$G*$J}] {
        patch rect 1 2 20 $yi -$yo $yo $yo
        patch rect 1 2 20 -$yo -$yo -$yi $yo
        patch rect 1 18 2 -$yi $yi $yi $yo
        patch rect 1 18 2 -$yi -$yo $yi -$yi
    }

    geomTransf $colTransf 1 1.0 0.0 0.0
    geomTransf Linear 2 0.0 0.0 1.0
    set colNodes {{1 5} {2 6} {3 7} {4 8}}
    for {set c 1} {$c <= 4} {incr c} {
        lassign [lindex $colNodes [expr {$c-1}]] ni nj
        element forceBeamColumn $c $ni $nj 1 Lobatto 1 5
    }
    set Ib 1.0e6
    foreach {tag ni nj} {11 5 6  12 7 8  13 5 7  14 6 8} {
        element elasticBeamColumn $tag $ni $nj 100.0 $E $G 1.0e6 $Ib $Ib 2
    }
}
set colTransf Linear
eval $buildFrame

# --- periods
set k [expr {12.0*$E*$I/$h**3}]
set K [expr {4.0*$k}]
set Thand [expr {2.0*$pi*sqrt($m/$K)}]
set Kt [expr {$K*2.0*($L/2.0)**2 + 4.0*$G*$J/$h}]
set Ttors [expr {2.0*$pi*sqrt($Im/$Kt)}]
constraints Transformation
set periods {}
foreach lam [eigen -fullGenLapack 3] { lappend periods [expr {2.0*$pi/sqrt($lam)}] }
puts [format "T1 = %.4f s  T2 = %.4f s  (hand %.4f s)   torsion T3 = %.4f s (hand %.4f s)" \
    [lindex $periods 0] [lindex $periods 1] $Thand [lindex $periods 2] $Ttors]
wipeAnalysis

# --- bidirectional ground motion: ag1 = 0.25 g sin(2 pi t / 0.6) e^-t, ag2 = 0.15 g sin(2 pi t / 0.4) e^-t
set g 386.09; set dt 0.01; set nSteps 400
set ag1 {}; set ag2 {}
for {set i 0} {$i <= $nSteps} {incr i} {
    set tt [expr {$i*$dt}]
    lappend ag1 [expr {0.25*$g*sin(2.0*$pi*$tt/0.6)*exp(-$tt)}]
    lappend ag2 [expr {0.15*$g*sin(2.0*$pi*$tt/0.4)*exp(-$tt)}]
}
timeSeries Path 1 -dt $dt -values $ag1
timeSeries Path 2 -dt $dt -values $ag2
pattern UniformExcitation 1 1 -accel 1
pattern UniformExcitation 2 2 -accel 2

recorder Node -file floor.out -time -node 9 -dof 1 2 6 disp
recorder Element -file col1.out -time -ele 1 globalForce
recorder EnvelopeNode -file floorenv.out -node 9 -dof 1 2 disp

constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1.0e-10 20
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient

# equilibrium of the whole frame: the base reactions are the only external forces, so
# sum R = m (u'' + ag) in X and Y at every converged step
set eqErr 0.0; set peakUx 0.0; set peakUy 0.0
for {set i 1} {$i <= $nSteps} {incr i} {
    if {[analyze 1 $dt] != 0} { error "transient step $i failed" }
    reactions
    set Rx 0.0; set Ry 0.0
    foreach n {1 2 3 4} {
        set Rx [expr {$Rx + [nodeReaction $n 1]}]
        set Ry [expr {$Ry + [nodeReaction $n 2]}]
    }
    set ax [expr {$m*([nodeAccel 9 1] + [lindex $ag1 $i])}]
    set ay [expr {$m*([nodeAccel 9 2] + [lindex $ag2 $i])}]
    set err [expr {max(abs($Rx - $ax), abs($Ry - $ay))}]
    if {$err > $eqErr} { set eqErr $err }
    set peakUx [expr {max($peakUx, abs([nodeDisp 9 1]))}]
    set peakUy [expr {max($peakUy, abs([nodeDisp 9 2]))}]
}
puts [format "earthquake: peak ux %.2f in, peak uy %.2f in; largest equilibrium error %.1e kip" \
    $peakUx $peakUy $eqErr]
remove recorders

# --- pushover in X: start over from the unstressed frame with the Corotational column transformation
set Vp [expr {4.0*2.0*$Mp/$h}]
wipe
set colTransf Corotational
eval $buildFrame
recorder Node -file push.out -time -node 9 -dof 1 disp
pattern Plain 3 Linear { load 9 1.0 0.0 0.0 0.0 0.0 0.0 }
constraints Transformation
numberer RCM
system BandGeneral
test NormDispIncr 1.0e-8 30
algorithm Newton
set du 0.0432
set nPush 100
integrator DisplacementControl 9 1 $du
analysis Static
set curve {}; set peakV 0.0; set pushEqErr 0.0
for {set i 1} {$i <= $nPush} {incr i} {
    if {[analyze 1] != 0} { error "pushover step $i failed" }
    reactions
    set Rx 0.0
    foreach n {1 2 3 4} { set Rx [expr {$Rx + [nodeReaction $n 1]}] }
    set V [getLoadFactor 3]
    set pushEqErr [expr {max($pushEqErr, abs($Rx + $V))}]
    lappend curve [list [nodeDisp 9 1] $V]
    if {$V > $peakV} { set peakV $V }
}
puts [format "pushover: peak base shear %.1f kip at %.0f %% drift vs mechanism %.1f kip\
    (%.0f %% above it: past yield Steel02 hardens with b = 0.01, which the mechanism leaves out)" \
    $peakV [expr {100.0*[nodeDisp 9 1]/$h}] $Vp [expr {100.0*($peakV/$Vp - 1.0)}]]
remove recorders
