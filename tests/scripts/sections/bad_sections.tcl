source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
uniaxialMaterial Elastic 1 1000

# Subcommands outside a section body are refused.
checkError {patch rect 1 2 2 -1 -1 1 1} "patch outside a section"
checkError {fiber 0 0 1 1} "fiber outside a section"

# Bodies that fail leave no section and no representation behind: the tag can be used again.
checkError {section Fiber 1 { patch rect 1 0 2 -1 -1 1 1 }} "zero divisions"
checkError {section Fiber 1 { patch quad 1 2 2 0 0 1 1 1 0 0 1 }} "crossed corners"
checkError {section Fiber 1 { layer straight 1 -2 1.0 0 0 0 2 }} "layer of a negative bar count"
checkError {section Fiber 1 { fiber 0 0 1 99 }} "fiber with a missing material"
checkError {section Fiber 1 { patch rect 1 2 2 -1 -1 1 1; patch rect 42 2 2 -1 -1 1 1 }} "missing patch material at build"
checkError {section Fiber 1 { patch rect 1 2 2 -1 -1 1 1; error "half way" }} "body failing half way"
checkError {section Fiber 1 { layer circ 1 1 0.1 0 0 1 }} "one-bar circular layer"
section Fiber 1 { patch rect 1 2 2 -1 -1 1 1 }
checkError {section Fiber 1 { patch rect 1 2 2 -1 -1 1 1 }} "redefinition of a built section"

# After the body has ended the subcommands no longer reach it.
checkError {patch rect 1 2 2 -1 -1 1 1} "patch after the section"

# section command value checks
checkError {section Elastic 2 200 10} "too few words"
checkError {section Uniaxial 2 1 mz} "code in the wrong case"
checkError {section Uniaxial 2 5 Mz} "missing material"
checkError {section Aggregator 3 1 P 1} "odd pairs"
checkError {section Aggregator 3 1 P -section 77} "missing base section"
checkError {section GenericND 4} "no longer available"
checkError {section Foo 1} "unknown keyword"
checkError {section Iso2spring 5 1e-8 10 1 10 100 1 100} "k2 equal to k1"
checkError {section ElasticTube 6 200 2 1.5 80} "tube wall thicker than the radius"
section Elastic 7 200 10 100
checkError {section Elastic 7 200 10 100} "duplicate tag"
checkError {section soilFootingSection2d 8 2.0 100.0 1.0 1200.0 500.0 0.1 0.0} "footing with zero point spacing"
# so many intervals (L / deltaL) that their count does not fit an int
checkError {section soilFootingSection2d 8 2.0 100.0 1.0e300 1200.0 500.0 0.1 0.1} "footing of 1e301 intervals"
checkError {section soilFootingSection2d 8 2.0 100.0 1.0 1200.0 500.0 0.1 1.0e-7} "footing of 1e7 intervals"
checkError {section YS_Section2D01 8 1} "yield-surface section with too few words"

# nDMaterial checks
checkError {nDMaterial ElasticIsotropic 1} "too few words"
checkError {nDMaterial ElasticIsotropic 1 200 0.5} "incompressible Poisson ratio"
checkError {nDMaterial J2Plasticity 2 1 1 1 1 1 x} "bad H"
checkError {nDMaterial PlaneStress 5 99} "missing nD material"
checkError {nDMaterial Bidirectional 6 1 1 1 1} "now a section"
checkError {nDMaterial DruckerPrager 7 1} "family not built yet"
checkError {nDMaterial ../../lib/evil 8 1} "path-like model word"
nDMaterial ElasticIsotropic 1 200 0.25
checkError {nDMaterial ElasticIsotropic 1 200 0.25} "duplicate tag"
nDMaterial PlaneStress 3 1
checkError {nDMaterial PlaneStress 4 3} "a plane-stress law has no three-dimensional form"

# A body cannot replace the model builder: its model command is refused, the section fails and
# leaves nothing, and the builder keeps its materials, from which section 12 is then built.
set message [checkError {section Fiber 12 { model basic -ndm 2 -ndf 3 }} "body replacing the model builder"]
check {[string match "*WARNING model - refused while section runs*" $message]} "the body's model refused: $message"
section Fiber 12 { patch rect 1 2 2 -1 -1 1 1 }
