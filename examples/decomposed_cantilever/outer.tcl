# The outer model of the decomposed cantilever: the interface nodes, one genericClient per
# subdomain (every DOF of the subdomain's -node list, in order) and the tip load.
model basic -ndm 2 -ndf 3
node 3 50.0 0.0
node 5 100.0 0.0
element genericClient 1 -node 3 -dof 1 2 3 -server 8101
element genericClient 2 -node 3 5 -dof 1 2 3 -dof 1 2 3 -server 8102
timeSeries Linear 1
pattern Plain 1 1 { load 5 0.0 1.0 0.0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0
analysis Static
analyze 1
puts [format "tip deflection %g, tip rotation %g, deflection at x = 50 %g" \
    [nodeDisp 5 2] [nodeDisp 5 3] [nodeDisp 3 2]]
wipe
