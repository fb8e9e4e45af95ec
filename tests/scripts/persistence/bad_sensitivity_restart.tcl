# Refused saves and rollbacks of a sensitivity model, under the sanitizers: after each refusal the
# model, its parameters and the sensitivity algorithm go on as before, and after wipe and restore the
# old parameters are gone (queries name them missing) until they are given again.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
foreach f [glob -nocomplain badsensrestart.*] { file delete $f }

logFile run.log
reliability

proc cantilever {} {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 100 0
    fix 1 1 1 1
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 { patch rect 1 8 1 -5 -5 5 5 }
    geomTransf Linear 1
    element dispBeamColumnWithSensitivity 1 1 2 5 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 0 -150.0 0 }
}
proc sensitivityAnalysis {} {
    parameter 1 element 1 fy
    addToParameter 1 element 1 E
    parameter 2 loadPattern 1 loadAtNode 2 2
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    sensitivityIntegrator -static
    sensitivityAlgorithm -computeAtEachStep
}

cantilever
database File badsensrestart
save 0
sensitivityAnalysis
check {[analyze 3] == 0} "three steps with sensitivities"
set u [nodeDisp 2 2]
set du [sensNodeDisp 2 2 2]
checkError {save 3} "a model whose parameters reach its objects is not saved"
checkError {restore 0} "no rollback under the parameters"
checkEqual [list [nodeDisp 2 2] [sensNodeDisp 2 2 2]] [list $u $du] "the refusals change nothing"
check {[analyze 2] == 0} "the analysis goes on after the refusals"
checkClose [sensNodeDisp 2 2 2] [expr {[nodeDisp 2 2] / -150.0}] 1e-9 \
    "while elastic, du/dP = u/P (u = lambda P f, du/dP = lambda f)"

# parameters removed before the wipe leave nothing behind that the restored model could meet
remove parameter 1
remove parameter 2
wipe
database File badsensrestart
restore 0
checkError {sensNodeDisp 2 2 1} "the old parameter did not come back"
checkError {restore 3} "the refused save left no commit 3"
sensitivityAnalysis
check {[analyze 5] == 0} "the restored model runs with its parameters given again"
checkClose [sensNodeDisp 2 2 2] [expr {[nodeDisp 2 2] / -150.0}] 1e-9 "du/dP after the restore"
foreach f [glob -nocomplain badsensrestart.*] { file delete $f }
puts "bad_sensitivity_restart: refusals change nothing"
