# Square plate a = 1 under a uniform pressure q = 1 (nodal loads of shell_grid.tcl: q A/4 at the
# corners of a four-node element, A/36, A/9, 4A/9 on a nine-node one), h = 0.01, E = 1.092e7,
# nu = 0.3, so D = E h^3 / (12 (1 - nu^2)) = 1. Kirchhoff centre
# deflections (Timoshenko & Woinowsky-Krieger, Theory of Plates and Shells, tables 8 and 35):
#   simply supported (Navier series) w = 0.00406235 q a^4 / D, clamped w = 0.00126532 q a^4 / D.
# Clamped: every DOF of the edge nodes fixed. Hard simple support: w = 0 on the edges, rx = 0 on
# x = 0, a, ry = 0 on y = 0, a; u = v = rz = 0 everywhere (the plate carries no membrane load).
# Lowest mode of the simply supported plate with rho h = 1: omega_1 = 2 pi^2 sqrt(D / (rho h)).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

source [file join $env(TREMVALE_TEST_LIB) shell_grid.tcl]

proc flat {u v} { list $u $v 0.0 }
proc clamped {n u v} {
    if {$u == 0 || $v == 0 || $u == 1 || $v == 1} { fix $n 1 1 1 1 1 1 } else { fix $n 1 1 0 0 0 1 }
}
proc simple {n u v} {
    fix $n 1 1 [expr {$u == 0 || $v == 0 || $u == 1 || $v == 1}] [expr {$u == 0 || $u == 1}] \
        [expr {$v == 0 || $v == 1}] 1
}

proc plate {kind N support sectionCommands} {
    wipe
    model BasicBuilder -ndm 3 -ndf 6
    eval $sectionCommands
    set m [shellGrid $kind $N 1 flat $support 1.0]
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "$kind plate $N $support solves"
    return [expr {-[nodeDisp [gridNode $m [expr {$m/2}] [expr {$m/2}]] 3]}]
}

set elastic {section ElasticMembranePlateSection 1 1.092e7 0.3 0.01}

# element, mesh, support, Kirchhoff value, relative tolerance (the nine-node shell, with its direct
# shear on a 3 x 3 rule, locks mildly on coarse thin meshes: -4.8 % clamped at 8 x 8)
foreach {kind N support exact tol} {
    ShellMITC4 8  clamped 0.00126532 0.015
    ShellMITC4 16 clamped 0.00126532 0.005
    ShellMITC4 16 simple  0.00406235 0.005
    ShellNL    16 clamped 0.00126532 0.01
    ShellNL    8  simple  0.00406235 0.005
} {
    set w [plate $kind $N $support $elastic]
    puts "$kind $N x $N $support: w = $w, Kirchhoff $exact"
    check {abs($w - $exact) <= $tol*$exact} "$kind $N x $N $support: $w within [expr {100*$tol}] % of $exact"
}

# The five-point fiber section over an elastic material integrates the same stiffness (up to the
# truncated Lobatto weights); ten equal layers with one midpoint each give the bending rigidity
# (1 - 1/n^2) D = 0.99 D and the full shear rigidity, hence 1.0098 times the deflection at 16 x 16.
set wElastic [plate ShellMITC4 16 clamped $elastic]
set wFiber [plate ShellMITC4 16 clamped {nDMaterial ElasticIsotropic 7 1.092e7 0.3; section PlateFiber 1 7 0.01}]
check {abs($wFiber - $wElastic) <= 1e-8*$wElastic} "PlateFiber $wFiber equals the elastic section $wElastic"
set layers {}
for {set k 0} {$k < 10} {incr k} { lappend layers 7 0.001 }
set wLayered [plate ShellMITC4 16 clamped "nDMaterial ElasticIsotropic 7 1.092e7 0.3; section LayeredShell 1 10 $layers"]
checkClose [expr {$wLayered/$wElastic}] 1.0098 0.0005 "ten LayeredShell layers against the elastic section"

# lowest mode, simply supported, rho h = 1: MITC4 approaches 2 pi^2 from above
plate ShellMITC4 16 simple {section ElasticMembranePlateSection 1 1.092e7 0.3 0.01 100.0}
set omega [expr {sqrt([lindex [eigen 1] 0])}]
set exact [expr {2*acos(-1)**2}]
puts "omega_1 = $omega, Kirchhoff $exact"
check {$omega >= $exact && $omega <= 1.006*$exact} "omega_1 $omega within 0.6 % above $exact"
