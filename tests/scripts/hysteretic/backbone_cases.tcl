# A Trilinear backbone whose second point lies before its first writes the one-to-one line and is
# registered all the same: a Backbone material on it answers E1 eps below e1 (E1 = 10 / 0.01).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
logFile backbone_cases.log
hystereticBackbone Trilinear 7 0.01 10 0.005 15 0.05 20
logFile backbone_other.log
set f [open backbone_cases.log]; set said [read $f]; close $f
check {[string first "TrilinearBackbone::TrilinearBackbone -- input backbone is not unique (one-to-one)\n" $said] >= 0} \
    "the one-to-one line: $said"
uniaxialMaterial Backbone 1 7
uniaxialTest 1
strainUniaxialTest 0.004
checkClose [stressUniaxialTest] 4.0 1e-12 "the backbone is registered: E1 eps"
