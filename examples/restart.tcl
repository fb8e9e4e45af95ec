# Resumes the RC portal earthquake of rc_portal_earthquake.tcl from a save halfway.
#
# First run (saves at step 500 of 1000):
#   tremvale rc_portal_earthquake.tcl    -- unbroken reference (peak roof sway 1.1990 in)
#   tremvale restart.tcl save            -- steps 1 to 500, then `save 500` into portal.*
# Second run:
#   tremvale restart.tcl                 -- `restore 500`, damping and analysis again, steps 501 to 1000
# The second run prints the roof sway at the end; with `system BandGeneral` in both runs it equals
# the unbroken run's to the last bit (UmfPack, which the reference example uses, keeps the ordering of
# its first factorization and may differ in the last digits).
# Globals left for a test: nSteps, finalU.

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

if {$mode eq "save"} {
    # the model and the gravity analysis of the pushover example, then the storey mass and the motion
    set src [read [set f [open [file join $qaDir rc_portal_pushover.tcl]]]]; close $f
    eval [string range $src 0 [expr {[string first "# --- pushover" $src] - 1}]]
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
    portalAnalysis
    run 500
    database File portal
    save 500
    set nSteps 500
} else {
    database File portal
    restore 500
    portalAnalysis
    recorder Node -file restart_top.out -time -node 3 -dof 1 disp
    run 500
    remove recorders
    set nSteps 1000
}
set finalU [nodeDisp 3 1]
puts [format "%s: step %d, time %.2f s, roof sway %.6f in" $mode $nSteps [getTime] $finalU]
