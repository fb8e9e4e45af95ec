# Bad input to the four sampling commands: each is a Tcl error with its message in the log,
# the process goes on, and the command's role stays empty (a later good run still works).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile run.log
proc logText {} { set f [open run.log]; set t [read $f]; close $f; return $t }
proc refused {body text what} {
    set before [string length [logText]]
    checkError [list uplevel #0 $body] $what
    set added [string range [logText] $before end]
    check {[string first $text $added] >= 0} "$what: message '$text' (got '$added')"
}

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 200 -stdv 20
randomVariable 2 normal -mean 100 -stdv 30
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) - $par(2)}
# the same state, whose expression fails once ok is cleared
set ok 1
performanceFunction 2 {$ok ? $par(1) - $par(2) : $nosuch}

# prerequisites first
foreach {body text} {
    {runImportanceSamplingAnalysis f.out}        "Need theGFunEvaluator before a SimulationAnalyis can be created"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out} "Need theProbabilityTransformation before a SimulationAnalyis"
    {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 1} "Need theProbabilityTransformation before a SimulationAnalyis"
    {runOutCrossingAnalysis oc.out}              "Need theFindDesignPointAlgorithm before an OutCrossingAnalysis"
} { refused $body $text $body }
functionEvaluator Tcl
refused {runImportanceSamplingAnalysis f.out} "Need theRandomNumberGenerator before a SimulationAnalyis" "no generator"
probabilityTransformation AllIndependent
refused {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 1} "Need theRandomNumberGenerator" "MC without generator"
randomNumberGenerator CStdLib
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch -maxNumIter 50

set long [string repeat n 256]
foreach {body text} {
    {runImportanceSamplingAnalysis f.out -maxNum}              "ERROR: Wrong number of arguments to Sampling analysis"
    {runImportanceSamplingAnalysis}                            "ERROR: Wrong number of arguments to Sampling analysis"
    {runImportanceSamplingAnalysis f.out -type unknown}        "ERROR: invalid input: type"
    {runImportanceSamplingAnalysis f.out -variance x}          "ERROR: invalid input: samplingVariance"
    {runImportanceSamplingAnalysis f.out -variance -1}         "ERROR: invalid input: samplingVariance"
    {runImportanceSamplingAnalysis f.out -targetCOV x}         "ERROR: invalid input: targetCOV"
    {runImportanceSamplingAnalysis f.out -print x}             "ERROR: invalid input: printFlag"
    {runImportanceSamplingAnalysis f.out -what 1}              "ERROR: invalid input to sampling analysis."
    {runImportanceSamplingAnalysis f.out -variance 2 -type responseStatistics} "ERROR:: sampling variance must be 1.0 for"
    {runImportanceSamplingAnalysis f.out -type responseStatistics -print 2} "ERROR:: The restart option of the sampling analysis cannot be"
    {runImportanceSamplingAnalysis f.out -type outCrossingFailureProbability} "has no estimator"
    {runImportanceSamplingAnalysis no/such/dir/f.out}          "could not open the report file"
    {runOrthogonalPlaneSamplingAnalysis}                       "command: runOrthogonalPlaneSamplingAnalysis"
    {runOrthogonalPlaneSamplingAnalysis -fileName}             "command: runOrthogonalPlaneSamplingAnalysis"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -maxNum} "ERROR: -maxNum needs a value"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -maxIter x} "ERROR: invalid input: maxIter"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -littleDt x} "ERROR: invalid input: littleDt"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -funcTol 2} "ERROR: invalid input: funcTol"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -print x} "ERROR: invalid input: printFlag"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out -zzz 1} "ERROR: invalid input to sampling analysis."
    {runOrthogonalPlaneSamplingAnalysis -maxNum 3 -print 0}    "needs -fileName"
    {runOrthogonalPlaneSamplingAnalysis -fileName o.out}       "the design point is at the origin"
    {runMonteCarloResponseAnalysis -maxNum 2}                  "ERROR: invalid number of arguments to designVariable command"
    {runMonteCarloResponseAnalysis -outPutFile m.out -seed x}  "ERROR: invalid input: seed"
    {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum x} "ERROR: invalid input: numberOfSimulations"
    {runMonteCarloResponseAnalysis -outPutFile m.out -printFlag x} "ERROR: invalid input: printFlag"
    {runMonteCarloResponseAnalysis -outPutFile m.out -tclFileToRun} "ERROR: -tclFileToRun needs a value"
    {runMonteCarloResponseAnalysis -outPutFile m.out -maxNum 2 -tclFileToRun missing.tcl} "can not be run!"
    {runOutCrossingAnalysis}                                   "ERROR: Wrong number of arguments to OutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -results 1 2}               "ERROR: invalid input sampleFreq to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -results x 2 1 1}           "ERROR: invalid input stepsToStart to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -results 5 2 1 1}           "ERROR: invalid input stepsToEnd to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -results 0 2 0 1}           "ERROR: invalid input sampleFreq to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -results 0 2 1 0}           "ERROR: invalid input impulseFreq to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -littleDt}                  "ERROR: invalid input littleDt to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -littleDt 0}                "ERROR: invalid input littleDt to theOutCrossingAnalysis"
    {runOutCrossingAnalysis oc.out -twoSearches -integralTolerance} "integralTolerance"
    {runOutCrossingAnalysis oc.out -foo}                       "ERROR: Invalid input to theOutCrossingAnalysis."
    {runOutCrossingAnalysis oc.out -Koo}                       "needs a time-stepping evaluator"
    {runOutCrossingAnalysis oc.out -twoSearches}               "needs a time-stepping evaluator"
} { refused $body $text $body }
refused [list runImportanceSamplingAnalysis [string repeat r 248]] "file name longer than 247" "IS name of 248"
refused [list runOrthogonalPlaneSamplingAnalysis -fileName [string repeat o 50]] "longer than 49" "line-sampling name of 50"
refused [list runMonteCarloResponseAnalysis -outPutFile [string repeat m 25] -maxNum 1] "longer than 24" "MC name of 25"
refused [list runOutCrossingAnalysis $long] "longer than 255" "out-crossing name of 256"

# a corrupt restart file is only a warning
set f [open restart_r.out w]; puts $f "3\nabc\n1 2"; close $f
runImportanceSamplingAnalysis r.out -maxNum 3 -print 2
check {[string first "does not fit this analysis and is ignored" [logText]] >= 0} "corrupt restart warned"

# after all that, good runs still work and the roles are refilled
runImportanceSamplingAnalysis ok.out -maxNum 20
runMonteCarloResponseAnalysis -outPutFile ok_mc.out -maxNum 3
runFORMAnalysis form.out
runOrthogonalPlaneSamplingAnalysis -fileName ok_o.out -maxNum 2

# restart counts that the run would add to past the int range: a sample count of 2147483647 is
# refused like any file that does not fit (the run starts at sample 1); a stored evaluation count
# of 2147483647 is taken and counted on
foreach {file text body} {
    restart_r.out "2147483647\n1234\n 0.2 0.1 \n" {runImportanceSamplingAnalysis r.out -maxNum 3 -print 2}
    _restart.tmp "0.1\n0.5\n2147483647\n17\n5\n" {runOrthogonalPlaneSamplingAnalysis -fileName r_o.out -maxNum 2 -print 2}
} {
    set f [open $file w]; puts -nonewline $f $text; close $f
    set before [string length [logText]]
    uplevel #0 $body
    set added [string range [logText] $before end]
    check {[string first "does not fit this analysis and is ignored" $added] >= 0 &&
           [string first "Sample #1:" $added] >= 0} "$body: count 2147483647 ignored, the run starts at 1:\n$added"
}
set f [open _restart.tmp w]; puts -nonewline $f "0.1\n0.5\n1\n17\n2147483647\n"; close $f
set before [string length [logText]]
runOrthogonalPlaneSamplingAnalysis -fileName r_o.out -maxNum 2 -print 2
set added [string range [logText] $before end]
check {[string first "Sample #2:" $added] >= 0 && [regexp {numOfGFunEvaluations = (\d+) } $added -> n] &&
       $n > 2147483647} "the evaluation count goes on past 2147483647:\n$added"
file delete -force _restart.tmp restart_r.out
# a limit state that cannot be evaluated stops the runs as errors
set ok 0
refused {runImportanceSamplingAnalysis e.out -maxNum 5} "could not be evaluated; the run stops" "IS expression fails"
refused {runOrthogonalPlaneSamplingAnalysis -fileName e_o.out -maxNum 5} "could not be evaluated; the run stops" \
    "line-sampling expression fails"
wipeReliability
wipe
