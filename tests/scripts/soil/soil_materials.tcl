# The soil keywords of nDMaterial build with their documented word lists, defaults and WARNING
# resets; updateMaterialStage on a material that no element uses is refused and leaves no
# parameter behind. (Stress paths through the solid elements are in soil_elements.tcl; the material
# responses are checked by the unit drivers.)
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 2

# clay: tag nd rho G K c peakStrain <phi refPress n surfaces>, the short and the full form
nDMaterial PressureIndependMultiYield 1 3 0.0 1000.0 3000.0 10.0 0.05
nDMaterial PressureIndependMultiYield 2 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
nDMaterial PressureIndependMultiYield 3 2 0.0 1.0e4 3.0e4 0.0 0.05 30.0 100.0 0.5 5
# a user G/Gmax curve: -n then n (strain, ratio) pairs
nDMaterial PressureIndependMultiYield 4 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 -3 0.001 0.9 0.01 0.5 0.05 0.2
# the surface count is reset to 20 beyond its limit and the material still builds
nDMaterial PressureIndependMultiYield 5 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 60
# a negative density is reset to 0
nDMaterial PressureIndependMultiYield 6 3 -1.0 1000.0 3000.0 10.0 0.05

# sand: 15 numbers, then surfaces, e, volLimit1-3, pAtm, cohesion, Hv, Pv
nDMaterial PressureDependMultiYield 10 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0
nDMaterial PressureDependMultiYield 11 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0 20 0.6 0.9 0.02 0.7 100.0 0.0
nDMaterial PressureDependMultiYield 12 2 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0 -2 0.001 0.8 0.02 0.3
# a phase-transformation angle above the friction angle is reset to it
nDMaterial PressureDependMultiYield 13 2 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 35.0 0.1 0.3 0.0 0.0 0.0 0.0

# undrained pore fluid around a sand and a clay, with and without pAtm; a negative Kf resets to 0
nDMaterial FluidSolidPorous 20 3 11 2.0e6
nDMaterial FluidSolidPorous 21 2 12 2.0e6 101.0
nDMaterial FluidSolidPorous 22 2 3 -2.0e6
# an elastic soil has both a plane-strain and a three-dimensional form
nDMaterial ElasticIsotropic 30 1.5e5 0.25
nDMaterial FluidSolidPorous 23 3 30 2.0e6

nDMaterial PressureDependentElastic3D 40 1.0e5 0.25 1.8
nDMaterial PressureDependentElastic3D 41 1.0e5 0.25 1.8 0.6 100.0 0.5

nDMaterial InitialStateAnalysisWrapper 50 11 3
nDMaterial InitialStateAnalysisWrapper 51 12 2
nDMaterial InitialStateAnalysisWrapper 52 30 2

nDMaterial ContactMaterial2D 60 0.5 1000.0 0.0 0.0
nDMaterial ContactMaterial2D 61 0.5 1000.0 2.0 10.0

# every tag above is taken
foreach tag {1 2 3 4 5 6 10 11 12 13 20 21 22 23 40 41 50 51 52 60 61} {
    checkError [list nDMaterial ContactMaterial2D $tag 0.5 1000.0 0.0 0.0] "tag $tag is taken"
}

# the stage switch: no element uses these materials, so every form is refused with no parameter left
set before [getParamTags]
checkError {updateMaterialStage -material 2 -stage 1} "no element uses material 2"
checkError {updateMaterialStage -material 11 -stage 1 -parameter 7} "no element uses material 11"
checkError {updateMaterialStage -material 99 -stage 1} "no material 99"
checkEqual [getParamTags] $before "refused stage switches add no parameter"

InitialStateAnalysis on
InitialStateAnalysis off
