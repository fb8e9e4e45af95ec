# Cases of the TFP command and element: the defaults of a, K and kv by the word count, Print, and
# nodes of different dof counts. The surfaces of the other TFP tests: L = R - h = (2.0, 2.0, 0.4,
# 0.4), capacities (0.1, 0.1, 0.5, 0.5).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc said {body} {
    logFile said.log
    set code [catch {uplevel #0 $body} result]
    logFile rest.log
    set f [open said.log r]; set text [read $f]; close $f
    return [list $code $text]
}
set surfaces {2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0}

# One step of the planar form from rest, node 2 moved by (1e-4, -0.01): in the first step the
# surfaces carry the axial force a; with the default K of 1e12 their friction stiffness mu a/K is
# nil, so the four pendulums act in series, a/(L1 + L2 + L3 + L4) = a/4.8, and the vertical spring
# kv carries kv 0.01 at node 1.
proc firstStep {extra} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 0 1
    lassign [said "element TFP 1 1 2 $::surfaces $extra"] code text
    check {$code == 0} "TFP with [expr {24 + [llength $extra]}] words"
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 1e-4; sp 2 2 -0.01 }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the step"
    return [list $text [eleForce 1]]
}
set defaultK "WARNING TFP_Bearing 1: K takes its default 1.0e12, which leaves the surfaces practically without friction and rim stiffness\n"
foreach {extra a kv warning} [list {} 10.0 0.01 $defaultK 1000.0 1000.0 0.01 $defaultK \
                                   {1000.0 1e12} 1000.0 0.01 "" {1000.0 1e12 1e8} 1000.0 1e8 ""] {
    lassign [firstStep $extra] text force
    checkEqual $text $warning "[expr {24 + [llength $extra]}] words: the default K named"
    checkClose [lindex $force 3] [expr {$a / 4.8 * 1e-4}] 1e-9 "[expr {24 + [llength $extra]}] words: a = $a"
    checkClose [lindex $force 1] [expr {$kv * 0.01}] 1e-12 "[expr {24 + [llength $extra]}] words: kv = $kv"
}

# Print ignores its flag.
foreach flag {0 2} {
    file delete tfp.txt
    print -file tfp.txt -ele -flag $flag 1
    set f [open tfp.txt]; set printed [read $f]; close $f
    checkEqual $printed "Element: 1 type: TFP_Bearing2d  iNode: 1 jNode: 2\n" "Print, flag $flag"
}

# Nodes of different dof counts are refused with the dof line, nothing added (the documented
# element ends the program there).
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0
model basic -ndm 3 -ndf 3
node 2 0 0 0
lassign [said "element TFP 1 1 2 $surfaces 1000.0 1e-3 1e8"] code text
checkEqual [list $code $text] [list 1 "TFP_Bearing::setDomain(): 3 or 6 dof required at nodes\n"] "nodes of 6 and 3 dofs"
checkEqual [string trim [getEleTags]] "" "nothing added"
file delete said.log rest.log tfp.txt
