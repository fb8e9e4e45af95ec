# A uniaxial material supplied at run time: extEPP.so (built by tests/cmake/uniaxial.cmake) exports
# the routine "extEPP", an elastic-perfectly-plastic law E, fy whose plastic strain lives in the
# routine record. The command loads it on first use and wraps it in a WrapperUniaxialMaterial.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

file copy -force [file join $env(TREMVALE_BINARY_DIR) uniaxial-extensions extEPP.so] extEPP.so

model test
uniaxialMaterial extEPP 1 1000.0 2.0
uniaxialMaterial extEPP 2 100.0 1.0  ;# second use: the routine is already loaded
uniaxialMaterial Parallel 3 1 2

uniaxialTest 1
checkClose [tangUniaxialTest] 1000.0 1e-12 "initial tangent from the routine at zero strain"
foreach {strain stress tangent} {0.001 1.0 1000.0  0.003 2.0 0.0  0.0 -1.0 1000.0  -0.004 -2.0 0.0} {
    strainUniaxialTest $strain
    checkClose [stressUniaxialTest] $stress 1e-12 "extEPP stress at $strain"
    checkClose [tangUniaxialTest] $tangent 1e-12 "extEPP tangent at $strain"
}

# copies keep their own history: the parallel pair yields at 0.002 and 0.01
uniaxialTest 3
strainUniaxialTest 0.004
checkClose [stressUniaxialTest] 2.4 1e-12 "parallel of two routine materials"
strainUniaxialTest 0.0
checkClose [stressUniaxialTest] -2.0 1e-12 "unloaded with the committed plastic strain"

# the routine refuses a non-positive modulus: nothing is added
checkError {uniaxialMaterial extEPP 4 -1.0 2.0} "refused by the routine"
checkError {uniaxialTest 4} "nothing added"
checkError {uniaxialMaterial extEPP 1 1000.0 2.0} "duplicate tag"

# A type supplied by a creator function TVL_extCreator in extCreator.so: loaded on first use, then
# found in the list of loaded creators (the library file is gone by the second use).
file copy -force [file join $env(TREMVALE_BINARY_DIR) uniaxial-extensions extCreator.so] extCreator.so
uniaxialMaterial extCreator 20 300.0
file delete extCreator.so
uniaxialMaterial extCreator 21 400.0
foreach {tag E} {20 300.0 21 400.0} {
    uniaxialTest $tag
    strainUniaxialTest 0.01
    checkClose [stressUniaxialTest] [expr {$E * 0.01}] 1e-12 "creator-built material $tag"
}
checkError {uniaxialMaterial extCreator 22 abc} "the creator refuses a bad word"
checkError {uniaxialMaterial noSuchType 23 1.0} "no library of that name"
