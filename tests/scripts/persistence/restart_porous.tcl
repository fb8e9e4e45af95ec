# Restart of a saturated column of u-p elements (a quadUP, a B-bar quadUP and a stabilized
# single-point SSPquadUP, stacked) on J2 plasticity, shaken at its top by a horizontal load past
# yield: a restore after `wipe` repeats the steps after the save bit for bit, and so does a model
# restored in a new process.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain porousrestart.*] { file delete $f }

proc column {} {
    wipe
    model basic -ndm 2 -ndf 3
    for {set j 0} {$j <= 3} {incr j} {
        node [expr {2*$j + 1}] 0.0 [expr {$j*1.0}]
        node [expr {2*$j + 2}] 1.0 [expr {$j*1.0}]
    }
    fix 1 1 1 0; fix 2 1 1 0
    fix 7 0 0 1; fix 8 0 0 1
    nDMaterial J2Plasticity 1 25000.0 11000.0 40.0 55.0 20.0 300.0
    element quadUP 1 1 2 4 3 1.0 1 2.2e6 1.0 1.0e-4 2.0e-4 0.0 -9.81
    element bbarQuadUP 2 3 4 6 5 1.0 1 2.2e6 1.0 2.0e-4 1.0e-4 0.0 -9.81
    element SSPquadUP 3 5 6 8 7 1 1.0 2.2e6 1.0 1.0e-4 1.0e-4 0.6 2.0e-6 0.0 -9.81
    set values {}
    for {set i 0} {$i < 200} {incr i} { lappend values [expr {2.5*sin(2.0*acos(-1.0)*$i*0.01/0.3)}] }
    timeSeries Path 1 -dt 0.01 -values $values
    pattern Plain 1 1 { load 7 1.0 0.0 0.0; load 8 1.0 0.0 0.0 }
}
proc columnAnalysis {} {
    rayleigh 0.0 0.0 0.001 0.0
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-8 50; algorithm Newton
    integrator Newmark 0.6 0.3025; analysis Transient
}
proc columnSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "step failed at [getTime]" }
        set row {}
        foreach nd {3 5 8} { foreach dof {1 2 3} { lappend row [format %.17g [nodeDisp $nd $dof]] } }
        foreach e {1 2} { foreach q [eleResponse $e force] { lappend row [format %.17g $q] } }
        foreach q [eleResponse 3 stress] { lappend row [format %.17g $q] }
        lappend lines [join $row " "]
    }
    return $lines
}

column
columnAnalysis
columnSteps 20
database File porousrestart
save 20
set first [columnSteps 20]
check {abs([lindex [lindex $first end] 6]) > 1e-4} "the column top moves"
wipe
database File porousrestart
restore 20
columnAnalysis
checkEqual [columnSteps 20] $first "the steps after a restore past wipe"

# a new process: the model comes from the store alone
set script [file join [pwd] porousrestart.child.tcl]
set f [open $script w]
puts $f [list proc columnAnalysis {} [info body columnAnalysis]]
puts $f [list proc columnSteps {n} [info body columnSteps]]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "database File porousrestart"
puts $f "restore 20"
puts $f "columnAnalysis"
puts $f "puts \[join \[columnSteps 20\] \\n\]"
close $f
set out [exec $env(TREMVALE) $script 2>@1]
file delete $script
checkEqual [lrange [split $out \n] end-19 end] $first "the steps after a restore in a new process"
puts "restart_porous: the u-p column resumes bit for bit"
