# Shallow two-bar corotational truss (supports at x = -100 and 100, apex at height 10; A 10, E 1000):
# the apex load follows P = -2 N (10 - v) / Ln with N = EA (Ln - L0) / L0 through the snap-through,
# under displacement control and under arc-length control.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc arch {elementKind} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 -100 0; node 2 100 0; node 3 0 10
    fix 1 1 1; fix 2 1 1; fix 3 1 0
    uniaxialMaterial Elastic 1 1000
    section Elastic 2 1000 10 1
    if {$elementKind eq "corotTruss"} {
        element corotTruss 1 1 3 10 1
        element corotTruss 2 2 3 10 1
    } else {
        element corotTrussSection 1 1 3 2
        element corotTruss 2 2 3 2
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -1.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 20; algorithm Newton
}
proc closedForm {v} {
    set L0 [expr {sqrt(100.0**2 + 10.0**2)}]
    set Ln [expr {sqrt(100.0**2 + (10.0 - $v)**2)}]
    set N [expr {1000.0 * 10 * ($Ln - $L0) / $L0}]
    return [expr {-2.0 * $N * (10.0 - $v) / $Ln}]
}

foreach kind {corotTruss corotTrussSection} {
    arch $kind
    integrator DisplacementControl 3 2 -0.25
    analysis Static
    foreach {steps v P} {10 2.5 3.24318 10 5.0 3.71515 10 7.5 2.32523 10 10.0 0.0 10 12.5 -2.32523} {
        if {[analyze $steps] != 0} { error "$kind: displacement control failed" }
        checkClose [expr {-[nodeDisp 3 2]}] $v 1e-10 "$kind apex displacement"
        checkClose [getLoadFactor 1] [closedForm $v] 1e-6 "$kind load at v = $v"
        checkClose [getLoadFactor 1] $P 1e-5 "$kind tabulated load at v = $v"
    }
    checkClose [eleResponse 1 axialForce] [expr {1000.0 * 10 * (sqrt(100.0**2 + 2.5**2) - sqrt(100.0**2 + 10.0**2)) /
        sqrt(100.0**2 + 10.0**2)}] 1e-8 "$kind axial force at v = 12.5"
}

# Arc-length control passes the limit point (load maximum near v = 4.2) and follows the descending branch.
arch corotTruss
integrator ArcLength 0.5 0.0
analysis Static
set passed 0
for {set k 0} {$k < 200 && -[nodeDisp 3 2] < 15.0} {incr k} {
    if {[analyze 1] != 0} { error "arc-length step $k failed" }
    set v [expr {-[nodeDisp 3 2]}]
    checkClose [getLoadFactor 1] [closedForm $v] 1e-6 "arc-length path at v = $v"
    if {$v > 10.0 && [getLoadFactor 1] < 0.0} { set passed 1 }
}
check {$passed} "arc length followed the path through the snap-through"

# Rigid rotation of a bar: strain and force stay zero.
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 10 0
fix 1 1 1
uniaxialMaterial Elastic 1 1000
element corotTruss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { sp 2 1 [expr {10 * cos(1.0) - 10}]; sp 2 2 [expr {10 * sin(1.0)}] }
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-10 20; algorithm Newton
integrator LoadControl 1.0
analysis Static
analyze 1
checkClose [eleResponse 1 axialForce] 0.0 1e-10 "rigid rotation gives no force"
checkClose [eleResponse 1 basicDeformation] 0.0 1e-12 "rigid rotation gives no deformation"
