# The forms of the pattern, timeSeries and groundMotion commands at their edges: the exact text
# of their refusals (in order where two lines come), where an option scan ends and whether the
# block is then read, the direction letters of the record form, the input files a run records,
# the variables a record-database series fills, and the random-process series over two
# modulating functions.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) record_fixture.tcl]

# A child program: the prelude, then the body; its error stream.
proc childErr {body} {
    set r [runChild "model basic -ndm 2 -ndf 2\nnode 1 0 0\nnode 2 1 0\nuniaxialMaterial Elastic 1 1.0\nelement truss 1 1 2 1.0 1\n$body"]
    return [dict get $r err]
}
set f [open rec.txt w]; puts $f "0.0 0.5 1.0 1.5 2.0 2.5 3.0"; close $f
set f [open values.txt w]; puts $f "0.0 1.0 4.0"; close $f

# refusals: the body, then the texts that must come, in this order
set choice "WARNING choice of options for Path Series invalid - valid options for  Path are\n \t -fileT fileTimeName -fileP filePathName \n \t -dt constTimeIncr -file filePathName\n \t -dt constTimeIncr -values {list of points on path}\n \t -time {list of time points} -values {list of points on path}\n"
set cases [list \
    "timeSeries Linear 5\npattern Plain 1 5 {}\npattern Plain 1 5 {}" \
        [list "WARNING pattern Plain 1: a load pattern with tag 1 already exists (child.tcl line 8)\n"] \
    "pattern Plain 2 9 {}" \
        [list "WARNING pattern Plain 2: no time series with tag 9 exists (child.tcl line 6)\n"] \
    "pattern Nope 8 1 {}" \
        [list "WARNING unknown pattern type Nope - want: pattern patternType 8 \t valid types: Plain, UniformExcitation, MultiSupportExciatation \n"] \
    "timeSeries Path 3 -values {1 2 3}" [list $choice] \
    "timeSeries Path 4 -filePath values.txt" [list $choice] \
    "timeSeries Path 5 -dt 0.1 -values {1 2 zz 4}" \
        [list "WARNING problem reading path data value zz -  Series -values {path} ... \n"] \
    "pattern MultiSupport 3 { groundMotion 1 Plain -accel {Constant}; groundMotion 3 Interpolated 1 2 -fact 0.4 0.6 }" \
        [list "WARNING groundMotion 3: no ground motion with tag 2 exists (child.tcl line 6)\n"] \
    "pattern MultiSupport 3 { eleLoad -ele 1 -type -beamUniform 1.0 }" \
        [list "MultiSupportPattern::addElementalLoad() - cannot add ElementalLoad to EQ pattern\n"] \
]
foreach {body texts} $cases {
    set err [childErr $body]
    set from 0
    foreach text $texts {
        set at [string first $text $err $from]
        check {$at >= 0} "'$body' writes '$text' (after what came before): $err"
        set from [expr {$at + [string length $text]}]
    }
}

model basic -ndm 2 -ndf 2
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1
fix 2 0 1
uniaxialMaterial Elastic 1 100.0
element truss 1 1 2 1.0 1

# The series word "Linear" builds a series of factor 1 for the pattern's own: at lambda = 0.5 the
# bar (k = E A / L = 100) carries 0.5 * 10.
pattern Plain 1 Linear { load 2 10.0 0.0 }
integrator LoadControl 0.5
analysis Static
check {[analyze 1] == 0} "static step"
checkClose [getLoadFactor 1] 0.5 1e-15 "factor of the inline linear series"
checkClose [nodeDisp 2 1] 0.05 1e-12 "u = 0.5 * 10 / 100"

# Free masses for the excitations.
wipe
model basic -ndm 2 -ndf 2
node 3 2.0 0.0 -mass 2.0 2.0
timeSeries Path 7 -dt 0.1 -values {0 1 2 3}

# The UniformExcitation scan stops at the last word: a block there is never read; a word that is no
# option ends the scan before it, and the block after it is read.
set read {}
pattern UniformExcitation 3 1 -accel 7 { lappend read 3 }
pattern UniformExcitation 4 2 -accel 7 extra { lappend read 4 }
checkEqual $read 4 "blocks read"
remove loadPattern 3
remove loadPattern 4

# A record given with a direction letter: x shakes the first dof of every node with mass, Y the
# second, at the record's step 0.02 (a_g(0.02) = 0.5, factor 9.81); the other dof stays at rest.
# The free mass of node 3 under Newmark 1/2, 1/4 from rest: a_1 = -9.81 a_g(dt),
# u_1 = dt^2 / 4 (a_0 + a_1) with a_0 = 0 (a_g(0) = 0).
foreach {letter moved still} {x 1 2 Y 2 1} {
    wipe
    model basic -ndm 2 -ndf 2
    node 3 2.0 0.0 -mass 2.0 2.0
    pattern Uniform 5 $letter 9.81 -accel rec.txt 0.02 {}
    integrator Newmark 0.5 0.25
    analysis Transient
    check {[analyze 1 0.02] == 0} "record step, direction $letter"
    checkClose [nodeDisp 3 $moved] [expr {0.02*0.02/4.0*(-9.81*0.5)}] 1e-12 "$letter excites dof $moved"
    checkClose [nodeDisp 3 $still] 0.0 1e-15 "$letter leaves dof $still at rest"
}
timeSeries Path 7 -dt 0.1 -values {0 1 2 3}

# Outside the block of a multi-support pattern neither groundMotion nor imposedMotion has a
# pattern to add to.
pattern MultiSupport 8 { groundMotion 1 Plain -accel 7; imposedMotion 3 1 1 }
checkError {imposedMotion 3 2 1} "imposedMotion after the block"
checkError {groundMotion 2 Plain -accel 7} "groundMotion after the block"
remove loadPattern 8
# A word that is no option after the series ends the scan: the motion is built from the series
# and the -disp after the word is not read. The support follows the acceleration a = 10 t
# integrated twice at 0.01 by the trapezoidal rule: v_i = 0.0005 i^2,
# d_10 = 2.5e-6 sum_{k=1..10} (k^2 + (k-1)^2) = 2.5e-6 (385 + 285) = 0.001675 at t = 0.1.
wipe
model basic -ndm 1 -ndf 1
node 3 0.0
timeSeries Path 7 -dt 0.1 -values {0 1 2 3}
pattern MultiSupport 9 { groundMotion 4 Plain -accel 7 -bogus -disp {Constant -factor 5.0}; imposedMotion 3 1 4 }
constraints Transformation
integrator LoadControl 0.1
analysis Static
check {[analyze 1] == 0} "support step"
checkClose [nodeDisp 3 1] 0.001675 1e-12 "support on the acceleration series"

# Every file a series or record is read from is an input file of the run.
set r [runChild {
    model basic -ndm 1 -ndf 1
    timeSeries Path 1 -dt 0.02 -filePath values.txt
    node 1 0.0 -mass 1.0
    pattern Uniform 1 1 1.0 -accel rec.txt 0.02 {}
} -info run.xml]
checkEqual [dict get $r status] 0 "run with its record: [dict get $r err]"
foreach name {values.txt rec.txt} {
    checkEqual [exec xmllint --xpath "count(//Files//File\[@name='$name'\])" run.xml] 1 "input file $name recorded"
}

# The single-pulse random process over modulating functions 4 and 5 (constant 2 and 3 on one
# filter h(t) = sin(wd t) exp(-zeta wn t), T = 1, zeta = 0.05): one pulse x = 1.5 kicked in at 0.1
# gives f(t) = 1.0 (2 + 3) x h(t - 0.1) (scale maxStdv = 1, mean 0).
wipe
model basic -ndm 1 -ndf 1
node 1 0.0; node 2 1.0; fix 1 1
uniaxialMaterial Elastic 1 1.0
element truss 1 1 2 1.0 1
reliability
filter 1 standardDisplacement 1.0 0.05
modulatingFunction 4 constant 1 2.0
modulatingFunction 5 constant 1 3.0
pattern Plain 1 {DiscretizedRandomProcess 0.0 1.0 4 5} { load 2 1.0 }
randomVariable 1 normal -mean 0.0 -stdv 1.0
parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.1
updateParameter 1 1.5
constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 5; algorithm Linear
integrator LoadControl 0.35
analysis Static
check {[analyze 1] == 0} "random-process step"
set wn [expr {2.0*acos(-1.0)}]
set wd [expr {$wn*sqrt(1.0 - 0.05*0.05)}]
set h [expr {sin($wd*0.25)*exp(-0.05*$wn*0.25)}]
checkClose [getLoadFactor 1] [expr {5.0*1.5*$h}] 1e-12 "both modulating functions in the factor"

# The record-database series: the record's step (in %.18e) and number of points reach the
# variables named after -dt and -nPts, a word between the options is skipped (the reader takes
# the first word for the tag by the word count: 9 for an event-station record), and a definition
# of just the record name and the factor has the tag 0.
set fixture [startRecordFixture]
set r [runChild {
    model basic -ndm 1 -ndf 1
    timeSeries VeskHVTMotion 2 REC0001_H1 2.0 -dt dtVar -nPts nVar
    timeSeries VeskMotion 3 EV01 ST01 -ACCEL 2.0 -nPts mVar other -dt
    puts "$dtVar $nVar $mVar"
    timeSeries VeskHVTMotion REC0001_H1 2.0
    node 1 0.0; node 2 1.0; fix 1 1
    uniaxialMaterial Elastic 1 1.0
    element truss 1 1 2 1.0 1
    pattern Plain 1 0 { load 2 1.0 }
    integrator LoadControl 0.015
    analysis Static
    analyze 1
    puts [nodeDisp 2 1]
}]
close $fixture
checkEqual [dict get $r status] 0 "record series: [dict get $r err]"
lassign [split [string trim [dict get $r out]] "\n"] vars disp
checkEqual $vars "1.000000000000000021e-02 5 5" "step and points in their variables"
checkClose $disp 4.0 1e-12 "series of tag 0: 2 (1 + 3) / 2 at 0.015"
