# Values near the largest double in a reliability model and in an elastic beam, each run in a child
# with invalid operations trapped, so that a NaN formed from these finite numbers fails the case.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) trapped_run.tcl]

# A Pareto variable of scale 1e300 under g = x1 - 40 x2: g < 0 over the whole support (x2 >= 1e300),
# so there is no design point and FORM fails; on its way the importance vector took the norms of the
# rows of dx/du, entries near 1e300 whose squares overflow. A shape k <= 2 has no finite variance
# (k <= 1 no finite mean): the variable is refused.
set form {
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20
    randomVariable 2 pareto -parameters 6.0 1e300
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 {$par(1) - 40.0 * $par(2)}
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-10 -e2 1e-10 -print 0
    findDesignPoint StepSearch -maxNumIter 50
    check {[catch {runFORMAnalysis form.out} m] == 1} "FORM without a design point fails"
    check {[string first "FORM analysis failed for limit-state function 1" $m] >= 0} "the failure is said: $m"
    foreach k {1.5 2.0 0.5} {
        check {[catch {randomVariable 3 pareto -parameters $k 1.0} m] == 1} "pareto k = $k is refused"
        check {[string first "needs a finite mean and a positive standard deviation" $m] >= 0} "k = $k: $m"
    }
}
trappedRun farPareto $form

# Elastic beams whose E I / L overflows are refused as they join the model (before, a subdomain formed
# their tangent, inf times a zero deformation, outside any analysis step), and the tag stays free.
foreach {ndm frame beam sound} {
    2 {model basic -ndm 2 -ndf 3; geomTransf Linear 1; node 1 0 0; node 2 25 0}
      {element elasticBeamColumn 1 1 2 10.0 -1e308 50.0 1}
      {element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1}
    3 {model basic -ndm 3 -ndf 6; geomTransf Linear 1 0 0 1; node 1 0 0 0; node 2 25 0 0}
      {element elasticBeamColumn 1 1 2 10.0 -1e308 400.0 50.0 50.0 100.0 1}
      {element elasticBeamColumn 1 1 2 10.0 1000.0 400.0 50.0 50.0 100.0 1}
} {
    trappedRun farBeam$ndm [string map [list @frame@ $frame @beam@ $beam @sound@ $sound] {
        logFile farBeam.log
        @frame@
        check {[catch {@beam@} m] == 1} "the beam is refused"
        set f [open farBeam.log]; set said [read $f]; close $f
        check {[string first "element elasticBeamColumn 1 - its values carry the arithmetic beyond the range of a double" \
            $said] >= 0} "the refusal says why: $said"
        checkEqual [string trim [getEleTags]] {} "nothing was added"
        @sound@
        checkEqual [string trim [getEleTags]] 1 "the tag is free for a sound beam"
    }]
}
puts "far values trapped: done"
