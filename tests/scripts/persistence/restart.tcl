# Restart bit for bit: an earthquake run of the RC portal saved halfway and resumed, in a second
# process (B) and in the same one after `wipe` (C), writes exactly the numbers of an unbroken
# run (A); a rollback to a save repeats the steps after it exactly.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set fixture [file join [file dirname [info script]] data portal.tcl]
source $fixture
foreach f [glob -nocomplain store.* roll.* roll01.*] { file delete $f }

# A: 1000 steps unbroken
portalModel
portalAnalysis
set A [portalSteps 1000]
check {[llength $A] == 1000} "A ran 1000 steps"

# B: 500 steps and `save 500` in one process, then `restore 500` and 500 steps in another
proc child {name body} {
    set f [open $name w]
    puts $f "source [list $::fixture]"
    puts $f $body
    close $f
    if {[catch {exec $::env(TREMVALE) $name 2>@1} out]} { error "child $name failed: $out" }
}
child first.tcl {
    portalModel
    portalAnalysis
    writeLines B1.out [portalSteps 500]
    database File store
    save 500
}
child second.tcl {
    database File store
    restore 500
    portalAnalysis
    writeLines B2.out [portalSteps 500]
}
set B [concat [readLines B1.out] [readLines B2.out]]
check {[llength $B] == 1000} "B ran 1000 steps"
for {set i 0} {$i < 1000} {incr i} {
    if {[lindex $A $i] ne [lindex $B $i]} {
        error "check failed: B differs from A at step [expr {$i+1}]:\n  A [lindex $A $i]\n  B [lindex $B $i]"
    }
}
checkEqual [lindex $B 0] [lindex $A 0] "B's first step"

# C: B's restart after `wipe`, in this process
wipe
database File store
restore 500
checkClose [getTime] 5.0 1e-12 "restored time"
portalAnalysis
set C [portalSteps 500]
for {set i 0} {$i < 500} {incr i} {
    if {[lindex $A [expr {500 + $i}]] ne [lindex $C $i]} {
        error "check failed: C differs from A at step [expr {501+$i}]:\n  A [lindex $A [expr {500+$i}]]\n  C [lindex $C $i]"
    }
}

# Rollback: save at 500, run to 700, restore, run to 700 again with the same analysis
wipe
portalModel
portalAnalysis
portalSteps 500
database File roll
save 500
set first [portalSteps 200]
restore 500
checkClose [getTime] 5.0 1e-12 "time after the rollback"
set second [portalSteps 200]
checkEqual $second $first "the steps after a rollback"
checkEqual [lindex $first end] [lindex $A 699] "the rolled-back run against A"
# the same rollback with the other material set: Concrete01, Steel01, nonlinearBeamColumn
wipe
set materialSet 01
portalModel
unset materialSet
portalAnalysis
portalSteps 300
database File roll01
save 300
set first [portalSteps 100]
restore 300
set second [portalSteps 100]
checkEqual $second $first "the steps after a rollback (Concrete01, Steel01)"
wipe
database File roll01
restore 300
portalAnalysis
checkEqual [portalSteps 100] $first "the steps after a restore past wipe (Concrete01, Steel01)"
puts "restart: A, B, C and the rollbacks agree bit for bit"
