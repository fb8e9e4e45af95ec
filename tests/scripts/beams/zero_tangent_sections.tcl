# Force-based elements over sections of zero tangent. A uniaxial law on a perfectly plastic plateau
# under an aggregator or a uniaxial section takes a stand-in flexibility (1e14 or 1e12) and the step
# goes on at the plateau force, with the sections' deformations adding up to the element's, so that
# unloading from the plateau is elastic from where the sections got to. A section whose flexibility
# cannot be formed at all (a fiber section whose fibers have all yielded, one with no bending
# stiffness under an elastic force-based beam) fails the step, and the element keeps its committed
# state.
#
# The bar: L = 100 on the x axis, node 1 fixed, node 2 free only along the axis; the axial law has
# E A = 1000 and fy = 2 (yield strain 0.002). An imposed end displacement u gives eps = u / L and
# N = 1000 eps while elastic; with hardening ratio b past yield N = fy + b E (eps - 0.002).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logSince {mark} {
    set f [open run.log]; set t [read $f]; close $f
    return [string range $t $mark end]
}
proc logSize {} { return [file size run.log] }
proc lineCount {text} {
    set text [string trim $text]
    return [expr {$text eq "" ? 0 : [llength [split $text \n]]}]
}

# Imposes node 2's axial displacement u by displacement control; returns analyze's result.
proc imposeAxial {u} {
    set du [expr {$u - [nodeDisp 2 1]}]
    integrator DisplacementControl 2 1 $du
    analysis Static
    return [analyze 1]
}

proc axialBar {ndm law sectionCmds elementCmd} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1; fix 2 0 1 1
        geomTransf Linear 1
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 100 0 0
        fix 1 1 1 1 1 1 1; fix 2 0 1 1 1 1 1
        geomTransf Linear 1 0 0 1
    }
    uplevel #0 [list uniaxialMaterial {*}$law]
    uniaxialMaterial Elastic 5 1.0e6
    uplevel #0 $sectionCmds
    uplevel #0 $elementCmd
    timeSeries Linear 1
    if {$ndm == 2} {
        pattern Plain 1 1 { load 2 1 0 0 }
    } else {
        pattern Plain 1 1 { load 2 1 0 0 0 0 0 }
    }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-10 20 0; algorithm Newton
}

set epp {ElasticPP 1 1000.0 0.002}
set steel {Steel01 1 2.0 1000.0 0.01}
set agg2 {section Aggregator 2 1 P 5 Mz}
set agg3 {section Aggregator 2 1 P 5 Mz 5 My 5 T}
# the axial law as a uniaxial section under an aggregator that adds the moment
set uniaxial2 {section Uniaxial 3 1 P; section Aggregator 2 5 Mz -section 3}
set force2 {element forceBeamColumn 1 1 2 1 Lobatto 2 2}
set force3 {element forceBeamColumn 1 1 2 1 Lobatto 2 2}
# E A = 1000 in the interior as in the hinges, so that the axial flexibility is L / 1000 throughout
set hinges2 {element beamWithHinges 1 1 2 2 10.0 2 10.0 1000.0 1.0 1.0e4 1}
set hinges3 {element beamWithHinges 1 1 2 2 10.0 2 10.0 1000.0 1.0 1.0e4 1.0e4 1.0e4 1.0 1}
set failed "failed to get compatible element forces & deformations for element: 1"

# ndm, law, sections, element. Past yield at u = 0.3 with b = 0.01: uniform sections,
# N = 2 + 0.01 * 1000 * (0.003 - 0.002) = 2.01; hinges of total length 20 in series with the elastic
# interior of 80: 0.3 = 80 N / 1000 + 20 (0.002 + (N - 2) / 10), N = 4.26 / 2.08.
foreach {ndm law sections element past} [list \
    2 $steel $agg2 $force2 2.01 \
    3 $steel $agg3 $hinges3 [expr {4.26 / 2.08}]] {
    set what "[lindex $element 1] over '$sections' with [lindex $law 0]"
    axialBar $ndm $law $sections $element
    checkEqual [imposeAxial 0.1] 0 "$what: the elastic step"
    # the element's forces are exact in the elastic range: a few roundings of EA u / L
    checkClose [lindex [eleResponse 1 basicForce] 0] 1.0 1e-12 "$what: N in the elastic step"
    set mark [logSize]
    checkEqual [imposeAxial 0.3] 0 "$what: the step past yield is formed"
    checkEqual [lineCount [logSince $mark]] 0 "$what: a formed step says nothing"
    # the element converges to 1e-10 in energy, far below this
    checkClose [lindex [eleResponse 1 basicForce] 0] $past 1e-9 "$what: N past yield"
}

# The elastic-perfectly-plastic bar taken to u = 0.1, 0.3, 0.5 and back to 0.2: N = 1, 2, 2, then the
# elastic unloading of the sections' plastic strain, 2 + (0.2 - 0.5) / (L / E A) = -1, whatever share
# of it each section on the plateau took (the hinges too: their interior is as stiff). Every step is
# formed and silent. Energy tests alone accept the sections' deformations where they stood on the
# plateau (its stand-in flexibility makes the element's tangent vanish along it): N = 2 at the end.
foreach {ndm sections element} [list \
    2 $agg2 $force2 \
    2 $uniaxial2 $force2 \
    3 $agg3 $force3 \
    2 $agg2 $hinges2 \
    3 $agg3 $hinges3] {
    set what "[lindex $element 1] in [set ndm]-D over '$sections' with ElasticPP"
    axialBar $ndm $epp $sections $element
    foreach u {0.1 0.3 0.5 0.2} N {1.0 2.0 2.0 -1.0} {
        set mark [logSize]
        checkEqual [imposeAxial $u] 0 "$what: the step to u = $u"
        checkEqual [lineCount [logSince $mark]] 0 "$what: the step to u = $u says nothing"
        # the sections' deformations add up to the element's within its tolerance of 1e-12 in the energy
        # of its initial stiffness E A / L = 10 (a deformation defect below 3e-7), N within 3e-6
        checkClose [lindex [eleResponse 1 basicForce] 0] $N 1e-5 "$what: N at u = $u"
    }
}

# A fiber section of ElasticPP fibers (E A = 1000, N_y = 2; two in the plane, four in space, so that
# the elastic section bends about every axis): past yield every fiber has yielded
# and the section has no tangent at all, so its flexibility cannot be formed; the step fails and the
# element keeps its committed state.
set fiber2 {section Fiber 2 { fiber 5.0 0.0 0.5 1; fiber -5.0 0.0 0.5 1 }}
set fiber3 {section Fiber 2 -GJ 1.0e4 {
    fiber 5.0 5.0 0.25 1; fiber -5.0 5.0 0.25 1; fiber 5.0 -5.0 0.25 1; fiber -5.0 -5.0 0.25 1
}}
foreach {ndm sections element cls} [list \
    2 $fiber2 $force2 ForceBeamColumn2d \
    3 $fiber3 $force3 ForceBeamColumn3d \
    2 $fiber2 $hinges2 ForceBeamColumn2d] {
    set what "[lindex $element 1] in [set ndm]-D over a fiber section with ElasticPP fibers"
    axialBar $ndm $epp $sections $element
    checkEqual [imposeAxial 0.1] 0 "$what: the elastic step"
    checkClose [lindex [eleResponse 1 basicForce] 0] 1.0 1e-12 "$what: N in the elastic step"
    set mark [logSize]
    set rc [imposeAxial 0.3]
    check {$rc < 0} "$what: the step past yield fails (got $rc)"
    set said [logSince $mark]
    check {[string first "$cls\::update - $failed - the flexibility of section " $said] >= 0} \
        "$what: the element reports it, naming the section: $said"
    # one line from the element, then one from each layer above it (domain, integrator, analysis,
    # the analyze command): not one per section and iteration of the element's own loop
    check {[lineCount $said] <= 5} "$what: the failed step is said in at most 5 lines, got [lineCount $said]"
    checkClose [lindex [eleResponse 1 basicForce] 0] 1.0 1e-12 "$what: N stays the committed one"
    checkClose [nodeDisp 2 1] 0.1 1e-12 "$what: the node stays where it was committed"
}

# Elastic force-based elements form their flexibility once from the sections' initial flexibilities: a
# hinge section with no bending stiffness (every fiber on the axis) cannot give one, and the step fails
# instead of taking the hinge as rigid (a cantilever with a free hinge at its base is a mechanism).
foreach {ndm sectionCmd cls} {
    2 {section Fiber 3 { fiber 0.0 0.0 1.0 1 }} ElasticForceBeamColumn2d
    3 {section Fiber 3 -GJ 1.0e4 { fiber 0.0 0.0 1.0 1 }} ElasticForceBeamColumn3d
} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 100 0
        fix 1 1 1 1
        geomTransf Linear 1
        section Elastic 5 1000.0 1.0 1.0e4
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 100 0 0
        fix 1 1 1 1 1 1 1
        geomTransf Linear 1 0 0 1
        section Elastic 5 1000.0 1.0 1.0e4 1.0e4 1.0 1.0e4
    }
    uniaxialMaterial Elastic 1 1000.0
    eval $sectionCmd
    element elasticForceBeamColumn 1 1 2 1 HingeRadau 3 10.0 5 10.0 5
    timeSeries Linear 1
    if {$ndm == 2} {
        pattern Plain 1 1 { load 2 0 0.1 0 }
    } else {
        pattern Plain 1 1 { load 2 0 0.1 0 0 0 0 }
    }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-10 20 0; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    set mark [logSize]
    set rc [analyze 1]
    check {$rc < 0} "$cls with a hinge of no bending stiffness: the step fails (got $rc)"
    set said [logSince $mark]
    check {[string first "$cls\::update - element 1: the flexibility of section 1 could not be formed" $said] >= 0} \
        "$cls: the element names the section"
    # once for the step's trial state and once for the committed state the analysis goes back to
    set n [regexp -all -line "^$cls\\:\\:update - element 1: " $said]
    check {$n <= 2} "$cls: the element says it at most twice in a failed step, got $n"
    checkClose [nodeDisp 2 2] 0.0 0.0 "$cls: the node is not moved"
}
# Imposed displacements past yield (0.2), as a user would try again and further: every step fails,
# each in a few lines of the log, the element named once per step. The displacement-based element over
# the plateau fails in the solve of its singular stiffness, as few lines.
foreach {ndm sections element tag} [list 2 $fiber2 $force2 ForceBeamColumn2d 3 $fiber3 $force3 ForceBeamColumn3d \
        2 $agg2 {element dispBeamColumn 1 1 2 1 Lobatto 2 2} {} \
        3 $agg3 {element dispBeamColumn 1 1 2 1 Lobatto 2 2} {}] {
    axialBar $ndm $epp $sections $element
    foreach u {0.3 0.5 0.4} {
        set mark [logSize]
        set rc [imposeAxial $u]
        set said [logSince $mark]
        set what "[lindex $element 1] in [set ndm]-D, u = $u"
        check {$rc < 0} "$what: the step fails (got $rc)"
        check {[lineCount $said] <= 5} "$what: at most 5 lines in the log, got [lineCount $said]: $said"
        if {$tag ne ""} {
            checkEqual [regexp -all "$tag\\:\\:update - $failed - the flexibility of section 1 \\(Fiber" \
                $said] 1 "$what: the element and its section named once"
        }
        checkClose [nodeDisp 2 1] 0.0 0.0 "$what: the node stays at the committed origin"
    }
}

# The pushover of a cantilever whose shear yields: L = 100, an elastic section aggregated with a shear
# law of G A = 100 and V_y = 10, Lobatto 5, the tip pushed in steps of 5. Elastic, the tip moves
# V (L^3 / (3 E I) + L / (G A)); past yield the shear stays at 10 and the tip's further motion is shear
# deformation at every section, (u - L^3 V / (3 E I)) / L each. Unloading by 5 is elastic. E I = 1e5,
# and 1e7, where the bending flexibility is below the last bit of the plateau's stand-in one where they
# share entries of the element flexibility.
foreach EI {1.0e5 1.0e7} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    geomTransf Linear 1
    section Elastic 1 1000.0 10.0 [expr {$EI / 1000.0}]
    uniaxialMaterial ElasticPP 2 100.0 0.1
    section Aggregator 3 2 Vy -section 1
    element forceBeamColumn 1 1 2 1 Lobatto 3 5
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 1 0 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-10 20 0; algorithm Newton
    integrator DisplacementControl 2 2 5.0; analysis Static
    set flex [expr {1.0e6 / (3.0 * $EI) + 1.0}]
    for {set k 1} {$k <= 16} {incr k} {
        set u [expr {5.0 * $k}]
        checkEqual [analyze 1] 0 "pushover, E I $EI: the step to u = $u"
        set V [expr {$u < 10.0 * $flex ? $u / $flex : 10.0}]
        # the displacement increments converge to 1e-10: the shear within G A / L of that
        checkClose [getLoadFactor 1] $V 1e-8 "pushover, E I $EI: V at u = $u"
    }
    checkClose [nodeDisp 2 2] 80.0 1e-12 "pushover, E I $EI: the tip where the steps put it"
    for {set i 1} {$i <= 5} {incr i} {
        checkClose [expr {abs([lindex [eleResponse 1 section $i deformation] 2])}] \
            [expr {(80.0 - 1.0e7 / (3.0 * $EI)) / 100.0}] 1e-8 "pushover, E I $EI: the shear deformation of section $i"
    }
    integrator DisplacementControl 2 2 -5.0
    checkEqual [analyze 1] 0 "pushover, E I $EI: unloading to u = 75"
    checkClose [getLoadFactor 1] [expr {10.0 - 5.0 / $flex}] 1e-8 "pushover, E I $EI: V after elastic unloading"
}
puts "zero-tangent sections: done"
