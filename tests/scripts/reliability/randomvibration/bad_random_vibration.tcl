# Refusals of the random-vibration commands: each is a Tcl error that leaves its role empty,
# and the whole chain, with its pieces replaced, still runs and is wiped.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

# before any reliability analysis exists
wipe
model basic -ndm 1 -ndf 1
node 1 0.0
reliability
checkError {analyzer -definedabove -step 10 -delta 0.01} "analyzer without an analysis"
checkError {functionEvaluator Analyzer} "Analyzer evaluator without an analyzer"
checkError {initialstaticanalysis -selectLoad -loads 1} "initial static analysis without load patterns"

buildWhiteNoiseSdof 20 10 0.01
timeSeries Constant 5
pattern Plain 2 5 { load 2 0.0 }

foreach words {
    {-definedabove -bogus}
    {-definedabove -step}
    {-definedabove -step ten -delta 0.01}
    {-definedabove -step 10 -delta}
    {-step 10 -delta 0.01}
    {-definedabove -step 10}
    {-definedabove -step 10 -delta 0.0}
    {-definedabove -step 0 -delta 0.01}
    {-definedabove -initialstatic -step 10 -delta 0.01}
} {
    checkError [list analyzer {*}$words] "analyzer $words"
}
checkError {functionEvaluator Analyzer} "the refused analyzer left no analyzer behind"

foreach words {
    {}
    {-file shape.txt}
    {-selectload}
    {-selectLoad -bogus}
    {-selectLoad -nstep}
    {-selectLoad -nstep x}
    {-selectLoad -nstep -1 -loads 2}
    {-selectLoad -loads abc}
    {-selectLoad -loads 99}
    {-selectLoad -loads}
} {
    checkError [list initialstaticanalysis {*}$words] "initialstaticanalysis $words"
}
checkError {analyzer -definedabove -initialstatic -step 10 -delta 0.01} "the refused initial analysis left none"

foreach words {
    {}
    {-analysis 3}
    {-analysis -1}
    {-analysis}
    {-analysis 2 -maxsim x}
    {-analysis 2 -maxsim}
    {-analysis 2 -interval 0}
    {-analysis 2 -eps 0}
    {-analysis 2 -seed 0}
    {-analysis 2 -seed}
    {-analysis 2 -bogus}
} {
    checkError [list foseries {*}$words] "foseries $words"
}
foreach words {{} {-analysis 2} {-stationary -analysis} {-stationary -analysis x} {-stationary -twoside}
               {-stationary -bogus} {-stationary}} {
    checkError [list firstpassage {*}$words] "firstpassage $words"
}
foreach words {{-bogus} {-littledt} {-littledt abc} {-littledt 0} {-twosearches}} {
    checkError [list crossingrateanalyzer {*}$words] "crossingrateanalyzer $words"
}

# the chain, then its pieces replaced
initialstaticanalysis -selectLoad -loads 2 7 -nstep 1
foseries -analysis 2 -maxsim 200 -interval 50 -seed 3
analyzer -definedabove -step 10 -delta 0.01
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
findDesignPoint StepSearch -maxNumIter 20
crossingrateanalyzer
crossingrateanalyzer -twosearches -littledt 0.05

set long [string repeat a 256]
set run {randomvibrationanalysis rv.out -startanalysis 0.1 -starttime 0.1 -endtime 0.2 -interval 0.1 -initialpoint 0}
foreach extra [list \
    {-firstpassage 0 -mirrorimage} \
    {-firstpassage 0 -interval 0} \
    {-firstpassage 0 -interval} \
    {-firstpassage 0 -fragility 1 0} \
    {-firstpassage 0 -startanalysis 0.004} \
    {-firstpassage 0 -startanalysis 1e999} \
    {-firstpassage 0 -startanalysis 1e300} \
    {-firstpassage 0 -fragility 0 1 1} \
    {-firstpassage 1} \
    {-firstpassage 0 -bogus} \
    [list -firstpassage 0 -binary [string repeat b 100]] \
] {
    checkError [concat $run $extra] "randomvibrationanalysis $extra"
}
checkError [list randomvibrationanalysis $long -firstpassage 0] "a name over 255 characters"
set sim {randomvibrationsimulation s.out -starttime 0.05 -endtime 0.1 -interval 0.05 -maxsim 10}
foreach extra [list {-nonstationary} {-stationary} {-stationary -firstpassage 1 -stationarytime -1} \
    {-stationary -firstpassage 1 -stationarytime 1e300} {-stationary -firstpassage 1 -stationarytime inf} \
    {-stationary -firstpassage 1 -stationarytime 1 -sample 1 1e300} \
    {-nonstationary -instantaneous 1 -interval 0} {-nonstationary -instantaneous 1 -fragility 1 0} \
    {-nonstationary -instantaneous 1 -sample 1} {-nonstationary -instantaneous 1 -seed 0} \
    {-nonstationary -instantaneous 1 -bogus} {-nonstationary -instantaneous 1 -endtime 0.5} \
    [list -nonstationary -instantaneous 1 -binary [string repeat b 100]]] {
    checkError [concat $sim $extra] "randomvibrationsimulation $extra"
}
checkError [list randomvibrationsimulation $long -nonstationary -instantaneous 1] "a simulation name over 255"
# reading a foreign design-point file
set f [open foreign.bin wb]; puts -nonewline $f [binary format i4 {1 1 1 5}]; close $f
checkError [concat $run {-firstpassage 0 -designpoint 2 -binary foreign.bin}] "a foreign design-point file"

# a limit state that is not linear in displacements
buildWhiteNoiseSdof 20 10 0.01 {0.01 - ${ud_2_1}}
checkError [concat $run {-firstpassage 0}] "a velocity in the limit state"
wipeReliability

# a model without a random excitation
wipe
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0
fix 1 1
mass 2 1.0
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
reliability
randomVariable 1 normal -mean 0.0 -stdv 1.0
parameter 1 randomVariable 1
performanceFunction 1 {0.01 - ${u_2_1}}
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analysis ReliabilityTransient
analyzer -definedabove -step 10 -delta 0.01
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch -maxNumIter 20
checkError [concat $run {-firstpassage 0}] "no random excitation"

# the whole chain again: replaced pieces, a run, then wipe and wipeReliability
buildWhiteNoiseSdof 20 10 0.01
timeSeries Constant 5
pattern Plain 2 5 { load 2 0.0 }
foseries -analysis 2 -maxsim 200 -interval 50 -seed 3
initialstaticanalysis -selectLoad -loads 2
analyzer -definedabove -step 10 -delta 0.01
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
findDesignPoint StepSearch -maxNumIter 20
foseries -analysis 1 -maxsim 100 -interval 50 -seed 4
initialstaticanalysis -selectLoad -loads 2 -nstep 1
analyzer -definedabove -step 10 -delta 0.01
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
findDesignPoint StepSearch -maxNumIter 20
eval $run -firstpassage 0 -binary dp.bin
check {[file size dp.bin] == 16 + 80 + 32 * 20} "design-point file of the run"
# first passage from the stored point: the time points need pulses up to 0.1 + 0.2 s
firstpassage -stationary -analysis 2 -twoside 1
crossingrateanalyzer
checkError {randomvibrationanalysis fp.out -startanalysis 0.1 -starttime 0 -endtime 0.2 -interval 0.1 \
    -initialpoint 0 -designpoint 2 -binary dp.bin} "a pulse train shorter than the last time point"
randomvibrationanalysis fp.out -startanalysis 0.1 -starttime 0 -endtime 0.1 -interval 0.05 -initialpoint 0 \
    -designpoint 2 -binary dp.bin
set f [open fp.out]; set report [read $f]; close $f
check {[string first "Component First-passage Probability Analysis(stationary)" $report] >= 0} "first-passage report"
# the same seed gives the same first-passage report
foseries -analysis 1 -maxsim 100 -interval 50 -seed 4
firstpassage -stationary -analysis 2 -twoside 1
randomvibrationanalysis fp.out -startanalysis 0.1 -starttime 0 -endtime 0.1 -interval 0.05 -initialpoint 0 \
    -designpoint 2 -binary dp.bin
set f [open fp.out]; set again [read $f]; close $f
check {$again eq $report} "foseries reseeded with the same seed repeats its estimates"
wipe
checkError {functionEvaluator Analyzer} "wipe took the analyzer"
wipeReliability
