# An analysis step whose values leave the range of a double (an imposed displacement, a member load
# or a modulus near the largest double, a time step near the smallest, a Newmark factor that
# scales the velocities past it) fails and commits nothing: analyze returns a negative code, and
# the time and the displacements are those before the step. Each case runs in a child with invalid
# operations trapped, so a NaN formed on the way (in the profile solve, the inertia forces, the
# fiber states) fails the case even where the step is refused in the end.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) trapped_run.tcl]

# A plane frame: two elastic columns, a fiber force-based beam, a truss brace.
set frame {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 3.0; node 3 4.0 3.0; node 4 4.0 0.0
    fix 1 1 1 1; fix 4 1 1 1
    mass 2 1.0 1.0 0.0; mass 3 1.0 1.0 0.0
    uniaxialMaterial Elastic 1 200000.0
    uniaxialMaterial Steel01 2 250.0 200000.0 0.01
    section Fiber 2 { patch rect 2 4 2 -0.1 -0.05 0.1 0.05 }
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
    element forceBeamColumn 2 2 3 3 2 1
    element elasticBeamColumn 3 3 4 0.01 200000.0 0.0001 1
    element truss 4 1 3 0.001 1
    timeSeries Linear 1
    constraints Transformation; numberer RCM
    test NormDispIncr 1.0e-8 10
}
set static {integrator LoadControl 0.1; analysis Static}
set transient {rayleigh 0.01 0.0 0.0 0.001; integrator Newmark 0.5 0.25; analysis Transient}

# name, the model's loads and analysis after the frame, the steps taken before (which succeed), the
# step refused
set cases [list \
    imposedDisplacement [list {pattern Plain 1 1 { load 2 10.0 0.0 0.0; sp 2 1 1e300 }} {system ProfileSPD} \
        {algorithm ModifiedNewton} $static] {} {analyze 1} \
    memberLoad [list {pattern Plain 1 1 { eleLoad -ele 2 -type -beamUniform 1e300 }} {system BandGeneral} \
        {algorithm Newton} $static] {} {analyze 1} \
    tinyTimeStep [list {pattern Plain 1 1 { load 2 10.0 0.0 0.0 }} {system UmfPack} {algorithm Newton} $transient] \
        {analyze 1 0.01} {analyze 1 1e-320} \
    newmarkGamma [list {pattern Plain 1 1 { load 2 10.0 0.0 0.0 }} {system UmfPack} {algorithm Newton} \
        {integrator Newmark 1e300 0.3025; analysis Transient}] {analyze 1 0.01} {analyze 1 0.01} \
    modulusParameter [list {pattern Plain 1 1 { load 2 10.0 0.0 0.0 }} {system BandGeneral} {algorithm Newton} \
        $static] {analyze 1; setParameter -val 1e300 -eleRange 1 4 E} {analyze 1}]

set failures {}
foreach {name model before step} $cases {
    set script "$frame\n[join $model \n]\n"
    append script [string map [list @BEFORE@ $before @STEP@ $step] {
        foreach command [split {@BEFORE@} ";"] {
            if {[string match analyze* [string trim $command]]} {
                check {[eval $command] == 0} "the step before: $command"
            } elseif {[string trim $command] ne ""} {
                eval $command
            }
        }
        set time [getTime]
        set disp {}
        foreach n {2 3} { lappend disp [nodeDisp $n] }
        set code [@STEP@]
        check {$code < 0} "the step out of range fails: @STEP@ gave $code"
        checkEqual [getTime] $time "the time after the refused step"
        set after {}
        foreach n {2 3} { lappend after [nodeDisp $n] }
        checkEqual $after $disp "the displacements after the refused step"
    }]
    if {[catch {trappedRun $name $script} failure]} {
        lappend failures "$name: $failure"
    }
}
check {[llength $failures] == 0} "[llength $failures] cases failed:\n[join $failures \n\n]"
