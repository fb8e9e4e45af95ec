# Cases of twoNodeLink: its command word by word and the element's orientation, P-Delta ratios and
# material responses, each against the closed form of the link (shear 100, rotation 50, L = 2).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# what the body wrote on the error stream (script-line suffixes taken off), and its Tcl code
proc said {body} {
    logFile said.log
    set code [catch {uplevel #0 $body} result]
    logFile rest.log
    set f [open said.log r]; set text [read $f]; close $f
    regsub -all { \(two_node_link_cases\.tcl line [0-9]+\)} $text {} text
    return [list $code $text]
}

proc frame {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 2 0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Elastic 2 100
    uniaxialMaterial Elastic 3 50
}
proc run {} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-14 20
    algorithm Newton; integrator LoadControl 1; analysis Static
    check {[analyze 1] == 0} "a step"
}

# The shortest command: one material and one direction, seven words after the keyword.
frame
lassign [said {element twoNodeLink 1 1 2 -mat 1 -dir 1}] code text
checkEqual [list $code $text] {0 {}} "seven words build a link"
checkEqual [string trim [getEleTags]] 1 "the link is in the model"

# One shear distance of 0.3 in 2-D: the shear point at 0.3 L, so a unit tip force gives
# u = 1/100 + (0.7 L)^2/50 and theta = 0.7 L/50.
frame
element twoNodeLink 1 1 2 -mat 1 2 3 -dir 1 2 3 -shearDist 0.3
pattern Plain 1 Linear {load 2 0 1 0}
run
checkClose [nodeDisp 2 2] [expr {0.01 + 1.4 * 1.4 / 50.0}] 1e-10 "shear distance 0.3: tip displacement"
checkClose [nodeDisp 2 3] [expr {1.4 / 50.0}] 1e-10 "shear distance 0.3: tip rotation"

# A value flag as the last word has no value: it is passed over, named on one line, and the link is
# built without it (mass 0, no P-Delta, shear point at mid-length).
foreach flag {-mass -pDelta -shearDist} {
    frame
    fix 2 0 0 1
    lassign [said "element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 $flag"] code text
    checkEqual $code 0 "a trailing $flag is passed over"
    checkEqual $text "WARNING element twoNodeLink 1: word $flag has no value, skipped\n" "a trailing $flag: the line"
    pattern Plain 1 Linear {load 2 -10.0 0 0}
    run
    loadConst -time 0
    pattern Plain 2 Linear {load 2 0 1 0}
    run
    checkClose [nodeDisp 2 2] 0.01 1e-10 "a trailing $flag: no P-Delta in the shear"
    file delete link.txt
    print -file link.txt -ele 1
    set f [open link.txt]; set printed [read $f]; close $f
    check {[string first "  mass: 0\n" $printed] >= 0} "a trailing $flag: mass 0 ($printed)"
}

# With moment ratios but no axial force nothing of P-Delta acts: the lateral flexibility is 1/100.
frame
fix 2 0 0 1
element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.3 0.2
pattern Plain 1 Linear {load 2 0 1 0}
run
checkClose [nodeDisp 2 2] 0.01 1e-12 "ratios without an axial force"

# Ratio sums of exactly 1.0 are taken; 1.0001 is refused with the constructor's text.
frame
element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.7 0.3
lassign [said {element twoNodeLink 2 1 2 -mat 1 2 -dir 1 2 -pDelta 0.7001 0.3}] code text
checkEqual $code 1 "a ratio sum of 1.0001"
check {[string match "TwoNodeLink::TwoNodeLink() - incorrect p-delta moment ratios:\nrMz1 + rMz2 = 1.0001 > 1.0\n*" $text]} \
    "a ratio sum of 1.0001: $text"
checkEqual [string trim [getEleTags]] 1 "only the first link"

# "material" with two words, or a material number 0 or beyond the directions: no response.
frame
element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2
foreach words {{material 1} {material 0 stress} {material 3 stress}} {
    set why [checkError "eleResponse 1 $words" "eleResponse 1 $words"]
    checkEqual $why "WARNING eleResponse 1 - the TwoNodeLink 1 has no response \"$words\"" "$words: no response"
}
checkEqual [eleResponse 1 material 2 stress] 0.0 "material 2 answers"
# every response word, with the size of its answer: the 6 dofs, the 2 directions, or both twice
fix 2 0 1 1
pattern Plain 1 Linear {load 2 10.0 0 0}
run
foreach {words size} {force 6 forces 6 globalForce 6 globalForces 6 localForce 6 localForces 6 basicForce 2
                      basicForces 2 localDisplacement 6 localDisplacements 6 deformation 2 deformations 2
                      basicDeformation 2 basicDeformations 2 basicDisplacement 2 basicDisplacements 2
                      defoANDforce 4 deformationANDforce 4 deformationsANDforces 4} {
    checkEqual [llength [eleResponse 1 $words]] $size "response $words"
}
checkNumbers [eleResponse 1 defoANDforce] {1e-5 0.0 10.0 0.0} "deformations, then forces"
checkNumbers [eleResponse 1 localForce] {-10.0 0.0 0.0 10.0 0.0 0.0} "local forces"

# A link along global Y: local x (0 1 0), local y (-1 0 0). A unit force along +X is a shear of
# -1 along local y: basic deformations (0, -1/200), tip displacement +1/200. No warning in 2-D; in
# 3-D the missing local y is named.
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 0 1
fix 1 1 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 200
lassign [said {element twoNodeLink 1 1 2 -mat 1 2 -dir 1 2}] code text
checkEqual [list $code $text] {0 {}} "a 2-D link along Y without a word"
pattern Plain 1 Linear {load 2 1.0 0.0}
run
checkNumbers [eleResponse 1 basicDeformation] {0.0 -0.005} "along Y: the shear along local y = -X"
checkClose [nodeDisp 2 1] 0.005 1e-14 "along Y: the tip moves along +X"
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0; node 2 0 1 0
uniaxialMaterial Elastic 1 100
lassign [said {element twoNodeLink 1 1 2 -mat 1 -dir 1}] code text
checkEqual [list $code $text] [list 0 "WARNING TwoNodeLink::setUp() - element: 1\nno local y vector specified\n"] \
    "a 3-D link along Y names its missing local y"

# A 1-D link of non-zero length without orientation vectors has none it can use: refused, named.
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 1
uniaxialMaterial Elastic 1 1e6
lassign [said {element twoNodeLink 1 1 2 -mat 1 -dir 1}] code text
checkEqual $code 1 "a 1-D link of non-zero length"
check {[string first "TwoNodeLink::setUp() - element: 1\ninvalid orientation vectors\n" $text] == 0} "its reason: $text"
checkEqual [string trim [getEleTags]] "" "nothing added"
file delete said.log rest.log link.txt
