# Square plate a = 1 under a uniform pressure q = 1 (nodal loads q A/4 at the corners of every
# element), h = 0.01, E = 1.092e7, nu = 0.3, so D = E h^3 / (12 (1 - nu^2)) = 1. Kirchhoff centre
# deflections (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, tables 8 and 35):
#   simply supported (Navier series) w = 0.00406235 q a^4 / D, clamped w = 0.00126532 q a^4 / D.
# Clamped: every DOF of the edge nodes fixed. Hard simple support: w = 0 on the edges, rx = 0 on
# x = 0, a, ry = 0 on y = 0, a; u = v = rz = 0 everywhere (the plate carries no membrane load).
# Lowest mode of the simply supported plate with rho h = 1: omega_1 = 2 pi^2 sqrt(D / (rho h)).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc plate {N support sectionCommands} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    eval $sectionCommands
    for {set j 0} {$j <= $N} {incr j} {
        for {set i 0} {$i <= $N} {incr i} {
            set n [expr {$j*($N + 1) + $i + 1}]
            node $n [expr {double($i)/$N}] [expr {double($j)/$N}] 0.0
            set edge [expr {$i == 0 || $j == 0 || $i == $N || $j == $N}]
            if {$support eq "clamped"} {
                if {$edge} { fix $n 1 1 1 1 1 1 } else { fix $n 1 1 0 0 0 1 }
            } else {
                fix $n 1 1 $edge [expr {$i == 0 || $i == $N}] [expr {$j == 0 || $j == $N}] 1
            }
        }
    }
    set p [expr {1.0/$N/$N/4.0}]
    pattern Plain 1 Linear {
        set e 1
        for {set j 0} {$j < $N} {incr j} {
            for {set i 0} {$i < $N} {incr i} {
                set n1 [expr {$j*($N + 1) + $i + 1}]
                set corners [list $n1 [expr {$n1 + 1}] [expr {$n1 + $N + 2}] [expr {$n1 + $N + 1}]]
                element ShellMITC4 $e {*}$corners 1
                foreach n $corners { load $n 0 0 -$p 0 0 0 }
                incr e
            }
        }
    }
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "plate $N $support solves"
    return [expr {-[nodeDisp [expr {($N/2)*($N + 1) + $N/2 + 1}] 3]}]
}

set elastic {section ElasticMembranePlateSection 1 1.092e7 0.3 0.01}

# mesh, support, Kirchhoff value, relative tolerance
foreach {N support exact tol} {
    8  clamped 0.00126532 0.015
    16 clamped 0.00126532 0.005
    16 simple  0.00406235 0.005
} {
    set w [plate $N $support $elastic]
    puts "MITC4 $N x $N $support: w = $w, Kirchhoff $exact"
    check {abs($w - $exact) <= $tol*$exact} "MITC4 $N x $N $support: $w within [expr {100*$tol}] % of $exact"
}

# The five-point fiber section over an elastic material integrates the same stiffness (up to the
# truncated Lobatto weights); ten equal layers with one midpoint each give the bending rigidity
# (1 - 1/n^2) D = 0.99 D and the full shear rigidity, hence 1.0098 times the deflection at 16 x 16.
set wElastic [plate 16 clamped $elastic]
set wFiber [plate 16 clamped {nDMaterial ElasticIsotropic 7 1.092e7 0.3; section PlateFiber 1 7 0.01}]
check {abs($wFiber - $wElastic) <= 1e-8*$wElastic} "PlateFiber $wFiber equals the elastic section $wElastic"
set layers {}
for {set k 0} {$k < 10} {incr k} { lappend layers 7 0.001 }
set wLayered [plate 16 clamped "nDMaterial ElasticIsotropic 7 1.092e7 0.3; section LayeredShell 1 10 $layers"]
checkClose [expr {$wLayered/$wElastic}] 1.0098 0.0005 "ten LayeredShell layers against the elastic section"

# lowest mode, simply supported, rho h = 1: MITC4 approaches 2 pi^2 from above
plate 16 simple {section ElasticMembranePlateSection 1 1.092e7 0.3 0.01 100.0}
set omega [expr {sqrt([lindex [eigen 1] 0])}]
set exact [expr {2*acos(-1)**2}]
puts "omega_1 = $omega, Kirchhoff $exact"
check {$omega >= $exact && $omega <= 1.006*$exact} "omega_1 $omega within 0.6 % above $exact"
