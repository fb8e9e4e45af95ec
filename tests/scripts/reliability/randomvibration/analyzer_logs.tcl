# The log of the dynamic analyzer ("Analyzer.txt", analyzer -print): the heading of the command's
# analyzer, which selects no loads, and after every analysis one line per node of its committed
# displacements, a node of three degrees of freedom on one line (tag in 10, each value in 15 with
# 5 digits in scientific notation). A cantilever of length 10 (EI 29000) under a random tip load
# P ~ N(10, 2), two steps of Newmark's average acceleration from rest.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0 0; node 2 10 0; fix 1 1 1 1
mass 2 1.0 1.0 0.0
geomTransf Linear 1
element elasticBeamColumn 1 1 2 1.0 29000 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 10 0 }
reliability
randomVariable 1 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 loadPattern 1 loadAtNode 2 2
performanceFunction 1 {3.0e-5 - ${u_2_2}}
constraints Plain; numberer Plain; system BandGeneral
test NormDispIncr 1e-12 10; algorithm Linear
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analysis ReliabilityTransient
analyzer -definedabove -step 2 -delta 0.01 -print
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
searchDirection iHLRF; stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch -maxNumIter 20
runFORMAnalysis form.out

set f [open Analyzer.txt]; set log [read $f]; close $f
checkEqual [string range $log 0 76] "=====SelectLoadAnalyzer=====\n\n Number of Selected Loads0\n\n Load Pattern IDs \n" "the heading"
set first [string first " ---- result of analysis -----\n\n" $log]
check {$first > 0} "a result block: $log"
set lines [split [string range $log [expr {$first + 32}] end] "\n"]
checkEqual [lindex $lines 0] "         1    0.00000e+00    0.00000e+00    0.00000e+00" "the fixed node"
set node2 [lindex $lines 1]
check {[regexp {^ {9}2( +-?\d\.\d{5}e[-+]\d\d){3}$} $node2]} "node 2 on one line of 10 + 3 x 15: '$node2'"
checkEqual [string length $node2] 55 "its width"
