# Orthogonal-plane (line) sampling after a FORM search.
# Linear g = R - S (R ~ N(200, 20), S ~ N(100, 80/3)): every line meets g = 0 at beta = 3, so
# each sample contributes Phi(-3), the c.o.v. is 0 and the run stops after 2 samples.
# Parabolic g = 3 + 0.05 u1^2 - u2 (standard normal u): the line through (z, 0) meets the
# surface at d0 = 3 + 0.05 z^2, so pf = int phi(z) Phi(-3 - 0.05 z^2) dz, which the test
# computes by Simpson's rule (1.168962e-3; the per-sample c.o.v. is 0.18296).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }
# pf and c.o.v. of the last sample line of the report, and the two counts of its last line
proc lastResult {file} {
    set rows [regexp -all -inline {(\S+)     (\S+)  } [readFile $file]]
    set counts [regexp -all -inline {numOfGFunEvaluations = (\d+)    numOfSimulations = (\d+)} [readFile $file]]
    lassign [lrange $counts end-1 end] evals sims
    return [list [lindex $rows end-1] [lindex $rows end] $evals $sims]
}

# the report is appended to: start from no files
file delete -force lin.out raise.out par.out r.out f.out _restart.tmp

proc formPieces {} {
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -print 0
    findDesignPoint StepSearch -maxNumIter 50
    randomNumberGenerator CStdLib
}

# --- the test's own quadrature of the parabolic answer
model basic -ndm 1 -ndf 1
reliability
randomVariable 9 normal -mean 0 -stdv 1
set n 2000; set L 10.0; set h [expr {2 * $L / $n}]; set sum 0.0
for {set i 0} {$i <= $n} {incr i} {
    set z [expr {-$L + $i * $h}]
    set w [expr {($i == 0 || $i == $n) ? 1 : (($i % 2) ? 4 : 2)}]
    set f [expr {[getPDF 9 $z] * [getCDF 9 [expr {-3.0 - 0.05 * $z * $z}]]}]
    set sum [expr {$sum + $w * $f}]
}
set pfParabolic [expr {$sum * $h / 3.0}]
checkClose $pfParabolic 1.168962e-3 1e-8 "quadrature of the parabolic state"
wipeReliability

# --- linear state: two samples, Phi(-3), c.o.v. 0
wipe
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 200 -stdv 20
randomVariable 2 normal -mean 100 -stdv [expr {80.0 / 3.0}]
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {$par(1) - $par(2)}
formPieces
runFORMAnalysis form.out
checkClose [betaFORM 1] 3.0 1e-6 "FORM beta on the linear state"
runOrthogonalPlaneSamplingAnalysis -fileName lin.out -maxNum 100 -targetCOV 0.01
lassign [lastResult lin.out] p c evals sims
checkClose $p 1.349898e-3 1e-8 "linear: Phi(-3)"
checkClose $c 0.0 1e-12 "linear: c.o.v. 0"
checkEqual $sims 2 "linear: stops after two samples"
# one tangent-plane evaluation per sample finds the zero
checkEqual $evals 2 "linear: one evaluation per sample"
check {[string first "Failure Probability,c.o.v." [readFile lin.out]] == 0} "report header"

# -print 0 silences the progress lines only: the report holds the estimate (and the empty
# second-surface file is made), the result is empty, not the last limit-state value
file delete -force quiet.out SecondSurface_quiet.out
logFile quiet.log
checkEqual [runOrthogonalPlaneSamplingAnalysis -fileName quiet.out -maxNum 100 -targetCOV 0.01 -print 0] "" \
    "no stray result"
logFile other.log
lassign [lastResult quiet.out] p c evals sims
checkClose $p 1.349898e-3 1e-8 "-print 0: Phi(-3) in the report"
checkEqual $sims 2 "-print 0: the counts in the report"
check {[string first "Sample #" [readFile quiet.log]] < 0} "-print 0: no progress lines"
checkEqual [file size SecondSurface_quiet.out] 0 "the second-surface file is empty"

# maxNum 1 is raised to 2 with the warning
logFile raise.log
runOrthogonalPlaneSamplingAnalysis -fileName raise.out -maxNum 1
logFile other.log
check {[string first "adjust simulation number to 2" [readFile raise.log]] >= 0} "raised to two samples"
checkEqual [lindex [lastResult raise.out] 3] 2 "two samples"

# --- parabolic state
wipe
wipeReliability
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {3.0 + 0.05 * $par(1) * $par(1) - $par(2)}
formPieces
runFORMAnalysis form.out
checkClose [betaFORM 1] 3.0 1e-5 "FORM beta on the parabolic state"
runOrthogonalPlaneSamplingAnalysis -fileName par.out -maxNum 5000 -targetCOV 0.01
lassign [lastResult par.out] p c evals sims
check {abs($p - $pfParabolic) <= 3.0 * $c * $p} "parabolic: $p within 3 c.o.v. ($c) of $pfParabolic"
check {$c <= 0.01} "parabolic: stopped at the target c.o.v."
# per-sample c.o.v. 0.18296: about 335 samples for 0.01
check {$sims > 250 && $sims < 430} "parabolic: $sims samples near 335"
check {abs($p - 1.183939e-3) > abs($p - $pfParabolic)} "nearer the quadrature than Breitung's value"

# the same run again appends an identical block: same seed, same numbers
set before [readFile par.out]
runOrthogonalPlaneSamplingAnalysis -fileName par.out -maxNum 5000 -targetCOV 0.01
set after [readFile par.out]
checkEqual [string range $after [string length $before] end] $before "same seed, same samples"

# restart: after sample 5 "_restart.tmp" holds pf, cov, k, seed and the evaluation count
file delete -force _restart.tmp
runOrthogonalPlaneSamplingAnalysis -fileName r.out -maxNum 5 -targetCOV 0.0 -print 2
set v [string trim [readFile _restart.tmp]]
checkEqual [llength $v] 5 "five values"
checkEqual [lindex $v 2] 5 "k = 5"
logFile resume.log
runOrthogonalPlaneSamplingAnalysis -fileName r.out -maxNum 6 -targetCOV 0.0 -print 2
logFile other.log
set log [readFile resume.log]
check {[string first "Sample #6:" $log] >= 0 && [string first "Sample #1:" $log] < 0} "resumes at sample 6"
checkEqual [lindex [lastResult r.out] 3] 6 "six samples in all"
# a file of the other layout (seed, count) is ignored with a warning
set f [open _restart.tmp w]; puts $f "17\n5"; close $f
logFile foreign.log
runOrthogonalPlaneSamplingAnalysis -fileName f.out -maxNum 2 -print 2
logFile other.log
check {[string first "WARNING" [readFile foreign.log]] >= 0} "foreign restart file warned"
check {[string first "Sample #1:" [readFile foreign.log]] >= 0} "foreign restart file: starts at 1"

# words
foreach {words what} {
    {-fileName} "fewer than three words"
    {-fileName o.out -maxNum x} "maxNum not an integer"
    {-fileName o.out -funcTol 1} "funcTol of 1"
    {-fileName o.out -funcTol abc} "funcTol not a number"
    {-fileName o.out -varTol 0} "varTol 0"
    {-fileName o.out -targetCOV x} "targetCOV not a number"
    {-fileName o.out -bogus 1} "unknown option"
    {-fileName o.out -maxNum} "option without its value"
    {-maxNum 5 -print 1} "no file name"
} {
    check {[catch {runOrthogonalPlaneSamplingAnalysis {*}$words}] == 1} "refused: $what"
}
check {[catch {runOrthogonalPlaneSamplingAnalysis -fileName [string repeat a 50]}] == 1} "a 50-character name"
# the out-crossing type counts Phi(-d2) - Phi(-d1) between the surface and a second surface
# that is the surface itself here: nothing, up to the zero finder's tolerance
file delete -force oc.out
runOrthogonalPlaneSamplingAnalysis -fileName oc.out -type outCrossing -maxNum 20
lassign [lastResult oc.out] p c evals sims
checkEqual $sims 20 "out-crossing type: runs to maxNum"
check {abs($p) < 1e-7} "out-crossing type with G2 = g contributes nothing ($p)"

# at the origin there is no direction to sample along
updateParameter 1 0.0
updateParameter 2 0.0
check {[catch {runOrthogonalPlaneSamplingAnalysis -fileName z.out}] == 1} "beta = 0 refused"

# --- the run writes nothing to the standard output and, with its default print flag, no line per
# sample or per search iteration to the error stream: a child process runs the parabolic state,
# whose lines need a search for g = 0
set f [open quiet_child.tcl w]
puts $f {
model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 0 -stdv 1
randomVariable 2 normal -mean 0 -stdv 1
parameter 1 randomVariable 1
parameter 2 randomVariable 2
performanceFunction 1 {3.0 + 0.05 * $par(1) * $par(1) - $par(2)}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch -maxNumIter 50
randomNumberGenerator CStdLib
runFORMAnalysis quiet_form.out
runOrthogonalPlaneSamplingAnalysis -fileName quiet_lin.out -maxNum 50 -targetCOV 0.01
}
close $f
set status [catch {exec $env(TREMVALE) quiet_child.tcl 2> quiet_child.err} out]
set err [readFile quiet_child.err]
checkEqual $status 0 "the child run: $out $err"
checkEqual $out "" "nothing on the standard output"
check {![regexp {zeroPoint|iteration is|x_new|Fx_new} $err]} "no line per sample or search step:\n$err"
file delete quiet_child.tcl quiet_child.err quiet_form.out quiet_lin.out
