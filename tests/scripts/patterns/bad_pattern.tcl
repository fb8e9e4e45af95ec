# Refused pattern and groundMotion commands: each gives its WARNING and a Tcl error, and leaves
# the domain without the refused pattern.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc runChild {body} {
    set f [open child.tcl w]
    puts $f "model basic -ndm 2 -ndf 2"
    puts $f "node 1 0.0 0.0"
    puts $f "node 2 1.0 0.0"
    puts $f "timeSeries Constant 1"
    puts $f $body
    close $f
    catch {exec $::env(TREMVALE) child.tcl 2>@1} out
    return $out
}

model basic -ndm 2 -ndf 2
node 1 0.0 0.0
node 2 1.0 0.0
set f [open header.txt w]; puts $f "PEER record\n0.1 0.2"; close $f
timeSeries Constant 1

pattern Plain 1 1 {}
set cases {
    {pattern Plain 1 1 {}}                                   {WARNING pattern Plain 1: a load pattern with tag 1 already exists}
    {pattern Banana 2 1 {}}                                  {WARNING unknown pattern type Banana}
    {pattern Plain}                                          {WARNING invalid command - want: pattern type}
    {pattern Plain x 1 {}}                                   {WARNING invalid patternID}
    {pattern Plain 2 9 {}}                                   {WARNING pattern Plain 2: no time series with tag 9 exists}
    {pattern UniformExcitation 2 3 -accel 1}                 {WARNING invalid direction 3}
    {pattern UniformExcitation 2 0 -accel 1}                 {WARNING invalid direction 0}
    {pattern UniformExcitation 2 1 -vel0 0.5}                {WARNING invalid series, want - pattern UniformExcitation}
    {pattern UniformExcitation 2 1 -accel 9}                 {WARNING pattern UniformExcitation 2: no time series with tag 9 exists}
    {pattern UniformExcitation 2 1 -accel 1 -int Simpson}    {WARNING unknown TimeSeriesINtegrator type Simpson}
    {pattern Uniform 2 x 9.81 -accel missing.txt 0.02 {}}    {could not open file missing.txt}
    {pattern Uniform 2 x 9.81 -accel header.txt 0.02 {}}     {holds no values}
    {pattern Uniform 2 x 9.81 -accel header.txt 0.0 {}}      {the time step must be positive}
    {pattern Uniform 2 x 9.81 -accel header.txt 1e-320 {}}   {the time step must be positive, finite and of normal size}
    {pattern Uniform 2 x 9.81 -accel header.txt 0.02}        {the block of load commands must follow}
    {pattern Uniform 2 q 9.81 -accel header.txt 0.02 {}}     {WARNING cannot read direction for excitation}
    {pattern Uniform 2 z 9.81 -accel header.txt 0.02 {}}     {WARNING invalid direction z}
    {pattern DRMLoadPattern 2 -inputdata drm.txt}            {could not open input file drm.txt}
    {groundMotion 1 Plain -accel 1}                          {no multi-support pattern}
    {pattern MultiSupport 1 { groundMotion 1 Plain -accel 1 }}  {WARNING pattern MultiSupport 1: a load pattern with tag 1 already exists}
    {pattern MultiSupport 3 { groundMotion 1 Plain -accel 1; groundMotion 1 Plain -accel 1 }} {WARNING groundMotion 1: a ground motion with tag 1 already exists}
    {pattern MultiSupport 3 { groundMotion 2 Interpolated 1 -fact 0.5 }} {WARNING groundMotion 2: no ground motion with tag 1 exists}
    {pattern MultiSupport 3 { groundMotion 1 Plain -accel 1; groundMotion 2 Interpolated 1 -fact }} {WARNING invalid factor}
    {pattern MultiSupport 3 { groundMotion 2 Interpolated -fact 0.5 }} {WARNING no gMotionTags}
    {pattern MultiSupport 3 { load 2 1.0 0.0 }}              {cannot add NodalLoad to EQ pattern}
}
foreach {command message} $cases {
    set out [runChild "pattern Plain 1 1 {}\n$command"]
    check {[string first $message $out] >= 0} "message of '$command': $out"
}

# A Plain pattern without its series: the block, the only word after the tag, is not read as a
# series, and the message says what is missing.
set out [runChild {pattern Plain 2 { load 2 1.0 0.0 }}]
check {[string first "WARNING pattern Plain 2 - the time series is missing: want pattern Plain tag seriesTag {load and sp commands}\n" $out] >= 0} \
    "the missing series is named: $out"
check {[string first "Series type" $out] < 0 && [string first "problem creating TimeSeries" $out] < 0} \
    "the block is not taken for a series: $out"

# A refused multi-support pattern is not left current: a later groundMotion has no pattern.
set out [runChild {
    pattern Plain 7 {Constant} {}
    catch {pattern MultiSupport 7 { }}
    groundMotion 1 Plain -accel {Constant}
}]
check {[string first "no multi-support pattern" $out] >= 0} "refused multi-support pattern cleared: $out"

# After a multi-support block succeeds there is no current multi-support pattern either.
pattern MultiSupport 5 { groundMotion 1 Plain -accel 1 }
checkError {groundMotion 2 Plain -accel 1} "groundMotion after the block"

# A block failure refuses the pattern whole (bad_pattern_block.tcl): its tag stays free.
checkError {pattern Plain 6 1 { error boom }} "block failure"
pattern Plain 6 1 {}
# A four-word Plain command evaluates its series word as the block, which fails.
checkError {pattern Plain 8 Linear} "series word taken as the block"
