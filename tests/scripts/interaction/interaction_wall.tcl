# Shear-flexure interaction wall against the discrete Timoshenko cantilever. Ten one-fiber strips at
# y = +-0.1 ... +-0.9, A 0.04, elastic E 3e7 (no softening; a nu = 0 panel: eX = 0, tau = E gamma / 2):
#   EA = 1.2e7, EI = 3e7 * 0.04 * 3.3 = 3.96e6, GA = EA / 2 = 6e6.
# Cantilever of 6 under H = 1000, C1 = 0.5 (constant curvature and shear in each of n elements):
#   delta = H hw / GA + H hw^3 / (3 EI) (1 - 1/(4 n^2)),  theta = H hw^2 / (2 EI)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set EA 1.2e7; set EI 3.96e6; set GA 6e6; set hw 6.0
proc wall {n {hfiber {}} {nIP 1}} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set i 0} {$i <= $n} {incr i} { node [expr {$i + 1}] [expr {6.0 * $i / $n}] 0.0 }
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 3e7
    uniaxialMaterial Elastic 1001 2e8
    set body {}
    foreach y {-0.9 -0.7 -0.5 -0.3 -0.1 0.1 0.3 0.5 0.7 0.9} { append body "fiber $y 0 0.04 1\n" }
    append body $hfiber
    section FiberInt 1 -NStrip 10 0.2 0 0.2 0 0.2 $body
    geomTransf LinearInt 1
    for {set i 1} {$i <= $n} {incr i} { element dispBeamColumnInt $i $i [expr {$i + 1}] $nIP 1 1 0.5 }
}
proc solve {} {
    system BandGeneral; numberer RCM; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
proc tipLoad {n px py} {
    timeSeries Linear 1
    pattern Plain 1 1 "load [expr {$n + 1}] $px $py 0"
}

# {n nIP tip deflection}: by hand; the number of points does not change a linear curvature field
foreach {n nIP want} {1 1 0.0146364  3 1 0.0186768  1 3 0.0146364} {
    wall $n {} $nIP
    tipLoad $n 0 1000
    checkEqual [solve] 0 "n $n: solved"
    set exact [expr {1000.0 * $hw / $GA + 1000.0 * pow($hw, 3) / (3.0 * $EI) * (1.0 - 1.0 / (4.0 * $n * $n))}]
    checkClose $exact $want 1e-6 "hand formula n $n"
    checkClose [nodeDisp [expr {$n + 1}] 2] $exact 1e-10 "n $n nIP $nIP: tip deflection"
    checkClose [nodeDisp [expr {$n + 1}] 3] [expr {1000.0 * $hw * $hw / (2.0 * $EI)}] 1e-10 "n $n: tip rotation"
}

# one element, one point at mid-span: section forces (0, 3000, 1000), tau 2500 in every strip
foreach hfiber {{} {Hfiber 0 0 0.001 1001}} {
    wall 1 $hfiber
    tipLoad 1 0 1000
    checkEqual [solve] 0 "section responses: solved"
    checkClose [nodeDisp 2 2] 0.0146364 1e-7 "horizontal fibers change nothing ($hfiber)"
    set f [eleResponse 1 section 1 force]
    foreach v $f want {0 3000 1000} { checkClose [expr {abs($v)}] $want 1e-6 "section force ($f)" }
    foreach v [eleResponse 1 section 1 tau] { checkClose [expr {abs($v)}] 2500.0 1e-6 "strip tau" }
    foreach v [eleResponse 1 section 1 eX] { checkClose $v 0.0 1e-14 "strip eX" }
    foreach v [eleResponse 1 section 1 iter] { checkClose $v 1.0 1e-14 "strip iterations" }
    set sy [eleResponse 1 section 1 sigmaY]
    checkEqual [llength $sy] 10 "ten strips"
    checkClose [expr {abs([lindex $sy 0])}] 20454.545 1e-4 "outer strip sigmaY 3000 * 0.9 / 0.132"
    checkClose [expr {[lindex $sy 0] + [lindex $sy 9]}] 0.0 1e-6 "outer strips opposite"
    # tan 2 theta = gamma / (eX - eY): the outer strips' principal directions
    set alpha [eleResponse 1 section 1 alpha]
    set outer [lsort -real [list [lindex $alpha 0] [lindex $alpha 9]]]
    checkClose [lindex $outer 0] 0.119872 1e-5 "outer alpha (tension side)"
    checkClose [lindex $outer 1] 1.450925 1e-5 "outer alpha (compression side)"
}

# axial load: -2000 * 6 / EA
wall 1
tipLoad 1 -2000 0
checkEqual [solve] 0 "axial: solved"
checkClose [nodeDisp 2 1] -0.001 1e-12 "axial shortening"

# uniform load -10 on one element acts downwards: v = wL^2/(2GA) + wL^4/(12EI)
wall 1
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -10 }
checkEqual [solve] 0 "span load: solved"
checkClose [nodeDisp 2 2] -3.02727e-4 1e-9 "span load deflection"
checkClose [nodeDisp 2 2] [expr {-10.0 * 36 / (2 * $GA) - 10.0 * 1296 / (12 * $EI)}] 1e-14 "span load by hand"
