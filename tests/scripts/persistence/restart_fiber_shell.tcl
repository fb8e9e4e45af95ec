# Restart of a cantilever plate of four-node shells on plate-fiber sections that yield: the root
# row on a layered section (steel skins on an elastic core), the tip row on a five-point section of
# the same steel. A restore after `wipe`, and one in a new process, repeat the steps after the save
# bit for bit, so the layer and point materials come back with their plastic history.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain fibershellrestart.*] { file delete $f }

# a 2 x 1 plate of 2 x 2 elements, clamped along x = 0, tilted out of its plane a little (kN, m)
proc plate {} {
    wipe
    model basic -ndm 3 -ndf 6
    set n 1
    for {set j 0} {$j <= 2} {incr j} {
        for {set i 0} {$i <= 2} {incr i} {
            node $n [expr {$i*1.0}] [expr {$j*0.5}] [expr {$i*0.05}]
            if {$i == 0} { fix $n 1 1 1 1 1 1 }
            incr n
        }
    }
    nDMaterial J2Plasticity 1 1.6667e8 7.6923e7 2.5e5 3.5e5 12.0 8.0e5
    nDMaterial ElasticIsotropic 2 2.0e7 0.2 2.4
    section LayeredShell 1 3 1 0.004 2 0.012 1 0.004
    section PlateFiber 2 1 0.02
    set e 1
    for {set j 0} {$j < 2} {incr j} {
        for {set i 0} {$i < 2} {incr i} {
            set a [expr {$j*3 + $i + 1}]
            element ShellMITC4 $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] [expr {$i == 0 ? 1 : 2}]
            incr e
        }
    }
    set values {}
    for {set i 0} {$i < 200} {incr i} { lappend values [expr {sin(2.0*acos(-1.0)*$i*0.002/0.05)}] }
    timeSeries Path 1 -dt 0.002 -values $values
    pattern Plain 1 1 {
        load 3 0.0 0.0 -3.0 0.0 0.0 0.0
        load 9 0.0 0.0 -3.0 0.0 0.5 0.0
    }
}
proc plateAnalysis {} {
    rayleigh 0.5 0.0 0.0 0.0001
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
proc plateSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.002] != 0} { error "step failed at [getTime]" }
        set row {}
        foreach nd {3 6 9} { foreach dof {3 5} { lappend row [format %.17g [nodeDisp $nd $dof]] } }
        foreach q [eleResponse 1 force] { lappend row [format %.17g $q] }
        lappend lines [join $row " "]
    }
    return $lines
}

# the same steps with the loads scaled: a linear plate would scale its tip motion alike
proc tipAfter {scale n} {
    plate
    pattern Plain 2 1 {
        load 3 0.0 0.0 [expr {-3.0*($scale - 1.0)}] 0.0 0.0 0.0
        load 9 0.0 0.0 [expr {-3.0*($scale - 1.0)}] 0.0 [expr {0.5*($scale - 1.0)}] 0.0
    }
    plateAnalysis
    set last [lindex [plateSteps $n] end]
    return [lindex $last 0]
}
set small [tipAfter 0.1 30]
set full [tipAfter 1.0 30]
check {abs($full - 10.0*$small) > 0.02*abs($full)} "the steel yields (tip $full against 10 x $small)"

plate
plateAnalysis
plateSteps 30
database File fibershellrestart
save 30
set first [plateSteps 30]
check {abs([lindex [lindex $first end] 0]) > 1e-5} "the plate tip moves"
wipe
database File fibershellrestart
restore 30
plateAnalysis
checkEqual [plateSteps 30] $first "the steps after a restore past wipe"

# a new process: the model comes from the store alone
set script [file join [pwd] fibershellrestart.child.tcl]
set f [open $script w]
puts $f [list proc plateAnalysis {} [info body plateAnalysis]]
puts $f [list proc plateSteps {n} [info body plateSteps]]
puts $f "wipe"
puts $f "model basic -ndm 3 -ndf 6"
puts $f "database File fibershellrestart"
puts $f "restore 30"
puts $f "plateAnalysis"
puts $f "puts \[join \[plateSteps 30\] \\n\]"
close $f
set out [exec $env(TREMVALE) $script 2>@1]
checkEqual [lrange [split $out \n] end-29 end] $first "the steps after a restore in a new process"
file delete $script
puts "restart_fiber_shell: the fiber shell plate resumes bit for bit"
