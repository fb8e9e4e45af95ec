# Response sensitivities of quadWithSensitivity: the plane-stress patch and the pressure case against
# their closed forms, and a distorted plane-strain mesh against central differences of full
# reanalyses (E, v, the edge pressure and a nodal load).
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
    check {[analyze $steps] == 0} "the quad model converges"
}

reliability

# --- plane-stress patch L = 2, W = 1, t = 1 under a uniform end traction sigma = 1
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 2 0
node 4 0 1; node 5 1 1; node 6 2 1
fix 1 1 1; fix 4 1 0
nDMaterial ElasticIsotropic 1 1000.0 0.25
element quadWithSensitivity 1 1 2 5 4 1.0 PlaneStress 1
element quadWithSensitivity 2 2 3 6 5 1.0 PlaneStress 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 0.5 0; load 6 0.5 0 }
parameter 1 element 1 material E; addToParameter 1 element 2 material E
parameter 2 element 1 material nu; addToParameter 2 element 2 material nu
staticSolve 2 1
checkClose [nodeDisp 3 1] 0.002 1e-12 "patch end displacement"
checkClose [nodeDisp 6 2] -2.5e-4 1e-12 "patch lateral contraction"
checkClose [sensNodeDisp 3 1 1] -2e-6 1e-14 "dux/dE"
checkClose [sensNodeDisp 6 1 1] -2e-6 1e-14 "dux/dE at the top corner"
checkClose [sensNodeDisp 6 2 1] 2.5e-7 1e-15 "duy/dE"
checkClose [sensNodeDisp 6 2 2] -1e-3 1e-12 "duy/dnu"
checkClose [sensNodeDisp 5 2 2] -1e-3 1e-12 "duy/dnu at mid-top"
checkClose [sensNodeDisp 3 1 2] 0.0 1e-14 "dux/dnu"

# --- unit square under an outward edge pressure p = 1, the pressure the parameter
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
fix 1 1 1; fix 2 0 1; fix 4 1 0
nDMaterial ElasticIsotropic 1 1000.0 0.25
element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1 1.0 0.0 0.0 0.0
timeSeries Linear 1
pattern Plain 1 1 {}
parameter 1 element 1 pressure
parameter 2 element 1 material E
staticSolve 1 1
checkClose [nodeDisp 2 1] 7.5e-4 1e-12 "biaxial stretch under the pressure"
checkClose [sensNodeDisp 2 1 1] 7.5e-4 1e-12 "dux/dp = (1 - v)/E"
checkClose [sensNodeDisp 3 2 1] 7.5e-4 1e-12 "duy/dp = (1 - v)/E"
checkClose [sensNodeDisp 2 1 2] -7.5e-7 1e-15 "dux/dE = -ux/E"
# the pressure parameter moves the response as a reanalysis does
updateParameter 1 2.0
analyze 1
checkClose [nodeDisp 2 1] 1.5e-3 1e-12 "the updated pressure acts"

# --- distorted plane-strain mesh, 2 x 2 elements on [0, 4] x [0, 2], centre node moved
proc runMesh {values sens} {
    dict with values {}
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0;   node 2 2.0 0;    node 3 4 0
    node 4 0 1.0; node 5 2.3 1.25; node 6 4 0.9
    node 7 0 2;   node 8 1.8 2;    node 9 4 2
    fix 1 1 1; fix 4 1 1; fix 7 1 1
    nDMaterial ElasticIsotropic 1 $E $nu
    element quadWithSensitivity 1 1 2 5 4 0.5 PlaneStrain 1 $p 0.0 0.0 0.0
    element quadWithSensitivity 2 2 3 6 5 0.5 PlaneStrain 1 $p 0.0 0.0 0.0
    element quadWithSensitivity 3 4 5 8 7 0.5 PlaneStrain 1 $p 0.0 0.0 0.0
    element quadWithSensitivity 4 5 6 9 8 0.5 PlaneStrain 1 $p 0.0 0.0 0.0
    timeSeries Linear 1
    pattern Plain 1 1 { load 9 $P -2.0; load 6 0.0 -3.0 }
    if {$sens} {
        parameter 1 element 1 material E
        parameter 2 element 1 material nu
        parameter 3 element 1 pressure
        parameter 4 loadPattern 1 loadAtNode 9 1
        foreach e {2 3 4} {
            addToParameter 1 element $e material E
            addToParameter 2 element $e material nu
            addToParameter 3 element $e pressure
        }
    }
    staticSolve 3 $sens
    return [list [nodeDisp 9 1] [nodeDisp 9 2] [nodeDisp 5 1] [nodeDisp 6 2]]
}

set base {E 2000.0 nu 0.3 p 0.4 P 1.5}
set names {E nu p P}
runMesh $base 1
set dds {}
foreach k {1 2 3 4} {
    lappend dds [list [sensNodeDisp 9 1 $k] [sensNodeDisp 9 2 $k] [sensNodeDisp 5 1 $k] [sensNodeDisp 6 2 $k]]
}
foreach name $names dd $dds {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runMesh [dict replace $base $name [expr {$v + $h}]] 0]
    set dn [runMesh [dict replace $base $name [expr {$v - $h}]] 0]
    foreach d $dd a $up b $dn what {ux9 uy9 ux5 uy6} {
        set fd [expr {($a - $b) / (2 * $h)}]
        check {abs($fd) > 1e-12} "d$what/d$name is not trivially zero"
        checkClose [expr {$d / $fd}] 1.0 1e-6 "d$what/d$name against central differences"
    }
}

# --- transient: a massive quad under a suddenly applied load, Newmark with sensitivity, du/dE
# against central differences of full reanalyses with the plain Newmark scheme
proc runDynamic {E sens} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 2 0; node 3 2.1 1; node 4 0 1
    fix 1 1 1; fix 4 1 1
    nDMaterial ElasticIsotropic 1 $E 0.3
    element quadWithSensitivity 1 1 2 3 4 1.0 PlaneStress 1 0.0 2.0 0.0 0.0
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0 -1.0 }
    if {$sens} { parameter 1 element 1 material E }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    if {$sens} {
        integrator NewmarkWithSensitivity 0.5 0.25
        sensitivityIntegrator -definedAbove
        sensitivityAlgorithm -computeAtEachStep
    } else {
        integrator Newmark 0.5 0.25
    }
    analysis Transient
    check {[analyze 30 0.01] == 0} "the massive quad runs"
    return [nodeDisp 3 2]
}
runDynamic 1000.0 1
set dd [sensNodeDisp 3 2 1]
set fd [expr {([runDynamic 1000.01 0] - [runDynamic 999.99 0]) / 0.02}]
check {abs($fd) > 1e-8} "the response moves with E"
checkClose [expr {$dd / $fd}] 1.0 1e-6 "transient duy/dE against central differences"
