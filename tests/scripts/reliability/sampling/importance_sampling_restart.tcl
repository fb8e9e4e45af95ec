# Restart of importance sampling (print flag 2): after every sample "restart_<name>" holds k,
# the seed and (estimate, c.o.v.) per limit state; a later run resumes at sample k + 1 with
# S1 = k m and S2 = k m^2 + k^2 (v m)^2. Plain Monte Carlo (centre at the means, s = 1) makes
# every term 0 or 1, so one more sample moves the estimate to k m/(k+1) or (k m + 1)/(k+1).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc reportValue {file label} {
    set f [open $file]; set text [read $f]; close $f
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { return $v }
    }
    error "no line '$label' in $file"
}
proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }

model basic -ndm 1 -ndf 1
reliability
randomVariable 1 normal -mean 200 -stdv 20
randomVariable 2 normal -mean 100 -stdv 30
parameter 1 randomVariable 1
parameter 2 randomVariable 2
# pf = Phi(-100/sqrt(1300)) = 2.77e-3 would need many samples: shift the limit state so that
# roughly one sample in five fails
performanceFunction 1 {$par(1) - $par(2) - 70}
functionEvaluator Tcl
randomNumberGenerator CStdLib

file delete -force restart_r.out
runImportanceSamplingAnalysis r.out -maxNum 50 -print 2
check {[file exists restart_r.out]} "restart file written"
check {![file exists restart_r.out.part]} "no temporary file left behind"
set lines [split [string trim [readFile restart_r.out]] "\n"]
checkEqual [llength $lines] 3 "k, seed and one limit state"
checkEqual [lindex $lines 0] 50 "k of the last sample"
lassign [lindex $lines 2] m v
checkClose $m [reportValue r.out "pf_sim"] 1e-4 "stored estimate matches the report"
checkClose $v [reportValue r.out "Coefficient of variation"] 1e-4 "stored c.o.v. matches the report"
check {$m > 0.05 && $m < 0.5} "some samples failed ($m)"

# maxNum already reached: nothing is sampled, the report gives the file's estimate and c.o.v.
logFile resume0.log
runImportanceSamplingAnalysis r.out -maxNum 50 -print 2
logFile other.log
check {[string first "Sample #" [readFile resume0.log]] < 0} "no new sample"
checkEqual [reportValue r.out "Number of simulations"] 50 "count from the file"
checkClose [reportValue r.out "pf_sim"] $m 1e-4 "estimate from the file"
checkClose [reportValue r.out "Coefficient of variation"] $v 1e-4 "c.o.v. from the file"

# one more sample: the run begins at sample 51
logFile resume1.log
runImportanceSamplingAnalysis r.out -maxNum 51 -print 2
logFile other.log
set log [readFile resume1.log]
check {[string first "Sample #51:" $log] >= 0} "resumes at sample 51"
check {[string first "Sample #1:" $log] < 0} "does not start again at 1"
checkEqual [reportValue r.out "Number of simulations"] 51 "51 samples in all"
set m51 [reportValue r.out "pf_sim"]
set lo [expr {50.0 * $m / 51.0}]
set hi [expr {(50.0 * $m + 1.0) / 51.0}]
check {abs($m51 - $lo) < 1e-4 || abs($m51 - $hi) < 1e-4} "estimate $m51 continues $m by one 0/1 term"
# and its c.o.v. is that of an indicator over 51 samples
checkClose [reportValue r.out "Coefficient of variation"] [expr {sqrt((1.0 - $m51) / (51 * $m51))}] 2e-3 \
    "c.o.v. after the resumed sample"

# a truncated, a foreign and a non-finite file are ignored with a warning: the run starts at 1
foreach {what text} {
    truncated "50\n1234\n"
    foreign "5\n17\n0.1 0.2\n0.3 0.4\n"
    nonfinite "50\n1234\n nan 0.1 \n"
    zero "0\n1234\n 0.2 0.1 \n"
} {
    writeFile restart_r.out $text
    logFile $what.log
    runImportanceSamplingAnalysis r.out -maxNum 3 -print 2
    logFile other.log
    set log [readFile $what.log]
    check {[string first "Sample #1:" $log] >= 0} "$what restart file: the run starts at sample 1"
    check {[string first "WARNING" $log] >= 0} "$what restart file: a warning"
    checkEqual [reportValue r.out "Number of simulations"] 3 "$what restart file: three samples"
}
