# Cantilever column under a cyclic pushover, with the Park-Ang damage index of its base section.
#
#     P -> 2        h = 3 m, one forceBeamColumn with 5 Lobatto points
#          |        section: axial EA = 6e6 kN (elastic) aggregated with a bilinear moment-
#          |                 curvature law (Steel01): EI = 30000 kN m2, My = 300 kN m, b = 0.02
#          1        base fixed; the top is pushed by displacement control
#
# Yield curvature phi_y = My / EI = 0.01 1/m; yield drift of the cantilever Delta_y = phi_y h^2 / 3 =
# 0.03 m. The top runs two cycles each at 1, 2 and 3 Delta_y.
#
# Park-Ang index of a section (Park and Ang 1985):  D = phi_max / phi_u + beta E_h / (M_y phi_u),
# here phi_u = 0.3 1/m (thirty times yield; the curvature concentrates at the base integration point), beta = 0.15, and E_h the moment-curvature work less the
# recoverable part. `recorder Damage` feeds the base section's curvature and moment (component 1 of
# the section response) to its own copy of the model after every step and writes time and index.
#
# What to expect: the deformation term alone is phi_max / 0.3; the energy term adds to it as the
# cycles at the same amplitude dissipate more, so the index grows during the repeated cycles
# although the peak curvature does not. The script prints the peak base moment beside the moment
# the bilinear law gives at the peak curvature (EI phi below yield, My + b EI (phi - phi_y) beyond),
# the peak base curvature and the index after each cycle, and the first cycle's index by hand.
#
# The recorder hands the model no unloading stiffness, so the recoverable M^2 / 2K stays in the
# energy term: in the elastic first cycle the index is phi_y / phi_u + beta (My phi_y / 2) / (My phi_u)
# = 0.0333 + 0.0025 = 0.036, a little above phi_max / phi_u.
#
# Expected output:
#   cycle 1 at 1 Delta_y: peak base moment  300.0 kN m (law  300.0), peak curvature 0.0100 1/m, phi_max/phi_u 0.033, Park-Ang index 0.036
#   cycle 2 at 1 Delta_y: ...                                                                                   0.033,                0.036
#   cycle 3 at 2 Delta_y: peak base moment  335.9 kN m (law  335.9), peak curvature 0.0699 1/m, phi_max/phi_u 0.233, Park-Ang index 0.326
#   cycle 4 at 2 Delta_y: ...                                                                                   0.233,                0.443
#   cycle 5 at 3 Delta_y: peak base moment  364.8 kN m (law  364.8), peak curvature 0.1180 1/m, phi_max/phi_u 0.393, Park-Ang index 0.819
#   cycle 6 at 3 Delta_y: ...                                                                                   0.393,                1.030
#   first cycle by hand: Park-Ang index 0.036
# An index near 1 marks the section as spent (collapse in the Park-Ang calibration).
#
# Usage: tremvale column_cyclic_damage.tcl       (writes column_damage.out: time, base index)

wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 0.0 3.0
fix 1 1 1 1
uniaxialMaterial Elastic 1 6.0e6
uniaxialMaterial Steel01 2 300.0 30000.0 0.02
section Aggregator 1 1 P 2 Mz
geomTransf Linear 1
element forceBeamColumn 1 1 2 1 Lobatto 1 5

damageModel ParkAng 1 0.3 0.15 300.0
recorder Damage 1 -time -file column_damage.out -section 1 -dof 1 -damage 1

timeSeries Linear 1
pattern Plain 1 1 {load 2 1.0 0.0 0.0}
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-10 30
algorithm Newton
integrator DisplacementControl 2 1 0.001
analysis Static

set dy 0.03
set steps 20
set u 0.0
set peakM 0.0
set peakPhi 0.0
set cycle 0
set atCycleEnd {}
foreach amplitude {1 1 2 2 3 3} {
    foreach target [list [expr {$amplitude * $dy}] [expr {-$amplitude * $dy}] 0.0] {
        set du [expr {($target - $u) / $steps}]
        integrator DisplacementControl 2 1 $du
        for {set i 0} {$i < $steps} {incr i} {
            if {[analyze 1] != 0} { puts "analysis failed near $target"; exit 1 }
            set M [expr {abs([lindex [eleResponse 1 forces] 2])}]
            set phi [expr {abs([lindex [eleResponse 1 section 1 deformation] 1])}]
            if {$M > $peakM} { set peakM $M }
            if {$phi > $peakPhi} { set peakPhi $phi }
        }
        set u [nodeDisp 2 1]
    }
    incr cycle
    lappend atCycleEnd [list $amplitude $peakM $peakPhi]
}
remove recorders

set fh [open column_damage.out]
set rows [split [string trim [read $fh]] "\n"]
close $fh
set k 0
foreach entry $atCycleEnd {
    lassign $entry amplitude M phi
    incr k
    set index [lindex [lindex $rows [expr {$k * 3 * $steps - 1}]] 1]
    set law [expr {$phi <= 0.01 ? 30000.0 * $phi : 300.0 + 0.02 * 30000.0 * ($phi - 0.01)}]
    puts [format "cycle %d at %d Delta_y: peak base moment %6.1f kN m (law %6.1f), peak curvature %.4f 1/m,\
        phi_max/phi_u %.3f, Park-Ang index %.3f" $k $amplitude $M $law $phi [expr {$phi / 0.3}] $index]
}
puts [format "first cycle by hand: Park-Ang index %.3f" [expr {0.01 / 0.3 + 0.15 * (300.0 * 0.01 / 2.0) / (300.0 * 0.3)}]]
