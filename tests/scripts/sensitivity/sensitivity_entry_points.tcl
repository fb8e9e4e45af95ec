# The sensitivity entry points before and around an analysis: the node-gradient queries before any
# gradient was computed, their usage and not-found messages, the Newmark sensitivity scheme taken
# as the sensitivity integrator (-definedAbove), and the reference a wipe empties.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}

model basic -ndm 2 -ndf 2
node 1 0 0; node 3 100 0 -mass 1.0 1.0
fix 1 1 1; fix 3 0 1
uniaxialMaterial Elastic 1 29000
element truss 5 1 3 2.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 10 0 }
parameter 2 element 5 E

checkNumbers [sensNodeDisp 3 1 2] 0.0 "no gradient computed yet"
checkNumbers [sensNodeAccel 3 1 2] 0.0 "no acceleration gradient yet"
foreach {command text} {
    {sensNodeVel 99 1 2} "sensNodeVel: node 99 not found\n"
    {sensNodeVel 3 1 9}  "sensNodeVel: parameter 9 not found\n"
    {sensNodeDisp 3 1}   ""
    {integrator NewmarkWithSensitivity 0.5} ""
} {
    checkEqual [written $command] $text "$command: the error stream"
    checkEqual $code 1 "$command fails"
}
checkEqual $result "WARNING integrator Newmark gamma beta <alphaM?  betaKcurrent?  betaKi? betaKlastCommitted?> <-assemble tag?> " \
    "the usage text is the result"
checkEqual [written {sensNodeDisp 3 1}] "" "sensNodeDisp usage: nothing on the error stream"
checkEqual $result "WARNING want - sensNodeDisp nodeTag? dof? paramTag?\n" "the usage text is the result"

# -definedAbove after integrator NewmarkWithSensitivity: that scheme is the sensitivity integrator,
# and a transient analysis with gradients at every step runs on it.
reliability
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
analysis Transient
checkEqual [analyze 3 0.01] 0 "three steps with gradients"
check {[sensNodeDisp 3 1 2] < 0.0} "a stiffer bar moves less: du/dE = [sensNodeDisp 3 1 2]"

# The analysis deleted its integrator at wipeAnalysis, and the wipe emptied the reference.
wipeAnalysis
checkEqual [written {sensitivityIntegrator -definedAbove}] "ERROR: No sensitivity integrator has been specified. \n" \
    "nothing left to take"
checkEqual $code 1 "-definedAbove fails"
