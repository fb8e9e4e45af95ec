# A stiff beam resting on four soil springs through frictionless beam contact (BeamContact2D).
#
#              100
#               |
#   1 ==========3====2      beam nodes 1 (-2,0), 3 (1,0), 2 (2,0): two elasticBeamColumns, E 1e10,
#      s1  s2  s3  s4       A = I = 1, node 1 held in x; the beam surface is 0.001 below the axis
#      |   |   |   |        slaves s1..s4 at x = -1.5, -0.5, 0.5 (against 1-3) and 1.5 (against 3-2),
#     k=1e4 springs         just touching it, each held in x on a vertical spring of 1e4
#
# The load of 100 goes down at node 3 in two steps of 0.5. The beam is far stiffer than the springs,
# so it moves as a rigid body: with n springs in contact the spring forces are linear in x and carry
# the load and its moment about the origin.
#   Step 1 (P = 50, four springs): F = 12.5 + 10 x = -2.5, 7.5, 17.5, 27.5; the spring at x = -1.5
#   would have to pull, so its contact is released at the end of the step (a multiplier contact
#   changes at the commit, one step late).
#   Step 2 (P = 100, three springs): F = 100/3 + 25 (x - 0.5) = 8.3333, 33.3333, 58.3333;
#   u_y = -F(x)/1e4 along the beam: +0.00291667 at node 1, -0.00458333 at node 3, -0.00708333 at
#   node 2, and the released slave sits 0.00166667 below the lifted beam.
#
# Expected output (model beside hand values):
#   step 1 spring forces: -2.5000 7.5000 17.5000 27.5000    hand -2.5 7.5 17.5 27.5
#   step 2 spring forces: 0.0000 8.3334 33.3334 58.3333    hand 0 8.3333 33.3333 58.3333
#   beam u_y (1 3 2): 0.00291666 -0.00458333 -0.00708332    hand 0.00291667 -0.00458333 -0.00708333
#   gap at x = -1.5: 0.00166666    hand 0.00166667
# (the last digits differ because the beam, though stiff, still bends a little)

model basic -ndm 2 -ndf 3
node 1 -2 0; node 3 1 0; node 2 2 0
fix 1 1 0 0
geomTransf Linear 1
element elasticBeamColumn 1 1 3 1.0 1e10 1.0 1
element elasticBeamColumn 2 3 2 1.0 1e10 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0 -100 0 }

# the slaves, multiplier nodes and spring ends have two DOFs
model basic -ndm 2 -ndf 2
nDMaterial ContactMaterial2D 1 0.0 2000.0 0.0 0.0
uniaxialMaterial Elastic 9 1e4
set xs {-1.5 -0.5 0.5 1.5}
foreach k {1 2 3 4} x $xs {
    node [expr {10 + $k}] $x -0.001
    node [expr {20 + $k}] 0 0
    node [expr {30 + $k}] $x -0.001
    fix [expr {10 + $k}] 1 0
    fix [expr {30 + $k}] 1 1
    set ends [expr {$x < 1.0 ? {1 3} : {3 2}}]
    element BeamContact2D [expr {10 + $k}] {*}$ends [expr {10 + $k}] [expr {20 + $k}] 1 0.002 1e-10 1e-8
    element zeroLength [expr {30 + $k}] [expr {30 + $k}] [expr {10 + $k}] -mat 9 -dir 2
}

# the multiplier rows make the system indefinite: a general solver
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.5; analysis Static

proc springForces {} {
    set out {}
    foreach k {1 2 3 4} { lappend out [format %.4f [nodeDisp [expr {20 + $k}] 1]] }
    return $out
}
analyze 1
puts "step 1 spring forces: [springForces]    hand -2.5 7.5 17.5 27.5"
analyze 1
puts "step 2 spring forces: [springForces]    hand 0 8.3333 33.3333 58.3333"
set u {}
foreach n {1 3 2} { lappend u [format %.8f [nodeDisp $n 2]] }
puts "beam u_y (1 3 2): $u    hand 0.00291667 -0.00458333 -0.00708333"
set gap [expr {[nodeDisp 1 2] * 5.0 / 6.0 + [nodeDisp 3 2] / 6.0 - [nodeDisp 11 2]}]
puts "gap at x = -1.5: [format %.8f $gap]    hand 0.00166667"
