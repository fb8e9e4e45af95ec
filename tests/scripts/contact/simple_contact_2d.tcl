# Node-to-segment contact with a multiplier: segment 1 (0,0) - 2 (2,0) fixed, slave 3 at (0.5, y0),
# multiplier node 4, and a control node 5 at the slave tied by an x spring of 500 and a y spring of
# 1000. ContactMaterial2D mu 0.3, G 2000: under a normal load of 50, mu N = 15; the spring in series
# with G gives k_eff = 400, so sliding starts at d = 0.0375 and a +-0.1 loop encloses
# 2 * 15 * (0.2 - 0.075) = 3.75.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc contactModel {y0 {fixX 0}} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 0.5 $y0; node 4 0 0; node 5 0.5 $y0
    fix 1 1 1; fix 2 1 1; fix 5 $fixX 1
    nDMaterial ContactMaterial2D 1 0.3 2000.0 0.0 0.0
    uniaxialMaterial Elastic 9 500.0
    uniaxialMaterial Elastic 8 1000.0
    element SimpleContact2D 1 1 2 3 4 1 1e-6 1e-6
    element zeroLength 2 5 3 -mat 9 8 -dir 1 2
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
}
proc normalLoad {py} {
    timeSeries Linear 1
    pattern Plain 1 1 "load 3 0 $py"
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}

# --- pressed onto the segment: the multiplier carries the load, no penetration
contactModel 0.0
checkEqual [normalLoad -50.0] 0 "normal load solved"
checkClose [nodeDisp 4 1] 50.0 1e-10 "lambda = load"
check {abs([nodeDisp 3 2]) < 1e-12} "no penetration"
foreach f [eleResponse 1 force] want {0 50} { checkClose $f $want 1e-10 "contact force (0, 50)" }
foreach f [eleResponse 1 forcescalar] want {50 0} { checkClose $f $want 1e-10 "forcescalar (N, T)" }
checkEqual [eleResponse 1 forces] [eleResponse 1 force] "forces is force"

# --- stick and slide under the constant normal load: node 5 is moved by an imposed displacement d;
# H is the friction force, which must balance the spring 500 (d - u_s)
contactModel 0.0
checkEqual [normalLoad -50.0] 0 "normal load solved"
loadConst -time 0.0
timeSeries Linear 2
pattern Plain 2 2 { sp 5 1 1.0 }
constraints Transformation
analysis Static
proc steps {n du} {
    integrator LoadControl $du
    set out {}
    for {set i 1} {$i <= $n} {incr i} {
        checkEqual [analyze 1] 0 "step $i of $du"
        set d [nodeDisp 5 1]
        set H [lindex [eleResponse 1 forcescalar] 1]
        checkClose $H [expr {500.0 * ($d - [nodeDisp 3 1])}] 1e-8 "friction balances the spring at d = $d"
        lappend out $d $H
    }
    return $out
}
set push [steps 40 0.0025]
# {step d H}: stick at 400 d up to 0.0375, then mu N
foreach {k d H} {10 0.025 10.0  15 0.0375 15.0  16 0.04 15.0  40 0.1 15.0} {
    checkClose [lindex $push [expr {2 * $k - 2}]] $d 1e-12 "push: d"
    checkClose [lindex $push [expr {2 * $k - 1}]] $H 1e-8 "push: H at d = $d"
}
checkClose [lindex [eleResponse 1 frictionforce] 0] 15.0 1e-8 "friction force mu N along e"
checkClose [nodeDisp 4 1] 50.0 1e-10 "sliding keeps lambda = 50"
check {abs([nodeDisp 3 2]) < 1e-12} "sliding keeps the slave on the segment"
set back [steps 80 -0.0025]
# back from the committed slide: -15 reached at 0.1 - 0.075 = 0.025
foreach {k d H} {10 0.075 5.0  30 0.025 -15.0  80 -0.1 -15.0} {
    checkClose [lindex $back [expr {2 * $k - 2}]] $d 1e-12 "back: d"
    checkClose [lindex $back [expr {2 * $k - 1}]] $H 1e-8 "back: H at d = $d"
}
set fwd [steps 80 0.0025]
set energy 0.0
set prevD 0.1; set prevH 15.0
foreach {d H} [concat $back $fwd] {
    set energy [expr {$energy + 0.5 * ($H + $prevH) * ($d - $prevD)}]
    set prevD $d; set prevH $H
}
checkClose [expr {abs($energy)}] 3.75 1e-8 "friction energy of one loop"

# --- friction off: the slave follows node 5 with no force; back on, it sticks from where it is
contactModel 0.0
checkEqual [normalLoad -50.0] 0 "normal load solved"
loadConst -time 0.0
timeSeries Linear 2
pattern Plain 2 2 { sp 5 1 1.0 }
constraints Transformation
analysis Static
setParameter -val 0 -ele 1 friction
foreach {d H} [steps 4 0.0025] {
    checkClose $H 0.0 1e-10 "friction off: no force at d = $d"
    checkClose [nodeDisp 3 1] 0.01 1e-10 "friction off: the slave follows"
}
setParameter -val 1 -ele 1 friction
set on [steps 10 0.0025]
# stick from d = 0.01 with k_eff = 400, below mu N
foreach {k d H} {5 0.0225 5.0  10 0.035 10.0} {
    checkClose [lindex $on [expr {2 * $k - 2}]] $d 1e-12 "friction on: d"
    checkClose [lindex $on [expr {2 * $k - 1}]] $H 1e-8 "friction on: sticks, H at d = $d"
}

# --- a tensile multiplier holds for its step and releases at the next commit
contactModel 0.0 1
checkEqual [normalLoad 50.0] 0 "pull solved"
checkClose [nodeDisp 4 1] -50.0 1e-10 "the step of the pull holds the slave: lambda = -50"
check {abs([nodeDisp 3 2]) < 1e-12} "held on the segment"
checkEqual [analyze 1] 0 "released step solved"
checkClose [nodeDisp 3 2] 0.1 1e-10 "released: the y spring alone, 100 / 1000"
checkClose [nodeDisp 4 1] 0.0 1e-12 "released: lambda = 0"
checkEqual [analyze 1] 0 "open step solved"
checkClose [nodeDisp 3 2] 0.15 1e-10 "stays open"

# --- a new element with an open gap starts open: the slave is not pulled onto the segment, and reset
# repeats the first run
contactModel 0.01 1
checkEqual [normalLoad -5.0] 0 "open start solved"
checkClose [nodeDisp 3 2] -0.005 1e-12 "open start: spring only"
checkClose [nodeDisp 4 1] 0.0 1e-12 "open start: lambda = 0"
checkEqual [analyze 1] 0 "closing step solved"
checkClose [nodeDisp 3 2] -0.01 1e-12 "second step: the gap closes (the change is seen at the commit)"
checkEqual [analyze 1] 0 "contact step solved"
checkClose [nodeDisp 3 2] -0.01 1e-12 "in contact: held at the segment"
checkClose [nodeDisp 4 1] 5.0 1e-9 "in contact: lambda = 15 - 1000 * 0.01"
reset
checkEqual [analyze 1] 0 "after reset solved"
checkClose [nodeDisp 3 2] -0.005 1e-12 "after reset: starts open again"

# --- UmfPack solves the saddle-point system as well
contactModel 0.0
system UmfPack
checkEqual [normalLoad -50.0] 0 "UmfPack solved"
checkClose [nodeDisp 4 1] 50.0 1e-10 "UmfPack: lambda = load"
