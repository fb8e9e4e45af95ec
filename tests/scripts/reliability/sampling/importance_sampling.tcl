# Importance sampling and plain Monte Carlo on g = R - S, R ~ N(200, 20), S ~ N(100, 80/3):
#   beta = 100 / sqrt(400 + 6400/9) = 3, pf = Phi(-3) = 1.349898e-3,
#   design point x* = (164, 164).
# Sampling at x* with s = 1 has the per-sample c.o.v. sqrt(e^9 Phi(-6) - pf^2)/pf = 1.84043
# (0.02910 after 4000 samples); plain Monte Carlo has sqrt((1 - pf)/pf) = 27.199 (0.0860
# after 1e5). Both estimates must lie within 3 reported c.o.v. of Phi(-3).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc reportValue {file label} {
    set f [open $file]; set text [read $f]; close $f
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { return $v }
    }
    error "no line '$label' in $file"
}
proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }

# start: the start point of both variables (the centre of the sampling density)
proc buildRS {startR startS {lsf {$par(1) - $par(2)}}} {
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 200 -stdv 20 -startPoint $startR
    randomVariable 2 normal -mean 100 -stdv [expr {80.0 / 3.0}] -startPoint $startS
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    performanceFunction 1 $lsf
    functionEvaluator Tcl
    randomNumberGenerator CStdLib
}

set pf 1.349898e-3

# --- importance sampling at the design point
buildRS 164 164
# the estimate is in the report; the result is empty, not the last limit-state value
checkEqual [runImportanceSamplingAnalysis is.out -maxNum 4000 -targetCOV 0.001] "" "no stray result"
set est [reportValue is.out "pf_sim"]
set cov [reportValue is.out "Coefficient of variation"]
checkEqual [reportValue is.out "Number of simulations"] 4000 "IS runs to maxNum"
check {abs($est - $pf) <= 3.0 * $cov * $est} "IS estimate $est within 3 c.o.v. ($cov) of Phi(-3)"
# the reported c.o.v. against its closed form 1.84043/sqrt(4000) = 0.02910
checkClose $cov 0.02910 0.0030 "IS c.o.v. near its closed form"
set beta [reportValue is.out "Reliability index beta"]
checkClose $beta 3.0 0.02 "IS beta"
# every framed line is 71 characters
foreach line [split [readFile is.out] "\n"] {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "frame width: '$line'" }
}
# the same run again writes a byte-identical report
file rename -force is.out is_first.out
runImportanceSamplingAnalysis is.out -maxNum 4000 -targetCOV 0.001
checkEqual [readFile is.out] [readFile is_first.out] "same seed, same report"

# the target c.o.v. stops the run: 1.84043^2/0.05^2 = 1355 samples
runImportanceSamplingAnalysis stop.out -maxNum 100000 -targetCOV 0.05
set n [reportValue stop.out "Number of simulations"]
check {$n > 1000 && $n < 1800} "IS stops near 1355 samples at c.o.v. 0.05 (took $n)"
check {[reportValue stop.out "Coefficient of variation"] <= 0.05} "stopping c.o.v. below the target"

# --- plain Monte Carlo: centred at the means; every failed sample weighs 1
buildRS 200 100
runImportanceSamplingAnalysis mc.out -maxNum 100000 -targetCOV 0.001
set est [reportValue mc.out "pf_sim"]
set cov [reportValue mc.out "Coefficient of variation"]
set n [reportValue mc.out "Number of simulations"]
checkEqual $n 100000 "MC runs to maxNum"
check {abs($est - $pf) <= 3.0 * $cov * $est} "MC estimate $est within 3 c.o.v. ($cov) of Phi(-3)"
# for an indicator the c.o.v. is exactly sqrt((1 - p)/(n p)) of the estimate p
checkClose $cov [expr {sqrt((1.0 - $est) / ($n * $est))}] 1e-4 "MC c.o.v. closed form"
checkClose $cov 0.0860 0.012 "MC c.o.v. near sqrt((1-pf)/pf)/sqrt(1e5)"

# a wider sampling density (s = 2) at x* still converges to Phi(-3)
buildRS 164 164
runImportanceSamplingAnalysis wide.out -variance 2 -maxNum 4000 -targetCOV 0.001
set est [reportValue wide.out "pf_sim"]
set cov [reportValue wide.out "Coefficient of variation"]
check {abs($est - $pf) <= 3.0 * $cov * $est} "s = 2 estimate $est within 3 c.o.v. ($cov)"

# --- maxNum 1 still takes two samples
runImportanceSamplingAnalysis two.out -maxNum 1
checkEqual [reportValue two.out "Number of simulations"] 2 "at least two samples"

# --- no failure: the warning, the no-result block, and the run goes to maxNum
buildRS 200 100 {1000 + $par(1)}
logFile nofail.log
runImportanceSamplingAnalysis nofail.out -maxNum 30
logFile other.log
check {[string first "WARNING: Failure did not occur for any of the limit-state functions." [readFile nofail.log]] >= 0} \
    "warning when nothing fails"
check {[string first "Failure did not occur, or zero response!" [readFile nofail.out]] >= 0} "no-result block"

# --- the out-crossing type has no estimator here: a script error, not a silent report
buildRS 200 100
check {[catch {runImportanceSamplingAnalysis oc.out -type outCrossingFailureProbability}] == 1} \
    "type outCrossingFailureProbability fails"

# --- a limit state that cannot be evaluated stops the run as an error
buildRS 200 100 {$par(1) - $nosuchvariable}
check {[catch {runImportanceSamplingAnalysis bad.out -maxNum 10}] == 1} "a failing expression stops the run"
