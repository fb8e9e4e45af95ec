# Beam-to-column subassembly with a joint panel (kN, m).
#
#                     K (0, 0.3)
#                     |
#   L (-0.25, 0) --- [C] --- J (0.25, 0) ======================= tip (2.25, 0)     P = 10 down
#                     |                       beam Lb = 2
#                     I (0, -0.3)
#                     |  column Lc = 3, EI = 2e4 (both members)
#                     |
#                    base (0, -3.3), fixed
#
# The panel I-J-K-L is a Joint2D element: its internal node C carries the rotation of the vertical
# line I-K (theta_v) and of the horizontal line J-L (theta_h); the panel spring k_P = 1e4 resists
# their difference, the shear distortion gamma = theta_h - theta_v. Member ends are fixed to the panel.
#
# Hand results (statics of the cantilever beam and the column, then the rigid panel bars):
#   panel moment        P Lb = 20 (the beam face carries no column shear)
#   column top moment   P (Lb + b) = 22.5  ->  theta_h = theta_I = -22.5 Lc / EI = -0.003375
#   panel distortion    gamma = 20 / k_P = 0.002  ->  theta_v = theta_h - gamma = -0.005375
#   beam end            u_Jy = u_Iy + 0.25 theta_h, theta_J = theta_v
#   tip deflection      u_Jy + Lb theta_J - P Lb^3 / (3 EI) = -0.01294208
# A rigid panel (the same frame with rigid links) gives -0.00894208: the panel distortion turns the
# beam by gamma, which adds Lb gamma = 0.004 to the tip, a third of its deflection.

set EI 2e4; set P 10.0; set Lb 2.0; set Lc 3.0; set kP 1e4

proc subassembly {kPanel} {
    wipe
    model basic -ndm 2 -ndf 3
    node 10 0 -3.3; node 1 0 -0.3; node 2 0.25 0; node 3 0 0.3; node 4 -0.25 0; node 20 2.25 0
    fix 10 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 11 10 1 0.01 2e8 1e-4 1
    element elasticBeamColumn 12 2 20 0.01 2e8 1e-4 1
    uniaxialMaterial Elastic 5 $kPanel
    element Joint2D 1 1 2 3 4 100 5 0
    timeSeries Linear 1
    pattern Plain 1 1 { load 20 0 -10 0 }
    # joint constraints tie rotations to translations: the Transformation handler applies them
    system UmfPack; numberer RCM; constraints Transformation
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    analyze 1
}

subassembly $kP
set thetaH [expr {-22.5 * $Lc / $EI}]
set thetaV [expr {$thetaH - 20.0 / $kP}]
set tip [expr {-1.5e-5 + 0.25 * $thetaH + $Lb * $thetaV - $P * $Lb**3 / (3.0 * $EI)}]
puts "                         computed        by hand"
puts [format "panel moment        %12.6f   %12.6f" [lindex [eleResponse 1 moment] 4] 20.0]
puts [format "panel distortion    %12.8f   %12.8f" [lindex [eleResponse 1 deformation] 4] 0.002]
puts [format "theta_v (node 100)  %12.8f   %12.8f" [nodeDisp 100 3] $thetaV]
puts [format "theta_h (node 100)  %12.8f   %12.8f" [nodeDisp 100 4] $thetaH]
puts [format "tip deflection      %12.8f   %12.8f" [nodeDisp 20 2] $tip]
subassembly 1e10
puts [format "rigid panel tip     %12.8f   %12.8f" [nodeDisp 20 2] -0.00894208]
