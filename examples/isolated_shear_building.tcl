# Two-storey shear building on a single friction pendulum bearing under a sinusoidal ground motion.
#
#   4  m  --+   storey springs k (zeroLength, horizontal only) between floor masses m
#   3  m  --+
#   2  m  --+   base floor on the bearing: R = 2.2 m, pivot height h = 0.2 m (Reff = 2.0 m),
#   1 ----      Coulomb friction mu = 0.05, yield displacement uy = 1 mm
#
# The whole weight W = 3 m g rests on the bearing (applied at the base floor; the floors above move
# only horizontally). Ground motion: ag(t) = 3 sin(2 pi t / 1.5) m/s2 for 6 s, UniformExcitation in x,
# Newmark average acceleration, dt = 0.002 s.
# A pendulum bearing resists V = mu N + N u / Reff while sliding, N close to W, so its peak force is
# about mu W + W umax / Reff (umax the peak bearing displacement); the script prints the two side by
# side, with the isolated period 2 pi sqrt(Reff / g) = 2.837 s.
#
# Expected output (any system, to the digits shown):
#   isolated period 2 pi sqrt(Reff/g) = 2.837 s
#   peak bearing displacement umax = 0.4911 m
#   peak bearing force 937.9 kN   mu W + W umax / Reff = 869.9 kN
#     more than the estimate, as the normal force on the inclined surface is N = W / (1 - (mu +
#     umax/Reff) umax/Reff) = 1.078 W there: (mu + umax/Reff) N = 937.9 kN

wipe
model basic -ndm 2 -ndf 3
set g 9.81
set m 100.0               ;# t per floor
set W [expr {3 * $m * $g}] ;# kN
set k 40000.0             ;# kN/m per storey
set mu 0.05; set R 2.2; set hp 0.2; set Reff [expr {$R - $hp}]
set pi [expr {acos(-1.0)}]

node 1 0 0
node 2 0 0 -mass $m 0 0
node 3 0 0 -mass $m 0 0
node 4 0 0 -mass $m 0 0
fix 1 1 1 1
fix 2 0 0 1
fix 3 0 1 1
fix 4 0 1 1

uniaxialMaterial Elastic 1 1e8      ;# bearing axial
uniaxialMaterial Elastic 2 1e6      ;# bearing rocking
uniaxialMaterial Elastic 3 $k       ;# storey shear
frictionModel Coulomb 1 $mu
element singleFPBearing 1 1 2 1 $R $hp 0.001 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
element zeroLength 2 2 3 -mat 3 -dir 1
element zeroLength 3 3 4 -mat 3 -dir 1

pattern Plain 1 Linear "load 2 0 -$W 0"
constraints Plain; numberer RCM; system BandGeneral
test NormDispIncr 1e-10 50; algorithm Newton
integrator LoadControl 1; analysis Static
analyze 1
loadConst -time 0
wipeAnalysis

timeSeries Trig 1 0.0 6.0 1.5 -factor 3.0
pattern UniformExcitation 2 1 -accel 1
constraints Plain; numberer RCM; system BandGeneral
test NormDispIncr 1e-10 50; algorithm Newton
integrator Newmark 0.5 0.25; analysis Transient

set umax 0.0; set Vmax 0.0
for {set i 0} {$i < 4000} {incr i} {
    if {[analyze 1 0.002] != 0} { puts "step $i failed"; break }
    set u [expr {abs([nodeDisp 2 1])}]
    set V [expr {abs([lindex [eleForce 1] 3])}]
    if {$u > $umax} { set umax $u }
    if {$V > $Vmax} { set Vmax $V }
}
puts [format "isolated period 2 pi sqrt(Reff/g) = %.3f s" [expr {2 * $pi * sqrt($Reff / $g)}]]
puts [format "peak bearing displacement umax = %.4f m" $umax]
puts [format "peak bearing force %.1f kN   mu W + W umax / Reff = %.1f kN" $Vmax \
          [expr {$mu * $W + $W * $umax / $Reff}]]
# On the inclined surface the normal force grows with the displacement, and the force with it.
set growth [expr {1.0 / (1.0 - ($mu + $umax / $Reff) * $umax / $Reff)}]
puts [format "  more than the estimate, as the normal force on the inclined surface is\
    N = W / (1 - (mu + umax/Reff) umax/Reff) = %.3f W there: (mu + umax/Reff) N = %.1f kN" $growth \
          [expr {($mu + $umax / $Reff) * $W * $growth}]]
