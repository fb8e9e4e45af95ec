# Scordelis-Lo roof: a cylindrical concrete roof under its own weight, on rigid end diaphragms.
#
#   R = 25, L = 50, opening 2 x 40 degrees, t = 0.25, E = 4.32e8, nu = 0, weight 90 per unit area.
#
# A quarter is modelled (x from midspan to the diaphragm, phi from the crown to the free edge) with
# ShellMITC4 elements over an elastic membrane-plate section. The printed value is the vertical
# deflection of the free edge at midspan; refined shell models converge to 0.3024 (MacNeal and
# Harder's reference), which the column beside it shows.

proc roof {N} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 4.32e8 0.0 0.25
    set R 25.0
    set rad [expr {acos(-1)/180.0}]
    # nodes row by row: i along x in [0, 25], j along phi in [0, 40 deg]
    for {set j 0} {$j <= $N} {incr j} {
        set phi [expr {40.0*$rad*$j/$N}]
        for {set i 0} {$i <= $N} {incr i} {
            set n [expr {$j*($N + 1) + $i + 1}]
            node $n [expr {25.0*$i/$N}] [expr {$R*sin($phi)}] [expr {$R*cos($phi)}]
            set mid [expr {$i == 0}]        ;# midspan: symmetry plane x = 0
            set end [expr {$i == $N}]       ;# diaphragm: uy = uz = rx = 0
            set crown [expr {$j == 0}]      ;# crown: symmetry plane y = 0
            fix $n $mid [expr {$end || $crown}] $end [expr {$end || $crown}] $mid [expr {$mid || $crown}]
        }
    }
    # self weight: 90 times each facet's area, a quarter to each corner
    pattern Plain 1 Linear {
        set e 1
        for {set j 0} {$j < $N} {incr j} {
            for {set i 0} {$i < $N} {incr i} {
                set n1 [expr {$j*($N + 1) + $i + 1}]
                set c [list $n1 [expr {$n1 + 1}] [expr {$n1 + $N + 2}] [expr {$n1 + $N + 1}]]
                element ShellMITC4 $e {*}$c 1
                foreach k {0 1 2 3} { lassign [nodeCoord [lindex $c $k]] x($k) y($k) z($k) }
                set ax [expr {$x(2) - $x(0)}]; set ay [expr {$y(2) - $y(0)}]; set az [expr {$z(2) - $z(0)}]
                set bx [expr {$x(3) - $x(1)}]; set by [expr {$y(3) - $y(1)}]; set bz [expr {$z(3) - $z(1)}]
                set area [expr {0.5*sqrt(($ay*$bz - $az*$by)**2 + ($az*$bx - $ax*$bz)**2 + ($ax*$by - $ay*$bx)**2)}]
                foreach n $c { load $n 0 0 [expr {-90.0*$area/4.0}] 0 0 0 }
                incr e
            }
        }
    }
    constraints Plain; numberer RCM; system BandGeneral; test NormUnbalance 1e-6 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    analyze 1
    return [expr {-[nodeDisp [expr {$N*($N + 1) + 1}] 3]}]
}

puts [format "%8s %12s %12s" mesh deflection reference]
foreach N {4 8 16 32} {
    puts [format "%5d x%-2d %12.5f %12.4f" $N $N [roof $N] 0.3024]
}
