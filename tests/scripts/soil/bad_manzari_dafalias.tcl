# Bad input to nDMaterial ManzariDafalias: each is a Tcl error with its message, and nothing is
# built (the tag stays free).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

model basic -ndm 3 -ndf 3
# K0 spare nu nK pa A0 h0 cm Me Mc kbe kbc kde kdc ec0 lambda pcRef m0 zMax cz e0 rho
proc md {args} {
    set v {8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0}
    foreach {position value} $args { lset v $position $value }
    return $v
}
set data "WARNING invalid material data for nDMaterial ManzariDafalias material  with tag: 9"
checkCases [list \
    [list "nDMaterial ManzariDafalias 9 [lrange [md] 0 end-1]" "Want: nDMaterial ManzariDafalias tag? \n"] \
    [list "nDMaterial ManzariDafalias x [md]" "WARNING invalid nDMaterial ManzariDafalias material  tag\n"] \
    [list "nDMaterial ManzariDafalias 9.5 [md]" "WARNING invalid nDMaterial ManzariDafalias material  tag\n"] \
    [list "nDMaterial ManzariDafalias 9 [md 6 h0]" "$data\n"] \
    [list "nDMaterial ManzariDafalias 9 [md 0 0.0]" "$data - K0 must be positive"] \
    [list "nDMaterial ManzariDafalias 9 [md 2 0.5]" "$data - nu must lie in (-1, 0.5)"] \
    [list "nDMaterial ManzariDafalias 9 [md 2 -1.0]" "$data - nu must lie in (-1, 0.5)"] \
    [list "nDMaterial ManzariDafalias 9 [md 3 1.0]" "$data - nK must differ from 1"] \
    [list "nDMaterial ManzariDafalias 9 [md 4 0.0]" "$data - pa must be positive"] \
    [list "nDMaterial ManzariDafalias 9 [md 16 -100.0]" "$data - pcRef must be positive"] \
]
# none of the refusals took tag 9
nDMaterial ManzariDafalias 9 {*}[md]
checkError {nDMaterial ElasticIsotropic 9 1.0 0.2} "tag 9 is taken"

# A trial the sand cannot carry fails the analysis step with the reason, and the script goes on with
# the committed (zero) stress. The law counts compression positive, so negative normal strains from
# rest are an extension, which leaves no compressive mean stress: a small one (p < 0), and one beyond
# the range of the pressure-dependent elastic law (no pressure is left for it).
foreach e {-1.0e-4 -1.0e-3} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ManzariDafalias 10 {*}[md]
    foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
    element stdBrick 1 1 2 3 4 5 6 7 8 10
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            foreach dof {1 2 3} { sp $n $dof [expr {$e * [nodeCoord $n $dof]}] }
        }
    }
    constraints Transformation; numberer Plain; system UmfPack
    test NormDispIncr 1e-12 10 0; algorithm Newton; integrator LoadControl 1.0; analysis Static
    set logged [string length [logText]]
    check {[analyze 1] != 0} "strain $e: the analysis stops at the failed trial"
    set why [string range [logText] $logged end]
    check {[string first "ManzariDafalias::implicitIntegrate - the trial strain" $why] >= 0 &&
           [string first "leaves the sand no compressive mean stress: the law counts compression positive" $why] >= 0} \
        "strain $e: the failure names the model and the reason"
    lassign [eleResponse 1 stresses] s11 s22 s33
    checkEqual [expr {$s11 + $s22 + $s33}] 0.0 "strain $e: the material keeps its committed (zero) stress"
}
