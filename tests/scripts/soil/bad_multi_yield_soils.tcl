# Bad input to nDMaterial PressureDependMultiYield02, its stage switch and nDMaterial
# MultiYieldSurfaceClay: each is a Tcl error with its WARNING or FATAL text, and nothing is built
# (the tag stays free).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]
logFile run.log

model basic -ndm 3 -ndf 3
set head {3 2.0 1.0e4 3.0e4}
set tail {0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0}
set sand [concat $head 30.0 $tail]
foreach {words why text} [list \
    {PressureDependMultiYield02 9 3 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1} "too few words" \
        "WARNING insufficient arguments" \
    "PressureDependMultiYield02 x $sand" "a non-integer tag" "WARNING invalid PressureDependMultiYield02 tag" \
    "PressureDependMultiYield02 9 3 2.0 G 3.0e4 30.0 $tail" "an unreadable modulus" "WARNING invalid refShearModul" \
    "PressureDependMultiYield02 9 $sand 20 5.0 x" "an unreadable optional word" "WARNING invalid dilationParam2" \
    "PressureDependMultiYield02 9 4 2.0 1.0e4 3.0e4 30.0 $tail" "nd 4" "FATAL:PressureDependMultiYield02:: dimension error" \
    "PressureDependMultiYield02 9 $head 90.0 $tail" "a friction angle of 90" "frictionAngle >= 90" \
    "PressureDependMultiYield02 9 3 2.0 1.0e4 0.0 30.0 $tail" "a zero bulk modulus" "refBulkModulus <= 0" \
    "PressureDependMultiYield02 9 $head 30.0 0.1 100.0 0.5 0.0 0.1 0.0 0.1 0.0" "a zero phase-transformation angle" \
        "phaseTransformAng 0<= 0" \
    "PressureDependMultiYield02 9 $sand 20 5.0 3.0 1.0 0.0 -0.6" "a negative void ratio" "e <= 0" \
    "PressureDependMultiYield02 9 $sand 20 5.0 3.0 1.0 0.0 0.6 0.9 0.02 0.7 0.0" "a zero atmospheric pressure" \
        "atmospheric pressure <= 0" \
    "PressureDependMultiYield02 9 $sand -3 0.001 0.8 0.01 0.5" "a curve one pair short" "6 numbers wanted" \
    "PressureDependMultiYield02 9 $sand -1 0.001 0.8" "a one-point curve" "needs at least 2 points" \
    "PressureDependMultiYield02 9 $sand -2 0.001 0.8 x 0.5" "an unreadable curve point" "WARNING invalid user G/Gmax curve point" \
    "PressureDependMultiYield02 9 $sand -2 0.0001 1.0 0.1 1.0" "a curve beyond any friction angle" \
        "Invalid friction angle, please modify ref. pressure or G/Gmax curve." \
    "PressureDependMultiYield02 9 $sand -3 0.0001 0.9 0.001 0.01 0.01 0.2" "a curve with a negative plastic modulus" \
        "has plastic modulus < 0." \
] {
    set before [string length [logText]]
    checkError "nDMaterial $words" "nDMaterial $words: $why"
    set written [string range [logText] $before end]
    check {[string first $text $written] >= 0} "nDMaterial $words: $why wrote '$text' (wrote: $written)"
}
# none of the refusals took tag 9
nDMaterial PressureDependMultiYield02 9 {*}$sand
# a stage the material does not have is refused, and so is a switch of a material no element uses
checkError {updateMaterialStage -material 9 -stage 1} "no element uses material 9"
node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
element stdBrick 1 1 2 3 4 5 6 7 8 9
checkError {updateMaterialStage -material 9 -stage 3} "stage 3"
# a plane-strain sand in a brick has no three-dimensional form
nDMaterial PressureDependMultiYield02 10 2 2.0 1.0e4 3.0e4 30.0 {*}$tail
checkError {element stdBrick 2 1 2 3 4 5 6 7 8 10} "a plane-strain sand in a brick"
checkEqual [llength [getEleTags]] 1 "the refused brick was not added"

# ---- nDMaterial MultiYieldSurfaceClay: the same refusals with the clay's own texts ----
set clay {3 0.0 1000.0 3000.0 10.0 0.05}
foreach {words why text} [list \
    {MultiYieldSurfaceClay 19 3 0.0 1000.0 3000.0 10.0} "too few words" "WARNING insufficient arguments" \
    "MultiYieldSurfaceClay x $clay" "a non-integer tag" "WARNING invalid MultiYieldSurfaceClay tag" \
    {MultiYieldSurfaceClay 19 3 0.0 G 3000.0 10.0 0.05} "an unreadable modulus" "WARNING invalid refShearModul" \
    {MultiYieldSurfaceClay 19 4 0.0 1000.0 3000.0 10.0 0.05} "nd 4" "FATAL:MultiYieldSurfaceClay:: dimension error" \
    {MultiYieldSurfaceClay 19 3 0.0 0.0 3000.0 10.0 0.05} "a zero shear modulus" "refShearModulus <= 0" \
    {MultiYieldSurfaceClay 19 3 0.0 1000.0 3000.0 0.0 0.05 0.0} "no strength" "frictionAngle && cohesion <= 0." \
    {MultiYieldSurfaceClay 19 3 0.0 1000.0 3000.0 10.0 0.0} "a zero peak strain" "peakShearStra <= 0" \
    {MultiYieldSurfaceClay 19 3 0.0 1000.0 3000.0 10.0 0.05 0.0 0.0} "a zero reference pressure" "refPress <= 0" \
    "MultiYieldSurfaceClay 19 $clay 0.0 100.0 0.0 -2 0.001 0.9" "a curve one pair short" "4 numbers wanted" \
    "MultiYieldSurfaceClay 19 $clay 0.0 100.0 0.0 -1 0.001 0.9" "a one-point curve" "needs at least 2 points" \
    "MultiYieldSurfaceClay 19 $clay 0.0 100.0 0.0 -2 0.001 0.9 0.002 0.4" "a falling curve" \
        "has plastic modulus < 0." \
] {
    set before [string length [logText]]
    checkError "nDMaterial $words" "nDMaterial $words: $why"
    set written [string range [logText] $before end]
    check {[string first $text $written] >= 0} "nDMaterial $words: $why wrote '$text' (wrote: $written)"
}
nDMaterial MultiYieldSurfaceClay 19 {*}$clay
# the clay has no stages: a switch of a clay an element uses finds no target and is refused
element stdBrick 3 1 2 3 4 5 6 7 8 19
set before [getParamTags]
checkError {updateMaterialStage -material 19 -stage 1} "updateMaterialStage on a clay"
checkEqual [getParamTags] $before "the refused switch adds no parameter"
