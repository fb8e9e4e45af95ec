# A store whose material values were changed (the checksums made to match) is refused at `restore`
# when a value is one the material's command would not take: a Steel01 bar of fy or b NaN would
# never yield (at a displacement of 0.01 its spring would carry E0 u = 290 instead of
# fy + b E0 (u - fy/E0) = 64.6). The refusal names the class, the tag and the field, `restore` is a
# Tcl error that `catch` sees, and the model goes on from where it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain db.* child.tcl] { file delete -force $f }

# A Steel01 spring (fy 60, E0 29000, b 0.02) pushed in steps of 0.002: three steps saved at commit
# 1, two more after the save.
set model {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0; fix 1 1
    uniaxialMaterial Steel01 7 60.0 29000.0 0.02
    element zeroLength 1 1 2 -mat 7 -dir 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator DisplacementControl 2 1 0.002; analysis Static
}

# Sets entry k of the record of n doubles whose first entry is first (the material's tag) to value,
# and signs the manifest for the changed file.
set forge {
    source [file join $env(TREMVALE_TEST_LIB) store_files.tcl]
    proc forge {name n first k value} {
        forgeRecord $name $n [list entrySet $first $k $value]
    }
    proc entrySet {first k value tag values} {
        if {[lindex $values 0] == $first} { return [lreplace $values $k $k $value] }
        return {}
    }
}

# Runs a child: the model, three steps, the save, the forgery, two more steps, then the restore
# (in the same process) and one step more; it prints what it saw.
proc runChild {forgery} {
    set f [open child.tcl w]
    puts $f $::model
    puts $f $::forge
    puts $f {
        analyze 3
        database File db
        save 1
    }
    puts $f $forgery
    puts $f {
        analyze 2
        set before [lindex [eleResponse 1 force] 1]
        set refused [catch {restore 1} msg]
        puts "REFUSED $refused RESULT<$msg>"
        puts "KEPT [expr {[lindex [eleResponse 1 force] 1] == $before}] DISP [nodeDisp 2 1] FORCE $before"
        puts "ANALYZE [analyze 1] FORCE [lindex [eleResponse 1 force] 1]"
        puts END
    }
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    foreach f [glob -nocomplain db.*] { file delete -force $f }
    return $out
}

# the bar at 0.010 and at 0.012: fy + b E0 (u - fy/E0)
set at010 [expr {60.0 + 0.02 * 29000.0 * (0.010 - 60.0 / 29000.0)}]
set at012 [expr {60.0 + 0.02 * 29000.0 * (0.012 - 60.0 / 29000.0)}]
foreach {what forgery message} {
    "fy NaN" {forge db.VECs.16.1 16 7 1 NaN}
        "WARNING Steel01::recvSelf() - 7: stored fy nan is not finite; record refused"
    "b NaN" {forge db.VECs.16.1 16 7 3 NaN}
        "WARNING Steel01::recvSelf() - 7: stored b nan is not finite; record refused"
    "E0 zero" {forge db.VECs.16.1 16 7 2 0.0}
        "WARNING Steel01::recvSelf() - 7: stored E0 0 is not in (0, inf); record refused"
} {
    set out [runChild $forgery]
    check {[string first END $out] >= 0} "$what: the child ran to its end: $out"
    check {[string first "REFUSED 1 RESULT<restore: $message" $out] >= 0} "$what: restore is a Tcl error naming the field: $out"
    check {[regexp {KEPT 1 DISP\s+(\S+)\s+FORCE\s+(\S+)} $out -> disp force]} "$what: the model kept its state: $out"
    checkClose $disp 0.010 1e-12 "$what: the spring kept its displacement"
    checkClose $force $at010 1e-9 "$what: the bar still yields at 0.010"
    check {[regexp {ANALYZE 0 FORCE\s+(\S+)} $out -> force]} "$what: the analysis goes on: $out"
    checkClose $force $at012 1e-9 "$what: the analysis goes on from the kept state"
}

# The unforged store restores: the rollback goes on from the saved step (0.006, then 0.008).
set out [runChild {}]
check {[string first "REFUSED 0" $out] >= 0} "the unforged store restores: $out"
check {[regexp {ANALYZE 0 FORCE\s+(\S+)} $out -> force]} "the restored analysis goes on: $out"
checkClose $force [expr {60.0 + 0.02 * 29000.0 * (0.008 - 60.0 / 29000.0)}] 1e-9 \
    "the restored analysis goes on from the saved step"

puts "bad_forged_values: each forged Steel01 value was refused, naming it, and the bar went on yielding"
