source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The model command's messages, and the material and section testers: the object under test, the
# commit interval, and what the queries answer with nothing under test.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}

# nothing under test yet in this process: a strain changes nothing, the queries fail
model test
checkEqual [strainUniaxialTest 0.01] "" "a strain with nothing under test"
checkEqual [catch stressUniaxialTest why] 1 "no stress without a material"
check {[string match "*WARNING no active UniaxialMaterial - use uniaxialTest command" $why]} "the result says so: $why"

foreach {words text} {
    {model basic -ndm 4}     "WARNING specified ndm, 4, will not work\nwith any elements in BasicBuilder\n"
    {model basic -ndf 3}     "WARNING need to specify ndm\nmodel modelBuilderType -ndm ndm? <-ndf ndf?>\n"
    {model basic -ndm}       "WARNING incorrect number of command arguments\nmodel modelBuilderType -ndm ndm? <-ndf ndf?> \n"
    {model basic -ndm x}     "WARNING error reading ndm: x\nmodel modelBuilderType -ndm ndm? <-ndf ndf?>\n"
    {model foo}              "WARNING model builder type foo not supported\n"
} {
    checkEqual [written $words] $text "$words"
    checkEqual $code 1 "$words fails"
}
check {[string match "*WARNING unknown model builder type*" $result]} "the result of an unknown type: $result"
checkEqual [model basic -ndm 4 -ndf 4] "" "ndm 4 with its ndf is a builder"
checkEqual [info commands node] node "its model commands"
model BasicBuilder -NDM 3
node 2 0 0 0 -mass 1 1 1 1 1 1
checkNumbers [nodeMass 2 6] 1.0 "-NDM 3 gives six dofs"

# The commit interval: ElasticPP E 200, yield strain 0.01. A committed excursion to 0.02 leaves a
# plastic strain of 0.01, so the stress back at 0 is -2; without the commit it is 0.
proc backAtZero {interval strains} {
    model test {*}$interval
    uniaxialMaterial ElasticPP 1 200.0 0.01
    uniaxialTest 1
    foreach e $strains { strainUniaxialTest $e }
    strainUniaxialTest 0.0
    return [stressUniaxialTest]
}
checkNumbers [backAtZero 3 {0.02 0.02}] 0.0 "interval 3: the second strain is not committed"
checkNumbers [backAtZero 3 {0.02 0.02 0.02}] -2.0 "interval 3: the third strain is committed"
checkNumbers [backAtZero 3 {0.0 0.0 0.0 0.0 0.02}] 0.0 "interval 3: the fifth is not"
checkNumbers [backAtZero 3 {0.0 0.0 0.0 0.0 0.02 0.02}] -2.0 "interval 3: the sixth is"
checkNumbers [backAtZero {5 6} {0.02}] -2.0 "model test 5 6: every strain is committed"
checkNumbers [backAtZero 5 {0.02 0.02 0.02 0.02}] 0.0 "model test 5: not before the fifth"

# The stress of the elastic material and an absent tag, which leaves nothing under test.
model test
uniaxialMaterial Elastic 1 200.0
uniaxialTest 1
strainUniaxialTest 0.01
checkNumbers [stressUniaxialTest] 2.0 "200 x 0.01"
checkNumbers [tangUniaxialTest] 200.0 "the tangent"
checkEqual [catch {uniaxialTest 9} why] 1 "no material 9"
check {[string match "*WARNING no material found with matID" $why]} "the result: $why"
checkEqual [catch stressUniaxialTest] 1 "material 1 is no longer under test"

# A section of order 2 (E A = 10000 on P, E I = 20000 on Mz): both deformations are set.
model sectionTest
uniaxialMaterial Elastic 11 10000.0
uniaxialMaterial Elastic 12 20000.0
section Aggregator 1 11 P 12 Mz
sectionTest 1
strainSection 0.001 0.0001
set s [stressSection]
checkEqual [llength $s] 2 "two resultants"
checkClose [lindex $s 0] 10.0 1e-12 "N = E A e"
checkClose [lindex $s 1] 2.0 1e-12 "M = E I k"
