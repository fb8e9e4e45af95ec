# Refused series definitions: each gives its WARNING, a Tcl error, and leaves the registry as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Runs a one-command script in a child program and returns its console output.
proc runChild {body} {
    set f [open child.tcl w]
    puts $f "model basic -ndm 1 -ndf 1"
    puts $f $body
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

model basic -ndm 1 -ndf 1

set f [open five.txt w]; puts $f "0.0 1.0 2.0 3.0 4.0"; close $f
set f [open header.txt w]; puts $f "time acceleration\n0.0 0.1"; close $f
set f [open ten.txt w]; puts $f "0 1 2 3 4 5 6 7 8 9"; close $f
set f [open eleven.txt w]; puts $f "0 1 2 3 4 5 6 7 8 9 10"; close $f

# a good series, then a second one with its tag
timeSeries Linear 1 -factor 2.0
checkError {timeSeries Linear 1 -factor 5.0} "duplicate tag"
checkError {timeSeries Constant 1} "duplicate tag, other type"
# the first one is still the one with tag 1: a pattern copy of it is fine
pattern Plain 1 1 {}

set cases {
    {timeSeries Path 2 -filePath missing.txt -dt 0.01}   {could not open file missing.txt}
    {timeSeries Path 2 -file missing.txt}                {could not open file missing.txt}
    {timeSeries Path 2 -file five.txt}                   {num data entries in file NOT EVEN!}
    {timeSeries Path 2 -filePath header.txt -dt 0.01}    {holds no values}
    {timeSeries Path 2 -fileTime ten.txt -filePath eleven.txt} {do not contain same number of points}
    {timeSeries Path 2 -dt 0.0 -values {1 2 3}}          {the time step must be positive}
    {timeSeries Path 2 -dt -0.5 -values {1 2 3}}         {the time step must be positive}
    {timeSeries Path 2 -dt inf -values {1 2 3}}          {the time step must be positive, finite and of normal size}
    {timeSeries Path 2 -dt 1e-320 -values {1 2 3}}       {the time step must be positive, finite and of normal size}
    {timeSeries Path 2 -dt 0.1 -filePath five.txt -dt 0} {the time step must be positive}
    {timeSeries Path 2 -dt abc -values {1 2 3}}          {WARNING invalid dt abc}
    {timeSeries Path 2 -values {1 2 3}}                  {WARNING choice of options for Path Series invalid}
    {timeSeries Path 2 -dt 0.1 -values {1 x 3}}          {WARNING problem reading path data value x}
    {timeSeries Path 2 -time {0 1} -values {1 2 3}}      {not of the same size}
    {timeSeries Path 2 -dt 0.1 -values "\{1 2"}          {WARNING problem splitting path list}
    {timeSeries Banana 2}                                {WARNING unknown Series type Banana}
    {timeSeries Trig 2 0.0}                              {WARNING: invalid num args Trig}
    {timeSeries Trig 2 0.0 10.0 1.0 -zeroShift 2.0}      {WARNING invalid zero shift in Trig Series}
    {timeSeries Trig 2 0.0 10.0 1.0 -bogus 2.0}          {WARNING unknown option: -bogus}
    {timeSeries Rectangular 2}                           {Rectangular <tag?> tStart tFinish}
    {timeSeries DiscretizedRandomProcess 0.0 1.0 4 5}    {the reliability model does not exist}
    {timeSeries SimulatedRandomProcess 1 0.0 10}         {the reliability model does not exist}
    {timeSeries VeskMotion 2 ev st -dt dtVar}            {WARNING invalid facor in VeskMotion Series}
    {pattern Plain 3 "Path -dt 0.1 -values \{1 2" {}}    {WARNING could not split series list}
    {pattern Plain 3 77 {}}                              {WARNING pattern Plain 3: no time series with tag 77 exists}
}
foreach {command message} $cases {
    checkError $command "refused: $command"
    set out [runChild $command]
    check {[string first $message $out] >= 0} "message of '$command': $out"
}

# nothing of the refused definitions reached the registry
foreach tag {2 3} {
    checkError "pattern Plain 1$tag $tag {}" "series $tag must not exist"
}
