# The parameter commands, form by form, on two bars in series (node 1 fixed, P = 10 at node 3,
# A = 1, L = 1, E = 100): u2 = P / E1 = 0.1, u3 = u2 + P / E2 = 0.2.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 2 0
fix 1 1 1; fix 2 0 1; fix 3 0 1
uniaxialMaterial Elastic 1 100.0
element truss 7 1 2 1.0 1
element truss 8 2 3 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 10.0 0.0 }
system BandGeneral; constraints Plain; numberer Plain; test NormDispIncr 1e-12 6
algorithm Newton; integrator LoadControl 1.0; analysis Static
proc solve {} {
    reset
    setTime 0.0
    checkEqual [analyze 1] 0 "analysis step"
    return [nodeDisp 3 1]
}

# the short forms answer their tag; a tag in use is refused by every form, the first parameter kept
checkEqual [parameter 3] 3 "an empty parameter"
checkEqual [parameter 2 2.5] 2 "a parameter of a value"
foreach words {{parameter 3} {parameter 3 4.0} {parameter 3 node 2 disp 1} {parameter 3 element 7 E}} {
    checkError $words "$words: the tag 3 is in use"
}
checkClose [getParamValue 2] 2.5 0.0 "the value given"
checkEqual [lsort -integer [getParamTags]] {2 3} "nothing added by the refusals"

# the general form offers the words to the element ("elements" contains "element"): E of bar 7 only
checkEqual [parameter 5 elements 7 E] 5 "an element parameter"
updateParameter 5 200.0
checkClose [solve] [expr {10.0 / 200.0 + 0.1}] 1e-12 "E1 = 200 reaches bar 7 alone"

# "node N disp d" is the response of the node, not the node as an object
checkEqual [parameter 4 node 2 disp 1] 4 "a response parameter"
updateParameter 4 99.0
checkClose [getParamValue 4] [nodeDisp 2 1] 0.0 "the value is the committed displacement, not 99"
checkClose [getParamValue 4] 0.05 1e-12 "u2 = 10 / 200"

foreach {words message} {
    {parameter 6 material 7 E}                       "unable to assign parameter to object of type material"
    {updateParameter 9 1.5}                          "WARNING updateParameter 9: no parameter with tag 9 exists"
    {parameter 10 randomVariable 1 element 7 A}      "parameter 10 -- reliability domain has not been created"
} {
    set why [checkError $words $words]
    check {[string first $message $why] >= 0} "$words: $why"
}

# updateMaterials takes the next free tag above the count (2, 3, 4, 5 are in use: 6), or the one given
checkEqual [updateMaterials -material 1 E 50.0] "" "updateMaterials"
checkEqual [lsort -integer [getParamTags]] {2 3 4 5 6} "the next free tag"
checkClose [solve] [expr {10.0 / 50.0 + 10.0 / 50.0}] 1e-12 "every copy of material 1 at E = 50"
updateMaterials -material 1 E 100 -parameter 20
checkEqual [lsort -integer [getParamTags]] {2 3 4 5 6 20} "the tag given"
checkClose [solve] 0.2 1e-12 "an integer value, every copy at E = 100"
