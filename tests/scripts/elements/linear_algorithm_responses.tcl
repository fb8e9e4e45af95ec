# Responses of the step that is queried: elements whose state is formed in the force and tangent
# requests (not in update) report, under algorithm Linear, the state of the step just solved and
# commit it, as under Newton. Each model is linear and loaded by the same increment per step, so
# step k's response is k times that of step 1 (a hand value); a response a step behind reads
# 0, 1, 2 times it.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name, ndm, ndf, model, loads (series 1), query, entry, value per step
set cases {
    {"enhancedQuad stresses: sigma11 = 10 per step" 2 2 {
        node 1 0 0; node 2 2 0; node 3 2 1; node 4 0 1; fix 1 1 1; fix 4 1 0
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        element enhancedQuad 1 1 2 3 4 PlaneStress 1
    } {load 2 5.0 0.0; load 3 5.0 0.0} {eleResponse 1 stresses} 0 10.0}
    {"nineNodeMixedQuad stresses: sigma11 = 10 per step" 2 2 {
        node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
        node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5
        fix 1 1 1; fix 8 1 0; fix 4 1 0; fix 5 0 1; fix 2 0 1
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1
    } {load 2 [expr {10.0/6}] 0.0; load 6 [expr {40.0/6}] 0.0; load 3 [expr {10.0/6}] 0.0}
        {eleResponse 1 stresses} 0 10.0}
    {"bbarBrick stresses: sigma11 = 10 per step" 3 3 {
        node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
        node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
        fix 1 1 1 1; fix 2 0 1 1; fix 3 0 0 1; fix 4 1 0 1; fix 5 1 1 0; fix 6 0 1 0; fix 8 1 0 0
        nDMaterial ElasticIsotropic 1 1000.0 0.25
        element bbarBrick 1 1 2 3 4 5 6 7 8 1
    } {load 2 2.5 0 0; load 3 2.5 0 0; load 6 2.5 0 0; load 7 2.5 0 0} {eleResponse 1 stresses} 0 10.0}
    {"zeroLengthSection basicForce: P = 10 per step" 2 3 {
        node 1 0 0; node 2 0 0; fix 1 1 1 1; fix 2 0 1 1
        section Elastic 1 1000.0 1.0 1.0
        element zeroLengthSection 1 1 2 1
    } {load 2 10.0 0.0 0.0} {eleResponse 1 basicForce} 0 10.0}
    {"zeroLengthND basicForce: sigma = 10 per step" 2 3 {
        node 1 0 0; node 2 0 0; fix 1 1 1 1; fix 2 0 1 1
        nDMaterial ElasticIsotropic 2 1000.0 0.25
        nDMaterial PlaneStrain 1 2
        element zeroLengthND 1 1 2 1
    } {load 2 10.0 0.0 0.0} {eleResponse 1 basicForce} 0 10.0}
    {"elastic2dGNL force: end moment = 1 x 100 per step" 2 3 {
        node 1 0 0; node 2 0 100; fix 1 1 1 1
        element elastic2dGNL 1 1 2 100.0 29000.0 833.0 1
    } {load 2 1.0 0.0 0.0} {eleResponse 1 force} 2 100.0}
    {"BeamContact3D force: the slave pressed by 10 per step" 3 3 {
        node 3 0.5 0.0 0.5; node 4 0.0 0.0 0.0; fix 3 1 1 0
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 2 0 0; fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
        geomTransf Linear 1 0 0 1
        nDMaterial ContactMaterial3D 1 0.3 2000.0 0.5 0.0
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
        model basic -ndm 3 -ndf 3
    } {load 3 0.0 0.0 -10.0} {eleResponse 1 force} 2 10.0}
}

foreach c $cases {
    lassign $c name ndm ndf model loads query entry value
    foreach algorithm {Linear Newton} {
        wipe
        model basic -ndm $ndm -ndf $ndf
        eval $model
        timeSeries Linear 1
        pattern Plain 1 1 [subst $loads]
        constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
        algorithm $algorithm; integrator LoadControl 1.0; analysis Static
        for {set k 1} {$k <= 3} {incr k} {
            checkEqual [analyze 1] 0 "$name, $algorithm: step $k"
            checkClose [lindex [eval $query] $entry] [expr {$k*$value}] 1e-9 "$name, $algorithm: step $k"
        }
    }
}

# the Element recorder of enhancedQuad under Linear records the step's stresses
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0; node 3 2 1; node 4 0 1; fix 1 1 1; fix 4 1 0
nDMaterial ElasticIsotropic 1 1000.0 0.25; element enhancedQuad 1 1 2 3 4 PlaneStress 1
timeSeries Linear 1; pattern Plain 1 1 { load 2 5.0 0.0; load 3 5.0 0.0 }
recorder Element -file enhanced_stresses.out -ele 1 stresses
constraints Plain; numberer Plain; system BandGeneral; test NormUnbalance 1e-10 10
algorithm Linear; integrator LoadControl 1.0; analysis Static
analyze 3
remove recorders
set f [open enhanced_stresses.out]; set rows [split [string trim [read $f]] \n]; close $f
checkEqual [llength $rows] 3 "three recorded steps"
foreach row $rows k {1 2 3} { checkClose [lindex $row 0] [expr {10.0*$k}] 1e-9 "recorded sigma11 at step $k" }
puts "linear_algorithm_responses: all checks passed"
