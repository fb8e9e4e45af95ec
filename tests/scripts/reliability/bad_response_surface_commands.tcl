# Refused input to the commands around a design point: each prints its message and raises a
# script error that catch sees; nothing is computed or written, and the program goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {3.0 - $par(2) + 0.1 * $par(1) * $par(1)}
set f [open dp.txt w]; puts $f "0 3"; close $f
set f [open short.txt w]; puts $f "0"; close $f

# prerequisites, one at a time
set planes {runMultiDimVisualPrinPlane -designPt dp.txt -output grid.txt}
checkError {computeHessian -FDM -designPoint dp.txt} "Hessian without a function evaluator"
checkError $planes "planes without a function evaluator"
checkError {runGFunVizAnalysis v.txt -space X -funSurf function -coords1 1 -2 2 5} "visualization without an evaluator"
functionEvaluator Tcl
checkError {computeHessian -FDM -designPoint dp.txt} "Hessian without a gradient evaluator"
checkError $planes "planes without a gradient evaluator"
gradientEvaluator FiniteDifference
checkError {computeHessian -FDM -designPoint dp.txt} "Hessian without a transformation"
checkError $planes "planes without a transformation"
probabilityTransformation AllIndependent

foreach {words what} {
    {-FDM -designPoint} "option as the last word"
    {-FDM -file} "output option as the last word"
    {-FDM -perturbation} "perturbation as the last word"
    {-FDM -perturbation abc -designPoint dp.txt} "unreadable perturbation"
    {-FDM -perturbation 0 -designPoint dp.txt} "zero perturbation"
    {-FDM -designPoint missing.txt} "design-point file that does not exist"
    {-FDM -designPoint short.txt} "design-point file with too few numbers"
    {-FDM -designPoint a_name_of_twenty_chars.txt} "design-point name beyond its field"
    {-FDM -file a_name_of_twenty_chars.out -designPoint dp.txt} "output name beyond its field"
} {
    file delete HessianByFDM.out
    checkError [linsert $words 0 computeHessian] $what
    check {![file exists HessianByFDM.out]} "$what: no file written"
}

# A design point at the origin of u space gives no direction to reduce along: refused, and
# the output file does not stay.
set f [open origin.txt w]; puts $f "0 0"; close $f
file delete HessianByFDM.out
checkError {computeHessian -FDM -designPoint origin.txt} "design point at the origin"
check {![file exists HessianByFDM.out]} "design point at the origin: no file kept"

# An unknown word is skipped; the computation runs.
computeHessian -FDM -designPoint dp.txt -bogus
check {[file size HessianByFDM.out] > 0} "the Hessian is written after an unknown word"

set f [open short_hessian.txt w]; puts $f "1 0 0"; close $f
foreach {words what} {
    {-output grid.txt} "no design point"
    {-designPt dp.txt} "no output name"
    {-designPt dp.txt -output grid.txt -funSurf surface} "surface mode"
    {-designPt dp.txt -output grid.txt -ndir abc} "unreadable number of planes"
    {-designPt dp.txt -output grid.txt -ndir 0} "no plane"
    {-designPt dp.txt -output grid.txt -littleDt x} "unreadable time step"
    {-designPt dp.txt -output grid.txt -gridInfo "\{0 1"} "grid list that cannot be split"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 x}} "grid value that is not a number"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 1}} "grid axis of one point"
    {-designPt dp.txt -output grid.txt -gridInfo {1 1 -1 5}} "grid axis with lower above upper"
    {-designPt dp.txt -output grid.txt -gridInfo {-2 -1 1 5}} "grid record of plane -2"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 inf}} "grid axis of inf points"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 -inf}} "grid axis of -inf points"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 1e9}} "grid axis of 1e9 points"
    {-designPt dp.txt -output grid.txt -gridInfo {0 -1 1 3 1e300 -1 1 3}} "grid record of plane 1e300"
    {-designPt dp.txt -output grid.txt -saveHessian short_hessian.txt} "saved Hessian too short"
    {-designPt short.txt -output grid.txt} "design-point file too short"
    {-designPt missing.txt -output grid.txt} "design-point file missing"
    {-designPt dp.txt -output grid.txt -gridInfo} "option as the last word"
    {-designPt dp.txt -output a_name_of_24_characters.txt} "output name beyond its field"
    {-designPt dp.txt -output grid.txt -saveHessian a_name_of_thirty_characters.txt} "Hessian name beyond its field"
} {
    file delete grid1.txt debug.out
    checkError [linsert $words 0 runMultiDimVisualPrinPlane] $what
    check {![file exists grid1.txt] && ![file exists debug.out]} "$what: nothing run"
}

set f [open empty.txt w]; close $f
set f [open zero.txt w]; puts $f "0 0"; close $f
set f [open odd.txt w]; puts $f "1 2 3"; close $f
set viz {v.txt -space Y -funSurf}
foreach {words what} {
    {-space X -funSurf function} "no axes"
    {-space X -coords1 1 -2 2 5} "no mode"
    {-funSurf function -coords1 1 -2 2 5} "no space"
    {-space Z -funSurf function -coords1 1 -2 2 5} "unknown space"
    {-space X -funSurf volume -coords1 1 -2 2 5} "unknown mode"
    {-space X -funSurf surface -coords1 1 -2 2 5} "surface without a direction"
    {-space X -funSurf surface -dir up 1 -coords1 1 -2 2 5} "unknown direction kind"
    {-space X -funSurf surface -dir rv abc -coords1 1 -2 2 5} "unreadable direction variable"
    {-space X -funSurf surface -dir rv 3 -coords1 1 -2 2 5} "direction variable out of range"
    {-space X -funSurf surface -dir file zero.txt -coords1 1 -2 2 5} "zero direction"
    {-space X -funSurf surface -dir file missing.txt -coords1 1 -2 2 5} "direction file missing"
    {-space X -funSurf surface -dir file empty.txt -coords1 1 -2 2 5} "direction file empty"
    {-space X -funSurf surface -dir file short.txt -coords1 1 -2 2 5} "direction file short"
    {-space X -funSurf surface -dir rv 1 -coords1 1 -2 2 5} "surface without a root finder"
    {-space X -funSurf function -coords1 x -2 2 5} "unreadable rv1"
    {-space X -funSurf function -coords1 3 -2 2 5} "rv1 out of range"
    {-space X -funSurf function -coords1 1 -2 b 5} "unreadable to1"
    {-space X -funSurf function -coords1 1 -2 2 1} "one point"
    {-space X -funSurf function -coords1 1 -2} "axis words missing"
    {-space X -funSurf function -coords2 1 -2 2 5 0 -2 2 5} "rv2 out of range"
    {-space X -funSurf function -file odd.txt 3} "point file not a multiple"
    {-space X -funSurf function -file empty.txt 3} "point file empty"
    {-space X -funSurf function -file dp.txt 1} "polyline of one point per segment"
    {-space X -funSurf function -coords1 1 -2 2 5 -convResults} "convergence file missing"
    {-space X -funSurf function -coords1 1 -2 2 5 -convResults c.txt} "convergence without a merit check"
    {-space X -funSurf function -coords1 1 -2 2 5 -zeroFindingAlgorithm safeguardedZeroFinding} "safeguarded zero finder"
    {-space X -funSurf function -coords1 1 -2 2 5 -bogus} "unknown option"
} {
    file delete v.txt
    checkError [linsert $words 0 runGFunVizAnalysis v.txt] $what
    check {![file exists v.txt]} "$what: nothing written"
}
set long [string repeat a 256]
checkError [list runGFunVizAnalysis $long -space X -funSurf function -coords1 1 -2 2 5] "output name beyond its field"
wipeReliability

# A finite-element limit state with direct differentiation at every step: the Hessian uses
# the sensitivities, the plane grids run without them, and FORM afterwards has them back.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0
node 2 10 0
fix 1 1 1 1
geomTransf Linear 1
section Elastic 1 29000 1.0 1.0
element dispBeamColumnWithSensitivity 1 1 2 5 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 10 0 }
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
reliability
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 normal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
parameter 10 node 2 disp 2
performanceFunction 1 {0.2 - $par(10)}
functionEvaluator Tcl -command {analyze 1}
gradientEvaluator Implicit
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch
set f [open dp.txt w]; puts $f "26100 12"; close $f
runMultiDimVisualPrinPlane -designPt dp.txt -output grid.txt -gridInfo {0 -1 1 3 1 -1 1 3}
check {[file exists grid1.txt]} "the plane of the cantilever"
runFORMAnalysis form.out
checkClose [betaFORM 1] 2.791439 1e-5 "FORM after the planes"
wipeReliability
