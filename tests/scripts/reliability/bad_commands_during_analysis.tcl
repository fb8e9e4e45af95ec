# A script that an analysis runs (the evaluator's model script, a sample's script, a trace on the
# variables the analysis writes) may call any command. Whatever would delete or change what the
# running analysis uses is refused with the reason, under every analysis command, and the analysis
# goes on to its own result; the refused commands leave the model as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }

# Each command the script tries once, from inside the analysis.
set attempts {
    wipeReliability
    wipe
    {remove randomVariable 2}
    {remove parameter 2}
    {remove performanceFunction 1}
    {randomNumberGenerator CStdLib}
    {randomVariable 9 normal -mean 1.0 -stdv 1.0}
    {correlate 1 2 0.5}
    {performanceFunction 9 {1.0}}
    {parameter 9}
    {runFORMAnalysis inner.out}
    {runFOSMAnalysis inner.out}
    {runImportanceSamplingAnalysis inner.out -maxNum 2}
    {computeHessian -FDM -designPoint dp.txt -file inner.out}
}
set armed 0
set outcomes {}
proc attack {args} {
    if {!$::armed} return
    set ::armed 0
    foreach command $::attempts {
        set rc [catch {uplevel #0 $command} message]
        lappend ::outcomes $command $rc $message
    }
}

# Runs the analysis command with the attack armed; every attempt was refused, naming the command
# that runs, and the reliability model is whole after it.
proc refusedUnder {analysis body} {
    set ::outcomes {}
    set ::armed 1
    uplevel 1 $body
    check {!$::armed} "$analysis: the script ran inside the analysis"
    foreach {command rc message} $::outcomes {
        checkEqual $rc 1 "$analysis: '$command' refused"
        check {[string match "*refused while $analysis runs*" $message]} "$analysis: '$command' says why: $message"
    }
    checkEqual [llength $::outcomes] [expr {3 * [llength $::attempts]}] "$analysis: every command tried"
}

proc buildModel {script} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 normal -mean 100 -stdv 30
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - $par(2)}
    functionEvaluator Tcl -command $script
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    probabilityTransformation AllIndependent
    findDesignPoint StepSearch -maxNumIter 50
    randomNumberGenerator CStdLib
}
set beta [expr {100.0 / sqrt(1300.0)}]
# the design point of g = R - S in x
writeFile dp.txt "[expr {200.0 - 20.0 * 20.0 / sqrt(1300.0) * $beta}] [expr {100.0 + 30.0 * 30.0 / sqrt(1300.0) * $beta}]"
writeFile sample.tcl attack

buildModel attack
refusedUnder runFORMAnalysis { runFORMAnalysis form.out }
# the search is linear: the index to the rounding of its differences
checkClose [betaFORM 1] $beta 1e-6 "FORM went on to its index"
checkEqual [string trim [getRVTags]] {1 2} "the variables are whole"
checkEqual [string trim [getLSFTags]] 1 "the limit state is whole"
check {[catch {remove parameter 9}] == 1} "no parameter 9 was added"

# The other analyses over the same model script.
set runs {
    runFOSMAnalysis {runFOSMAnalysis fosm.out}
    runSORMAnalysis {findCurvatures bySearchAlgorithm 1; runSORMAnalysis sorm.out}
    runImportanceSamplingAnalysis {runImportanceSamplingAnalysis is.out -maxNum 20}
    runOrthogonalPlaneSamplingAnalysis {runOrthogonalPlaneSamplingAnalysis -fileName ls.out -maxNum 3}
    computeHessian {computeHessian -FDM -designPoint dp.txt -file h.out}
    runMultiDimVisualPrinPlane {runMultiDimVisualPrinPlane -designPt dp.txt -output pp.txt -gridInfo {0 -1 1 3}}
    runGFunVizAnalysis {runGFunVizAnalysis viz.out -space X -funSurf function -coords1 1 150 250 3}
    runDP_RSM_SimTimeInvariantAnalysis {runDP_RSM_SimTimeInvariantAnalysis -designPt dp.txt -ndir 1 -output rsm.out \
        -gridInfo {-1 -2 2 3} -numSimulation 20}
    runDP_RSM_SimTimeVariantAnalysis {runDP_RSM_SimTimeVariantAnalysis -designPt dp.txt -ndir 1 -output rsmtv.out \
        -gridInfo {-1 -2 2 3} -numSimulation 20 -littleDt 0.01 -ImpulseInterval 0.02}
}
foreach {analysis body} $runs {
    set ::armed 0
    runFORMAnalysis form.out
    refusedUnder $analysis { catch $body }
    checkEqual [string trim [getRVTags]] {1 2} "$analysis: the variables are whole"
}
refusedUnder runFOSMAnalysis { runFOSMAnalysis fosm.out }

# The sample script of the Monte Carlo response analysis.
buildModel {}
refusedUnder runMonteCarloResponseAnalysis {
    runMonteCarloResponseAnalysis -outPutFile mc.out -maxNum 3 -tclFileToRun sample.tcl
}
set f [open mc.out]; set samples [regexp -all -inline {\S+} [read $f]]; close $f
checkEqual [llength $samples] 6 "three samples of two variables"

# The random-vibration analyses and the out-crossing analysis over the analyzer: a trace on the
# published parameter values runs the commands.
source [file join $::env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]
foreach {analysis body} {
    runOutCrossingAnalysis {runOutCrossingAnalysis oc.out -results 5 5 1 1 -littleDt 0.001 -Koo}
    randomvibrationanalysis {randomvibrationanalysis rv.out -startanalysis 0.05 -starttime 0.05 -endtime 0.05 \
        -interval 1 -initialpoint 0 -firstpassage 0}
} {
    buildWhiteNoiseSdof 5 5 0.001
    trace add variable ::par write attack
    refusedUnder $analysis $body
    trace remove variable ::par write attack
    checkEqual [llength [getRVTags]] 5 "$analysis: the pulses are whole"
}
