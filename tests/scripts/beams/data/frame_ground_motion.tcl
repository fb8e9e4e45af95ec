# A 10-storey, 3-bay plane steel frame under a synthetic ground motion, shared by
# bench/frame_ground_motion and tests/scripts/beams/frame_ground_motion_history.tcl.
# Columns W-like rectangles 18 x 12, beams 24 x 8 (20 Steel01 fibers each, fy 50, E 29000, b 0.01),
# P-Delta columns, 5 Lobatto points, storey mass 0.25 per node, Rayleigh damping (0.3 M, 0.002 K0);
# ground acceleration: a sum of three sines of 1.0 g total, ramped in over the first 2 s.
# kind: "forceBeamColumn" with the fiber sections, or "elasticForceBeamColumn" with elastic sections
# of the same E, A and I. Leaves the transient analysis (Newmark 0.5 0.25, Newton, NormDispIncr 1e-8)
# ready for steps of 0.01; the roof node is 1001.
proc buildGroundMotionFrame {kind} {
    wipe
    model basic -ndm 2 -ndf 3
    set H 144.0; set B 288.0; set nS 10; set nB 3
    for {set s 0} {$s <= $nS} {incr s} {
        for {set c 0} {$c <= $nB} {incr c} {
            node [expr {100 * $s + $c + 1}] [expr {$c * $B}] [expr {$s * $H}]
            if {$s == 0} { fix [expr {$c + 1}] 1 1 1 } else { mass [expr {100 * $s + $c + 1}] 0.25 0.25 0.0 }
        }
    }
    uniaxialMaterial Steel01 1 50.0 29000.0 0.01
    section Fiber 1 { patch rect 1 20 1 -9.0 -6.0 9.0 6.0 }
    section Fiber 2 { patch rect 1 20 1 -12.0 -4.0 12.0 4.0 }
    section Elastic 3 29000.0 216.0 5832.0
    section Elastic 4 29000.0 192.0 9216.0
    geomTransf PDelta 1
    geomTransf Linear 2
    set colSec [expr {$kind eq "forceBeamColumn" ? 1 : 3}]
    set beamSec [expr {$kind eq "forceBeamColumn" ? 2 : 4}]
    set e 0
    for {set s 1} {$s <= $nS} {incr s} {
        for {set c 0} {$c <= $nB} {incr c} {
            element $kind [incr e] [expr {100 * ($s - 1) + $c + 1}] [expr {100 * $s + $c + 1}] 5 $colSec 1
        }
        for {set c 0} {$c < $nB} {incr c} {
            element $kind [incr e] [expr {100 * $s + $c + 1}] [expr {100 * $s + $c + 2}] 5 $beamSec 2
        }
    }
    set values {}
    for {set k 0} {$k <= 2000} {incr k} {
        set t [expr {0.01 * $k}]
        lappend values [expr {1.0 * 386.4 * ($t < 2.0 ? $t / 2.0 : 1.0) * (0.6 * sin(2.0 * 3.14159 * 0.8 * $t) +
                               0.3 * sin(2.0 * 3.14159 * 2.1 * $t) + 0.1 * sin(2.0 * 3.14159 * 5.3 * $t))}]
    }
    timeSeries Path 1 -dt 0.01 -values $values
    pattern UniformExcitation 1 1 -accel 1
    rayleigh 0.3 0.0 0.002 0.0
    constraints Plain
    numberer RCM
    system BandGeneral
    test NormDispIncr 1e-8 20
    algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}
