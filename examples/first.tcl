# First example: a one-storey portal frame, analysed statically and in time.
#
#        H ->  3 ================ 4        girder: practically rigid (Ib = 1e5 Ic)
#              |                  |        columns: E = 29000, Ic = 500, h = 144, A = 2000 (axially stiff)
#              |                  |        storey mass m = 1.0 at each top node
#              1                  2        bases fixed
#
# With a rigid girder each column is fixed at both ends: the storey stiffness is k = 2 * 12 E Ic / h^3.
# Hand results to compare with the printed ones:
#   static sway under H:            u = H / k
#   period of the sway mode:        T = 2 pi sqrt(2 m / k)
#   peak sway under H applied suddenly (no damping): 2 H / k, reached at t = T / 2 (within a
#   time step or two: the average-acceleration rule lengthens the period a little)

set E 29000.0; set A 2000.0; set Ic 500.0; set h 144.0; set b 240.0; set H 10.0; set m 1.0
set pi [expr {acos(-1.0)}]
set k [expr {2*12*$E*$Ic/$h**3}]

proc buildFrame {} {
    global E A Ic h b m
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 $b 0.0
    node 3 0.0 $h -mass $m $m 0.0
    node 4 $b $h -mass $m $m 0.0
    fix 1 1 1 1
    fix 2 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 $A $E $Ic 1
    element elasticBeamColumn 2 2 4 $A $E $Ic 1
    element elasticBeamColumn 3 3 4 [expr {1.0e4*$A}] $E [expr {1.0e5*$Ic}] 1
}

buildFrame

# --- static: H at the top left
timeSeries Linear 1
pattern Plain 1 1 { load 3 $H 0.0 0.0 }
system BandGeneral
numberer RCM
constraints Plain
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
analyze 1
reactions
puts [format "static sway          %10.6f   (hand: H/k = %10.6f)" [nodeDisp 3 1] [expr {$H/$k}]]
puts [format "base shear, column 1 %10.6f   (hand: H/2 = %10.6f)" [expr {-[nodeReaction 1 1]}] [expr {$H/2}]]
puts [format "base moment          %10.6f   (hand: H h/4 = %10.6f)" [nodeReaction 1 3] [expr {$H*$h/4}]]

# --- eigen: period of the sway mode
set lambda [lindex [eigen -fullGenLapack 1] 0]
puts [format "sway period          %10.6f   (hand: 2 pi sqrt(2m/k) = %10.6f)" \
          [expr {2*$pi/sqrt($lambda)}] [expr {2*$pi*sqrt(2*$m/$k)}]]

# --- transient: the same load applied suddenly at t = 0, starting from rest
buildFrame
timeSeries Constant 2
pattern Plain 2 2 { load 3 $H 0.0 0.0 }
system BandGeneral
numberer RCM
constraints Plain
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
set T [expr {2*$pi*sqrt(2*$m/$k)}]
set dt [expr {$T/400}]
set peak 0.0
set tPeak 0.0
for {set i 0} {$i < 400} {incr i} {
    analyze 1 $dt
    set u [nodeDisp 3 1]
    if {$u > $peak} { set peak $u; set tPeak [getTime] }
}
puts [format "peak dynamic sway    %10.6f   (hand: 2H/k = %10.6f)" $peak [expr {2*$H/$k}]]
puts [format "time of the peak     %10.6f   (hand: T/2 = %10.6f)" $tPeak [expr {$T/2}]]
puts [format "sway after one period %9.6f   (hand: 0, the motion repeats)" [nodeDisp 3 1]]
