# Restart of a cantilever plate of four-node shells on elastic membrane-plate sections, shaken by
# a tip load that follows a path series: a restore after `wipe` repeats the steps after the save
# bit for bit, and a model restored in a new process does as well.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain shellrestart.*] { file delete $f }

# a 2 x 1 plate of 2 x 2 elements, clamped along x = 0, tilted out of its plane a little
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
    section ElasticMembranePlateSection 1 2.0e8 0.25 0.02 7.8
    set e 1
    for {set j 0} {$j < 2} {incr j} {
        for {set i 0} {$i < 2} {incr i} {
            set a [expr {$j*3 + $i + 1}]
            element ShellMITC4 $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] 1
            incr e
        }
    }
    set values {}
    for {set i 0} {$i < 200} {incr i} { lappend values [expr {sin(2.0*acos(-1.0)*$i*0.002/0.05)}] }
    timeSeries Path 1 -dt 0.002 -values $values
    pattern Plain 1 1 {
        load 3 0.0 0.0 -40.0 0.0 0.0 0.0
        load 9 0.0 0.0 -40.0 0.0 5.0 0.0
    }
}
proc plateAnalysis {} {
    rayleigh 0.5 0.0 0.0 0.0001
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator Newmark 0.5 0.25; analysis Transient
}
proc plateSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.002] != 0} { error "step failed at [getTime]" }
        set row {}
        foreach nd {3 6 9} { foreach dof {3 5} { lappend row [format %.17g [nodeDisp $nd $dof]] } }
        foreach q [eleResponse 2 force] { lappend row [format %.17g $q] }
        lappend lines [join $row " "]
    }
    return $lines
}

plate
plateAnalysis
plateSteps 30
database File shellrestart
save 30
set first [plateSteps 30]
check {abs([lindex [lindex $first end] 0]) > 1e-5} "the plate tip moves"
wipe
database File shellrestart
restore 30
plateAnalysis
checkEqual [plateSteps 30] $first "the steps after a restore past wipe"

# a new process: the model comes from the store alone
set script [file join [pwd] shellrestart.child.tcl]
set child {
    model basic -ndm 3 -ndf 6
    database File shellrestart
    restore 30
}
set f [open $script w]
puts $f [list proc plateAnalysis {} [info body plateAnalysis]]
puts $f [list proc plateSteps {n} [info body plateSteps]]
puts $f "wipe"
puts $f $child
puts $f "plateAnalysis"
puts $f "puts \[join \[plateSteps 30\] \\n\]"
close $f
set out [exec $env(TREMVALE) $script 2>@1]
checkEqual [lrange [split $out \n] end-29 end] $first "the steps after a restore in a new process"
file delete $script
puts "restart_shell: the shell plate resumes bit for bit"
