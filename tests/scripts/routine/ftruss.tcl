# Plane truss computed by the element routine elmt02: nodes 1 (0,0) and 2 (6,0) fixed, 3 (3,4); two
# bars of A 2, E 10 (EA/L = 4, direction cosines 0.6 and 0.8). Under (0,-1.6) at node 3:
#   u_y = -1.6 / (2 * 4 * 0.64) = -0.3125, u_x = 0; strain -0.3125 * 0.8 / 5 = -0.05, N = -1.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc frame {kind} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 6 0; node 3 3 4
    fix 1 1 1; fix 2 1 1
    if {$kind eq "fTruss"} {
        element fTruss 1 1 3 2.0 10.0
        element fTruss 2 2 3 2.0 10.0 ignored words
    } else {
        uniaxialMaterial Elastic 1 10.0
        element truss 1 1 3 2.0 1
        element truss 2 2 3 2.0 1
    }
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0 -1.6 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-14 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
foreach kind {fTruss truss} {
    checkEqual [frame $kind] 0 "$kind: solved"
    checkClose [nodeDisp 3 2] -0.3125 1e-14 "$kind: u_y"
    checkClose [nodeDisp 3 1] 0.0 1e-14 "$kind: u_x"
    set forces($kind) [eleForce 1]
    # bar 1 from (0,0) to (3,4) in compression N = -1: node 1 gets (0.6, 0.8) * 1, node 3 the opposite
    foreach v $forces($kind) want {0.6 0.8 -0.6 -0.8} { checkClose $v $want 1e-12 "$kind: bar forces" }
}

# Print: the note and the routine's report (strain and axial force) on the error stream
frame fTruss
logFile print.log
print -ele 1
set fh [open print.log]; set text [read $fh]; close $fh
check {[string first "fElement::Print() - can only print to cerr at present\n" $text] >= 0} "the print note ($text)"
check {[regexp {strain:\s*(\S+)\s+axial force:\s*(\S+)} $text -> strain force]} "the report lines ($text)"
checkClose $strain -0.05 1e-5 "reported strain"
checkClose $force -1.0 1e-5 "reported axial force"
check {[regexp {Area:\s*(\S+)\s+Youngs Modulus:\s*(\S+)\s+Rho:\s*(\S+)} $text -> a e rho]} "the data line"
checkClose $a 2.0 1e-12 "area"
checkClose $e 10.0 1e-12 "Young's modulus"
checkClose $rho 0.0 1e-12 "no mass"

# the bar carries no mass: a mass-less mode search finds only the nodal mass
frame fTruss
mass 3 1.0 1.0
# stiffness at node 3: k_xx = 2 * 4 * 0.36 = 2.88, k_yy = 2 * 4 * 0.64 = 5.12, k_xy = 0
set w2 [eigen -fullGenLapack 2]
checkClose [lindex $w2 0] 2.88 1e-6 "first mode: k_xx / m"
checkClose [lindex $w2 1] 5.12 1e-6 "second mode: k_yy / m"
