# Bad input to nDMaterial BoundingCamClay and its stage: each is a Tcl error with its message, and
# nothing is built (the tag stays free).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

model basic -ndm 3 -ndf 3
# massDensity C bulk OCR mu_o alpha lambda h m
set data "WARNING invalid material data for nDMaterial BoundingCamClay material  with tag: 9"
checkCases [list \
    {"nDMaterial BoundingCamClay 9 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0" "Want: nDMaterial BoundingCamClay tag? massDensity? C? bulk? OCR? mu_o? alpha? lambda? h? m?\n"} \
    {"nDMaterial BoundingCamClay x 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0" "WARNING invalid nDMaterial BoundingCamClay material  tag\n"} \
    [list "nDMaterial BoundingCamClay 9 2.0 1.0 1.0e4 1.0 G 0.0 0.2 0.0 1.0" "$data\n"] \
    [list "nDMaterial BoundingCamClay 9 2.0 0.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0" "$data - C must be positive"] \
    [list "nDMaterial BoundingCamClay 9 2.0 1.0 -1.0 1.0 1000.0 0.0 0.2 0.0 1.0" "$data - bulk must be positive"] \
    [list "nDMaterial BoundingCamClay 9 2.0 1.0 1.0e4 0.5 1000.0 0.0 0.2 0.0 1.0" "$data - OCR must be at least 1"] \
    [list "nDMaterial BoundingCamClay 9 2.0 1.0 1.0e4 1.0 1000.0 0.0 1e-4 0.0 1.0" "$data - lambda must exceed 1e-4"] \
]
# none of the refusals took tag 9
nDMaterial BoundingCamClay 9 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0
checkError {nDMaterial ElasticIsotropic 9 1.0 0.2} "tag 9 is taken"

# the stages are 0 and 1: stage 2 is refused and the stage stays as it was
foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
element stdBrick 1 1 2 3 4 5 6 7 8 9
updateMaterialStage -material 9 -stage 0
checkError {updateMaterialStage -material 9 -stage 2} "stage 2"
check {[string first "stage 2 does not exist" [logText]] >= 0} "the refusal names the stage"
# still elastic: a volumetric strain gives p = bulk e_v
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n [getNodeTags] {
        foreach dof {1 2 3} { sp $n $dof [expr {-0.01 / 3.0 * [nodeCoord $n $dof]}] }
    }
}
constraints Transformation; numberer Plain; system UmfPack
test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "elastic step"
lassign [eleResponse 1 stresses] s11 s22 s33
checkClose [expr {($s11 + $s22 + $s33) / 3.0}] -100.0 1e-9 "stage 0 kept"
