# Scordelis-Lo roof (MacNeal & Harder, Finite Elements in Analysis and Design 1, 1985): a cylindrical
# roof R = 25, L = 50, 80 degree opening, t = 0.25, E = 4.32e8, nu = 0, self weight 90 per unit area,
# on rigid diaphragms at its ends. Quarter model x in [0, 25], phi in [0, 40 deg], nodes at
# (x, R sin phi, R cos phi); x = 25 is the diaphragm (uy = uz = rx = 0), x = 0 and phi = 0 are planes
# of symmetry. The reference vertical deflection of the free edge at midspan is 0.3024, the value
# refined shell models converge to (the deep-shell series gives 0.3086, which flat Reissner-Mindlin
# facets do not approach). Loads: 90 times each facet's area, a quarter to each corner.
# A linear shell gives the same answer under Linear and under Newton, where it converges in one step.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc roof {N algorithmName} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 4.32e8 0.0 0.25
    set R 25.0
    set pi [expr {acos(-1)}]
    for {set j 0} {$j <= $N} {incr j} {
        set phi [expr {40.0*$pi/180.0*$j/$N}]
        for {set i 0} {$i <= $N} {incr i} {
            set n [expr {$j*($N + 1) + $i + 1}]
            node $n [expr {25.0*$i/$N}] [expr {$R*sin($phi)}] [expr {$R*cos($phi)}]
            set fx [expr {$i == 0}]
            set fd [expr {$i == $N}]
            set fs [expr {$j == 0}]
            fix $n $fx [expr {$fd || $fs}] $fd [expr {$fd || $fs}] $fx [expr {$fx || $fs}]
        }
    }
    pattern Plain 1 Linear {
        set e 1
        for {set j 0} {$j < $N} {incr j} {
            for {set i 0} {$i < $N} {incr i} {
                set n1 [expr {$j*($N + 1) + $i + 1}]
                set c [list $n1 [expr {$n1 + 1}] [expr {$n1 + $N + 2}] [expr {$n1 + $N + 1}]]
                element ShellMITC4 $e {*}$c 1
                # facet area: half the norm of the cross product of the diagonals
                lassign [nodeCoord [lindex $c 0]] x1 y1 z1
                lassign [nodeCoord [lindex $c 1]] x2 y2 z2
                lassign [nodeCoord [lindex $c 2]] x3 y3 z3
                lassign [nodeCoord [lindex $c 3]] x4 y4 z4
                set ax [expr {$x3 - $x1}]; set ay [expr {$y3 - $y1}]; set az [expr {$z3 - $z1}]
                set bx [expr {$x4 - $x2}]; set by [expr {$y4 - $y2}]; set bz [expr {$z4 - $z2}]
                set area [expr {0.5*sqrt(($ay*$bz - $az*$by)**2 + ($az*$bx - $ax*$bz)**2 + ($ax*$by - $ay*$bx)**2)}]
                foreach n $c { load $n 0 0 [expr {-90.0*$area/4.0}] 0 0 0 }
                incr e
            }
        }
    }
    # the unbalance after one Newton iteration of a linear model is round-off
    constraints Plain; numberer RCM; system BandGeneral; test NormUnbalance 1e-6 10
    algorithm $algorithmName; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "roof $N x $N under $algorithmName solves"
    return [expr {-[nodeDisp [expr {$N*($N + 1) + 1}] 3]}]
}

set reference 0.3024
set lastError 1.0
# mesh, relative tolerance against 0.3024
foreach {N tol} {4 0.10 8 0.05 16 0.02} {
    set w [roof $N Linear]
    set error [expr {abs($w - $reference)/$reference}]
    puts "MITC4 $N x $N: w = $w, reference $reference"
    check {$error <= $tol} "Scordelis-Lo MITC4 $N x $N: $w within [expr {100*$tol}] % of $reference"
    check {$error < $lastError} "the error falls with the mesh ($N x $N: $error)"
    set lastError $error
}

set wLinear [roof 8 Linear]
set wNewton [roof 8 Newton]
checkEqual [testIter] 1 "Newton iterations on the linear shell"
checkClose $wNewton $wLinear 1e-10 "Newton on the linear shell equals Linear"
