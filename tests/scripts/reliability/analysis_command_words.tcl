# The words of the reliability analysis, visualization and Hessian commands and their refusals,
# on g = x1 x2 - 1000 with x1 ~ N(40, 5), x2 ~ N(50, 2.5): the SORM sequence around FORM, the
# system, sampling and Monte Carlo words, the FORM queries without a result, and the
# visualization's missing inputs.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# the command fails and its result (its message) holds the text
proc refusedWith {command text} {
    set why [checkError [list uplevel #0 $command] $command]
    check {[string first $text $why] >= 0} "$command: $why"
}

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 40 -stdv 5
randomVariable 2 normal -mean 50 -stdv 2.5
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) * $par(2) - 1000.0}
functionEvaluator Tcl
refusedWith {betaFORM 1} "no FORM result for that limit-state function"
refusedWith {gammaFORM 1 7} "WARNING gammaFORM RV with tag 7 not found"
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findCurvatures firstPrincipal
refusedWith {runSORMAnalysis s.out} "requires a FORM analysis\n to have been executed previously"
findDesignPoint StepSearch -maxNumIter 50
runFORMAnalysis f.out
runSORMAnalysis s.out
check {[file size s.out] > 0} "SORM after FORM"
refusedWith {runFORMAnalysis f.out extra} "Wrong number of input parameter to FORM analysis"
refusedWith {runSORMAnalysis s.out} "requires a FORM analysis"

# system analysis: a method and a kind, -Nmax positive, the words counted
runFORMAnalysis f.out
cutset 1 1
runSystemAnalysis sys.out PCM cutsets
check {[file size sys.out] > 0} "the PCM system report"
refusedWith {runSystemAnalysis sys.out MVN allInSeries -Nmax 0} "WARNING invalid Nmax = 0"
refusedWith {runSystemAnalysis sys.out MVN allInSeries -Nmax} "Want: runSystemAnalysis"
refusedWith {runSystemAnalysis sys.out ABC allInSeries} "type input:ABC"
refusedWith {runSystemAnalysis sys.out PCM both} "type input:both"

# importance sampling words
randomNumberGenerator CStdLib
refusedWith {runImportanceSamplingAnalysis is.out -variance 2 -type responseStatistics} "sampling variance must be 1.0"
runImportanceSamplingAnalysis is.out -type saveGvalues -variance 2 -maxNum 5
refusedWith {runImportanceSamplingAnalysis is.out -type responseStatistics -print 2} "The restart option of the sampling analysis cannot be"
refusedWith {runImportanceSamplingAnalysis is.out -type} "ERROR: Wrong number of arguments to Sampling analysis"

# an unknown Monte Carlo word is named and skipped, the print flag after it still read
logFile mc.log
runMonteCarloResponseAnalysis -outPutFile mc.out -maxNum 10 -foo -print 2
logFile other.log
set f [open mc.log]; set said [read $f]; close $f
check {[string first "warning: unknown command: -foo" $said] >= 0} "the unknown word named: $said"

# visualization: a surface needs a direction, a function its grid; a direction file of one entry
# for two variables
refusedWith {runGFunVizAnalysis v.out -space Y -funSurf surface -coords1 1 -3 3 20} "A direction is needed for visualization of the limit-state surface."
refusedWith {runGFunVizAnalysis v.out -space X -funSurf function} "ERROR: Some input is missing to the visualization analysis."
set f [open dir.txt w]; puts $f "1.0"; close $f
refusedWith {runGFunVizAnalysis v.out -space Y -funSurf surface -dir file dir.txt -coords1 1 -3 3 20} "ERROR: Wrong number of entries in the the file dir.txt"
