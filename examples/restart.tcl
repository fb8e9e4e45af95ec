# An RC portal under a ground motion, saved halfway and resumed in a second run: the portal of
# rc_portal_pushover.tcl (fiber-section force-based columns, after gravity) with a storey mass,
# shaken by a decaying sine at its first period for 1000 steps of 0.01 s.
#
# First run:   tremvale restart.tcl save   -- steps 1 to 500, then `save 500` into the files portal.*
# Second run:  tremvale restart.tcl        -- `restore 500`, damping and analysis again, steps 501
#                                             to 1000; then, in the same run, the model built anew and
#                                             run for all 1000 steps without a break
# The second run prints the roof sway of the resumed run beside that of the unbroken one: with
# `system BandGeneral` (a factorization that depends on the matrix only) they agree to the last bit.
# Globals left for a test: nSteps, finalU (and, after the second run, unbrokenU).

if {![info exists qaDir]} { set qaDir [file dirname [info script]] }
if {![info exists mode]} { set mode [expr {[lsearch $argv save] >= 0 ? "save" : "restore"}] }

set dt 0.01
set T1 0.2958
set pi [expr {acos(-1.0)}]
set w1 [expr {2.0*$pi/$T1}]

# what a restored model needs again: damping, recorders and the analysis
proc portalAnalysis {} {
    global w1
    rayleigh [expr {0.05*$w1}] 0.0 0.0 [expr {0.05/$w1}]
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1.0e-8 30; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}
proc run {n} {
    global dt
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 $dt] != 0} {
            algorithm ModifiedNewton -initial
            if {[analyze 1 $dt] != 0} { error "time step failed at [getTime]" }
            algorithm Newton
        }
    }
}

# the model and the gravity analysis of the pushover example, then the storey mass and the motion
proc buildPortal {} {
    global qaDir
    set f [open [file join $qaDir rc_portal_pushover.tcl]]; set src [read $f]; close $f
    uplevel #0 [string range $src 0 [expr {[string first "# --- pushover" $src] - 1}]]
    uplevel #0 {
        loadConst -time 0.0
        wipeAnalysis
        set m [expr {2.0*$P/386.09}]
        mass 3 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
        mass 4 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
        set f [open gm.acc w]
        for {set i 0} {$i < 1000} {incr i} {
            puts $f [format %.10e [expr {0.6*sin(2.0*$pi*$i*$dt/$T1)*exp(-0.3*$i*$dt)}]]
        }
        close $f
        timeSeries Path 10 -dt $dt -filePath gm.acc -factor 386.09
        pattern UniformExcitation 10 1 -accel 10
    }
}

if {$mode eq "save"} {
    buildPortal
    portalAnalysis
    run 500
    database File portal
    save 500
    set nSteps 500
    set finalU [nodeDisp 3 1]
    puts [format "save: step %d, time %.2f s, roof sway %.6f in" $nSteps [getTime] $finalU]
} else {
    database File portal
    restore 500
    portalAnalysis
    recorder Node -file restart_top.out -time -node 3 -dof 1 disp
    run 500
    remove recorders
    set nSteps 1000
    set finalU [nodeDisp 3 1]
    set resumedTime [getTime]
    # the reference: the same model and motion, all 1000 steps in one go
    wipe
    buildPortal
    portalAnalysis
    run 1000
    set unbrokenU [nodeDisp 3 1]
    puts [format "restore: step %d, time %.2f s, roof sway %.17g in (resumed after the save)" \
              $nSteps $resumedTime $finalU]
    puts [format "         unbroken run of 1000 steps:   roof sway %.17g in" $unbrokenU]
    puts "         bit for bit the same: [expr {$finalU == $unbrokenU ? "yes" : "no"}]"
}
