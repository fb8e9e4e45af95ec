# Response sensitivities of bbarBrickWithSensitivity: the unit cube in uniaxial tension against its
# closed form, and two distorted bricks against central differences of full reanalyses (E, v and a
# nodal load).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log

proc staticSolve {steps sens} {
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl [expr {1.0 / $steps}]
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze $steps] == 0} "the brick model converges"
}

reliability

# --- unit cube, E = 1000, v = 0.25, sigma_xx = 1 on the face x = 1
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
fix 1 1 1 1; fix 4 1 0 1; fix 5 1 1 0; fix 8 1 0 0
fix 2 0 1 1; fix 3 0 0 1; fix 6 0 1 0
nDMaterial ElasticIsotropic 1 1000.0 0.25
element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1
timeSeries Linear 1
pattern Plain 1 1 { foreach n {2 3 6 7} { load $n 0.25 0 0 } }
parameter 1 element 1 material E
parameter 2 element 1 material nu
staticSolve 2 1
checkClose [nodeDisp 7 1] 1e-3 1e-12 "cube stretch"
checkClose [nodeDisp 7 2] -2.5e-4 1e-12 "cube contraction"
checkClose [sensNodeDisp 7 1 1] -1e-6 1e-14 "dux/dE"
checkClose [sensNodeDisp 7 2 2] -1e-3 1e-12 "duy/dnu"
checkClose [sensNodeDisp 7 3 2] -1e-3 1e-12 "duz/dnu"
checkClose [sensNodeDisp 7 1 2] 0.0 1e-14 "dux/dnu"

# --- two distorted bricks, clamped at x = 0, an oblique tip load
proc runBricks {values sens} {
    dict with values {}
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0;     node 2 1.1 0 0.1;    node 3 2 0 0
    node 4 0 1 0;     node 5 0.9 1.2 0;    node 6 2 1 0.1
    node 7 0 0 1;     node 8 1.0 -0.1 1.1; node 9 2 0 1
    node 10 0 1 1;    node 11 1.2 1 1;     node 12 2 1.1 1
    foreach n {1 4 7 10} { fix $n 1 1 1 }
    nDMaterial ElasticIsotropic 1 $E $nu
    element bbarBrickWithSensitivity 1 1 2 5 4 7 8 11 10 1
    element bbarBrickWithSensitivity 2 2 3 6 5 8 9 12 11 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 12 $P -0.4 -1.0; load 9 0.0 0.5 -0.7 }
    if {$sens} {
        parameter 1 element 1 material E; addToParameter 1 element 2 material E
        parameter 2 element 1 material nu; addToParameter 2 element 2 material nu
        parameter 3 loadPattern 1 loadAtNode 12 1
    }
    staticSolve 2 $sens
    return [list [nodeDisp 12 1] [nodeDisp 12 3] [nodeDisp 11 2] [nodeDisp 9 3]]
}

set base {E 3000.0 nu 0.35 P 0.8}
set names {E nu P}
runBricks $base 1
set dds {}
foreach k {1 2 3} {
    lappend dds [list [sensNodeDisp 12 1 $k] [sensNodeDisp 12 3 $k] [sensNodeDisp 11 2 $k] [sensNodeDisp 9 3 $k]]
}
foreach name $names dd $dds {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runBricks [dict replace $base $name [expr {$v + $h}]] 0]
    set dn [runBricks [dict replace $base $name [expr {$v - $h}]] 0]
    foreach d $dd a $up b $dn what {ux12 uz12 uy11 uz9} {
        set fd [expr {($a - $b) / (2 * $h)}]
        check {abs($fd) > 1e-12} "d$what/d$name is not trivially zero"
        checkClose [expr {$d / $fd}] 1.0 1e-6 "d$what/d$name against central differences"
    }
}
