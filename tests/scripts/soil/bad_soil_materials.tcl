# Bad input to the soil keywords of nDMaterial and to updateMaterialStage: each is a Tcl error, and
# nothing is built (the tag stays free) or added (no parameter).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2
nDMaterial PressureIndependMultiYield 1 3 0.0 1000.0 3000.0 10.0 0.05
nDMaterial ElasticIsotropic 2 1.5e5 0.25
nDMaterial PressureDependentElastic3D 3 1.0e5 0.25 1.8

set clay {0.0 1000.0 3000.0 10.0 0.05}
set sand {0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0}
foreach {words why} [list \
    {PressureIndependMultiYield 9 3 0.0 1000.0 3000.0 10.0} "too few words" \
    "PressureIndependMultiYield x 3 $clay" "a non-integer tag" \
    "PressureIndependMultiYield 9 3 0.0 abc 3000.0 10.0 0.05" "an unreadable modulus" \
    "PressureIndependMultiYield 9 4 $clay" "nd 4" \
    {PressureIndependMultiYield 9 3 0.0 0.0 3000.0 10.0 0.05} "a zero shear modulus" \
    {PressureIndependMultiYield 9 3 0.0 1000.0 0.0 10.0 0.05} "a zero bulk modulus" \
    {PressureIndependMultiYield 9 3 0.0 1000.0 3000.0 0.0 0.05 0.0} "neither friction nor cohesion" \
    {PressureIndependMultiYield 9 3 0.0 1000.0 3000.0 10.0 0.0} "a zero peak strain" \
    {PressureIndependMultiYield 9 3 0.0 1000.0 3000.0 10.0 0.05 0.0 0.0} "a zero reference pressure" \
    "PressureIndependMultiYield 9 3 $clay 0.0 100.0 0.0 -3 0.001 0.9 0.01 0.5" "a user curve one pair short" \
    "PressureIndependMultiYield 9 3 $clay 0.0 100.0 0.0 -1 0.001 0.9" "a user curve of a single point" \
    "PressureIndependMultiYield 9 3 $clay 0.0 100.0 0.0 -2 0.001 0.9 0.01 x" "an unreadable curve point" \
    "PressureIndependMultiYield 9 3 $clay 0.0 100.0 0.0 -2 0.001 0.9 0.002 0.4" "a curve with a falling stress (negative plastic modulus)" \
    "PressureIndependMultiYield 9 3 0.0 1.0e5 3.0e5 0.0 0.05 30.0 100.0 0.0 -2 0.001 0.9 0.01 0.5" "a curve too strong for the friction angle" \
    {PressureDependMultiYield 9 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0} "too few words" \
    "PressureDependMultiYield 9.5 3 $sand" "a non-integer tag" \
    "PressureDependMultiYield 9 4 $sand" "nd 4" \
    {PressureDependMultiYield 9 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 y} "an unreadable number" \
    {PressureDependMultiYield 9 3 0.0 0.0 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0} "a zero shear modulus" \
    {PressureDependMultiYield 9 3 0.0 1.0e4 3.0e4 0.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0} "a zero friction angle" \
    {PressureDependMultiYield 9 3 0.0 1.0e4 3.0e4 30.0 0.1 0.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0} "a zero reference pressure" \
    "PressureDependMultiYield 9 3 $sand 20 0.6 0.9 0.02 0.7 0.0" "a zero pAtm" \
    "PressureDependMultiYield 9 3 $sand 20 0.6 0.9 0.02 0.7 -101.0" "a negative pAtm" \
    "PressureDependMultiYield 9 3 $sand -2 0.001 0.8" "a user curve one pair short" \
    {FluidSolidPorous 9 3 1} "too few words" \
    {FluidSolidPorous x 3 1 2.0e6} "a non-integer tag" \
    {FluidSolidPorous 9 4 1 2.0e6} "nd 4" \
    {FluidSolidPorous 9 3 99 2.0e6} "a missing soil" \
    {FluidSolidPorous 9 3 1 abc} "an unreadable Kf" \
    {FluidSolidPorous 9 2 3 2.0e6} "a soil with no plane-strain form" \
    {PressureDependentElastic3D 9 1.0e5 0.25} "too few words" \
    {PressureDependentElastic3D 9 0.0 0.25 1.8} "E zero" \
    {PressureDependentElastic3D 9 1.0e5 0.5 1.8} "v 0.5" \
    {PressureDependentElastic3D 9 1.0e5 -1.0 1.8} "v -1" \
    {PressureDependentElastic3D 9 1.0e5 0.25 1.8 0.6 0.0} "prp zero" \
    {PressureDependentElastic3D 9 1.0e5 0.25 rho} "an unreadable density" \
    {InitialStateAnalysisWrapper 9 1} "too few words" \
    {InitialStateAnalysisWrapper 9 99 3} "a missing material" \
    {InitialStateAnalysisWrapper 9 1 4} "numDim 4" \
    {InitialStateAnalysisWrapper 9 1 x} "an unreadable numDim" \
    {ContactMaterial2D 9 0.5 1000.0 0.0} "too few words" \
    {ContactMaterial2D x 0.5 1000.0 0.0 0.0} "a non-integer tag" \
    {ContactMaterial2D 9 0.5 G 0.0 0.0} "an unreadable modulus" \
] {
    checkError "nDMaterial $words" "nDMaterial $words: $why"
}
# none of the refusals took tag 9
nDMaterial ContactMaterial2D 9 0.5 1000.0 0.0 0.0

set before [getParamTags]
foreach {words why} {
    {-material 1 -stage} "too few words"
    {-mat 1 -stage 1} "'-mat' for '-material'"
    {-material one -stage 1} "a non-integer material tag"
    {-material 1 -stag 1} "'-stag' for '-stage'"
    {-material 1 -stage one} "a non-integer stage"
    {-material 1 -stage 1 -parameter} "a missing parameter tag"
    {-material 1 -stage 1 -parameter p} "a non-integer parameter tag"
    {-material 1 -stage 1} "a material no element uses"
} {
    checkError "updateMaterialStage $words" "updateMaterialStage $words: $why"
}
checkEqual [getParamTags] $before "refused stage switches add no parameter"
