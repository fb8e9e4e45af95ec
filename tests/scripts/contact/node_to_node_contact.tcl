# Node-to-node contact in a plane: a contact element between fixed node 1 and node 2, node 2 tied to
# fixed node 3 by springs of 10 in x and y. Kn 1000, Kt 500, fs 0.4, normal (0,-1): node 2 pushing
# down closes the contact. By hand: open under (0,5); under (0,-101) u_y = -101/1010 and p = 100;
# sliding then starts at Kt u = fs p = 40 and the tangential force follows 40 + 10u.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc model2 {y2} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 0 $y2; node 3 0 $y2
    fix 1 1 1; fix 3 1 1
    uniaxialMaterial Elastic 9 10.0
    element zeroLengthContact2D 1 1 2 1000 500 0.4 -normal 0 -1
    element zeroLength 2 3 2 -mat 9 9 -dir 1 2
}
proc solveLoad {py} {
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 0 $py"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- open: the spring alone carries the load, the contact has no force
model2 0.0
checkEqual [solveLoad 5.0] 0 "open: solved"
checkClose [nodeDisp 2 2] 0.5 1e-10 "open: u_y = 5/10"
foreach f [eleForce 1] { checkClose $f 0.0 1e-12 "open: no contact force" }

# --- closed: p = Kn * penetration
model2 0.0
checkEqual [solveLoad -101.0] 0 "closed: solved"
checkClose [nodeDisp 2 2] -0.1 1e-12 "closed: u_y = -101/1010"
foreach f [eleForce 1] want {0 100 0 -100} { checkClose $f $want 1e-9 "closed: contact force (0,100,0,-100)" }

# --- stick, slide, reversal: displacement control of node 2 in x under the constant normal load; the
# reference load (1,0) on node 2 makes the load factor the total horizontal force (contact + spring)
loadConst -time 0.0
pattern Plain 2 1 { load 2 1.0 0.0 }
integrator DisplacementControl 2 1 0.01
analysis Static
# runs n steps of du, returning u and the total horizontal force after each
proc steps {n du} {
    integrator DisplacementControl 2 1 $du
    set out {}
    for {set i 1} {$i <= $n} {incr i} {
        checkEqual [analyze 1] 0 "step $i of $du"
        lappend out [nodeDisp 2 1] [getTime]
    }
    return $out
}
set push [steps 20 0.01]
# table of {entry u force}: stick 510u to the limit at 0.08, then 40 + 10u
foreach {k u H} {2 0.03 15.3  7 0.08 40.8  19 0.2 42.0} {
    checkClose [lindex $push [expr {2 * $k}]] $u 1e-12 "push: u"
    checkClose [lindex $push [expr {2 * $k + 1}]] $H 1e-8 "push: force at u = $u"
}
checkClose [lindex [eleForce 1] 1] 100.0 1e-8 "sliding keeps p = 100"
set back [steps 40 -0.01]
# the stick point committed at the limit, 0.2 - 40/500 = 0.12: 500 (u - 0.12) + 10u back to -40 at 0.04
foreach {k u H} {3 0.16 21.6  15 0.04 -39.6  19 0.0 -40.0  39 -0.2 -42.0} {
    checkClose [lindex $back [expr {2 * $k}]] $u 1e-12 "back: u"
    checkClose [lindex $back [expr {2 * $k + 1}]] $H 1e-8 "back: force at u = $u"
}
set loop [steps 40 0.01]
checkClose [lindex $loop end] 42.0 1e-8 "the loop returns to 42 at 0.2"
# friction energy of the closed loop 0.2 -> -0.2 -> 0.2: the contact force t = H - 10u, trapezoids
set energy 0.0
set prevU 0.2; set prevT 40.0
foreach {u H} [concat $back $loop] {
    set t [expr {$H - 10.0 * $u}]
    set energy [expr {$energy + 0.5 * ($t + $prevT) * ($u - $prevU)}]
    set prevU $u; set prevT $t
}
checkClose $energy 19.2 1e-8 "loop energy 4 * 40 * (0.2 - 0.08)"

# --- an initial gap of 0.05: open until node 2 has come down 0.05 (a warning on the length only)
model2 0.05
checkEqual [solveLoad -101.0] 0 "initial gap: solved"
checkClose [nodeDisp 2 2] [expr {-151.0 / 1010.0}] 1e-12 "initial gap: u_y = -(101 + 1000*0.05)/1010"
checkClose [lindex [eleForce 1] 1] [expr {1000.0 * (151.0 / 1010.0 - 0.05)}] 1e-8 "initial gap: p"
model2 0.05
checkEqual [solveLoad -0.4] 0 "initial gap, small load: solved"
checkClose [nodeDisp 2 2] -0.04 1e-12 "initial gap not closed by -0.4"
foreach f [eleForce 1] { checkClose $f 0.0 1e-12 "gap still open: no force" }
