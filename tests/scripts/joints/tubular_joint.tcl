# Elastic tubular joint: a brace (d 0.5) at 90 degrees on a chord (D 1.0, T 0.025) along x, E 2e8.
# beta = 0.5, gamma = D/(2T) = 20:
#   f_ax  = 1.95 gamma^2.15 (1 - beta)^1.3 / (E D)   = 2.48245e-6
#   f_ipb = 134 gamma^1.73 exp(-4.52 beta) / (E D^3) = 1.24552e-5
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set fax [expr {1.95 * pow(20.0, 2.15) * pow(0.5, 1.3) / 2e8}]
set fipb [expr {134.0 * pow(20.0, 1.73) * exp(-2.26) / 2e8}]
checkClose $fax 2.48245e-6 1e-11 "hand f_ax"
checkClose $fipb 1.24552e-5 1e-10 "hand f_ipb"

foreach {load dof want label} [list {0 100 0} 2 [expr {100.0 * $fax}] "axial" \
                                    {0 0 100} 3 [expr {100.0 * $fipb}] "in-plane bending"] {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 1
    fix 1 1 1 1
    element ElasticTubularJoint 1 1 2 0.5 90 2e8 1.0 0.025 0
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 $load"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-14 5; algorithm Linear
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "$label: solved"
    checkClose [nodeDisp 2 $dof] $want 1e-12 "$label: displacement"
    checkClose [expr {[nodeDisp 2 $dof] / $want}] 1.0 1e-9 "$label: relative"
    checkClose [nodeDisp 2 1] 0.0 1e-12 "$label: rigid along the chord"
    set f [eleForce 1]
    foreach i {3 4 5} v $load { checkClose [lindex $f $i] $v 1e-6 "$label: node 2 force" }
}
logFile print.log
print -ele 1
set fh [open print.log]; set text [read $fh]; close $fh
check {[regexp {Axial Stiffness =\s*([0-9.eE+-]+)} $text -> kax]} "the print shows the axial stiffness ($text)"
checkClose $kax [expr {1.0 / $fax}] 1e-5 "Axial Stiffness = 402828"
