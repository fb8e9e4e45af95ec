# An element's loads leave the model with it: two fixed-ended beams of span L = 120 carry the same
# member load, and `remove element 2` takes beam 2's loads out of their patterns, naming them. The
# model then saves and restores in a new process, where beam 1 still carries its load (fixed-end
# moment w L^2 / 12 = 2400 for w = 2, P L / 8 = 45 for P = 3 at midspan), and a beam made again
# under tag 2 takes no load (zero end forces).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain loads.* child.tcl] { file delete $f }

set nodes {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 120 0; node 3 0 50; node 4 120 50
    fix 1 1 1 1; fix 2 0 1 1; fix 3 1 1 1; fix 4 0 1 1
    geomTransf Linear 1
    section Elastic 2 29000.0 100.0 1000.0
}
set analysis {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}
# the end moment at I of a beam (its local force vector: N V M at I, then at J); a moment formed
# again from the same state agrees to rounding (1e-12)
proc endMoment {tag} { return [lindex [eleResponse $tag localForce] 2] }

# {beam words after the tag and nodes} {load words} {|M| at the ends, where the element forms it
# exactly; the force-based beam integrates the kinked moment of a point load with its five points}
foreach {beam load moment} {
    {100.0 29000.0 1000.0 1}   {-beamUniform -2.0}    2400.0
    {100.0 29000.0 1000.0 1}   {-beamPoint -3.0 0.5}  45.0
    {forceBeamColumn 1 Lobatto 2 5} {-beamUniform -2.0} 2400.0
    {forceBeamColumn 1 Lobatto 2 5} {-beamPoint -3.0 0.5} ""
    {dispBeamColumn 5 2 1}     {-beamUniform -2.0}    2400.0
} {
    if {[string is double [lindex $beam 0]]} { set beam [list elasticBeamColumn {*}$beam] }
    set type [lindex $beam 0]
    set make [list element $type 2 3 4 {*}[lrange $beam 1 end]]
    set what "$type $load"
    wipe
    eval $nodes
    element $type 1 1 2 {*}[lrange $beam 1 end]
    eval $make
    timeSeries Constant 1
    pattern Plain 1 1 [list eleLoad -ele 1 2 -type {*}$load]
    pattern Plain 2 1 [list eleLoad -ele 2 -type {*}$load]
    eval $analysis
    checkEqual [analyze 1] 0 "$what: the loaded step"
    set m1 [endMoment 1]
    if {$moment ne ""} { checkClose [expr {abs($m1)}] $moment 1e-9 "$what: the fixed-end moment" }
    set moment [expr {abs($m1)}]
    checkClose [endMoment 2] [expr {2 * $m1}] 1e-12 "$what: beam 2 carries both loads"

    # the removal names beam 2's loads and takes them
    logFile removal.log
    remove element 2
    logFile rest.log
    set f [open removal.log]; set said [read $f]; close $f
    check {[string match "*remove element 2 - its elemental loads are removed with it: load * of pattern 1, load * of pattern 2\n*" $said]} \
        "$what: the removal names the loads: $said"

    # the model saves and restores in a new process, beam 1 with its load
    database File loads
    save 1
    set f [open child.tcl w]
    puts $f "model basic -ndm 2 -ndf 3; database File loads; restore 1"
    puts $f "geomTransf Linear 1; section Elastic 2 29000.0 100.0 1000.0; $make"
    puts $f $analysis
    puts $f {analyze 1; puts "MOMENTS [lindex [eleResponse 1 localForce] 2] [eleResponse 2 localForce]"}
    close $f
    catch {exec $env(TREMVALE) child.tcl 2>@1} out
    check {[regexp {MOMENTS (\S+) (.*)} $out -> restored forces]} "$what: the restore: $out"
    checkClose [expr {abs($restored)}] $moment 1e-12 "$what: beam 1 keeps its load after the restore"
    checkNumbers $forces {0 0 0 0 0 0} "$what: a beam made again under tag 2 takes no load after the restore"

    # and in this process
    eval $make
    eval $analysis
    checkEqual [analyze 1] 0 "$what: the step after the removal"
    checkClose [expr {abs([endMoment 1])}] $moment 1e-12 "$what: beam 1 keeps its load"
    checkNumbers [eleResponse 2 localForce] {0 0 0 0 0 0} "$what: the new beam 2 takes no load"
    foreach f [glob -nocomplain loads.* child.tcl] { file delete $f }
}

puts "save_removed_element_loads: a removed element's loads went with it, and the model restored"
