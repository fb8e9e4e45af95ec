# RC portal under a ground motion (examples/rc_portal_earthquake.tcl): period under gravity against the
# first-step pushover stiffness, every time step converged, and the recorders against the history.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set qaDir [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples]]
source [file join $qaDir rc_portal_earthquake.tcl]

proc readRows {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}

checkClose [expr {$T1/$Thand}] 1.0 0.02 "period under gravity vs 2 pi sqrt(m/k0)"
checkEqual $nSteps 1000 "all time steps done"
# a resonant 0.6 g pulse train yields the columns: peak drift beyond cracking, below collapse
check {$peakDrift > 0.003 && $peakDrift < 0.02} "peak drift $peakDrift"
check {abs($residualDrift) < $peakDrift} "residual drift below the peak"
set envRows [readRows envtop.out]
checkEqual [llength $envRows] 3 "envelope rows"
checkClose [lindex $envRows 2] $peakU 1e-5 "recorded |max| roof sway = peak of nodeDisp"
set drift [readRows nl_drift.out]
checkEqual [llength $drift] 1000 "one drift row per step"
set mx 0.0
foreach d $drift { set mx [expr {max($mx, abs($d))}] }
checkClose $mx $peakDrift 1e-5 "recorded peak drift"
checkClose [lindex $drift end] $residualDrift 1e-5 "recorded final drift"
