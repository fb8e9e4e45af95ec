# Model objects whose values carry their arithmetic beyond the range of a double (a value that
# overflows, or underflows to zero and is then divided by) or out of the domain of their formulas
# (0/0, the root or fractional power of a negative number, the inverse Jacobian of a collapsed
# brick) are refused with a reason, and the model keeps what it had; directions and laws that are sound at any scale are taken. Each case runs in a
# child with invalid operations trapped, so a NaN formed on the way fails the case even where the
# command's answer comes out right.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) trapped_run.tcl]

set range "its values carry the arithmetic beyond the range of a double"
set plane {model basic -ndm 2 -ndf 3}

# frame, command, the text of the refusal (a substring of the command's Tcl error), and a sound
# command of the same tag, which is taken afterwards: nothing of the refused object stayed
set refused [list \
    concrete06 $plane {uniaxialMaterial Concrete06 17 -30.0 -0.002 1e300 1.0 0.32 3.0 0.0001 0.4 0.08} \
        "uniaxialMaterial Concrete06 17 - $range" {uniaxialMaterial Elastic 17 1.0} \
    smearedSteel $plane {uniaxialMaterial SteelZ01 11 1e-320 200000.0 30.0 0.01} \
        "WARNING invalid E0 - the yield strain fy/E0 must be at least the precision of a double" \
        {uniaxialMaterial Elastic 11 1.0} \
    reinforcingSteel $plane {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 2147483647 0.01 0.15} \
        "uniaxialMaterial ReinforcingSteel 1 - $range" {uniaxialMaterial Elastic 1 1.0} \
    j2 $plane {nDMaterial J2Plasticity 1 1000.0 1e300 2.0 3.0 10.0 50.0} "nDMaterial J2Plasticity 1 - $range" \
        {nDMaterial ElasticIsotropic 1 1000.0 0.3} \
    sand02 {model basic -ndm 3 -ndf 3} \
        {nDMaterial PressureDependMultiYield02 1 3 2.0 1.0e4 3.0e4 1e-320 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0 20 5.0 3.0 1.0 0.0 0.6} \
        "nDMaterial PressureDependMultiYield02 1 - $range" {nDMaterial ElasticIsotropic 1 1000.0 0.3} \
    wideFlange "$plane; uniaxialMaterial Elastic 1 2e5" {section WFSection2d 1 1 1e300 1 5 1 8 2} \
        "section WFSection2d 1 - $range" {section Elastic 1 2e5 0.01 1e-4} \
    farTruss {model basic -ndm 2 -ndf 2; node 1 0 0; node 2 1e200 0; node 3 1 0; uniaxialMaterial Elastic 1 1000} \
        {element truss 1 1 2 1.0 1} "element truss 1 - $range" {element truss 1 1 3 1.0 1} \
    lognormal "$plane; reliability" {randomVariable 1 lognormal -mean 1e-320 -stdv 20} "randomVariable 1 - $range" \
        {randomVariable 1 normal -mean 1 -stdv 0.1} \
    hardeningSlope $plane {plasticMaterial multiLinearKp 5 0 1e-320 10 5 9} \
        "the stiffness slope between two break points overflows" {plasticMaterial null 5} \
    sandBackbone $plane {hystereticBackbone ReeseSand 5 -1e300 0.02 50 0.06 70} "kx must have the sign of pm" \
        {hystereticBackbone ReeseSand 5 5000 0.02 50 0.06 70} \
    footingFS $plane {section soilFootingSection2d 9 0 100.0 1.0 1200.0 500.0 0.1 0.1} "WARNING invalid FS" \
        {section soilFootingSection2d 9 2 100.0 1.0 1200.0 500.0 0.1 0.1} \
    userConcreteFt $plane {nDMaterial PlaneStressUserMaterial 50 40 7 30 0 6 0.002 0.006 0.002 0.5} \
        "WARNING invalid prop" {nDMaterial PlaneStressUserMaterial 50 40 7 30 3 6 0.002 0.006 0.02 0.5} \
    flatBrick {model basic -ndm 3 -ndf 3; nDMaterial ElasticIsotropic 1 1000.0 0.3
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1} { node $n $x $y 0; node [expr {$n + 4}] $x $y 0; node [expr {$n + 10}] $x $y 0; node [expr {$n + 14}] $x $y 1 }} \
        {element stdBrick 1 1 2 3 4 5 6 7 8 1} "non-positive Jacobian determinant 0" \
        {element stdBrick 1 11 12 13 14 15 16 17 18 1} \
    viewUpBeyondFloat "$plane; recorder display View 0 0 100 100 -wipe" {vup -1e300 1 0} "WARNING invalid x_dirn" \
        {vup 0 1 0} \
    arcLengthAlpha $plane {integrator ArcLength 0.5 1e300} "integrator ArcLength - $range" \
        {integrator ArcLength 0.5 1.0} \
    weightlessBearing {model basic -ndm 1 -ndf 1; node 1 0; node 2 0} \
        {element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 0} \
        "the weight W must be positive" \
        {element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 2.5 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000}]
set failures {}
foreach {name frame command reason again} $refused {
    if {[catch {
        set out [trappedRun $name [string map [list @FRAME@ $frame @COMMAND@ [list $command] @AGAIN@ [list $again]] {
            @FRAME@
            set why [checkError {eval @COMMAND@} "refused"]
            puts "REASON [string map {\n { }} $why]"
            eval @AGAIN@
        }]]
        check {[regexp {REASON ([^\n]*)} $out -> why] && [string first $reason $why] >= 0} \
            "refused with '$reason'; got:\n$out"
    } failure]} {
        lappend failures "$name: $failure"
    }
}

# Taken, and sound: the same direction given at any scale, an isolator whose shear spring softens,
# a bearing branch of no stiffness, stirrups whose dilation ratio would pull the core.
proc pushed {orient} {
    return [string map [list @ORIENT@ $orient] {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 0
        fix 1 1 1 1
        uniaxialMaterial Elastic 1 100.0
        uniaxialMaterial Elastic 2 50.0
        section Aggregator 1 1 P 2 Vy 2 Mz
        element zeroLengthSection 1 1 2 1 @ORIENT@
        element elastomericBearing 2 1 2 1000 10 0.1 -P 1 -Mz 2 @ORIENT@
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 2.0 0.5 }
        constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
        algorithm Newton; integrator LoadControl 1.0; analysis Static
        check {[analyze 1] == 0} "static step"
        puts "DISP [nodeDisp 2]"
    }]
}
# a case that runs and checks in a trapped child, its failure kept with the others
proc case {name script} {
    if {[catch {trappedRun $name $script} failure]} {
        lappend ::failures "$name: $failure"
    }
}

if {[catch {
    set unit [trappedRun unitAxes [pushed {-orient 0 1 0 -1 0 0}]]
    set scaled [trappedRun scaledAxes [pushed {-orient 0 1e300 0 -1e-300 0 0}]]
    regexp {DISP ([^\n]*)} $unit -> unitDisp
    regexp {DISP ([^\n]*)} $scaled -> scaledDisp
    checkEqual $scaledDisp $unitDisp "axes (0 1e300 0) and (-1e-300 0 0): the response of the unit axes, to the bit"
} failure]} {
    lappend failures "scaledAxes: $failure"
}

case softeningIsolator {
    model basic -ndm 2 -ndf 3
    section Iso2spring 5 1e-8 10 1 -1e6 100 1 100
    section Iso2spring 6 1e-8 10 1 -1 100 1 100
}

# A bearing whose two outer radii are so much larger than the inner ones that two branch stiffnesses
# 1/(L1 + L2) - 1/(L2 + L3) cancel to zero: its elastic-plastic branch of E = 0 copies without
# recovering a yield strain fy / E, and the bearing slides at its friction force mu1 W.
case vanishingBranch {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0
    fix 1 1
    element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 1e300 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
    timeSeries Linear 1
    pattern Plain 1 1 { sp 2 1 0.001 }
    constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "static step"
    set f [lindex [eleResponse 1 force] 1]
    check {$f > 0.0 && $f < 1000.0} "a finite force of the bearing pushed 0.001: $f"
}

# A dilation ratio that turns the stirrups' pressure negative (they would pull the core): no
# confinement, the curve of the same concrete without dilation, to the bit.
case pullingStirrups {
    model test 1
    uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 2147483647 300 10 100 400 200000 0.01 10 16
    uniaxialMaterial ConfinedConcrete01 2 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
    foreach tag {1 2} {
        uniaxialTest $tag
        set curve($tag) {}
        foreach eps {0.0005 0.002 0.004 0.0075} {
            strainUniaxialTest -$eps
            lappend curve($tag) [stressUniaxialTest]
        }
    }
    checkEqual $curve(1) $curve(2) "the curve of pulling stirrups is the unconfined one"
}

check {[llength $failures] == 0} "[llength $failures] cases failed:\n[join $failures \n\n]"
