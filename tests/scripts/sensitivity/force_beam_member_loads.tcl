# Direct differentiation of a plane force-based cantilever under member loads: L 3, E 200, A 10, I 5,
# Lobatto 5, fixed at node 1. Under the uniform load (wy, wx) the element is exact, ux = wx L^2/(2 EA),
# uy = wy L^4/(8 EI), rz = wy L^3/(6 EI), and so are the derivatives by wy, wx and the tip coordinate
# (the length L). A point load between two sections is not integrated exactly; there the derivatives by
# P, N and the position x/L are checked against central differences of the program's own answers.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set L 3.0; set EA 2000.0; set EI 1000.0

# |actual - expected| <= tol |expected|
proc checkRelative {actual expected tol msg} {
    if {abs($actual - $expected) > $tol * abs($expected)} {
        error "check failed: $msg: got $actual, expected $expected (relative tol $tol)"
    }
}

# The tip response (ux uy rz) and its derivatives by parameter 1 after one load step.
proc cantilever {loads words} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 3.0 0
    fix 1 1 1 1
    section Elastic 1 200.0 10.0 5.0
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 Lobatto 1 5
    timeSeries Linear 1
    pattern Plain 1 1 [join [lmap l $loads {list eleLoad -ele 1 -type {*}$l}] "\n"]
    if {$words ne ""} { parameter 1 {*}$words }
    system BandGeneral; numberer Plain; constraints Plain
    test NormUnbalance 1e-12 20; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    if {$words ne ""} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 1] == 0} "the step under $loads"
    set out {}
    foreach dof {1 2 3} { lappend out [nodeDisp 2 $dof] }
    if {$words ne ""} { foreach dof {1 2 3} { lappend out [sensNodeDisp 2 $dof 1] } }
    return $out
}

# --- uniform load: closed forms (the solve's rounding only)
set wy -1.2; set wx 0.4
set uniform [list [list -beamUniform $wy $wx]]
foreach {words expected} [list \
    {node 2 coord 1}                      [list [expr {$wx * $L / $EA}] [expr {$wy * $L**3 / (2 * $EI)}] [expr {$wy * $L**2 / (2 * $EI)}]] \
    {loadPattern 1 elementLoad 1 wy}      [list 0.0 [expr {$L**4 / (8 * $EI)}] [expr {$L**3 / (6 * $EI)}]] \
    {loadPattern 1 elementLoad 1 wx}      [list [expr {$L**2 / (2 * $EA)}] 0.0 0.0]] {
    set r [cantilever $uniform $words]
    checkRelative [lindex $r 0] [expr {$wx * $L**2 / (2 * $EA)}] 1e-12 "ux under the uniform load"
    checkRelative [lindex $r 1] [expr {$wy * $L**4 / (8 * $EI)}] 1e-12 "uy under the uniform load"
    foreach d [lrange $r 3 5] e $expected name {dux duy drz} {
        if {$e == 0.0} {
            checkClose $d 0.0 1e-15 "$name / d($words)"
        } else {
            checkRelative $d $e 1e-10 "$name / d($words)"
        }
    }
}

# The root section's forces are statically determinate: under the uniform load M = wy (L - x)^2 / 2 and
# N = wx (L - x) at x = xi L, so with the sections moving with the length dM/dL = 2 M / L and
# dN/dL = N / L at every section (codes of the elastic section: P first, then Mz).
cantilever $uniform {node 2 coord 1}
for {set k 1} {$k <= 4} {incr k} {
    lassign [eleResponse 1 section $k force] N M
    checkRelative [sensSectionForce 1 $k 1 1] [expr {$N / $L}] 1e-10 "dN/dL of section $k"
    checkRelative [sensSectionForce 1 $k 2 1] [expr {2.0 * $M / $L}] 1e-10 "dM/dL of section $k"
}

# A temperature load, a type this element takes no forces from, changes no derivative.
set r [cantilever [list [list -beamUniform $wy $wx] {-beamTemp 10.0 -10.0}] {loadPattern 1 elementLoad 1 wy}]
checkRelative [lindex $r 4] [expr {$L**4 / (8 * $EI)}] 1e-10 "duy / dwy beside a temperature load"

# --- point load P -2.0 at x/L 0.3 with N 0.7, between the sections at 0.173 and 0.5: the response is
# linear in P, in N and (between two sections) in x/L, so a central difference has rounding alone,
# eps |u| / h with h 1e-5, below 1e-9 of the derivative
set P -2.0; set a 0.3; set N 0.7; set h 1.0e-5
foreach {name words} {P {loadPattern 1 elementLoad 1 P} N {loadPattern 1 elementLoad 1 N}
                      x {loadPattern 1 elementLoad 1 x}} {
    set ddm [lrange [cantilever [list [list -beamPoint $P $a $N]] $words] 3 5]
    foreach sign {1 -1} {
        set p $P; set x $a; set n $N
        switch $name { P { set p [expr {$P + $sign * $h}] } N { set n [expr {$N + $sign * $h}] }
                       x { set x [expr {$a + $sign * $h}] } }
        set u($sign) [cantilever [list [list -beamPoint $p $x $n]] ""]
    }
    foreach d $ddm up $u(1) um $u(-1) dof {ux uy rz} {
        set cd [expr {($up - $um) / (2 * $h)}]
        if {$cd == 0.0} {
            checkClose $d 0.0 1e-15 "d$dof / d$name of the point load"
        } else {
            checkRelative $d $cd 1e-8 "d$dof / d$name of the point load against the central difference"
        }
    }
    set pointDerivatives($name) $ddm
}
# what each parameter moves: P the deflection and rotation, N the axial displacement, x all but ux
check {[lindex $pointDerivatives(P) 1] > 0.0 && [lindex $pointDerivatives(P) 2] > 0.0} "P moves uy and rz"
check {[lindex $pointDerivatives(N) 0] > 0.0} "N moves ux"
check {[lindex $pointDerivatives(x) 1] < 0.0} "x moves uy"

# A point load moved beyond the member by its parameter (x/L 1.2) loads nothing and has no derivative.
cantilever [list [list -beamPoint $P $a $N]] {loadPattern 1 elementLoad 1 x}
updateParameter 1 1.2
check {[analyze 1] == 0} "the step with the load off the member"
foreach dof {1 2 3} {
    checkClose [nodeDisp 2 $dof] 0.0 1e-15 "no displacement $dof from a load off the member"
    checkClose [sensNodeDisp 2 $dof 1] 0.0 1e-15 "no derivative $dof by the position of a load off the member"
}
puts "force-based member-load sensitivities: done"
