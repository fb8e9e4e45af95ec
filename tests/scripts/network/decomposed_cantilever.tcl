# A four-beam cantilever (E 1000, I 50, A 10, L 100, P = 1 at the tip) computed in two
# subdomain processes: A holds beams 1-2 (node 1 fixed, external node 3), B beams 3-4
# (external nodes 3 and 5; its beams meet at nodes 4 and 40, tied by an equalDOF under the
# Transformation handler). The outer model has only nodes 3 and 5 and one genericClient per
# subdomain. Closed forms: tip deflection P L^3 / (3 E I) = 6.666667, tip rotation
# P L^2 / (2 E I) = 0.1, deflection at x = 50: P x^2 (3 L - x) / (6 E I) = 2.083333.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }

set beams {
    model basic -ndm 2 -ndf 3
    geomTransf Linear 1
}
writeFile subA.tcl "$beams
    node 1 0.0 0.0
    node 2 25.0 0.0
    node 3 50.0 0.0
    fix 1 1 1 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
    element elasticBeamColumn 2 2 3 10.0 1000.0 50.0 1
    recorder Node -file subA.out -precision 16 -node 2 -dof 2 disp
    serveSubdomain 0 -node 3
    puts {A served}
"
writeFile subB.tcl "$beams
    node 3 50.0 0.0
    node 4 75.0 0.0
    node 40 75.0 0.0
    node 5 100.0 0.0
    equalDOF 4 40 1 2 3
    constraints Transformation
    element elasticBeamColumn 3 3 4 10.0 1000.0 50.0 1
    element elasticBeamColumn 4 40 5 10.0 1000.0 50.0 1
    serveSubdomain 0 -node 3 5
    puts {B served}
"

# Starts a subdomain process and returns its pipe and port.
proc startSubdomain {script} {
    set pipe [open "|$::env(TREMVALE) $script 2>@1" r]
    while {[gets $pipe line] >= 0} {
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} { return [list $pipe $port] }
    }
    error "subdomain $script reported no port"
}
lassign [startSubdomain subA.tcl] pipeA portA
lassign [startSubdomain subB.tcl] pipeB portB

writeFile outer.tcl "
    model basic -ndm 2 -ndf 3
    node 3 50.0 0.0
    node 5 100.0 0.0
    element genericClient 1 -node 3 -dof 1 2 3 -server $portA
    element genericClient 2 -node 3 5 -dof 1 2 3 -dof 1 2 3 -server $portB
    timeSeries Linear 1
    pattern Plain 1 1 { load 5 0.0 1.0 0.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    puts \"analyze \[analyze 1\]\"
    puts \"\[nodeDisp 5 2\] \[nodeDisp 5 3\] \[nodeDisp 3 2\]\"
    wipe
"
set status 0
if {[catch {exec $env(TREMVALE) outer.tcl 2>@1} out opts]} { set status [lindex [dict get $opts -errorcode] 2] }
set outA [read $pipeA]; catch {close $pipeA}
set outB [read $pipeB]; catch {close $pipeB}
checkEqual $status 0 "outer run: $out"
check {[string match "*analyze 0*" $out]} "the step converges: $out"
check {[regexp {\n\s*([-0-9.e]+)\s+([-0-9.e]+)\s+([-0-9.e]+)\s*$} $out -> v5 r5 v3]} "values printed: $out"
checkClose $v5 [expr {100.0**3 / (3 * 1000.0 * 50.0)}] 1e-10 "tip deflection"
checkClose $r5 [expr {100.0**2 / (2 * 1000.0 * 50.0)}] 1e-10 "tip rotation"
checkClose $v3 [expr {50.0**2 * (300.0 - 50.0) / (6 * 1000.0 * 50.0)}] 1e-10 "deflection at the joint"
check {[string match "*A served*" $outA]} "subdomain A ends when the client ends: $outA"
check {[string match "*B served*" $outB]} "subdomain B ends: $outB"
# a subdomain's exchanges are silent: no line per condensation
check {[string first "condenseA" $outA$outB] < 0} "no line per exchange: $outA $outB"
# node 2 of A: P x^2 (3 L - x) / (6 E I) at x = 25, recorded at the commit
set f [open subA.out]; set rows [split [string trim [read $f]] "\n"]; close $f
checkClose [lindex $rows end] [expr {25.0**2 * (300.0 - 25.0) / (6 * 1000.0 * 50.0)}] 1e-10 "interior node of A"
