# Shallow two-bar corotational arch: supports (+-100, 0), apex (0, 10) held horizontally, unit
# reference load down at the apex. With v the apex drop, Ln = sqrt(100^2 + (10 - v)^2) and
# N = EA (Ln - Lo) / Lo, equilibrium gives lambda(v) = -2 N (10 - v) / Ln: up to a limit point,
# through zero at v = 10 (bars in line) and negative beyond, where the arch snaps through.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set EA 10000.0
set Lo [expr {sqrt(100.0*100.0 + 10.0*10.0)}]
proc lambdaAt {v} {
    global EA Lo
    set Ln [expr {sqrt(1.0e4 + (10.0 - $v)*(10.0 - $v))}]
    set N [expr {$EA*($Ln - $Lo)/$Lo}]
    return [expr {-2.0*$N*(10.0 - $v)/$Ln}]
}

# The load factor to full precision: the vertical support reactions carry the apex load.
proc lambda {} {
    reactions
    return [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}]
}

proc arch {barCmds} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 -100.0 0.0; node 2 100.0 0.0; node 3 0.0 10.0
    fix 1 1 1; fix 2 1 1; fix 3 1 0
    uniaxialMaterial Elastic 1 1000.0
    section Uniaxial 2 1 P
    section Elastic 3 1000.0 10.0 1.0
    uplevel #0 $barCmds
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -1.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 30; algorithm Newton
}

# Displacement control: the closed-form path at every step, through the limit point and the snap.
foreach bars {
    {element corotTruss 1 1 3 10.0 1; element corotTruss 2 2 3 10.0 1}
    {element corotTrussSection 1 1 3 3; element corotTruss 2 2 3 3}
    {element corotTruss 1 1 3 10.0 1 -rho 0.1; element CorotTrussSection 2 2 3 3 -rho 0.1}
} {
    arch $bars
    integrator DisplacementControl 3 2 -0.25
    analysis Static
    for {set k 1} {$k <= 50} {incr k} {
        checkEqual [analyze 1] 0 "$bars: step $k converges"
        set v [expr {-[nodeDisp 3 2]}]
        checkClose $v [expr {0.25*$k}] 1e-12 "$bars: apex drop at step $k"
        checkClose [lambda] [lambdaAt $v] 1e-9 "$bars: load factor on the path at v = $v"
        checkClose [getLoadFactor 1] [lambda] 1e-5 "$bars: the pattern's factor"
    }
}
# the published points of the path
foreach {v lam} {2.5 3.24318 5.0 3.71515 7.5 2.32523 10.0 0.0 12.5 -2.32523} {
    checkClose [lambdaAt $v] $lam 1e-5 "closed form at v = $v"
}
# a small-displacement truss has no limit point: at v = 5 it carries 9.8519
arch {element truss 1 1 3 10.0 1; element truss 2 2 3 10.0 1}
integrator DisplacementControl 3 2 -0.25
analysis Static
analyze 20
checkClose [getLoadFactor 1] 9.8519 1e-4 "linear truss at v = 5"

# Arc length: the solution follows the same curve past the limit point without being told the
# direction; every converged point lies on lambda(v).
arch {element corotTruss 1 1 3 10.0 1; element corotTruss 2 2 3 10.0 1}
integrator ArcLength 0.5 0.0
analysis Static
set maxLambda 0.0
set passedLimit 0
set maxDrop 0.0
for {set k 1} {$k <= 40} {incr k} {
    checkEqual [analyze 1] 0 "arc length step $k converges"
    set v [expr {-[nodeDisp 3 2]}]
    set lam [lambda]
    checkClose $lam [lambdaAt $v] 1e-7 "arc length: on the path at v = $v"
    if {$lam > $maxLambda} { set maxLambda $lam }
    if {$v > $maxDrop} { set maxDrop $v }
    if {$maxLambda > 3.0 && $lam < $maxLambda - 0.5} { set passedLimit 1 }
}
check {$passedLimit} "arc length passes the limit point"
check {$maxDrop > 12.0} "arc length snaps beyond the bars-in-line position (v = $maxDrop)"
# the limit load of the closed form, by a fine search
set lmax 0.0
for {set i 0} {$i <= 10000} {incr i} {
    set l [lambdaAt [expr {$i*0.001}]]
    if {$l > $lmax} { set lmax $l }
}
check {$maxLambda <= $lmax + 1e-9 && $maxLambda > 0.98*$lmax} "arc length peak $maxLambda near the limit load $lmax"
