# A store whose values were changed (the checksums made to match) is refused at `restore` when a
# value is one the commands would not take: the Domain's time NaN or infinite, a node displacement
# NaN. The refusal names the class, the tag and the field, `restore` is a Tcl error that `catch`
# sees, and the model goes on from where it was, in the same process (a rollback) as in a fresh one.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }

# A spring pulled by a linear pattern: three steps saved at commit 1, two more after the save.
set model {
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 0.0 0.0; fix 1 1 1; fix 2 0 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.1; analysis Static
}

# Changes the first record of the file whose database tag is dbTag (or, with dbTag "", whose
# doubles equal old) to the doubles new, and signs the manifest for the changed file.
set forge {
    source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]
    proc forge {name dbTag old new} {
        forgeRecord $name [llength $new] [list recordOf $dbTag $old $new]
    }
    proc recordOf {dbTag old new tag values} {
        if {$dbTag ne ""} {
            if {$tag == $dbTag} { return $new }
            return {}
        }
        foreach v $values o $old { if {!($v == $o)} { return {} } }
        return $new
    }
}

# Runs a child: the model, three steps, the save, the forgery, two more steps, then the restore
# (in the same process) and two steps more; it prints what it saw.
proc runChild {forgery} {
    set f [open child.tcl w]
    puts $f $::model
    puts $f $::forge
    puts $f {
        analyze 3
        database File db
        save 1
        set saved [nodeDisp 2 1]
    }
    puts $f $forgery
    puts $f {
        analyze 2
        set before [nodeDisp 2 1]
        set refused [catch {restore 1} msg]
        puts "REFUSED $refused RESULT<$msg>"
        puts "KEPT [expr {[nodeDisp 2 1] == $before}] TIME [getTime]"
        puts "ANALYZE [analyze 2] DISP [nodeDisp 2 1]"
        puts END
    }
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    foreach f [glob -nocomplain db.*] { file delete -force $f }
    return $out
}

foreach {what forgery message} {
    "a Domain time of NaN" {forge db.VECs.1.1 0 {} NaN}
        "WARNING Domain::recvSelf() - 0: stored time nan is not finite; record refused"
    "an infinite Domain time" {forge db.VECs.1.1 0 {} Inf}
        "WARNING Domain::recvSelf() - 0: stored time inf is not finite; record refused"
    "a NaN displacement of node 2" {forge db.VECs.2.1 "" [list $saved 0.0] [list NaN 0.0]}
        "WARNING Node::recvSelf() - 2: stored displacement(0) nan is not finite; record refused"
} {
    set out [runChild $forgery]
    check {[string first END $out] >= 0} "$what: the child ran to its end: $out"
    check {[string first $message $out] >= 0} "$what: the refusal names the class, tag and field: $out"
    check {[string first "REFUSED 1 RESULT<restore: $message" $out] >= 0} "$what: restore is a Tcl error giving the refusal: $out"
    check {[regexp {KEPT 1 TIME\s+(\S+)} $out -> time]} "$what: the model kept its state: $out"
    checkClose $time 0.5 1e-12 "$what: the Domain kept its time"
    check {[regexp {ANALYZE 0 DISP\s+(\S+)} $out -> disp]} "$what: the analysis goes on: $out"
    checkClose $disp 0.007 1e-12 "$what: the analysis goes on from the kept state"
}

# The unforged store restores: the rollback goes on from the saved step.
set out [runChild {}]
check {[string first "REFUSED 0" $out] >= 0} "the unforged store restores: $out"
check {[regexp {ANALYZE 0 DISP\s+(\S+)} $out -> disp]} "the restored analysis goes on: $out"
checkClose $disp 0.005 1e-12 "the restored analysis goes on from the saved step"

puts "bad_forged_domain: each forged value was refused, naming it, and the model went on"
