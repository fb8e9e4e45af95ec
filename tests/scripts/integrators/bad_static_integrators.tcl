source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 3 0.0 0.0
fix 1 1 1 1
uniaxialMaterial Elastic 1 100.0

integrator LoadControl 0.5
foreach {words msg} {
    {}                                   "no type"
    {Foo 1.0}                            "unknown type"
    {LoadControl}                        "LoadControl without dlam"
    {LoadControl x}                      "LoadControl non-numeric"
    {LoadControl 0.1 -2 0.1 0.1}         "LoadControl negative Jd"
    {ArcLength 1.0}                      "ArcLength one value"
    {ArcLength 1.0 0.5 2}                "ArcLength three values"
    {ArcLength1 1.0 y}                   "ArcLength1 non-numeric alpha"
    {HSConstraint}                       "HSConstraint without values"
    {HSConstraint 1.0 1.0 1.0 1.0 1.0}   "HSConstraint five values"
    {HSConstraint 1.0 1.0 1.0 0.0}       "HSConstraint zero u_ref"
    {MinUnbalDispNorm}                   "MinUnbalDispNorm without values"
    {DisplacementControl 3 2}            "DisplacementControl without dU"
    {DisplacementControl 99 1 0.01}      "DisplacementControl missing node"
    {DisplacementControl 3 0 0.01}       "DisplacementControl dof 0"
    {DisplacementControl 3 4 0.01}       "DisplacementControl dof 4 of 3"
    {DisplacementControl 3 a 0.01}       "DisplacementControl non-numeric dof"
    {Static}                             "run-time static without a type"
    {Transient NoSuchScheme}             "run-time transient type without a library"
} {
    checkError {integrator {*}$words} $msg
}
# The messages the integrators give.
set out [exec $env(TREMVALE) << {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    catch {integrator}
    catch {integrator Foo}
    catch {integrator DisplacementControl 99 1 0.01}
    catch {integrator DisplacementControl 1 2 0.01}
    catch {integrator ArcLength 1.0}
    catch {integrator HSConstraint 1.0 1.0 1.0 1.0 1.0}
} 2>@1]
foreach text {
    "WARNING need to specify an Integrator type "
    "WARNING No Integrator type exists "
    "WARNING integrator DisplacementControl node dof dU : Node does not exist"
    "WARNING integrator DisplacementControl node dof dU : invalid dof given"
    "WARNING integrator ArcLength arcLength alpha "
    "WARNING integrator HSConstraint <arcLength> <psi_u> <psi_f> <u_ref> "
} {
    check {[string first $text $out] >= 0} "message '$text'"
}

# A word that is not a number: the command, the value and the word in a WARNING line, before
# Tcl's own reason.
foreach {words text} {
    {LoadControl 0.1 4 0.05 x}               {LoadControl dlam <Jd dlamMin dlamMax> - invalid dlamMax "x"}
    {LoadControl 0.1 2.5 0.05 0.2}           {LoadControl dlam <Jd dlamMin dlamMax> - invalid Jd "2.5"}
    {ArcLength1 1.0 y}                       {ArcLength1 arcLength alpha - invalid alpha "y"}
    {HSConstraint 1.0 1.0 z}                 {HSConstraint <arcLength> <psi_u> <psi_f> <u_ref> - invalid psi_f "z"}
    {MinUnbalDispNorm q}                     {MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j> - invalid lambda11 "q"}
    {MinUnbalDispNorm 0.1 4 0.05 x}          {MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j> - invalid maxLambda1j "x"}
    {DisplacementControl 3 a 0.01}           {DisplacementControl node dof dU <Jd minIncrement maxIncrement> - invalid dof "a"}
    {DisplacementControl 3 2 0.01 4 m 0.1}   {DisplacementControl node dof dU <Jd minIncrement maxIncrement> - invalid minIncrement "m"}
} {
    set why [checkError {integrator {*}$words} $words]
    check {[string first "WARNING integrator $text\n" $why] == 0} "$words: $why"
    check {[string first "expected" $why] > 0} "$words: Tcl's reason after it: $why"
}

# The integrator in place survives every refusal: the load control of 0.5 still steps.
timeSeries Linear 1
pattern Plain 1 1 { load 3 1.0 0.0 0.0 }
model basic -ndm 2 -ndf 3
uniaxialMaterial Elastic 2 100.0
fix 3 0 1 1
element zeroLength 1 1 3 -mat 2 -dir 1
analysis Static
checkEqual [analyze 2] 0 "analysis with the kept integrator"
checkClose [getLoadFactor 1] 1.0 1e-12 "two steps of the kept 0.5 increment"
# Control of a constrained degree of freedom: the step fails with a message, the program goes on.
integrator DisplacementControl 3 2 0.01
check {[analyze 1] < 0} "displacement control of a fixed degree of freedom fails"
# A model without load: the path-following schemes refuse to start.
loadConst -time 0.0
remove loadPattern 1
foreach scheme {{ArcLength 0.1 1.0} {MinUnbalDispNorm 0.1} {HSConstraint 0.1} {DisplacementControl 3 1 0.01}} {
    integrator {*}$scheme
    check {[analyze 1] < 0} "$scheme without a reference load fails"
}
