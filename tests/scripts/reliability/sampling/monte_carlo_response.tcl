# Monte Carlo response sampling. The realizations of E ~ N(29000, 2900) and P ~ lognormal
# (mean 10, stdv 2) have those moments; the per-sample script finds each realization in the
# model: a cantilever of length 10 (I = 1) whose tip deflection is P L^3/(3 E I).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readFile {name} { set f [open $name]; set t [read $f]; close $f; return $t }
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }
# the realizations as a list of {E P} pairs
proc realizations {file} {
    set out {}
    foreach {e p} [string trim [readFile $file]] { lappend out [list $e $p] }
    return $out
}

model basic -ndm 2 -ndf 3
node 1 0 0
node 2 10 0
fix 1 1 1 1
geomTransf Linear 1
section Elastic 1 29000 1.0 1.0
element dispBeamColumnWithSensitivity 1 1 2 5 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0 10 0 }
reliability
randomVariable 1 normal -mean 29000 -stdv 2900
randomVariable 2 lognormal -mean 10 -stdv 2
parameter 1 randomVariable 1 element 1 E
parameter 2 randomVariable 2 loadPattern 1 loadAtNode 2 2
probabilityTransformation AllIndependent
randomNumberGenerator CStdLib

# --- moments of 4000 realizations (no script)
runMonteCarloResponseAnalysis -outPutFile mc.out -maxNum 4000 -seed 3
set xs [realizations mc.out]
checkEqual [llength $xs] 4000 "4000 realizations of two values"
foreach k {0 1} {
    set s 0.0; set s2 0.0
    foreach x $xs { set v [lindex $x $k]; set s [expr {$s + $v}]; set s2 [expr {$s2 + $v * $v}] }
    set m($k) [expr {$s / 4000}]
    set sd($k) [expr {sqrt(($s2 - $s * $s / 4000) / 3999)}]
}
# standard errors of the means: 46 and 0.032; of the deviations about 1.1 % (normal) and 2 %
checkClose $m(0) 29000 0.007 "mean of E"
checkClose $sd(0) 2900 0.05 "stdv of E"
checkClose $m(1) 10.0 0.015 "mean of P"
checkClose $sd(1) 2.0 0.08 "stdv of P"
check {[lindex [lsort -real -index 1 $xs] 0 1] > 0} "lognormal realizations are positive"

# --- the same seed writes the same file; another seed differs
runMonteCarloResponseAnalysis -outPutFile again.out -maxNum 4000 -seed 3
checkEqual [readFile again.out] [readFile mc.out] "same seed, same realizations"
runMonteCarloResponseAnalysis -outPutFile other.out -maxNum 4000 -seed 4
check {[readFile other.out] ne [readFile mc.out]} "another seed, other realizations"

# --- the per-sample script: the model is reset and holds the realization
writeFile step.tcl {
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    analyze 1
    lappend seen [list [getParamValue 1] [getParamValue 2] [nodeDisp 2 2]]
}
set seen {}
runMonteCarloResponseAnalysis -outPutFile resp.out -maxNum 25 -tclFileToRun step.tcl -seed 11
set xs [realizations resp.out]
checkEqual [llength $seen] 25 "the script ran once per sample"
foreach x $xs s $seen {
    lassign $x E P
    lassign $s pE pP disp
    checkClose $pE $E 1e-9 "parameter E is the realization"
    checkClose $pP $P 1e-6 "parameter P is the realization"
    # one load step from rest: the model was reset before the script
    checkClose $disp [expr {$P * 1000.0 / (3.0 * $E)}] 1e-9 "tip deflection of this realization"
}

# --- restart: the seed and the count after every sample; a later run continues the count
file delete -force _restart.tmp
runMonteCarloResponseAnalysis -outPutFile r.out -maxNum 7 -print 2
set v [string trim [readFile _restart.tmp]]
checkEqual [lindex $v 1] 7 "seven samples done"
check {![file exists _restart.tmp.part]} "no temporary file left"
logFile resume.log
runMonteCarloResponseAnalysis -outPutFile r.out -maxNum 10 -print 2
logFile other.log
checkEqual [llength [realizations r.out]] 3 "samples 7 to 9 only"
set log [readFile resume.log]
check {[string first "Sample #7:" $log] >= 0 && [string first "Sample #0:" $log] < 0} "count continues at 7"
# a restart file of the line-sampling layout is ignored with a warning
writeFile _restart.tmp "0.1\n0.2\n5\n17\n40\n"
logFile foreign.log
runMonteCarloResponseAnalysis -outPutFile f.out -maxNum 4 -print 2
logFile other.log
check {[string first "WARNING" [readFile foreign.log]] >= 0} "foreign restart file warned"
checkEqual [llength [realizations f.out]] 4 "foreign restart file: all four samples"

# maxNum 0: an empty file
runMonteCarloResponseAnalysis -outPutFile zero.out -maxNum 0
checkEqual [readFile zero.out] "" "no samples, empty file"

# an unknown word is skipped alone, the next option still read
logFile unknown.log
runMonteCarloResponseAnalysis -outPutFile u.out -maxNum 3 -foo -print 1
logFile other.log
check {[string first "warning: unknown command: -foo" [readFile unknown.log]] >= 0} "unknown word warned"
check {[string first "Sample #2:" [readFile unknown.log]] >= 0} "print flag 1 read after it"

# a script that fails stops the run as a script error, with the samples so far kept
writeFile broken.tcl {error "no analysis here"}
check {[catch {runMonteCarloResponseAnalysis -outPutFile b.out -maxNum 5 -tclFileToRun broken.tcl}] == 1} \
    "a failing script is an error"
checkEqual [llength [realizations b.out]] 1 "the first realization was written"

foreach {words what} {
    {-outPutFile} "too few words"
    {-outPutFile a.out -maxNum x} "maxNum not an integer"
    {-outPutFile a.out -seed x} "seed not an integer"
    {-outPutFile a.out -print x} "print not an integer"
    {-maxNum 3 -print 1} "no output file"
    {-outPutFile a.out -maxNum} "option without its value"
    {-outPutFile aaaaaaaaaaaaaaaaaaaaaaaaa -maxNum 1} "a 25-character name"
    {-outPutFile a.out -tclFileToRun bbbbbbbbbbbbbbbbbbbbbbbbb} "a 25-character script name"
} {
    check {[catch {runMonteCarloResponseAnalysis {*}$words}] == 1} "refused: $what"
}
