# The first step of a stage runs on that stage's law: a unit brick of each staged soil law under an
# isotropic load, one step under algorithm Linear (a single solve with the tangent the law holds
# before its first integration). The stage's elastic law gives the homogeneous strain
# e11 = e22 = e33 = sigma / (3 K), so the far corner moves sigma / (3 K) in each direction, and the
# next steps go on on the same law:
#   BoundingCamClay built in the elastoplastic stage (K = -p/kappa = 0 at zero pressure) and switched
#     to the elastic stage: K = bulk = 1e4;
#   MultiaxialCyclicPlasticity switched from its plastic stage to the elastic one: K1 = E/(3(1 - 2 nu0))
#     with E = 9KG/(3K + G), nu0 = KCoeff/(1 + KCoeff) = 1/3, so K1 = E = 2571.43 (not K = 1000).
# (Adding the element integrates the law once, at zero strain, in the stage it is built in.)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name, the material 1, its stage command, the load on a face node, K of the first step (an expression)
set cases {
    {BoundingCamClay {nDMaterial BoundingCamClay 1 0.0 1.0 1.0e4 1.0 5000.0 0.0 0.1 10.0 2.0}
        {updateMaterialStage -material 1 -stage 0} -25.0 1.0e4}
    {MultiaxialCyclicPlasticity {nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.0 0.5}
        {updateMaterialStage -material 1 -stage 1} -25.0 9.0*1000.0*500.0/3500.0}
}
foreach c $cases {
    lassign $c name material stage f K
    set K [expr $K]
    wipe
    model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
    fix 1 1 1 1; fix 2 0 1 1; fix 3 0 0 1; fix 4 1 0 1; fix 5 1 1 0; fix 6 0 1 0; fix 7 0 0 0; fix 8 1 0 0
    eval $material
    element stdBrick 1 1 2 3 4 5 6 7 8 1
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n {2 3 4 5 6 7 8} {
            load $n [expr {$f * [nodeCoord $n 1]}] [expr {$f * [nodeCoord $n 2]}] [expr {$f * [nodeCoord $n 3]}]
        }
    }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 40; algorithm Linear
    eval $stage
    integrator LoadControl 0.25; analysis Static
    checkEqual [analyze 1] 0 "$name: the first step"
    # four face nodes of f each: sigma = 4 f 0.25 on the unit face
    set expected [expr {4.0 * $f * 0.25 / (3.0 * $K)}]
    foreach dof {1 2 3} {
        # one solve of a homogeneous elastic state: rounding only
        checkClose [expr {[nodeDisp 7 $dof] / $expected}] 1.0 1e-10 "$name: corner displacement $dof"
    }
    # the whole load in four such steps: the volume strain sigma / K (-0.01 for the clay)
    checkEqual [analyze 3] 0 "$name: the other three steps"
    set volume [expr {[nodeDisp 7 1] + [nodeDisp 7 2] + [nodeDisp 7 3]}]
    checkClose [expr {$volume / (4.0 * $f / $K)}] 1.0 1e-10 "$name: volume strain"
}
puts "stage_first_step: [llength $cases] laws take their first step on the stage's law"
