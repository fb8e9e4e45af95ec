# A model-building command given a tag twice, or a tag that names nothing, says so in one line: the
# command, the cause and the script's name and line, in place of the lines of the library, the
# Domain and the command that each said part of it (a print of the object among them). Each case is
# the last line of a small script, run by source so that the line is the script's own; the model the
# script builds first is left as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set model {
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 3.0; node 3 4.0 3.0
fix 1 1 1 1
uniaxialMaterial Elastic 1 200000.0
nDMaterial ElasticIsotropic 1 1000.0 0.25
section Elastic 1 200000.0 0.01 0.0001
geomTransf Linear 1
element elasticBeamColumn 1 1 2 0.01 200000.0 0.0001 1
timeSeries Linear 1
pattern Plain 1 1 {}
damageModel Kratzig 1 0.05 0.05
frictionModel Coulomb 1 0.1
region 1 -ele 1
parameter 1
section FiberInt 3 -NStrip 1 10.0 1 10.0 1 10.0 { fiber -5.0 0.0 50.0 1; fiber 0.0 0.0 50.0 1; fiber 5.0 0.0 50.0 1; Hfiber 0.0 0.0 0.5 1 }
}
# the command, then the one line it writes before "(case.tcl line N)"
set cases {
    {uniaxialMaterial Steel01 1 300 200000 0.01}
        "WARNING uniaxialMaterial Steel01 1: a uniaxial material with tag 1 already exists"
    {nDMaterial ElasticIsotropic 1 1000.0 0.25}
        "WARNING nDMaterial ElasticIsotropic 1: an nDMaterial with tag 1 already exists"
    {section Fiber 1 { patch rect 1 2 2 -0.1 -0.1 0.1 0.1 }}
        "WARNING section Fiber 1: a section with tag 1 already exists"
    {geomTransf PDelta 1}
        "WARNING geomTransf PDelta 1: a coordinate transformation with tag 1 already exists"
    {element truss 1 2 3 1.0 1}
        "WARNING element truss 1: an element with tag 1 already exists"
    {timeSeries Constant 1}
        "WARNING timeSeries Constant 1: a time series with tag 1 already exists"
    {pattern Plain 1 1 {}}
        "WARNING pattern Plain 1: a load pattern with tag 1 already exists"
    {damageModel Kratzig 1 0.05 0.05}
        "WARNING damageModel Kratzig 1: a damage model with tag 1 already exists"
    {frictionModel Coulomb 1 0.2}
        "WARNING frictionModel Coulomb 1: a friction model with tag 1 already exists"
    {section Fiber 2 { patch rect 9 2 2 -0.1 -0.1 0.1 0.1 }}
        "WARNING section Fiber 2, a patch or layer: no uniaxial material with tag 9 exists"
    {section Fiber 2 { layer straight 9 2 0.1 0.0 0.0 1.0 1.0 }}
        "WARNING section Fiber 2, a patch or layer: no uniaxial material with tag 9 exists"
    {section Fiber 2 { fiber 0.0 0.0 0.1 9 }}
        "WARNING section 2 fiber 0.0 0.0 0.1 9: no uniaxial material with tag 9 exists"
    {section Aggregator 2 9 P}
        "WARNING section Aggregator 2: no uniaxial material with tag 9 exists"
    {element forceBeamColumn 2 2 3 5 9 1}
        "WARNING element forceBeamColumn 2: no section with tag 9 exists"
    {element dispBeamColumn 2 2 3 5 1 9}
        "WARNING element dispBeamColumn 2: no coordinate transformation with tag 9 exists"
    {element elasticBeamColumn 2 2 3 0.01 200000.0 0.0001 9}
        "WARNING element elasticBeamColumn 2: no coordinate transformation with tag 9 exists"
    {element zeroLength 2 2 3 -mat 9 -dir 1}
        "WARNING element zeroLength 2: no uniaxial material with tag 9 exists"
    {uniaxialMaterial Parallel 2 1 9}
        "WARNING uniaxialMaterial Parallel 2: no uniaxial material with tag 9 exists"
    {pattern Plain 2 9 {}}
        "WARNING pattern Plain 2: no time series with tag 9 exists"
    {load 9 1.0 0.0 0.0}
        "WARNING load 9: no node with tag 9 exists"
    {load 2 1.0 0.0 0.0 -pattern 9}
        "WARNING load 2: no load pattern with tag 9 exists"
    {mass 9 1.0 1.0 0.0}
        "WARNING mass 9: no node with tag 9 exists"
    {fix 9 1 1 1}
        "WARNING fix 9: no node with tag 9 exists"
    {equalDOF 2 9 1}
        "WARNING equalDOF 2 9: no node with tag 9 exists"
    {rigidLink beam 2 9}
        "WARNING rigidLink beam 2 9: no node with tag 9 exists"
    {eleLoad -ele 9 -type -beamUniform 1.0}
        "WARNING eleLoad: no element with tag 9 exists"
    {element truss 2 2 9 1.0 1}
        "WARNING element truss 2: no node with tag 9 exists"
    {pattern Plain 2 1 { load 9 1.0 0.0 0.0 }}
        "WARNING load 9: no node with tag 9 exists"
    {element dispBeamColumnInt 2 2 3 3 9 1 0.4}
        "WARNING element dispBeamColumnInt 2: no section with tag 9 exists"
    {element dispBeamColumnInt 2 2 3 3 3 9 0.4}
        "WARNING element dispBeamColumnInt 2: no coordinate transformation with tag 9 exists"
    {element elastomericBearing 2 2 3 100.0 10.0 0.05 -P 9 -Mz 1}
        "WARNING element elastomericBearing 2: no uniaxial material with tag 9 exists"
    {element elastomericBearing 2 2 9 100.0 10.0 0.05 -P 1 -Mz 1}
        "WARNING element elastomericBearing 2: no node with tag 9 exists"
    {element flatSliderBearing 2 2 3 9 0.01 -P 1 -Mz 1}
        "WARNING element flatSliderBearing 2: no friction model with tag 9 exists"
    {element twoNodeLink 2 2 3 -mat 9 -dir 1}
        "WARNING element twoNodeLink 2: no uniaxial material with tag 9 exists"
    {element Joint2D 2 1 2 3 1 2 1 0}
        "WARNING element Joint2D 2: a node with tag 2 already exists"
    {element Tri31 2 1 2 3 0.1 PlaneStress 9}
        "WARNING element Tri31 2: no nDMaterial with tag 9 exists"
    {element inelastic2dYS01 2 2 3 20.0 29000.0 1400.0 9 9 0}
        "WARNING element inelastic2dYS01 2: no yield surface with tag 9 exists"
    {element elastic2dGNL 2 2 9 20.0 29000.0 1400.0}
        "WARNING element elastic2dGNL 2: no node with tag 9 exists"
    {element genericCopy 2 -node 2 3 -src 9}
        "WARNING element genericCopy 2: no element with tag 9 exists"
    {element CoupledZeroLength 2 2 3 1 2 9}
        "WARNING element CoupledZeroLength 2: no uniaxial material with tag 9 exists"
    {element corotTruss 2 2 3 9}
        "WARNING element corotTruss 2: no section with tag 9 exists"
    {element ModElasticBeam2d 2 2 3 0.01 200000.0 0.0001 1.0 1.0 1.0 9}
        "WARNING element ModElasticBeam2d 2: no coordinate transformation with tag 9 exists"
    {uniaxialMaterial MinMax 2 9 -min -0.01 -max 0.01}
        "WARNING uniaxialMaterial MinMax 2: no uniaxial material with tag 9 exists"
    {uniaxialMaterial InitStressMaterial 2 9 10.0}
        "WARNING uniaxialMaterial InitStressMaterial 2: no uniaxial material with tag 9 exists"
    {uniaxialMaterial Fatigue 2 9}
        "WARNING uniaxialMaterial Fatigue 2: no uniaxial material with tag 9 exists"
    {uniaxialMaterial Backbone 2 9}
        "WARNING uniaxialMaterial Backbone 2: no hysteretic backbone with tag 9 exists"
    {uniaxialMaterial CloughDamage 2 1000.0 10.0 -10.0 0.05 0.2 -0.05 0.1 -0.1 9 0 0 0}
        "WARNING uniaxialMaterial CloughDamage 2: no damage model with tag 9 exists"
    {uniaxialMaterial LimitState 2 60.0 0.002 70.0 0.02 75.0 0.04 -60.0 -0.002 -70.0 -0.02 -75.0 -0.04 0.8 0.2 0.0 0.0 0.0 9 1}
        "WARNING uniaxialMaterial LimitState 2: no limit curve with tag 9 exists"
    {uniaxialMaterial PyLiq1 2 1 10.0 0.01 0.3 0.0 0.1 -timeSeries 9}
        "WARNING uniaxialMaterial PyLiq1 2: no time series with tag 9 exists"
    {nDMaterial PlaneStress 2 9}
        "WARNING nDMaterial PlaneStress 2: no nDMaterial with tag 9 exists"
    {nDMaterial PlateRebar 2 9 90.0}
        "WARNING nDMaterial PlateRebar 2: no uniaxial material with tag 9 exists"
    {nDMaterial FluidSolidPorous 2 2 9 2.2e6}
        "WARNING nDMaterial FluidSolidPorous 2: no nDMaterial with tag 9 exists"
    {nDMaterial ReinforcedConcretePlaneStress 2 0.0 9 1 1 1 0.0 1.5708 0.02 0.02 -4.0 60.0 29000.0 -0.002}
        "WARNING nDMaterial ReinforcedConcretePlaneStress 2: no uniaxial material with tag 9 exists"
    {section PlateFiber 2 9 0.1}
        "WARNING section PlateFiber 2: no nDMaterial with tag 9 exists"
    {section YS_Section2D01 2 29000.0 20.0 1400.0 9}
        "WARNING section YS_Section2D01 2: no yield surface with tag 9 exists"
    {yieldSurface_BC Orbison2D 2 400.0 2000.0 9}
        "WARNING yieldSurface_BC Orbison2D 2: no yield-surface evolution model with tag 9 exists"
    {ysEvolutionModel kinematic2D01 2 0.5 9 9 0.5}
        "WARNING ysEvolutionModel kinematic2D01 2: no plastic material with tag 9 exists"
    {hystereticBackbone Material 2 9}
        "WARNING hystereticBackbone Material 2: no uniaxial material with tag 9 exists"
    {pattern UniformExcitation 2 1 -accel 9}
        "WARNING pattern UniformExcitation 2: no time series with tag 9 exists"
    {pattern MultipleSupport 2 { groundMotion 1 Plain -accel 1; groundMotion 1 Plain -accel 1 }}
        "WARNING groundMotion 1: a ground motion with tag 1 already exists"
    {pattern MultipleSupport 2 { groundMotion 2 Interpolated 9 -fact 1.0 }}
        "WARNING groundMotion 2: no ground motion with tag 9 exists"
    {pattern MultipleSupport 2 { groundMotion 1 Plain -accel 1; imposedMotion 2 1 9 }}
        "WARNING imposedMotion 2 1 9: no ground motion with tag 9 exists"
    {sp 2 1 0.0 -pattern 9}
        "WARNING sp 2: no load pattern with tag 9 exists"
    {timeSeries {Constant 1}}
        "WARNING timeSeries Constant 1: a time series with tag 1 already exists"
    {region 1 -ele 1}
        "WARNING region 1: a region with tag 1 already exists"
    {parameter 1}
        "WARNING parameter 1: a parameter with tag 1 already exists"
    {parameter 2 node 9 disp 1}
        "WARNING parameter 2: no node with tag 9 exists"
    {setElementRayleighFactors 9 0.1 0.0 0.0 0.0}
        "WARNING setElementRayleighFactors 9: no element with tag 9 exists"
    {block2D 1 1 2 5 quad "1.0 PlaneStress 1" {1 0.0 0.0  2 2.0 0.0  3 2.0 1.0  4 0.0 1.0}}
        "WARNING block2D 1: a node with tag 2 already exists"
    {recorder Damage 9 -file d.out -section 1 -dof 0 -damage 1}
        "WARNING recorder Damage 9: no element with tag 9 exists"
    {recorder Damage 1 -file d.out -section 1 -dof 0 -damage 4}
        "WARNING recorder Damage 1: no damage model with tag 4 exists"
}

proc snapshot {} {
    file delete -force snap.out
    print -file snap.out
    set f [open snap.out]; set t [read $f]; close $f
    return [list $t [getEleTags] [getNodeTags]]
}
set line [expr {[llength [split [string trim $model \n] \n]] + 1}]
foreach {command expected} $cases {
    wipe
    set f [open case.tcl w]; puts $f [string trim $model \n]; close $f
    source case.tcl
    set before [snapshot]
    set f [open case.tcl a]; puts $f $command; close $f
    wipe
    logFile said.log
    set failed [catch {source case.tcl} why]
    logFile other.log
    set f [open said.log]; set said [string trim [read $f]]; close $f
    check {$failed} "'$command' is refused"
    checkEqual $said "$expected (case.tcl line $line)" "'$command' says it in one line"
    checkEqual [snapshot] $before "'$command' left the model as it was"
}

# What a refusal holds back ends with it: a refused command caught inside a body, then a command of
# the body that warns and succeeds, each write their line.
wipe
set f [open body.tcl w]
puts $f "model basic -ndm 2 -ndf 3\nnode 1 0.0 0.0\ntimeSeries Linear 1"
puts $f "pattern Plain 1 1 {\n    catch {load 9 1.0 0.0 0.0}\n    node 7 5.0 5.0 -mas 1.0\n}"
close $f
logFile said.log
source body.tcl
logFile other.log
set f [open said.log]; set said [string trim [read $f]]; close $f
checkEqual $said "WARNING load 9: no node with tag 9 exists (body.tcl line 4)\nWARNING node 7: word -mas is not an option of node, skipped (body.tcl line 4)" \
    "the caught refusal, then the warning of the next command"
checkEqual [lsort -integer [getNodeTags]] {1 7} "the body went on"
