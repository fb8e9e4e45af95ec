# Times and factors that are not finite: Tcl reads "Inf" (and 1e309) as a number, but the model's time,
# a time step, a series factor and a load-factor increment must be finite. Each such word is refused
# with a Tcl error, and the time, the series and the integrator stay as they were.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0 -mass 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1
setTime 2.5

foreach {command reason} {
    {setTime Inf}                                   {expected a finite time but got "Inf"}
    {setTime -Inf}                                  {expected a finite time but got "-Inf"}
    {setTime 1e309}                                 {expected a finite time but got "1e309"}
    {loadConst -time Inf}                           {expected a finite time but got "Inf"}
    {timeSeries Linear 11 -factor Inf}              {the factor Inf is not finite}
    {timeSeries Constant 12 -factor -Inf}           {the factor -Inf is not finite}
    {timeSeries Trig 13 0.0 10.0 1.0 -factor Inf}   {the factor Inf is not finite}
    {timeSeries Rectangular 14 0.0 1.0 -factor Inf} {the factor Inf is not finite}
    {timeSeries Path 15 -dt 0.1 -values {1 2 3} -factor Inf} {the factor must be finite}
    {integrator LoadControl Inf}                    {the load-factor increments must be finite}
    {integrator LoadControl 0.1 1 0.1 Inf}          {the load-factor increments must be finite}
} {
    set message [checkError $command $command]
    check {[string first $reason $message] >= 0} "'$command' says why: $message"
    checkEqual [getTime] 2.5 "'$command' leaves the time"
}
foreach tag {11 12 13 14 15} {
    checkError {pattern Plain $tag $tag {}} "series $tag was refused, so no pattern can use it"
}

# A transient step of infinite size is refused before the analysis runs.
integrator Newmark 0.5 0.25
analysis Transient
foreach {command reason} {
    {analyze 1 Inf}  {expected a finite time step but got "Inf"}
    {analyze 1 -Inf} {expected a finite time step but got "-Inf"}
} {
    set message [checkError $command $command]
    check {[string first $reason $message] >= 0} "'$command' says why: $message"
    checkEqual [getTime] 2.5 "'$command' leaves the time"
}
# finite words still work: the refusals did not disturb the analysis
checkEqual [analyze 1 0.5] 0 "a finite step"
checkEqual [getTime] 3.0 "the time moved by the step"
puts "non-finite times: done"
