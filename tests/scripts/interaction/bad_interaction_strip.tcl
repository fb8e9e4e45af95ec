# A shear-flexure interaction wall whose strips can find no transverse equilibrium fails the step:
# its horizontal steel is pre-strained by 10 (InitStrainMaterial), so in every strip the transverse
# force is at least c E 9 = 6e4 in tension for any transverse strain in [-1, 1], far beyond the
# concrete's compressive 600. The section reports the strip, the element update fails, Newton
# stops and the analysis reverts the domain: nothing of the step is committed. The same wall
# without the pre-strain solves.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

proc wall {preStrain} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 3.0 0.0
    fix 1 1 1 1
    uniaxialMaterial Concrete01 1 -30e3 -0.002 -6e3 -0.006
    uniaxialMaterial Steel01 1001 420e3 2e8 0.01
    uniaxialMaterial Elastic 1002 2e8
    uniaxialMaterial InitStrainMaterial 1003 1002 $preStrain
    set body {}
    foreach y {-0.75 -0.25 0.25 0.75} { append body "fiber $y 0 0.02 1\nfiber $y 0 0.0002 1001\n" }
    append body "Hfiber -0.5 0 0.001 1003\nHfiber 0.5 0 0.001 1003\n"
    section FiberInt 1 -NStrip 4 0.2 0 0.2 0 0.2 $body
    geomTransf LinearInt 1
    element dispBeamColumnInt 1 1 2 3 1 1 0.4
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0.0 50.0 0.0 }
    system BandGeneral; numberer RCM; constraints Plain
    test NormDispIncr 1e-10 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
}

wall 0.0
checkEqual [analyze 1] 0 "the wall without pre-strain solves"
check {[nodeDisp 2 2] > 0.0} "and deflects"

wall 10.0
set before [string length [logText]]
check {[analyze 1] < 0} "the step of the impossible wall fails"
set written [string range [logText] $before end]
check {[string first "finds no transverse equilibrium" $written] >= 0} "the section names the strip ($written)"
check {[string first "NewtonRaphson::solveCurrentStep() -the Integrator failed in update()" $written] >= 0} \
    "Newton reports the failed update"
checkClose [getTime] 0.0 1e-15 "the time goes back"
foreach dof {1 2 3} { checkClose [nodeDisp 2 $dof] 0.0 1e-15 "nothing of the step is committed (dof $dof)" }
foreach v [eleResponse 1 section 1 iter] { checkClose $v 0.0 1e-15 "the reverted strips are unstrained again" }
puts "bad_interaction_strip: all checks passed"
