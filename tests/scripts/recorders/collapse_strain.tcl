# recorder Collapse with the fiber-strain criteria: a cantilever (L = 2, base fixed) with a tip load
# of P = step number, fiber section of 10 layers over a 1 x 1 square, Elastic E = 1000. The layers
# sit at y = +-0.05 ... +-0.45, so I = sum A y^2 = (1 - 1/10^2)/12 = 0.0825 and the outer fibers take
# eps = +-M 0.45 / (E I), M the moment at the section (no axial force).
#   forceBeamColumn, Lobatto 3: section 1 at the base, M = P L: eps = 0.0109091 P
#   dispBeamColumn, Legendre 2: sections at x = L/2 (1 -+ 1/sqrt 3); the cubic field is exact for a
#   tip load, so M = P (L - x): section 1 eps = 0.0086037 P, section 2 eps = 0.0023054 P
# The element goes at the first commit whose strain reaches the threshold: maxStrain 0.05 at step 5,
# minStrain -0.03 at step 3, dispBeamColumn section 1 maxStrain 0.03 at step 4, section 2 0.02 at 9.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set EI [expr {1000.0 * 0.99 / 12.0}]
proc outerStrain {M} { global EI; return [expr {$M * 0.45 / $EI}] }

proc cantilever {element} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 2.0 0.0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 1000.0
    section Fiber 1 { patch rect 1 10 1 -0.5 -0.5 0.5 0.5 }
    geomTransf Linear 1
    eval $element
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 -1.0 0.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

# steps until the element leaves; returns the step of its removal (0: not within maxSteps)
proc stepsToRemoval {maxSteps {section 1} {M {}}} {
    for {set step 1} {$step <= $maxSteps} {incr step} {
        if {[analyze 1] != 0} { error "step $step failed" }
        if {[lsearch [getEleTags] 1] < 0} { return $step }
        if {$M ne ""} {
            # before its removal the section reports the strain range the criterion reads
            set want [outerStrain [expr {$M * $step}]]
            set range [eleResponse 1 section $section fiberStrainRange]
            checkClose [lindex $range 0] [expr {-$want}] 1e-9 "step $step: least fiber strain"
            checkClose [lindex $range 1] $want 1e-9 "step $step: greatest fiber strain"
        }
    }
    return 0
}
proc logLines {file} {
    set f [open $file]; set t [string trim [read $f]]; close $f
    return [split $t "\n"]
}

set xi1 [expr {1.0 - 1.0 / sqrt(3.0)}]
set xi2 [expr {1.0 + 1.0 / sqrt(3.0)}]
checkClose [outerStrain 2.0] 0.0109091 1e-6 "hand strain per unit tip load at the base"
checkClose [outerStrain [expr {2.0 - $xi1}]] 0.0086037 1e-6 "hand strain of dispBeamColumn section 1"

# {element section threshold criterion moment-per-step predicted-step}
foreach {element section criterion threshold M predicted} [list \
    {element forceBeamColumn 1 1 2 1 Lobatto 1 3} 1 maxStrain 0.05 2.0 5 \
    {element forceBeamColumn 1 1 2 1 Lobatto 1 3} 1 minStrain -0.03 2.0 3 \
    {element forceBeamColumn 1 1 2 1 Lobatto 1 3} 1 2 0.05 2.0 5 \
    {element dispBeamColumn 1 1 2 1 Legendre 1 2} 1 maxStrain 0.03 [expr {2.0 - $xi1}] 4 \
    {element dispBeamColumn 1 1 2 1 Legendre 1 2} 2 maxStrain 0.02 [expr {2.0 - $xi2}] 9] {
    cantilever $element
    recorder Collapse -ele 1 -sec $section -crit $criterion $threshold -file removal.log
    set what "[lindex $element 1] section $section $criterion $threshold"
    checkEqual [stepsToRemoval 20 $section $M] $predicted "$what: removed at the predicted step"
    checkEqual [lindex [logLines removal.log] 0] "$predicted Elem 1" "$what: the log line"
}

# two criteria on one section: whichever is met first (minStrain -0.02 at step 2 before maxStrain)
cantilever {element forceBeamColumn 1 1 2 1 Lobatto 1 3}
recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05 -crit minStrain -0.02 -file removal2.log
checkEqual [stepsToRemoval 20] 2 "two criteria: the first met removes"

# a threshold never reached and a section list left empty remove nothing
foreach options {{-sec 1 -crit maxStrain 1.0} {-crit maxStrain 0.001}} {
    cantilever {element forceBeamColumn 1 1 2 1 Lobatto 1 3}
    eval recorder Collapse -ele 1 $options
    checkEqual [stepsToRemoval 6] 0 "Collapse $options: nothing removed"
}

# section 0 (the element's every-section route) and a section beyond the element's are refused on
# a fiber section too
cantilever {element forceBeamColumn 1 1 2 1 Lobatto 1 3}
foreach sec {0 4} {
    checkError {recorder Collapse -ele 1 -sec $sec -crit maxStrain 0.01} "section $sec refused"
}

# the removed element's loads go with it: a member load w = 1 along the cantilever adds w L^2 / 2 = 2
# to the base moment, M = 2 (P + 1), so maxStrain 0.05 is reached at step 4 (M = 10: eps 0.0545).
# The removal takes the load out of its pattern with one line, and a column made again under tag 1
# carries the tip load alone: M = P L = 10 at step 5.
cantilever {element forceBeamColumn 1 1 2 1 Lobatto 1 3}
timeSeries Constant 2
pattern Plain 2 2 { eleLoad -ele 1 -type -beamUniform -1.0 }
set rec [recorder Collapse -ele 1 -sec 1 -crit maxStrain 0.05]
logFile removal3.log
set step [stepsToRemoval 20]
logFile rest.log
checkEqual $step 4 "a loaded column: removed at step 4"
set f [open removal3.log]; set said [read $f]; close $f
checkEqual [regexp -all {removing  eleLoad} $said] 1 "the removal takes the column's load: $said"
remove recorder $rec
element forceBeamColumn 1 1 2 1 Lobatto 1 3
checkEqual [analyze 1] 0 "step 5 with the column made again"
# the base section's moment from equilibrium with the tip load (hogging: negative), to rounding
checkClose [lindex [eleResponse 1 section 1 force] 1] -10.0 1e-9 "the column made again takes no load of the one removed"
wipe
