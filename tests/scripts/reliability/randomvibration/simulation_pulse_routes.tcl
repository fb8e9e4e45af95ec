# A crude simulation gives the same report and the same par whichever way a sample reaches the
# pulses: registered in time order, registered backwards (random variable j still drives the
# pulse at j dt), or with every parameter also driving a spring outside the response, so that
# each sample has to go through the parameters' targets one by one.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc buildSdof {numPulses order spring {limitStates {1 "0.004 - ${u_2_1}"}}} {
    set omega [expr {4.0 * acos(-1.0)}]
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
    element zeroLength 1 1 2 -mat 1 -dir 1
    # a spring between two fixed nodes: no part of the response
    node 3 0.0
    fix 3 1
    uniaxialMaterial Elastic 2 1.0
    element zeroLength 2 1 3 -mat 2 -dir 1
    rayleigh [expr {0.2 * $omega}] 0.0 0.0 0.0
    reliability
    for {set j 1} {$j <= $numPulses} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
    set tags {}
    for {set j 1} {$j <= $numPulses} {incr j} { lappend tags $j }
    if {$order eq "backwards"} { set tags [lreverse $tags] }
    foreach j $tags {
        parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * 0.01}]
        if {$spring} { addToParameter $j element 2 E }
    }
    foreach {tag expression} $limitStates { performanceFunction $tag $expression }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 60 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
    findDesignPoint StepSearch -maxNumIter 20
}

proc simulate {order spring} {
    global par
    buildSdof 60 $order $spring
    randomvibrationsimulation s.out -nonstationary -instantaneous 1 -firstpassage 1 -starttime 0.1 -endtime 0.6 \
        -interval 0.1 -fragility 0.5 0.25 3 -maxsim 300 -intervalsim 100 -twoside -seed 11
    set f [open s.out]
    set report [read $f]
    close $f
    set values {}
    foreach tag [lsort -integer [array names par]] { lappend values $tag $par($tag) [getParamValue $tag] }
    return [list $report $values]
}

lassign [simulate forwards 0] report values
check {[string first "==== simulation results =====" $report] >= 0} "the report has its tables"
check {[regexp {\s0\.[0-9]*[1-9]} $report]} "some cell counts failures"
checkEqual [llength $values] 180 "par and the model hold every pulse"

foreach {order spring what} {backwards 0 "pulses registered backwards" forwards 1 "through the parameters' targets"} {
    lassign [simulate $order $spring] otherReport otherValues
    checkEqual $otherReport $report "$what: the same report"
    checkEqual $otherValues $values "$what: the same par and parameters"
}

# Two limit states, the second on twice the response through two terms (node 3 is fixed) at
# twice the threshold: every cell of its tables is the first one's.
buildSdof 60 forwards 0 {1 {0.003 - ${u_2_1}} 2 {0.006 - 2.0 * ${u_2_1} + 5.0 * ${u_3_1}}}
randomvibrationsimulation s2.out -nonstationary -instantaneous 1 -starttime 0.2 -endtime 0.6 -interval 0.2 \
    -fragility 0.5 0.25 3 -maxsim 300 -intervalsim 300 -twoside -seed 11
set f [open s2.out]
set text [read $f]
close $f
set tables [string range $text [string first "==== simulation results =====" $text] end]
set first [string first "===== LSF 0 =====" $tables]
set second [string first "===== LSF 1 =====" $tables]
check {$first >= 0 && $second > $first} "a table per limit state"
set one [string trim [string range $tables [expr {$first + 17}] [expr {$second - 1}]]]
set two [string trim [string range $tables [expr {$second + 17}] end]]
check {[regexp {\s[1-9]\.[0-9]+e-0[1-3]\s} $one]} "the first limit state fails in some cells"
checkEqual $two $one "twice the response at twice the threshold: the same table"
