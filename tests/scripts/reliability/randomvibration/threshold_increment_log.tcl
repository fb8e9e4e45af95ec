# The log of the threshold-increment builder (initialpoint -threshold -print): the trial groups and
# every decision between them. On the linear white-noise SDOF the response is linear in the
# excitation, so a trial point scaled by h = (c + g) / c reaches c + g exactly and every number of
# the log is known by hand; a hardening spring takes the builder through its halvings of a ratio
# outside the band.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

proc builderLog {} {
    set f [open ThresholdIncInitialPointBuilder.txt]; set text [read $f]; close $f
    return $text
}
proc logHas {text group msg} {
    check {[string first $group $text] >= 0} "$msg: '$group' not in\n$text"
}
proc runLevels {increment maxDivide {printing -print}} {
    file delete ThresholdIncInitialPointBuilder.txt
    initialpoint -threshold {*}$printing -eps 0.01 -maxdivide $maxDivide -startpoint none
    return [catch {randomvibrationanalysis rv.out -startanalysis 1.0 -starttime 1 -endtime 1 -interval 1 \
                       -fragility 1 $increment 2 -firstpassage 0 -binary dp.bin}]
}

# Without -print there is no log.
buildWhiteNoiseSdof 100 100 0.01
runLevels 0.5 10 {}
check {![file exists ThresholdIncInitialPointBuilder.txt]} "no log without -print"

# Thresholds 0.01 then 0.015: the first trial (f = 1, h = 1.5) reaches 0.015, the ratio is 1 and
# the whole remaining increment is taken: ddd = 0, then "return".
buildWhiteNoiseSdof 100 100 0.01
runLevels 0.5 10
set text [builderLog]
logHas $text "\nloop 1\ndresptrial  0.005\nthresholdtrial  0.015\nampf  1.5\nxresp  0.015\nampresp  1.5\n" "the trial"
logHas $text "\nampratio  1\n\nidivide  0\ndrespremain  0.005\ndresptrial  0.005\nddd  0\n" "accepted whole"
logHas $text "\nddd/drespremain  0\nreturn\n" "the start point is built"
check {[string first "loop 2" $text] < 0} "one trial alone: $text"

# Thresholds 0.01 then 0.005 with -maxdivide 0: the scaled response falls short of the completed
# threshold (ampresp = h = 0.5), so the increment is halved once; the second trial (h = 0.75) is
# accepted at once (i = 1 >= 0) short of the target, and a design point is searched at the response
# reached, 0.0075, from which the remaining -0.0025 is tried.
buildWhiteNoiseSdof 100 100 0.01
runLevels -0.5 0
set text [builderLog]
logHas $text "\nampresp  0.5\n\nidivide<=maxDivide&&ampresp<1.0\nampdresp  0.5\nidivide  1\n\nloop 2\n" "halved"
logHas $text "\nampresp  0.75\n\nampratio  1\n\nidivide  1\ndrespremain  -0.005\ndresptrial  -0.0025\nddd  0.0025\n" \
    "accepted short of the target"
logHas $text "\ntry to find des point\nthreshold  0.0075\n\ntry to find des point\nthreshold 0.0075\niresult 1\ntmpcompletedThreshold 0.0075\nampdresp 1\ndrespremain -0.0025\n\nloop 3\n" \
    "the intermediate design point"

# A hardening spring (yield at 0.012, 30 % hardening) from 0.01 to 0.015: the first trial overshoots
# the linear ratio by more than eps, so the increment is halved ("divide") and tried again; the
# builder ends on the target ("return") after intermediate searches that converged. Every ratio is
# ampresp / ampf of its trial, to the six digits of the log.
proc hardeningSdof {} {
    global omega
    set k [expr {$omega * $omega}]
    buildWhiteNoiseSdof 100 100 0.01
    wipeAnalysis
    remove element 1
    uniaxialMaterial Steel01 2 [expr {$k * 0.012}] $k 0.3
    element zeroLength 1 1 2 -mat 2 -dir 1
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 20
    algorithm Newton
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step 100 -delta 0.01
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    findDesignPoint StepSearch -maxNumIter 20
}
hardeningSdof
checkEqual [runLevels 0.5 10] 0 "the analysis runs"
set text [builderLog]
set groups [split [string map [list "\n\n" \x01] $text] \x01]
set divides 0
set lastTrial {}
foreach group $groups {
    set lines [split [string trim $group "\n"] "\n"]
    switch -glob -- [lindex $lines 0] {
        "loop *" { set lastTrial $lines }
        "ampratio *" {
            regexp {ampf  (\S+)} [join $lastTrial "\n"] -> ampf
            regexp {ampresp  (\S+)} [join $lastTrial "\n"] -> ampresp
            checkClose [lindex [lindex $lines 0] 1] [expr {$ampresp / $ampf}] 2e-5 "the ratio of [lindex $lastTrial 0]"
            set ratio [lindex [lindex $lines 0] 1]
        }
        "divide" {
            incr divides
            check {abs($ratio - 1.0) > 0.01} "halved on a ratio outside the band: $ratio"
            checkEqual [lindex $lines 1] "ampdresp 0.5" "the fraction after the first halving"
        }
    }
}
check {$divides > 0} "the ratio left the band: $text"
check {[regexp -all {\niresult 1\n} $text] > 0 && [regexp -all {\niresult } $text] == [regexp -all {\niresult 1\n} $text]} \
    "every intermediate search converged: $text"
check {[string match "*\nreturn\n" $text]} "the build ends on the target: $text"
