# Which elemental loads travel: each load type of eleLoad on the smallest model that takes it,
# saved. A load without a record makes save refuse the model, naming the load's class and the
# pattern that holds it; the README lists exactly the load types that are refused, each with
# the class its reason names.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain loads.*] { file delete $f }

set models {
    beam2d {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 100 0; fix 1 1 1 1; geomTransf Linear 1
            element elasticBeamColumn 1 1 2 10 1000 50 1}
    quad   {model basic -ndm 2 -ndf 2; node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
            nDMaterial ElasticIsotropic 1 1000 0.25
            element quad 1 1 2 3 4 1 PlaneStrain 1 0 0 0 -9.81}
    brickUP {model basic -ndm 3 -ndf 4; node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
             node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
             nDMaterial ElasticIsotropic 1 1000 0.25
             element brickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1e-5 1e-5 1e-5 0 0 -9.81}
    surface {model basic -ndm 3 -ndf 3; node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
             element SurfaceLoad 1 1 2 3 4 10.0}
}
# load words, model, the class of a refused load ("" when it travels)
set cases {
    {-beamUniform 1.0}        beam2d  ""
    {beamUniform 1.0}         beam2d  ""
    {-beamPoint 1.0 0.5}      beam2d  ""
    {beamPoint 1.0 0.5}       beam2d  ""
    {-beamTemp 10.0 -10.0}    beam2d  Beam2dTempLoad
    {-selfWeight}             quad    SelfWeight
    {-SelfWeight}             quad    SelfWeight
    {-BrickW}                 brickUP BrickSelfWeight
    {-surfaceLoad}            surface SurfaceLoader
    {-SurfaceLoad}            surface SurfaceLoader
}
set refused {}
foreach {words model class} $cases {
    wipe
    eval [dict get $models $model]
    timeSeries Linear 1
    pattern Plain 7 1 [list eleLoad -ele 1 -type {*}$words]
    database File loads
    set failed [catch {save 1} message]
    if {$class eq ""} {
        check {!$failed} "eleLoad $words travels: $message"
        continue
    }
    check {$failed} "eleLoad $words is refused by save"
    check {[regexp "^WARNING save - elemental load \\d+ \\($class\\) of pattern 7 cannot be saved: it has no record; nothing was written" \
        $message]} "eleLoad $words: the refusal names $class and its pattern: $message"
    dict set refused [lindex $words 0] $class
}

# the README's items "- `eleLoad` `-kw`, ...: Class has no record." give the same keywords and classes
set f [open [file join $env(TREMVALE_TEST_LIB) .. .. .. README.md]]; set readme [read $f]; close $f
set listed {}
foreach line [split $readme "\n"] {
    if {![regexp {^- `eleLoad` (.*): (\S+) has no record\.$} $line -> keys class]} continue
    foreach {- key} [regexp -all -inline {`([^`]+)`} $keys] { dict set listed $key $class }
}
checkEqual [lsort -stride 2 $listed] [lsort -stride 2 $refused] "the README lists the refused load types"
