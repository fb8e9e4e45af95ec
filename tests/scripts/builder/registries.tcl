source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# wipe keeps the registries of time series and materials; a valid model empties them; a refused
# model keeps the builder and its registries. A uniaxial material supplied as a routine by an
# extension library (extElastic.so: sigma = E eps).

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extElastic.so] extElastic.so

model basic -ndm 2
timeSeries Linear 1
uniaxialMaterial Elastic 1 200.0
wipe
checkEqual [catch {timeSeries Linear 1}] 1 "wipe keeps the time series"
checkEqual [catch {uniaxialMaterial Elastic 1 200.0}] 1 "wipe keeps the material"

checkEqual [catch {model basci -ndm 2}] 1 "a mistyped model fails"
checkEqual [catch {timeSeries Linear 1}] 1 "and keeps the registries"
checkEqual [catch {model basic -ndm x}] 1 "a model whose options fail"
checkEqual [catch {uniaxialMaterial Elastic 1 200.0}] 1 "keeps them too"

model basic -ndm 2
timeSeries Linear 1
uniaxialMaterial Elastic 1 200.0

# A material routine from a library named like the type, driven through the material tester.
model test
uniaxialMaterial extElastic 7 200.0
uniaxialTest 7
strainUniaxialTest 0.01
checkNumbers [stressUniaxialTest] 2.0 "sigma = E eps"
checkNumbers [tangUniaxialTest] 200.0 "tangent E"
checkEqual [catch {uniaxialMaterial extElastic 8 -1.0}] 1 "a six-component routine is not a uniaxial material"
checkEqual [catch {nDMaterial extElastic 8 -1.0}] 0 "but it is an ND material"
checkEqual [catch {nDMaterial extElastic 9 1.0}] 1 "and a uniaxial routine is not"
checkEqual [catch {uniaxialMaterial extElastic 7 100.0}] 1 "duplicate material tag"
checkEqual [catch {uniaxialMaterial noSuchLaw 9 1.0}] 1 "unknown material type"
