# Response sensitivities of an L-frame by direct differentiation.
#
#              2 ========== 3   <- tip load P downwards
#              |    B = 100
#   H = 120    |
#              1   fixed base
#
# E = 29000, A = 20, I = 1000 in both members, P = 10. Hand results (bending of beam and column,
# shortening of the column):
#   tip deflection   dv = P B^3/(3EI) + P B^2 H/(EI) + P H/(EA) = 0.5308046
#   d(dv)/dE = -dv/E = -1.830361e-5     d(dv)/dA = -P H/(E A^2) = -1.034483e-4
#   d(dv)/dI = -(dv - PH/EA)/I = -5.287356e-4
#   d(dv)/dP = dv/P = 0.05308046        d(dv)/d(tip x) = (P B^2 + 2 P B H)/(EI) = 0.01172414
# The load parameter is the load entry -P, so the computed d(uy)/d(load) is +dv/P; the other
# computed derivatives of uy = -dv carry the opposite sign of the hand ones.

set E 29000.0; set A 20.0; set I 1000.0; set P 10.0; set H 120.0; set B 100.0

wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 $H; node 3 $B $H
fix 1 1 1 1
section Elastic 1 $E $A $I
geomTransf Linear 1
element dispBeamColumnWithSensitivity 1 1 2 3 1 1
element dispBeamColumnWithSensitivity 2 2 3 3 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -$P 0 }

parameter 1 element 1 E;  addToParameter 1 element 2 E
parameter 2 element 1 A;  addToParameter 2 element 2 A
parameter 3 element 1 I;  addToParameter 3 element 2 I
parameter 4 loadPattern 1 loadAtNode 3 2
parameter 5 node 3 coord 1

system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0
analysis Static
reliability
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
analyze 1

set dv [expr {$P*$B**3/(3*$E*$I) + $P*$B**2*$H/($E*$I) + $P*$H/($E*$A)}]
set hand [list [expr {-$dv/$E}] [expr {-$P*$H/($E*$A*$A)}] [expr {-($dv - $P*$H/($E*$A))/$I}] \
              [expr {$dv/$P}] [expr {($P*$B*$B + 2*$P*$B*$H)/($E*$I)}]]
puts [format "tip deflection: computed %.7f, hand %.7f" [expr {-[nodeDisp 3 2]}] $dv]
foreach p {1 2 3 4 5} name {E A I P "tip x"} h $hand {
    set computed [sensNodeDisp 3 2 $p]
    if {$p != 4} { set computed [expr {-$computed}] }
    puts [format "d(dv)/d(%s): computed % .7e, hand % .7e" $name $computed $h]
}
