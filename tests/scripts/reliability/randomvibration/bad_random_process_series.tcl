# Refused random-process series and pulses: each gives its message and a Tcl error; no series,
# pattern or parameter is added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0 -mass 1.0
fix 1 1
uniaxialMaterial Elastic 1 100.0
element zeroLength 1 1 2 -mat 1 -dir 1

# Before the reliability model exists
checkError {pattern UniformExcitation 9 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}} "no reliability model"

reliability
filter 1 whitenoise 1.0
modulatingFunction 1 constant 1 1.0

proc captured {body} {
    set f [open child.tcl w]
    puts $f "model basic -ndm 1 -ndf 1\nreliability\nfilter 1 whitenoise 1.0\nmodulatingFunction 1 constant 1 1.0"
    puts $f "randomVariable 1 normal -mean 0 -stdv 1"
    puts $f "pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}"
    puts $f "spectrum 1 points 1.0 0.5 20.0 0.5"
    puts $f "if {\[catch {$body}\]} {puts refused}"
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

set cases {
    {timeSeries NewDiscretizedRandomProcess a 1 9}                           {WARNING invalid input: random process mean}
    {timeSeries {NewDiscretizedRandomProcess a 1 9}}                         {WARNING invalid input: random process mean}
    {timeSeries NewDiscretizedRandomProcess 0.0 b 1}                         {WARNING invalid input: random process max stdv}
    {timeSeries NewDiscretizedRandomProcess 0.0 1.0 x}                       {WARNING invalid modulating function tag.}
    {timeSeries NewDiscretizedRandomProcess 0.0 1.0 9}                       {no modulating function with tag 9 exists}
    {timeSeries DiscretizedRandomProcess 0.0 1.0 1 9}                        {no modulating function with tag 9 exists}
    {pattern UniformExcitation 7 1 -accel {NewDiscretizedRandomProcess a 1 9}} {WARNING invalid input: random process mean}
    {pattern UniformExcitation 7 1 -accel {NewDiscretizedRandomProcess 0 1 9}} {WARNING pattern UniformExcitation 7: no modulating function with tag 9 exists}
    {timeSeries SimulatedRandomProcess x 0.0 10}                             {SimulatedRandomProcess: spectrumTag}
    {timeSeries SimulatedRandomProcess 1 m 10}                               {SimulatedRandomProcess: mean}
    {timeSeries SimulatedRandomProcess 1 0.0 0}                              {SimulatedRandomProcess: numFreqIntervals}
    {timeSeries SimulatedRandomProcess 1 0.0 10}                             {A random number generator must be instantiated}
    {parameter 5 randomVariable 1 loadPattern 1 -randomProcessDiscretizer abc} {invalid kick-in time abc}
    {parameter 5 randomVariable 1 loadPattern 1 -randomProcessDiscretizer}   {invalid kick-in time (none)}
    {parameter 5 randomVariable 1 loadPattern 8 -randomProcessDiscretizer 0.1} {WARNING parameter 5: no load pattern with tag 8 exists}
}
foreach {command message} $cases {
    set out [captured $command]
    check {[string first $message $out] >= 0 && [string first refused $out] >= 0} "message of '$command': $out"
}

# In this program: the refusals leave no pattern and no parameter behind.
randomVariable 1 normal -mean 0 -stdv 1
checkError {pattern UniformExcitation 7 1 -accel {NewDiscretizedRandomProcess 0 1 9}} "unknown modulating function"
pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
checkError {parameter 5 randomVariable 1 loadPattern 1 -randomProcessDiscretizer abc} "kick-in time not a number"
pattern Plain 2 Linear {}
checkError {parameter 5 randomVariable 1 loadPattern 2 -randomProcessDiscretizer 0.1} "pattern without a random process"
check {[lsearch [getParamTags] 5] < 0} "no parameter 5 after the refusals"
parameter 5 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.1
check {[lsearch [getParamTags] 5] >= 0} "parameter 5 once the words are right"
checkError {pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0 1 1}} "pattern tag 1 is taken"

# A pulse offered with addToParameter to a pattern whose series takes none is an error, not a
# silent no-op: a Plain pattern of a Linear series, and a Plain pattern whose random-process
# series is reached with the pattern's words (it only takes pulses through a ground motion).
pattern Plain 3 {NewDiscretizedRandomProcess 0.0 1.0 1} {}
foreach p {2 3} {
    set out [captured "parameter 5 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.1
pattern Plain 2 Linear {}
pattern Plain 3 {NewDiscretizedRandomProcess 0.0 1.0 1} {}
addToParameter 5 loadPattern $p -randomProcessDiscretizer 0.2"]
    check {[string first "WARNING addToParameter -- load pattern $p has no random-process series to take the pulse of parameter 5" $out] >= 0 &&
           [string first refused $out] >= 0} "addToParameter pulse refused by pattern $p: $out"
    checkError [list addToParameter 5 loadPattern $p -randomProcessDiscretizer 0.2] "no pulse taken by pattern $p"
}
checkError {addToParameter 5 loadPattern 1 -randomProcessDiscretizer x} "addToParameter kick-in time not a number"
check {[catch {addToParameter 5 loadPattern 1 -randomProcessDiscretizer 0.2}] == 0} "a second pulse through the ground motion"
