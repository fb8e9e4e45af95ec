# Bad uniaxialMaterial commands: each is a Tcl error, and nothing is added to the library.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
uniaxialMaterial Elastic 1 100.0
uniaxialMaterial ElasticPP 2 1000.0 0.002

# the tag each bad command would have used: it must still be absent afterwards
set bad {
    {10 {uniaxialMaterial Elastic}}
    {10 {uniaxialMaterial Elastic 10}}
    {10 {uniaxialMaterial Elastic 10 100.0 0.1 7}}
    {10 {uniaxialMaterial Elastic 10 abc}}
    {10 {uniaxialMaterial Elastic 10 100.0 xyz}}
    {10 {uniaxialMaterial Elastic2 10 abc}}
    {10 {uniaxialMaterial ENT 10}}
    {10 {uniaxialMaterial ElasticPP 10 1000.0}}
    {10 {uniaxialMaterial ElasticPP 10 0.0 0.002}}
    {10 {uniaxialMaterial ElasticPP 10 -1000.0 0.002}}
    {10 {uniaxialMaterial ElasticPP 10 1000.0 -0.002}}
    {10 {uniaxialMaterial ElasticPP 10 1000.0 0.002 bad 0.0}}
    {10 {uniaxialMaterial ElasticPPGap 10 0.0 0.0 0.01}}
    {10 {uniaxialMaterial ElasticPPGap 10 100.0 1.0}}
    {10 {uniaxialMaterial Impact 10 1000 100 -0.01}}
    {10 {uniaxialMaterial Impact 10 1000 100 -0.01 0.02}}
    {10 {uniaxialMaterial Impact 10 1000 100 0.01 -0.02}}
    {10 {uniaxialMaterial ElasticBilin 10 100 10}}
    {10 {uniaxialMaterial ElasticBilin 10 100 x 0.01}}
    {10 {uniaxialMaterial ElasticMultiLinear 10 -strains 0 0.01 -stress 0 1}}
    {10 {uniaxialMaterial ElasticMultiLinear 10 -strain 0 0.01 -stresses 0 1}}
    {10 {uniaxialMaterial ElasticMultiLinear 10 -strain 0 -stress 0 1}}
    {10 {uniaxialMaterial ElasticMultiLinear 10 -strain 0 0 -stress 0 1}}
    {10 {uniaxialMaterial ElasticMultiLinear 10 -strain 0.01 0 -stress 0 1}}
    {10 {uniaxialMaterial Cable 10 100 2e5 0}}
    {10 {uniaxialMaterial Cable 10 100 0.0 0 10}}
    {10 {uniaxialMaterial Cable 10 100 2e5 0 len}}
    {10 {uniaxialMaterial Viscous 10 10}}
    {10 {uniaxialMaterial Viscous 10 10 0.5 -minVel x}}
    {10 {uniaxialMaterial Maxwell 10 100 10 1}}
    {10 {uniaxialMaterial Parallel 10}}
    {10 {uniaxialMaterial Parallel 10 1 -min}}
    {10 {uniaxialMaterial Parallel 10 1 99}}
    {10 {uniaxialMaterial Series 10 99 1}}
    {10 {uniaxialMaterial PathIndependent 10 99}}
    {10 {uniaxialMaterial MinMax 10 99}}
    {10 {uniaxialMaterial MinMax 10 1 -maximum 0.01}}
    {10 {uniaxialMaterial MinMax 10 1 -max x}}
    {10 {uniaxialMaterial InitStrain 10 99 0.001}}
    {10 {uniaxialMaterial InitStrain 10 1 x}}
    {10 {uniaxialMaterial InitStress 10 2 5.0}}
    {10 {uniaxialMaterial Hardening02 10 200 10 0}}
    {10 {uniaxialMaterial Hardening02 10 200 ten 0 0}}
    {10 {uniaxialMaterial Hardening02 10 0 10 0 0}}
    {10 {uniaxialMaterial Clough1 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16}}
    {10 {uniaxialMaterial Clough1 10 1 2 3}}
    {10 {uniaxialMaterial Steel1 10 400 200000 0.01}}
    {10 {uniaxialMaterial Concrete1 10 -30 -0.002 -20 -0.006}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 3 -20 -30 0.9}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 3 -30 -20 0.9 0}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 3 -20 -20 0.9 0}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 3 -20 -30 0.9 x}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 3 20 30 0.9 0}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0 10 3 -20 -30 0.9 0}}
    {10 {uniaxialMaterial ConcretePlasticDamage 10 30000 0.1 10 0 -20 -30 0.9 0}}
    {10 {uniaxialMaterial Steel01 10 400 200000}}
    {10 {uniaxialMaterial Concrete02 10 -30 -0.002 -20 -0.006 0.1 3}}
    {10 {uniaxialMaterial PySimple1 10 3 1 1 1}}
    {10 {uniaxialMaterial elastic 10 100.0}}
    {10 {uniaxialMaterial ../../tmp/evil 10 100.0}}
    {10 {uniaxialMaterial}}
}

foreach entry $bad {
    lassign $entry tag cmd
    checkError $cmd "refused: $cmd"
    checkError [list uniaxialTest $tag] "nothing added by: $cmd"
}

# A duplicate tag is refused and the first material stays.
checkError {uniaxialMaterial Elastic 1 999.0} "duplicate tag"
uniaxialTest 1
strainUniaxialTest 0.01
checkClose [stressUniaxialTest] 1.0 1e-12 "the first material with tag 1 is unchanged"

# The tester's own bad input.
checkError {uniaxialTest} "uniaxialTest without a tag"
checkError {uniaxialTest one} "uniaxialTest with a word"
checkError {uniaxialTest 99} "uniaxialTest of an absent material"
checkError {stressUniaxialTest} "no material under test after a failed selection"
checkError {strainUniaxialTest} "strainUniaxialTest without a strain"
checkError {strainUniaxialTest abc} "strainUniaxialTest with a word"

# The messages a user sees.
set f [open msgs.tcl w]
puts $f {
model test
uniaxialMaterial Elastic 1 100.0
catch {uniaxialMaterial Elastic 1 100.0}
catch {uniaxialMaterial Elastic 2 100.0 0.1 7}
catch {uniaxialMaterial Elastic 3 abc}
catch {uniaxialMaterial Parallel 4 1 77}
catch {uniaxialMaterial MinMax 5 1 -maximum 0.01}
catch {uniaxialMaterial ElasticMultiLinear 6 -strains 0 0.01 -stress 0 1}
catch {uniaxialMaterial Clough1 7 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16}
catch {uniaxialMaterial Steel01 8 400 200000}
catch {uniaxialMaterial elastic 9 100.0}
catch {uniaxialMaterial Hardening1 10 200 10 0 0}
catch {uniaxialMaterial Impact 11 1000 100 -0.01 0.02}
puts "script-done"
}
close $f
catch {exec $env(TREMVALE) msgs.tcl 2>@1} out
foreach text {
    "a uniaxial material with tag 1 already exists"
    "WARNING invalid number of arguments"
    "Input command: uniaxialMaterial Elastic 2 100.0 0.1 7 "
    "Want: uniaxialMaterial Elastic tag? E? <eta?>"
    "WARNING invalid E\nuniaxialMaterial Elastic: 3"
    "WARNING uniaxialMaterial Parallel 4: no uniaxial material with tag 77 exists"
    "WARNING invalid option:-maximum uniaxialMaterial MinMax tag: 5"
    "WARNING expecting -strain but got -strains\nuniaxialMaterial ElasticMultiLinear: 6"
    "SluvanMaterial::invokeSubroutine -- Clough1 subroutine not yet linked"
    "Want: uniaxialMaterial Steel01 tag? fy? E0? b? <a1? a2? a3? a4?>"
    "WARNING could not create uniaxialMaterial elastic"
    "WARNING uniaxialMaterial Hardening1 - the KalvexMaterial library routine is not available in this build"
    "ImpactMaterial::ImpactMaterial -- Initial gap size must be negative for compression-only material"
    "script-done"
} {
    check {[string first $text $out] >= 0} "message '$text' in:\n$out"
}

# A value that is not a number: the result names the command once, spelt as the script spells it,
# and then the value's own reason.
foreach {command head} {
    {uniaxialMaterial Elastic 10 abc}                        "WARNING invalid E\nuniaxialMaterial Elastic: 10\n"
    {uniaxialMaterial ENT 10 abc}                            "WARNING invalid E\nuniaxialMaterial ENT: 10\n"
    {uniaxialMaterial Cable 10 x 2e5 0 10}                   "WARNING invalid Prestress\nuniaxialMaterial Cable: 10\n"
    {uniaxialMaterial UniaxialJ2Plasticity 10 x 60 200 100}  "WARNING invalid E\nuniaxialMaterial UniaxialJ2Plasticity: 10\n"
    {uniaxialMaterial SmoothPSConcrete 10 x 5 3000 0.002 0.005} "WARNING invalid fc\nuniaxialMaterial SmoothPSConcrete: 10\n"
} {
    set message [checkError $command $command]
    checkEqual [string range $message 0 [expr {[string length $head] - 1}]] $head "result of '$command'"
}
