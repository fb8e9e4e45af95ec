source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Refused transient keywords: usage or value message, a Tcl error, and the integrator in place
# (here Newmark average acceleration) still drives the analysis afterwards.
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0
fix 1 1
mass 2 1.0
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
constraints Plain
numberer Plain
system ProfileSPD
algorithm Linear
integrator Newmark 0.5 0.25
analysis Transient
analyze 2 0.01

foreach {words text} {
    {Newmark 0.5}                            "WARNING - incorrect number of args want Newmark"
    {Newmark 0.5 x}                          "WARNING - invalid args want Newmark"
    {HHT}                                    "WARNING - incorrect number of args want HHT"
    {HHT 0.9 0.3}                            "WARNING - incorrect number of args want HHT"
    {HHT abc}                                "WARNING - invalid args want HHT"
    {GeneralizedAlpha 1.0}                   "WARNING - incorrect number of args want GeneralizedAlpha"
    {HHTGeneralized 0.8 0.1}                 "     or integrator HHTGeneralized alphaI alphaF beta gamma"
    {HHTGeneralized 1.0 x 0.25 0.5}          "WARNING integrator HHTGeneralized alphaI alphaF beta gamma - undefined alphaF"
    {HHTExplicit 0.1 0.6 1 2}                "WARNING integrator HHTExplicit alpha <alphaM betaK betaKi betaKc> <-updateDomain>"
    {NewmarkExplicit 0.5 0.1}                "WARNING integrator NewmarkExplicit gamma"
    {NewmarkExplicit}                        "WARNING integrator NewmarkExplicit gamma"
    {AlphaOSGeneralized}                     "     or integrator AlphaOSGeneralized alphaI alphaF beta gamma"
    {Newmark1 0.5 0.25 0.1}                  "WARNING integrator Newmark1 gamma beta <alphaM>"
    {Newmark1 0.5 0.25 0 0 0 x}              "WARNING integrator Newmark1 gamma beta alphaM betaK betaKi betaKc - betaKc"
    {HHT1 0.9 0 0}                           "WARNING integrator HHT1 alpha"
    {WilsonTheta 1.4 0 0 0 y}                "WARNING integrator WilsonTheta theta alphaM betaK betaK0 betaKc - betaKc"
    {Collocation 2.0}                        "theta outside 1.0 to 1.649"
    {Collocation 0.5}                        "theta outside 1.0 to 1.649"
    {Collocation 1.5 0.2}                    "WARNING integrator Collocation theta"
    {HHTHSIncrLimit 0.9 0.001 -normType x}   "WARNING integrator HHTHSIncrLimit rhoInf limit - undefined normType"
    {HHTHSIncrLimit 0.9 0.0}                 "limit must be positive"
    {NewmarkHSIncrLimit 0.5 0.25 -0.1}       "limit must be positive"
    {NewmarkHSIncrLimit 0.5 0.25 0.1 1}      "WARNING integrator NewmarkHSIncrLimit gamma beta limit"
    {NewmarkHSIncrReduct 0.5 0.25 0.0}       "reduct must be positive"
    {CollocationHSIncrReduct 1.5 -1.0}       "reduct must be positive"
    {NewmarkHSFixedNumIter 0.5 0.25 -polyOrder 4} "polyOrder must be 1, 2 or 3"
    {CollocationHSFixedNumIter 1.4 -polyOrder 0}  "polyOrder must be 1, 2 or 3"
    {NewmarkHSFixedNumIter 0.5 0.25 0.1}     "WARNING integrator NewmarkHSFixedNumIter gamma beta"
    {HHTGeneralizedExplicit 2.0 0.5}         "no beta for rhoB 2 or alphaF 1"
    {HHTGeneralizedExplicit 0.5 1.0}         "no beta for rhoB 2 or alphaF 1"
    {NewmarkWithSensitivity 0.5 x}           "WARNING: Error in input to Newmark sensitivity integrator"
    {NewmarkWithSensitivity 0.5 0.25 -add 1} "WARNING: Error in input to Newmark sensitivity integrator"
    {NewNewmarkWithSensitivity 0.5 0.25 1 2} "WARNING: Error in input to Newmark sensitivity integrator"
} {
    set out [exec $env(TREMVALE) << "
        model basic -ndm 1 -ndf 1
        puts \"CAUGHT \[catch {integrator $words}\]\"
    " 2>@1]
    check {[string first $text $out] >= 0} "integrator $words: message '$text' in: $out"
    check {[string first "CAUGHT 1" $out] >= 0} "integrator $words is a Tcl error"
    checkError {integrator {*}$words} "integrator $words in the running analysis"
}
# The Newmark integrator is still the one in place: two more steps continue its response.
checkEqual [analyze 2 0.01] 0 "analysis after the refusals"
checkClose [getTime] 0.04 1e-12 "time after the refusals"
# ... and it is average acceleration: four undamped steps of 0.01 from rest under p = t give the
# trapezoidal ramp response u = (t - sin(4 theta)/omega)/k, theta = 2 atan(omega dt/2), omega = 10.
checkClose [nodeDisp 2 1] [expr {(0.04 - sin(8.0 * atan(0.05)) / 10.0) / 100.0}] 1e-12 \
    "the kept Newmark response after the refusals"

# Parameters the scheme refuses at its first step (each scheme tests them there): a zero beta,
# a non-positive theta, a zero time step.
foreach scheme {{Newmark 0.5 0.0} {HHT 2.0} {WilsonTheta 0.0} {Collocation 0.0 0.25 0.5}} {
    integrator {*}$scheme
    check {[analyze 1 0.01] < 0} "$scheme fails its first step"
}
integrator TRBDF2
check {[analyze 1 0.0] < 0} "TRBDF2 refuses a zero step"
integrator Newmark 0.5 0.25
checkEqual [analyze 1 0.01] 0 "a good scheme steps again after the failures"
