# The snap-family and hyperbolic-gap commands: the word counts each keyword takes, words beyond its
# values, the damage-model tags read from its values, and the gap command's count and result.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc response {tag path} {
    uniaxialTest $tag
    set out {}
    foreach e $path {
        strainUniaxialTest $e
        lappend out [stressUniaxialTest]
    }
    return $out
}
set path {0.05 0.15 0.05 -0.1 -0.25 0.0 0.2}

# Bilinear: 15 words build; 14 are refused with the usage line and no echo of the command.
model test 1
uniaxialMaterial Bilinear 1 100 1 -1 0 -0.1 1 -1 0 0 0 0 0
set out [exec $env(TREMVALE) << "model test 1\ncatch {uniaxialMaterial Bilinear 2 100 1 -1 0 -0.1 1 -1 0 0 0 0}" 2>@1]
check {[string first "WARNING insufficient arguments\nWant: uniaxialMaterial Bilinear tag? ..." $out] >= 0} \
    "the usage line: $out"
check {[string first "Input command:" $out] < 0} "no echo: $out"

# Clough with 20 words: the first 16 values, the last word ignored; CloughHenry reads the same words.
set clough {100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1}
model test 1
uniaxialMaterial Clough 1 {*}$clough 99
uniaxialMaterial Clough 2 {*}$clough
uniaxialMaterial CloughHenry 3 {*}$clough
uniaxialMaterial clough 4 {*}$clough
checkEqual [response 1 $path] [response 2 $path] "Clough: the twentieth word is not read"
checkEqual [response 4 $path] [response 2 $path] "clough is Clough"
check {[llength [response 3 $path]] == [llength $path]} "CloughHenry builds from the same words"

# Damage-model tags among the values: 0.0 is no model, 3.7 the model 3.
set cd {100 10 -10 0.05 0.2 -0.1 0.5 -0.5}
model test 1
damageModel Kratzig 3 0.1 0.1
uniaxialMaterial CloughDamage 1 {*}$cd 0.0 0.0 0.0 0.0
uniaxialMaterial CloughDamage 2 {*}$cd 0 0 0 0
uniaxialMaterial CloughDamage 5 {*}$cd 3.7 0 0 0
uniaxialMaterial CloughDamage 6 {*}$cd 3 0 0 0
checkEqual [response 1 $path] [response 2 $path] "tags 0.0: no damage models"
checkEqual [response 5 $path] [response 6 $path] "tag 3.7 read as 3"
check {[response 6 $path] ne [response 2 $path]} "the model acts"

# HyperbolicGapMaterial: 7 words are refused with the count message; 8 well-formed words build.
set out [exec $env(TREMVALE) << "model test 1\ncatch {uniaxialMaterial HyperbolicGapMaterial 1 100 50 0.7 -50}" 2>@1]
check {[string first "WARNING insufficient number of arguments" $out] >= 0} "the count message: $out"
model test 1
checkEqual [uniaxialMaterial HyperbolicGapMaterial 7 100 50 0.7 -50 -0.01] "" "8 words: success"
uniaxialTest 7
strainUniaxialTest 0.005
checkEqual [stressUniaxialTest] 0.0 "the gap is open in tension"
