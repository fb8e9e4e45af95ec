# The reliability model's definition and query commands: the coefficients that correlate,
# correlateGroup and correlationStructure make (read back from printReliability all), the start
# and current values of a variable, the queries' texts, a refused transformation that leaves none,
# the filter check of inputCheck and the two forms of printReliability.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} { set f [open run.log]; set t [read $f]; close $f; return $t }
# what the commands of the body write to the error stream
proc writtenBy {body} {
    set before [string length [logText]]
    uplevel 1 $body
    return [string range [logText] $before end]
}
# the coefficients as {rv1 rv2 value} triples, in tag order, from printReliability all
proc coefficients {} {
    set text [writtenBy {printReliability all}]
    set out {}
    foreach {- i j rho} [regexp -all -inline {tag, RV i: (\d+)\n\ttag, RV j: (\d+)\n\tcorrelation: (\S+)} $text] {
        lappend out [list $i $j $rho]
    }
    return $out
}

model basic -ndm 1 -ndf 1
reliability
foreach t {1 2 3 4} { randomVariable $t normal -mean 10 -stdv 2 }
correlate 1 2 0.5
checkEqual [coefficients] {{1 2 0.5}} "the first coefficient"
correlate 3 4 -0.25
checkEqual [coefficients] {{1 2 0.5} {3 4 -0.25}} "a second one, tag 2"

wipeReliability
reliability
foreach t {1 2 3 4} { randomVariable $t normal -mean 10 -stdv 2 }
correlateGroup 1 3 0.3
checkEqual [coefficients] {{1 2 0.3} {1 3 0.3} {2 3 0.3}} "correlateGroup: the pairs in order"

# exp(-d/2.5) for d = 1 and 2, rounded to 0.6 and 0.2 in the homogeneous model: (1,4) gets none
wipeReliability
reliability
foreach t {1 2 3 4} { randomVariable $t normal -mean 10 -stdv 2 }
correlationStructure homogeneous4 1 4 2.5
checkEqual [coefficients] {{1 2 0.6} {1 3 0.2} {2 3 0.6} {2 4 0.2} {3 4 0.6}} "correlationStructure homogeneous4"

# transformXtoU maps the x values of pointx.out, one per variable in index order: u = (x - mean)/stdv
wipeReliability
reliability
randomVariable 1 normal -mean 10 -stdv 2
randomVariable 2 normal -mean 10 -stdv 2 -startPoint 12
randomVariable 5 normal -mean 10 -stdv 2
probabilityTransformation AllIndependent
set f [open pointx.out w]; puts $f "10.0\n12.0\n10.0"; close $f
transformXtoU
set f [open pointu.out]; set u [read $f]; close $f
checkNumbers [string trim $u] {0 1 0} "pointx.out maps to u = 0, 1, 0"
checkEqual [getRVTags] "1 2 5 " "getRVTags"
checkNumbers [getMean 1] 10.0 "getMean"

# a beta variable needs its four parameters
set why [checkError {randomVariable 3 beta -mean 1 -stdv 1} "beta from its moments"]
check {[string match "*cannot be created with only mean/stdv.*" $why]} "said: $why"
randomVariable 3 beta -parameters 0 1 2 3
checkEqual [getRVTags] "1 2 3 5 " "the beta variable made from its parameters"

# a refused transformation command leaves no transformation
probabilityTransformation Nataf
checkError {probabilityTransformation Nataf -print} "three words"
set why [checkError {transformXtoU} "no transformation is left"]
check {[string match "*theProbabilityTransformation does not exist*" $why]} "said: $why"

# filters must be numbered 1 ... n
filter 1 standard 1.0 0.05
filter 3 standard 1.0 0.05
set why [checkError {inputCheck} "filters 1 and 3"]
check {[string match "*Non-consequtive filter list*" $why]} "said: $why"

# the counts, and with all the components too
set brief [writtenBy {printReliability}]
checkEqual $brief "Current Reliability Domain Information\n4 random variables\n0 correlation coefficients\n0 limit state functions\n" "printReliability"
set full [writtenBy {printReliability all}]
check {[string first "Beta RV #3" $full] >= 0 && [string first "Normal RV # 5" $full] >= 0} "printReliability all: $full"
