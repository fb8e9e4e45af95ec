# A multi-dimensional material supplied at run time: extNDElastic.so (tests/cmake/uniaxial.cmake)
# exports the three-dimensional routine "extNDElastic"; nDMaterial wraps it in a WrapperNDMaterial.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

file copy -force [file join $env(TREMVALE_BINARY_DIR) uniaxial-extensions extNDElastic.so] extNDElastic.so

model basic -ndm 3 -ndf 3
nDMaterial extNDElastic 1 200.0 0.25
nDMaterial extNDElastic 2 300.0 0.2
checkError {nDMaterial extNDElastic 1 200.0 0.25} "tag 1 is taken by the wrapped routine material"
checkError {nDMaterial extNDElastic 3 -200.0 0.25} "the routine refuses a non-positive modulus"
# the refused material left tag 3 free
nDMaterial ElasticIsotropic 3 200.0 0.25
