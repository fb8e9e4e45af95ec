# Space cantilever (L = 100 along x) of displacement-based beam-columns with their own sensitivity
# operations. Elastic sections under tip loads Py, Pz and torque T:
#   dy = Py L^3 / (3 E Iz),  dz = Pz L^3 / (3 E Iy),  twist = T L / (G J),
# each differentiated for E, Iz, Iy, G and J. Then a Steel01 fiber section under a biaxial tip
# load past first yield: fy and E against central differences of full reanalyses.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
reliability

set E 29000.0; set A 20.0; set Iz 1000.0; set Iy 400.0; set G 11000.0; set J 300.0; set L 100.0
set Py 10.0; set Pz 4.0; set T 50.0

wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 $L 0 0
fix 1 1 1 1 1 1 1
section Elastic 1 $E $A $Iz $Iy $G $J
geomTransf Linear 1 0 0 1
element dispBeamColumnWithSensitivity 1 1 2 4 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 $Py $Pz $T 0 0 }
foreach {p word} {1 E 2 Iz 3 Iy 4 G 5 J 6 A} { parameter $p element 1 $word }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0
analysis Static
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
check {[analyze 1] == 0} "elastic space cantilever"

set dy [expr {$Py * $L ** 3 / (3 * $E * $Iz)}]
set dz [expr {$Pz * $L ** 3 / (3 * $E * $Iy)}]
set tw [expr {$T * $L / ($G * $J)}]
checkClose [nodeDisp 2 2] $dy 1e-12 "dy"
checkClose [nodeDisp 2 3] $dz 1e-12 "dz"
checkClose [nodeDisp 2 4] $tw 1e-12 "twist"
# {dof parameter expected}
foreach c [list \
        [list 2 1 [expr {-$dy / $E}]] [list 3 1 [expr {-$dz / $E}]] [list 4 1 0.0] \
        [list 2 2 [expr {-$dy / $Iz}]] [list 3 2 0.0] \
        [list 3 3 [expr {-$dz / $Iy}]] [list 2 3 0.0] \
        [list 4 4 [expr {-$tw / $G}]] [list 4 5 [expr {-$tw / $J}]] [list 2 6 0.0]] {
    lassign $c dof p want
    checkClose [sensNodeDisp 2 $dof $p] $want 1e-12 "d(u$dof)/d(parameter $p)"
}
# the moment about z at the fixed end is statically determinate: no sensitivity
checkClose [sensSectionForce 1 1 2 2] 0.0 1e-9 "fixed-end Mz does not depend on Iz"

proc runFiber3d {fy E sens} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 100 0 0
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Steel01 1 $fy $E 0.02
    # the fiber section carries axial force and both moments, an elastic spring the torque
    section Fiber 2 { patch rect 1 8 8 -5 -5 5 5 }
    uniaxialMaterial Elastic 3 1.0e6
    section Aggregator 1 3 T -section 2
    geomTransf Linear 1 0 0 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 90.0 60.0 0 0 0 }
    if {$sens} {
        # a space fiber section takes its material parameters in the material form
        parameter 1 element 1 section 1 material 1 fy
        parameter 2 element 1 section 1 material 1 E
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "fiber space cantilever reaches its load"
    return [list [nodeDisp 2 2] [nodeDisp 2 3]]
}

set fy 60.0
set u [runFiber3d $fy $E 1]
set got [dict create fy [list [sensNodeDisp 2 2 1] [sensNodeDisp 2 3 1]] E [list [sensNodeDisp 2 2 2] [sensNodeDisp 2 3 2]]]
check {abs([lindex [dict get $got fy] 0]) > 1e-3} "the section has yielded"
foreach dd [dict get $got E] uu $u {
    checkClose [expr {$dd * $E}] [expr {-$uu}] 1e-9 "fiber: d(u)/dE = -u/E"
}
foreach name {fy E} {
    set v [set $name]
    set h [expr {1e-5 * $v}]
    set values [dict create fy $fy E $E]
    set up [runFiber3d {*}[dict values [dict replace $values $name [expr {$v + $h}]]] 0]
    set dn [runFiber3d {*}[dict values [dict replace $values $name [expr {$v - $h}]]] 0]
    foreach dd [dict get $got $name] a $up b $dn dir {y z} {
        set fd [expr {($a - $b) / (2 * $h)}]
        checkClose $dd $fd [expr {1e-4 * abs($fd)}] "fiber: d(u$dir)/d$name against central differences"
    }
}
