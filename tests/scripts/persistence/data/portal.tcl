# The RC portal of examples/rc_portal_earthquake.tcl (fiber force-based columns, Steel02 and
# Concrete02, committed-stiffness Rayleigh damping, UniformExcitation, Newmark) for the restart
# tests, with `system BandGeneral`: its factorization depends on the matrix only, so a restarted
# run repeats an unbroken one bit for bit.
set portalExamples [file normalize [file join [file dirname [info script]] .. .. .. .. examples]]

# The model after gravity, with the storey mass and the ground motion (no damping, no analysis).
proc portalModel {} {
    global portalExamples h P
    set f [open [file join $portalExamples rc_portal_pushover.tcl]]
    set src [read $f]
    close $f
    uplevel #0 [string range $src 0 [expr {[string first "# --- pushover" $src] - 1}]]
    loadConst -time 0.0
    wipeAnalysis
    set m [expr {2.0*$P/386.09}]
    mass 3 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
    mass 4 [expr {$m/2.0}] [expr {$m/2.0}] 0.0
    set T1 0.2958
    set dt 0.01
    set f [open gm.acc w]
    for {set i 0} {$i < 1000} {incr i} {
        set t [expr {$i*$dt}]
        puts $f [format %.10e [expr {0.6*sin(2.0*acos(-1.0)*$t/$T1)*exp(-0.3*$t)}]]
    }
    close $f
    timeSeries Path 10 -dt $dt -filePath gm.acc -factor 386.09
    pattern UniformExcitation 10 1 -accel 10
}

# What a restored model needs again: damping and the analysis.
proc portalAnalysis {} {
    set w1 [expr {2.0*acos(-1.0)/0.2958}]
    rayleigh [expr {0.05*$w1}] 0.0 0.0 [expr {0.05/$w1}]
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1.0e-8 30; algorithm Newton
    integrator Newmark 0.5 0.25
    analysis Transient
}

# n steps of 0.01; one line per step: roof sway, base shear and the basic forces of the three
# elements, each %.17g. Returns the lines.
proc portalSteps {n} {
    set lines {}
    for {set i 0} {$i < $n} {incr i} {
        if {[analyze 1 0.01] != 0} { error "time step failed at [getTime]" }
        reactions
        set row [list [format %.17g [nodeDisp 3 1]] \
                     [format %.17g [expr {-([nodeReaction 1 1] + [nodeReaction 2 1])}]]]
        foreach e {1 2 3} {
            foreach q [eleResponse $e basicForce] { lappend row [format %.17g $q] }
        }
        lappend lines [join $row " "]
    }
    return $lines
}

proc writeLines {name lines} {
    set f [open $name w]
    puts -nonewline $f [join $lines "\n"]
    close $f
}

proc readLines {name} {
    set f [open $name]
    set text [read $f]
    close $f
    return [split $text "\n"]
}
