# The response-surface commands refuse bad input with a script error and keep nothing; then a
# good run on a one-truss model with direct-differentiation gradients, FORM after it (the
# sensitivity algorithm the simulation set aside is back) and wipeReliability. This script
# also runs under the address and leak sanitizers.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }

# Bar of length 100, A = 2, E ~ N(29000, 2900), tip load P ~ N(10, 2):
# g = 0.03 - P L / (E A) = 0 on P = 0.0006 E, i.e. u2 = 3.7 + 0.87 u1, with beta = 3.7/sqrt(1 + 0.87^2).
model basic -ndm 1 -ndf 1
node 1 0; node 2 100
fix 1 1
uniaxialMaterial Elastic 1 29000
element truss 1 1 2 2.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-12 10; algorithm Linear
integrator LoadControl 1.0
analysis Static

reliability
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 1
parameter 10 node 2 disp 1
performanceFunction 1 {0.03 - $par(10)}
set beta [expr {3.7 / sqrt(1.0 + 0.87 * 0.87)}]
set u1 [expr {-0.87 * $beta / sqrt(1.0 + 0.87 * 0.87)}]
set u2 [expr {$beta / sqrt(1.0 + 0.87 * 0.87)}]
writeFile dp.txt "[expr {29000 + 2900 * $u1}] [expr {10 + 2 * $u2}]"
writeFile short.txt "23687"
writeFile words.txt "23687 abc"
writeFile h3.txt "1 0 0"

set good {-designPt dp.txt -output rsm.out -gridInfo {-1 -2 2 5} -numSimulation 2000}
checkError [linsert $good 0 runDP_RSM_SimTimeInvariantAnalysis] "no function evaluator yet"
set nAna 0
functionEvaluator Tcl -command {incr nAna; analyze 1}
checkError [linsert $good 0 runDP_RSM_SimTimeInvariantAnalysis] "no gradient evaluator yet"
probabilityTransformation AllIndependent
randomNumberGenerator CStdLib
sensitivityIntegrator -static
sensitivityAlgorithm -computeByCommand
gradientEvaluator Implicit

foreach {words what} {
    {-designPt short.txt -output r.out} "a design-point file with one number of two"
    {-designPt words.txt -output r.out} "a design-point file with a word"
    {-designPt nofile.txt -output r.out} "a design-point file that does not exist"
    {-designPt dp.txt -output r.out -saveHessian h3.txt} "a Hessian file of three numbers"
    {-designPt dp.txt -output r.out -ndir x} "-ndir not a number"
    {-designPt dp.txt -output r.out -ndir 2} "-ndir above nrv - 1"
    {-designPt dp.txt -output r.out -tarCOV -1} "-tarCOV below 0"
    {-designPt dp.txt -output r.out -tarCOV abc} "-tarCOV not a number"
    {-designPt dp.txt -output r.out -numSimulation 0} "-numSimulation 0"
    {-designPt dp.txt -output r.out -gridInfo "\{1 2"} "a grid list that does not split"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 5 0 1 1 5}} "equal bounds on axis 0"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 5 -3 -2 2 5}} "a negative axis number"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 -inf -3 -2 2 5}} "a point count of -inf"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 inf}} "a point count of inf"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 1e9}} "a point count of 1e9"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 5 1e300 -2 2 5}} "an axis number of 1e300"
    {-designPt dp.txt -output r.out -gridInfo {-1 -2 2 5 nan -2 2 5}} "an axis number of NaN"
    {-designPt dp.txt -output r.out -surfaceDesign Trivariate} "an unknown design"
    {-designPt dp.txt -output r.out -simulation LineSampling} "an unknown simulation"
    {-designPt dp.txt -output r.out -experimentalPointRule Gauss} "an unknown rule"
    {-designPt dp.txt -output nodir/r.out} "an output file that cannot be opened"
    {-designPt dp.txt -output r.out -saveHessian nodir/h.txt} "a Hessian file that cannot be written"
    {-designPt averyveryverylongnam.txt -output r.out} "a design-point name past its field"
    {-designPt dp.txt -output r.out -saveHessian averyveryverylongname_hess.txt} "a Hessian name past its field"
    {-designPt dp.txt -output r.out -gridInfo} "an option without its value"
    {-output r.out} "no design point"
} {
    set message [checkError [linsert $words 0 runDP_RSM_SimTimeInvariantAnalysis] $what]
    check {![string match "*needs the random number generator*" $message]} "$what: refused for itself ($message)"
}
checkEqual $nAna 0 "no analysis ran for a refused command"
foreach {words what} {
    {-designPt dp.txt -output r.out} "no durations"
    {-designPt dp.txt -output r.out -littleDt 0.01 -ImpulseInterval x} "an unreadable impulse interval"
    {-designPt dp.txt -output r.out -littleDt 0 -ImpulseInterval 0.02} "a zero time increment"
} {
    set message [checkError [linsert $words 0 runDP_RSM_SimTimeVariantAnalysis] $what]
    check {![string match "*needs the random number generator*" $message]} "$what: refused for itself ($message)"
}
checkEqual $nAna 0 "no analysis ran for a refused time-variant command"
check {![file exists r.out]} "no report of a refused command"

# the good run, then FORM with the restored sensitivity algorithm
eval [linsert $good 0 runDP_RSM_SimTimeInvariantAnalysis]
check {$nAna > 0} "the simulation ran analyses"
set f [open rsm.out]; set text [read $f]; close $f
check {[regexp {failure prob:(\S+)} $text -> pf]} "report summary"
check {$pf > 0.0 && $pf < 1.0} "a failure probability ($pf)"
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
runFORMAnalysis form.out
checkClose [betaFORM 1] $beta 1e-3 "FORM with direct differentiation after the simulation"
wipeReliability
