# Three-storey shear building (examples/shear_building.tcl) with three linear systems: periods
# against the closed form, the time history against modal superposition with the same Newmark rule,
# the recorder files, and agreement of the systems.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples shear_building.tcl]]

proc readRows {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}

set histories {}
foreach soeChoice {BandGeneral UmfPack SparseSYM {ProfileSPD}} {
    source $example
    foreach T $periods Tc $closedPeriods { checkClose [expr {$T/$Tc}] 1.0 1e-6 "$soeChoice: period $T vs $Tc" }
    foreach T $arpackPeriods Tc [lrange $closedPeriods 0 1] { checkClose [expr {$T/$Tc}] 1.0 1e-6 "ARPACK period" }
    checkEqual [llength $periods] 3 "three modes"
    check {$maxDiff < 1e-9 * $peakRoof} "$soeChoice: history = modal Newmark (difference $maxDiff)"
    check {$peakRoof > 1.0} "the motion is not trivial ($peakRoof)"

    set roof [readRows roof.out]; set drift [readRows drift.out]; set envRows [readRows env.out]
    checkEqual [llength $roof] $nPts "$soeChoice: roof.out rows"
    checkEqual [llength $drift] $nPts "$soeChoice: drift.out rows"
    checkEqual [llength $envRows] 3 "$soeChoice: env.out rows (min, max, absmax)"
    set mins {1e30 1e30 1e30}; set maxs {-1e30 -1e30 -1e30}
    for {set i 0} {$i < $nPts} {incr i} {
        set row [lindex $roof $i]
        checkEqual [llength $row] 4 "time + three floors"
        checkClose [lindex $row 0] [expr {($i+1)*$dt}] 1e-9 "recorded time"
        checkClose [lindex $row 3] [lindex $roofHistory $i] 1e-5 "recorded roof = nodeDisp"
        checkClose [lindex $drift $i] [expr {[lindex $row 1]/$h}] 1e-5 "storey-1 drift = u1 / h"
        for {set c 0} {$c < 3} {incr c} {
            set u [lindex $row [expr {$c+1}]]
            lset mins $c [expr {min([lindex $mins $c], $u)}]
            lset maxs $c [expr {max([lindex $maxs $c], $u)}]
        }
    }
    for {set c 0} {$c < 3} {incr c} {
        checkClose [lindex $envRows 0 $c] [lindex $mins $c] 1e-5 "envelope minimum, floor [expr {$c+1}]"
        checkClose [lindex $envRows 1 $c] [lindex $maxs $c] 1e-5 "envelope maximum"
        checkClose [lindex $envRows 2 $c] [expr {max(-[lindex $mins $c], [lindex $maxs $c])}] 1e-5 "envelope |max|"
    }
    # absolute roof acceleration = relative + ground acceleration (6 recorded digits)
    set rel [readRows roofacc.out]; set abs [readRows roofabsacc.out]
    checkEqual [llength $abs] $nPts "absolute acceleration rows"
    for {set i 0} {$i < $nPts} {incr i} {
        set agi [expr {$i + 1 < $nPts ? [lindex $ag [expr {$i + 1}]] : 0.0}]
        checkClose [lindex $abs $i] [expr {[lindex $rel $i] + $agi}] 1e-4 "absolute acceleration, step [expr {$i+1}]"
    }
    # envelope of the three storey drifts = extremes of the drift history
    set drifts [readRows drifts.out]; set envDrift [readRows envdrift.out]
    checkEqual [llength $envDrift] 3 "drift envelope rows"
    for {set c 0} {$c < 3} {incr c} {
        set column {}
        foreach row $drifts { lappend column [lindex $row $c] }
        set column [lsort -real $column]
        checkClose [lindex $envDrift 0 $c] [lindex $column 0] 1e-6 "storey [expr {$c+1}] minimum drift"
        checkClose [lindex $envDrift 1 $c] [lindex $column end] 1e-6 "storey [expr {$c+1}] maximum drift"
    }
    checkClose [lindex $drifts end 0] [lindex $drift end] 1e-9 "first storey drift in both drift recorders"
    lappend histories $roofHistory
}
foreach other [lrange $histories 1 end] {
    foreach a [lindex $histories 0] b $other { checkClose $b $a 1e-10 "systems agree" }
}

# undamped run: the base reaction equals the sum of the floor masses times their absolute accelerations
set xi 0.0
set soeChoice BandGeneral
source $example
check {$maxDiff < 1e-9 * $peakRoof} "undamped history = modal Newmark (difference $maxDiff)"
reactions
set inertia 0.0
foreach n {2 3 4} { set inertia [expr {$inertia + $m*[nodeAccel $n 1]}] }
# the ground acceleration after the last record value is 0
checkClose [nodeReaction 1 1] $inertia 1e-9 "base reaction = sum m a_abs"
check {abs($inertia) > 1.0} "the check is not trivial ($inertia)"
