# updateMaterials sets a named constant of every copy of one material, and of no other material;
# a name no copy answers is refused.
# Two bars in series, node 1 fixed, P = 10 at node 3: bar 1 (material 1, E 100) and bar 2
# (material 2, E 50), A = 1, L = 1: u2 = P / E1, u3 = u2 + P / E2.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2
node 1 0 0
node 2 1 0
node 3 2 0
fix 1 1 1
fix 2 0 1
fix 3 0 1
uniaxialMaterial Elastic 1 100.0
uniaxialMaterial Elastic 2 50.0
element truss 1 1 2 1.0 1
element truss 2 2 3 1.0 2
timeSeries Linear 1
pattern Plain 1 1 { load 3 10.0 0.0 }
system BandGeneral
analysis Static

proc solveAgain {} {
    reset
    setTime 0.0
    checkEqual [analyze 1] 0 "analysis step"
    return [list [nodeDisp 2 1] [nodeDisp 3 1]]
}

# a material tag no element uses, or a name the law does not answer, is refused (code 1) and
# changes nothing; so is a tag that names no material at all, though a truss answers its area A
# whatever the material tag
foreach {words code u2 u3 what} {
    {}                     0 0.1  0.3   "as built"
    {-material 2 E 25.0}   0 0.1  0.5   "material 2 only"
    {-material 1 E 200.0}  0 0.05 0.45  "material 1 only"
    {-material 99 E 1.0}   1 0.05 0.45  "a material tag no element uses changes nothing"
    {-material 1 Ee 1.0}   1 0.05 0.45  "a name the law does not answer changes nothing"
    {-material 99 A 4.0}   1 0.05 0.45  "an undefined material reaches no truss area"
} {
    if {$words ne ""} {
        set before [llength [getParamTags]]
        checkEqual [catch {updateMaterials {*}$words}] $code "updateMaterials $words"
        checkEqual [llength [getParamTags]] [expr {$before + 1 - $code}] "the parameters after updateMaterials $words"
    }
    lassign [solveAgain] d2 d3
    checkClose $d2 $u2 1e-10 "u2: $what"
    checkClose $d3 $u3 1e-10 "u3: $what"
}
