# RC portal frame pushover (examples/rc_portal_pushover.tcl): peak base shear against the plastic
# mechanism with Whitney-block column moments, equilibrium of reactions, element end forces and
# recorder files, and the shape of the capacity curve; for both material sets (Concrete02/Steel02 with
# forceBeamColumn, Concrete01/Steel01 with nonlinearBeamColumn).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples rc_portal_pushover.tcl]]

proc readRows {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}

set peaks {}
foreach materialSet {02 01} {
    source $example
    # mechanism estimate: the fiber model (confined core, hardening bars, curved concrete law) within 15 %
    check {abs($peakV/$Vhand - 1.0) < 0.15} "$materialSet: peak base shear $peakV vs mechanism estimate $Vhand"
    # hinges form between first yield and ~1.5 % drift for this section and axial load
    check {$peakU/$h > 0.002 && $peakU/$h < 0.015} "drift at the peak [expr {$peakU/$h}]"
    check {$equilErr < 1e-6} "reactions balance the pushing load ($equilErr)"

    # capacity curve: strictly rising until it comes within 1 % of the peak (cover spalling makes the
    # plateau wiggle by a few tenths of a kip), then softening; at 3 % drift the loss is at least half the
    # P-Delta share 2 P u / h measured from the peak
    set iPeak [lsearch -exact -index 1 $curve $peakV]
    checkEqual [llength $curve] $nSteps "one point per pushover step"
    set i 1
    while {[lindex $curve [expr {$i-1}] 1] < 0.99*$peakV} {
        check {[lindex $curve $i 1] > [lindex $curve [expr {$i-1}] 1]} "rising branch at step $i"
        incr i
    }
    check {$i > 5} "the rising branch spans several steps"
    for {} {$i <= $iPeak} {incr i} {
        check {[lindex $curve $i 1] > 0.99*$peakV} "plateau within 1 % of the peak at step $i"
    }
    set Vend [lindex $curve end 1]
    set uEnd [expr {[lindex $curve end 0]*$h}]
    check {$iPeak < [llength $curve] - 10} "the peak is reached before the end of the pushover"
    check {$Vend < $peakV - 0.5*2.0*$P*($uEnd - $peakU)/$h} "softening after the peak (V at 3 % = $Vend)"
    # the last ten steps: the slope is negative and no steeper than 3 times the P-Delta slope -2P/h
    for {set i [expr {[llength $curve] - 10}]} {$i < [llength $curve]} {incr i} {
        set dV [expr {[lindex $curve $i 1] - [lindex $curve [expr {$i-1}] 1]}]
        check {$dV < 0.0 && $dV > -3.0*2.0*$P/$h*$du} "post-peak slope at step $i ($dV)"
    }

    # recorders: one row per pushover step; roof displacement = n du; base reactions sum to -V;
    # column 1 end forces satisfy V h + N u = M_i + M_j (PDelta transformation)
    set top [readRows portal_top.out]
    set base [readRows portal_base.out]
    set col [readRows portal_col1.out]
    foreach rows [list $top $base $col] { checkEqual [llength $rows] $nSteps "recorder rows" }
    for {set i 0} {$i < $nSteps} {incr i} {
        set u [lindex $top $i 1]
        checkClose $u [expr {($i+1)*$du}] 1e-9 "roof displacement, step [expr {$i+1}]"
        checkClose [expr {-([lindex $base $i 0] + [lindex $base $i 1])}] [lindex $curve $i 1] 1e-5 "recorded base shear"
        lassign [lindex $col $i] Fx1 Fy1 M1 Fx2 Fy2 M2
        checkClose [expr {-$Fx1*$h + $Fy1*$u}] [expr {$M1 + $M2}] 1e-5 "column 1 moment equilibrium, step [expr {$i+1}]"
    }
    lappend peaks $peakV
    set curves($materialSet) $curve
}
# the two material sets describe the same section: peaks within 5 %
check {abs([lindex $peaks 1]/[lindex $peaks 0] - 1.0) < 0.05} "material sets agree: $peaks"

# corotational columns: the same frame within 1 % of the PDelta run (drifts of a few per cent)
set pdeltaCurve $curves(02)
set materialSet 02
set colTransf Corotational
source $example
checkClose [expr {$peakV/[lindex $peaks 0]}] 1.0 0.01 "corotational peak"
checkClose [expr {[lindex $curve end 1]/[lindex $pdeltaCurve end 1]}] 1.0 0.01 "corotational shear at 3 % drift"
