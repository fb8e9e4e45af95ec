# Steel portal of yield-surface hinge beams: gravity, then a displacement-controlled pushover.
#
#         P        P
#    H -> 3 ====== 4          girder: inelastic2dYS01, strong (Mp 4 times the columns'): the
#         |        |                  columns form the hinges
#         |        |          columns: inelastic2dYS01, W-shape A = 20, Iz = 800, E = 29000,
#         1        2                   Orbison surface Mp = 12000 kip-in, Py = 720 kip; h = 144
#         bases fixed; bay 240; gravity P = 216 kip (0.3 Py) on each column top
#
# Hand estimate (printed): the sway mechanism has a hinge at both ends of both columns, each at the
# Orbison capacity of its own axial force N, Mc = Mp x(N / Py) with
# x^2 = (1 - 1.15 y^2 + 0.15 y^6) / (1 + 3.67 y^2); the collapse load of the first-order mechanism
# is H = (sum of the four Mc) / h. The axial forces change with the overturning moment, so the
# capacities are read at the axial forces the columns carry at the peak. The elements are
# updated-Lagrangian, so the computed load peaks just below the mechanism value and then falls with
# the P-Delta moment 2 P u / h.
#
# Expected output (the small-step fallback reports a few failed trial steps on the way):
#   column hinge capacity at N =   131.5 kip    11107.1 kip-in (x2)
#   column hinge capacity at N =   295.6 kip     8472.6 kip-in (x2)
#   peak lateral load (hinge beams)     264.54 kip at drift 1.83 %
#   sway mechanism  sum(Mc) / h         271.94 kip   (ratio 0.973)
#     less the P-Delta loss 2 P u / h   264.05 kip   (ratio 1.002)
#   lateral load at drift 4.2 %         257.04 kip

wipe
model basic -ndm 2 -ndf 3
set h 144.0
set bay 240.0
set P 216.0
node 1 0 0
node 2 $bay 0
node 3 0 $h
node 4 $bay $h
fix 1 1 1 1
fix 2 1 1 1

ysEvolutionModel null 1 1.0 1.0
yieldSurface_BC Orbison2D 1 12000.0 720.0 1
yieldSurface_BC Orbison2D 2 48000.0 2880.0 1
element inelastic2dYS01 1 1 3 20.0 29000.0 800.0 1 1 1
element inelastic2dYS01 2 2 4 20.0 29000.0 800.0 1 1 1
element inelastic2dYS01 3 3 4 80.0 29000.0 3200.0 2 2 1

system BandGeneral
numberer RCM
constraints Plain
test NormDispIncr 1e-6 400
algorithm Newton

timeSeries Linear 1
pattern Plain 1 1 "load 3 0 -$P 0; load 4 0 -$P 0"
integrator LoadControl 0.1
analysis Static
analyze 10
loadConst -time 0.0

pattern Plain 2 1 { load 3 1 0 0 }
integrator DisplacementControl 3 1 0.01
set peak 0.0
set peakDrift 0.0
set columnsAtPeak {}
for {set i 0} {$i < 600} {incr i} {
    if {[analyze 1] != 0} {
        # a hinge forming inside a step: go through it in small steps
        integrator DisplacementControl 3 1 0.001
        set ok [analyze 10]
        integrator DisplacementControl 3 1 0.01
        if {$ok != 0} { puts "step $i did not converge"; break }
    }
    set H [getLoadFactor 2]
    if {$H > $peak} {
        set peak $H
        set peakDrift [expr {[nodeDisp 3 1] / $h}]
        set columnsAtPeak [list [eleResponse 1 force] [eleResponse 2 force]]
    }
}

proc capacity {y} { expr {sqrt((1 - 1.15 * $y * $y + 0.15 * pow($y, 6)) / (1 + 3.67 * $y * $y))} }
set sum 0.0
foreach f $columnsAtPeak {
    # both hinges of a column carry its axial force (compression positive)
    set y [expr {[lindex $f 0] / 720.0}]
    set sum [expr {$sum + 2 * 12000.0 * [capacity $y]}]
    puts [format "column hinge capacity at N = %7.1f kip   %8.1f kip-in (x2)" [lindex $f 0] [expr {12000.0 * [capacity $y]}]]
}
puts [format "peak lateral load (hinge beams)   %8.2f kip at drift %.2f %%" $peak [expr {100 * $peakDrift}]]
puts [format "sway mechanism  sum(Mc) / h       %8.2f kip   (ratio %.3f)" [expr {$sum / $h}] [expr {$peak * $h / $sum}]]
puts [format "  less the P-Delta loss 2 P u / h %8.2f kip   (ratio %.3f)" [expr {$sum / $h - 2 * $P * $peakDrift}] [expr {$peak / ($sum / $h - 2 * $P * $peakDrift)}]]
puts [format "lateral load at drift %.1f %%       %8.2f kip" [expr {100 * [nodeDisp 3 1] / $h}] [getLoadFactor 2]]
