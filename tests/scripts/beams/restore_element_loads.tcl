# A restored beam answers the end forces of its member loads as the saved one did. Fixed-fixed, L 100,
# a uniform load w = -0.01 at load factor 1: the end forces are the fixed-end forces alone,
# V = w L / 2 = 0.5 and M = w L^2 / 12 = 8.3333 at each end. The model is saved at factor 1, then
# restored in place (a rollback), again after a step to factor 2 (its loads then twice those saved),
# and from the store after wipe; after each the beam answers the saved forces bit for bit, and a step
# from the rollback gives the forces of the step taken before it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc beam {element} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1; fix 2 1 1 1
    geomTransf Linear 1
    section Elastic 1 1000.0 10.0 100.0
    uplevel #0 $element
    timeSeries Linear 1
    pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -0.01 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

set fixedEnd [list 0.0 0.5 [expr {1.0e4 / 1.2e3}] 0.0 0.5 [expr {-1.0e4 / 1.2e3}]]
foreach element {
    {element elasticBeamColumn 1 1 2 10.0 1000.0 100.0 1}
    {element dispBeamColumn 1 1 2 3 1 1}
    {element forceBeamColumn 1 1 2 3 1 1}
} {
    set name [lindex $element 1]
    beam $element
    checkEqual [analyze 1] 0 "$name: the step to factor 1"
    set saved [eleForce 1]
    foreach f $saved e $fixedEnd {
        # the fixed-end forces of the element's own closed form or quadrature: rounding only
        checkClose $f $e 1e-12 "$name: the fixed-end forces at factor 1 ($saved)"
    }
    file delete -force {*}[glob -nocomplain db.*]
    database File db
    save 1
    restore 1
    checkNumbers [eleForce 1] $saved "$name: the end forces after a rollback"
    checkEqual [analyze 1] 0 "$name: the step to factor 2"
    set stepped [eleForce 1]
    restore 1
    checkNumbers [eleForce 1] $saved "$name: the end forces after a rollback from factor 2"
    checkEqual [analyze 1] 0 "$name: the step to factor 2 again"
    checkNumbers [eleForce 1] $stepped "$name: the step from the rollback"
    restore 1
    checkNumbers [eleForce 1] $saved "$name: the end forces after a second rollback"
    wipe
    database File db
    restore 1
    checkNumbers [eleForce 1] $saved "$name: the end forces of the model restored after wipe"
}

# A free cantilever of a force-based element with fiber sections, under a member load and a tip load:
# its state holds the member load's share of the basic forces. The rollback answers the forces saved,
# and the step from it those of the step taken before it, bit for bit.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 3.0 0
fix 1 1 1 1
uniaxialMaterial Steel01 1 300.0 2.0e4 0.02
section Fiber 1 { patch rect 1 4 8 -0.3 -0.2 0.3 0.2 }
geomTransf Linear 1
element forceBeamColumn 1 1 2 1 Lobatto 1 5
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform -2.0 5.0; load 2 3.0 -0.4 0.0 }
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 30; algorithm Newton
integrator LoadControl 0.5; analysis Static
checkEqual [analyze 2] 0 "the cantilever to factor 1"
set saved [eleForce 1]
file delete -force {*}[glob -nocomplain db.*]
database File db
save 1
restore 1
checkNumbers [eleForce 1] $saved "the cantilever's end forces after a rollback"
checkEqual [analyze 1] 0 "the cantilever to factor 1.5"
set stepped [list [eleForce 1] [nodeDisp 2]]
restore 1
checkEqual [analyze 1] 0 "the cantilever to factor 1.5 again"
checkNumbers [concat {*}[list [eleForce 1] [nodeDisp 2]]] [concat {*}$stepped] "the cantilever's step from the rollback"
puts "restored element loads: done"
