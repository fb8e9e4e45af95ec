# Cook's membrane: a tapered plane-stress panel clamped on its left edge and sheared on its right.
#
#                     (48,60)
#               ____--|  <- total vertical load 1, spread evenly over the edge x = 48
#       (0,44) |      |
#              |      |(48,44)
#              |   __-
#              |_--
#        (0,0)
#
# E = 1, nu = 1/3, thickness 1. The element is the enhanced-strain quadrilateral (bending without
# shear locking); block2D maps an N x N grid onto the four corners. The vertical deflection of the
# mid-edge node (48, 52) converges to 23.96 (Simo and Rifai's reference value); the printed column
# beside it shows how fast the enhanced element gets there.

proc cook {N} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1.0 [expr {1.0/3.0}]
    # nodes 1 .. (N+1)^2 row by row, elements 1 .. N^2
    block2D $N $N 1 1 enhancedQuad "PlaneStress 1" {1 0 0 2 48 44 3 48 60 4 0 44}
    set width [expr {$N + 1}]
    for {set j 0} {$j <= $N} {incr j} { fix [expr {1 + $j*$width}] 1 1 }
    # a uniform shear of total 1 on x = 48: 1/N per node inside the edge, half of it at its ends
    timeSeries Linear 1
    pattern Plain 1 1 {
        for {set j 0} {$j <= $N} {incr j} {
            set share [expr {$j == 0 || $j == $N ? 0.5 : 1.0}]
            load [expr {($j + 1)*$width}] 0.0 [expr {$share/$N}]
        }
    }
    constraints Plain; numberer RCM; system BandSPD
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
    analyze 1
    # the mid-edge node: row N/2 of the right edge
    return [nodeDisp [expr {$width*($N/2 + 1)}] 2]
}

puts "Cook's membrane, enhancedQuad: vertical deflection at (48, 52); converged value 23.96"
puts [format "%6s %12s %10s" mesh deflection "of 23.96"]
foreach N {2 4 8 16 32} {
    set v [cook $N]
    puts [format "%3d x %-2d %12.4f %9.2f%%" $N $N $v [expr {100.0*$v/23.96}]]
}
# where the stress lives: the points of the element at the clamped top corner, in (sxx syy sxy)
set s [lrange [eleResponse [expr {32*31 + 1}] stresses] 0 2]
puts "first point of the element at the clamped top corner (32 x 32): sxx syy sxy = [lmap v $s {format %.4f $v}]"
