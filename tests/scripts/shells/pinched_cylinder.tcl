# Pinched cylinder with end diaphragms (MacNeal & Harder 1985; Belytschko et al. 1985): R = 300,
# L = 600, t = 3, E = 3e6, nu = 0.3, two opposite unit loads at midspan. Octant model, axis along x:
# nodes at (x, R sin phi, R cos phi), x in [0, 300], phi in [0, 90 deg]; x = 0, phi = 0 and phi = 90
# are planes of symmetry, x = 300 the diaphragm (uy = uz = rx = 0); a quarter of the load, -1/4 along
# z, at (0, 0, R). Reference deflection under the load 1.8248e-5; MITC4 approaches it from below.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc cylinder {N} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    section ElasticMembranePlateSection 1 3e6 0.3 3.0
    set R 300.0
    set pi [expr {acos(-1)}]
    for {set j 0} {$j <= $N} {incr j} {
        set phi [expr {0.5*$pi*$j/$N}]
        for {set i 0} {$i <= $N} {incr i} {
            set n [expr {$j*($N + 1) + $i + 1}]
            node $n [expr {300.0*$i/$N}] [expr {$R*sin($phi)}] [expr {$R*cos($phi)}]
            set sx [expr {$i == 0}]
            set d [expr {$i == $N}]
            set s0 [expr {$j == 0}]
            set s90 [expr {$j == $N}]
            fix $n $sx [expr {$d || $s0}] [expr {$d || $s90}] [expr {$d || $s0 || $s90}] [expr {$sx || $s90}] \
                [expr {$sx || $s0}]
        }
    }
    set e 1
    for {set j 0} {$j < $N} {incr j} {
        for {set i 0} {$i < $N} {incr i} {
            set n1 [expr {$j*($N + 1) + $i + 1}]
            element ShellMITC4 $e $n1 [expr {$n1 + 1}] [expr {$n1 + $N + 2}] [expr {$n1 + $N + 1}] 1
            incr e
        }
    }
    pattern Plain 1 Linear { load 1 0 0 -0.25 0 0 0 }
    constraints Plain; numberer RCM; system BandGeneral; test NormUnbalance 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "cylinder $N x $N solves"
    return [expr {-[nodeDisp 1 3]}]
}

set reference 1.8248e-5
foreach {N tol} {16 0.10 32 0.02} {
    set w [cylinder $N]
    puts "MITC4 $N x $N: w = $w, reference $reference"
    check {$w < $reference && $w >= (1.0 - $tol)*$reference} \
        "pinched cylinder MITC4 $N x $N: $w within [expr {100*$tol}] % below $reference"
}
