# A FORM search that finds no design point leaves no result to read: betaFORM, alphaFORM and
# gammaFORM fail for that limit state (a result of an earlier run does not stand for it), and a
# system analysis that needs it is refused, as without any FORM.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# g1 = x1 x2 - 1000 (x1 ~ N(40, 5), x2 ~ N(50, 2.5)): HLRF needs 4 steps; g2 = x1 - x2 + 30.
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 40 -stdv 5
randomVariable 2 normal -mean 50 -stdv 2.5
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) * $par(2) - 1000.0}
performanceFunction 2 {$ga + $par(1) - $par(2) + 30.0}
set ga 0.0
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
probabilityTransformation AllIndependent

proc noResult {what} {
    foreach query {{betaFORM 1} {alphaFORM 1 1} {gammaFORM 1 2}} {
        set why [checkError $query "$what: $query"]
        check {[string match "*no FORM result*" $why]} "$what: $query says why: $why"
    }
    set why [checkError {runSystemAnalysis s.out IPCM allInSeries} "$what: the system analysis"]
    check {[string match "*no FORM result for limit-state function 1*" $why]} "$what: the system says why: $why"
}

# no FORM at all
noResult "before any FORM"

# the search stopped at its iteration limit
findDesignPoint StepSearch -maxNumIter 2
checkError {runFORMAnalysis form.out} "two iterations"
noResult "an unconverged search"

# a converged run, then an unconverged one: the first one's index does not stand
findDesignPoint StepSearch -maxNumIter 50
runFORMAnalysis form.out
# the golden-section design point of the curve, as in the deviation's case
checkClose [betaFORM 1] 3.915787 1e-3 "converged beta"
runSystemAnalysis s.out IPCM allInSeries
findDesignPoint StepSearch -maxNumIter 2
checkError {runFORMAnalysis form.out} "two iterations after a converged run"
noResult "an unconverged run after a converged one"

# a limit state that raises an error fails alone: the other keeps its result
findDesignPoint StepSearch -maxNumIter 50
set ga {[error "no such response"]}
set why [checkError {runFORMAnalysis form.out} "limit state 2 raises an error"]
check {[string match "*limit-state function 2*" $why]} "the failure names limit state 2: $why"
checkClose [betaFORM 1] 3.915787 1e-3 "limit state 1 converged"
set why [checkError {betaFORM 2} "no index of limit state 2"]
set why [checkError {runSystemAnalysis s.out IPCM allInSeries} "a system with limit state 2"]
check {[string match "*no FORM result for limit-state function 2*" $why]} "the system names limit state 2: $why"
