# The reliability model and FORM commands refuse bad words with a Tcl error and add nothing;
# wipeReliability takes the random-variable parameters out of the model first, so a later
# updateParameter on one fails cleanly.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
checkError {parameter 1 randomVariable 1} "random-variable parameter before reliability"
reliability

foreach {body what} {
    {randomVariable 1 normal -mean}                      "four words"
    {randomVariable 1 normal -mean 10 -stdv 0}           "zero standard deviation"
    {randomVariable x normal -mean 10 -stdv 2}           "unreadable tag"
    {randomVariable 1 normal -mean ten -stdv 2}          "unreadable mean"
    {randomVariable 1 normal -mean 10 -stdv}             "missing stdv value"
    {randomVariable 1 normal -stdv 2 -startPoint}        "missing start value"
    {randomVariable 1 beta -mean 1 -stdv 1}              "beta without parameters"
    {randomVariable 1 beta -parameters 0 1 2}            "beta with three parameters"
    {randomVariable 1 normal -parameters 1 2 3 4 5}      "more than four parameters"
    {randomVariable 1 cauchy -mean 0 -stdv 1}            "unknown type"
    {randomVariable 1 userdefined -list 0 1 1 1}         "userdefined"
    {correlate 1 2}                                      "correlate with three words"
    {correlate 1 2 1.5}                                  "correlation above one"
    {correlate 1 1 0.5}                                  "a variable with itself"
    {correlate 1 x 0.5}                                  "unreadable rv2"
    {correlateGroup 1}                                   "correlateGroup without lastRV"
    {correlationStructure homogeneous9 1 3 2.0}          "unknown structure"
    {correlationStructure vectorProduct 1 3 2.0}         "no correlationVector.txt"
    {cutset 1 7}                                         "cutset of an unknown limit state"
    {cutset 1 a}                                         "unreadable component"
    {performanceFunction x {1.0}}                        "unreadable lsf tag"
    {performanceFunction 1}                              "no expression"
    {gradPerformanceFunction 9 1 {1.0}}                  "gradient of an unknown limit state"
    {probabilityTransformation Nataf -print}             "three words"
    {probabilityTransformation Rosenblatt}               "unknown transformation"
    {startPoint}                                         "startPoint without type"
    {startPoint -file nowhere.txt}                       "missing start-point file"
    {startPoint Median}                                  "unknown start point"
    {getMean 5}                                          "getMean of an unknown variable"
    {getPDF 1}                                           "getPDF with one word"
    {getInverseCDF 1 x}                                  "unreadable p"
    {transformXtoU}                                      "no transformation"
    {betaFORM 1}                                         "betaFORM without an evaluator"
    {gradientEvaluator FiniteDifference}                 "gradient evaluator without function evaluator"
    {functionEvaluator Tcl -script {analyze 1}}          "unknown evaluator option"
    {functionEvaluator Tcl -file missing.tcl}            "unreadable analysis file"
    {searchDirection iHLRF extra}                        "iHLRF with a word"
    {stepSizeRule Fixed -stepSize}                       "missing step size"
    {stepSizeRule Fixed -stepSize big}                   "unreadable step size"
    {reliabilityConvergenceCheck Standard -e1}           "missing e1"
    {reliabilityConvergenceCheck Standard -tol 1}        "unknown option"
    {findDesignPoint StepSearch}                         "search without its pieces"
    {runFORMAnalysis f.out}                              "FORM without a search"
    {runFOSMAnalysis}                                    "FOSM without a file name"
    {runImportanceSamplingAnalysis f.out}                "sampling without an evaluator"
} {
    checkError $body $what
}
checkEqual [getRVTags] "" "no random variable was added"
checkEqual [getLSFTags] "" "no limit-state function was added"

randomVariable 1 normal -mean 10 -stdv 2
randomVariable 2 normal -mean 5 -stdv 1
checkNumbers [getMean 1] 10.0 "getMean"
checkError {randomVariable 2 normal -mean 1 -stdv 1} "duplicate tag"
checkError {parameter 1 randomVariable 9} "unknown random variable"
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) - $par(2)}
# A cutset of 10^6 components holds a correlation matrix of 10^12 entries: it is refused for want of
# memory, naming that size, and leaves its tag free.
logFile cutset.log
checkError [list cutset 1 {*}[lrepeat 1000000 1]] "a cutset of 10^6 components"
logFile other.log
set f [open cutset.log]; set written [read $f]; close $f
check {[string first "Ran out of memory on init of size 1000000000000\n" $written] >= 0} "the size: $written"
check {[string first "ERROR: ran out of memory creating cutset \ncutset: 1\n" $written] >= 0} "the refusal: $written"
cutset 1 1
remove cutset 1
functionEvaluator Tcl
checkError {performanceFunction 2 {$par(1)}} "performanceFunction after functionEvaluator"
checkEqual [getLSFTags] "1 " "only limit state 1"
gradientEvaluator FiniteDifference -pert 0.01 -check
checkError {gradientEvaluator FiniteDifference -pert abc} "unreadable perturbation"
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
checkError {findDesignPoint StepSearch -maxNumIter many} "unreadable iteration limit"
findDesignPoint StepSearch -maxNumIter 1
# one iteration evaluates the start point alone (u = 0 at the means, g = 10 - 5), which is not on the
# surface: no design point, and the report shows that point
checkError {runFORMAnalysis f.out} "a search stopped at the start point"
checkError {betaFORM 1} "no index of a failed search"
set f [open f.out]; set text [read $f]; close $f
check {[string first "No convergence!" $text] >= 0} "the report says so: $text"
check {[regexp {Number of steps: \.+ 0\M} $text]} "no step: $text"
check {[regexp {value at end point: \.+ 5 } $text]} "g at the start point: $text"
checkError {runFORMAnalysis no/such/dir/f.out} "report that cannot be opened"
# replacing the pieces under a built search leaves the search working on its own pieces
findDesignPoint StepSearch
stepSizeRule Fixed -stepSize 0.5
searchDirection iHLRF
functionEvaluator Tcl
# the analysis commands' results are in their reports and queries: their own is empty
checkEqual [runFORMAnalysis f.out] "" "the result of runFORMAnalysis"
checkEqual [runFOSMAnalysis fosm.out] "" "the result of runFOSMAnalysis"
checkClose [betaFORM 1] [expr {5.0 / sqrt(5.0)}] 1e-6 "beta of the old search"

# a random variable without a parameter is refused before any analysis
randomVariable 3 normal -mean 1 -stdv 1
checkError {runFORMAnalysis f.out} "random variable without a parameter"
remove randomVariable 3
checkError {remove randomVariable 3} "removing it twice"

wipeReliability
checkError {updateParameter 1 3.0} "the random-variable parameter left with the reliability model"
reliability
checkError {updateParameter 2 3.0} "still gone after a new reliability"
checkEqual [getRVTags] "" "a new reliability starts empty"

# A correlated variable removed takes its correlations with it, and the others stay (a Nataf
# transformation built after the removal has a factor): x1, x2, x3 ~
# N(100, 10), rho12 0.3, rho23 0.4, rho13 0.5, g = x1 - x3 + 30; without x2 the Nataf analysis
# gives beta = 30 / sqrt(200 - 2 0.5 100) = 3 (normal variables: the correlation is not modified).
foreach t {1 2 3} {
    randomVariable $t normal -mean 100 -stdv 10
    parameter $t randomVariable $t
}
correlate 1 2 0.3
correlate 2 3 0.4
correlate 1 3 0.5
performanceFunction 1 {$par(1) - $par(3) + 30}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
remove parameter 2
remove randomVariable 2
probabilityTransformation Nataf
findDesignPoint StepSearch -maxNumIter 50
runFORMAnalysis nataf.out
# a linear limit state of normal variables: the index to the rounding of the search's differences
checkClose [betaFORM 1] 3.0 1e-6 "FORM without x2 keeps rho13"
