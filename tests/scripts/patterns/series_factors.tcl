# Every closed-form series and every path form drives one pattern; after each static step of
# LoadControl 0.25 (pseudo-time t = 0.25 k) each pattern's load factor must equal its formula,
# including the ends of the windows and the zero after the end of a path. Pattern i loads its
# own spring (k = E A / L = 200 (0.5) / 2 = 50) with P = 50, so its displacement is the factor.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 1 -ndf 1
uniaxialMaterial Elastic 1 200.0

set pi [expr {acos(-1.0)}]
proc frac {x} { return [expr {$x - floor($x)}] }

# data files of the file-driven path forms
set f [open values.txt w]; puts $f "0.0 1.0\n4.0 2.0"; close $f
set f [open times.txt w]; puts $f "0.0 1.0 3.0 3.5"; close $f
set f [open pairs.txt w]; puts $f "0.0 0.0\n1.0 2.0\n3.0 6.0"; close $f

# tag  definition                                                   expected factor at t
set series {
    1  {Linear 1 -factor 2.0}                                 {2.0*$t}
    2  {Constant 2 x 2.5}                                     {2.5}
    3  {Rectangular 3 2.0 5.0 -factor 3.0}                    {($t >= 2.0 && $t <= 5.0) ? 3.0 : 0.0}
    4  {Trig 4 0.0 10.0 2.0}                                  {($t <= 10.0) ? sin($pi*$t) : 0.0}
    5  {Trig 5 0.0 10.0 2.0 -phaseShift 0.5 -factor 2.0 -zeroShift 0.1}
       {($t <= 10.0) ? 2.0*sin($pi*$t + 0.5 - 2.0/(2.0*$pi)*asin(0.05)) + 0.1 : 0.0}
    6  {Triangle 6 1.0 9.0 4.0 -factor 2.0}                   {[triangle $t 1.0 9.0 4.0 2.0]}
    7  {Pulse 7 0.0 10.0 1.0 -width 0.25}                     {($t <= 10.0 && [frac $t] < 0.25) ? 1.0 : 0.0}
    8  {Pulse 8 0.0 6.0 2.0 -width 0.0 -factor 4.0}           {0.0}
    9  {Pulse 9 0.0 6.0 2.0 -width 1.0 -factor 4.0}           {($t <= 6.0) ? 4.0 : 0.0}
    10 {Path 10 -dt 1.0 -values {0 1 2}}                      {($t < 2.0) ? $t : 0.0}
    11 {Path -tag 11 -time {0 1 3} -values {0 2 6}}           {[pathTime $t]}
    12 {Path 12 -dt 0.5 -filePath values.txt -factor 2.0}     {[pathValues $t 0.5 2.0]}
    13 {Path 13 -fileTime times.txt -filePath values.txt}     {[pathTimeFile $t]}
    14 {Path 14 -file pairs.txt -factor 0.5}                  {0.5*[pathTime $t]}
}

proc triangle {t t0 t1 T c} {
    if {$t < $t0 || $t > $t1} { return 0.0 }
    set slope [expr {$c/($T/4.0)}]
    set x [frac [expr {($t - $t0)/$T}]]
    if {$x < 0.25} { return [expr {$slope*$x*$T}] }
    if {$x < 0.75} { return [expr {$c - $slope*($x - 0.25)*$T}] }
    return [expr {-$c + $slope*($x - 0.75)*$T}]
}
proc interp {t times values} {
    set n [llength $times]
    for {set i 0} {$i < $n - 1} {incr i} {
        set t1 [lindex $times $i]; set t2 [lindex $times [expr {$i+1}]]
        if {$t >= $t1 && $t <= $t2} {
            set v1 [lindex $values $i]; set v2 [lindex $values [expr {$i+1}]]
            return [expr {$v1 + ($v2 - $v1)*($t - $t1)/($t2 - $t1)}]
        }
    }
    return 0.0
}
proc pathTime {t} { return [interp $t {0.0 1.0 3.0} {0.0 2.0 6.0}] }
proc pathTimeFile {t} { return [interp $t {0.0 1.0 3.0 3.5} {0.0 1.0 4.0 2.0}] }
# a constant-step path is 0 from the time of its last value on
proc pathValues {t dt c} {
    set v {0.0 1.0 4.0 2.0}
    if {$t >= 3*$dt} { return 0.0 }
    return [expr {$c*[interp $t {0.0 0.5 1.0 1.5} $v]}]
}

foreach {tag definition expected} $series {
    timeSeries {*}$definition
}
foreach {tag definition expected} $series {
    node [expr {2*$tag - 1}] 0.0
    node [expr {2*$tag}] 2.0
    fix [expr {2*$tag - 1}] 1
    element truss $tag [expr {2*$tag - 1}] [expr {2*$tag}] 0.5 1
    pattern Plain $tag $tag "load [expr {2*$tag}] 50.0"
}

integrator LoadControl 0.25
analysis Static

for {set k 1} {$k <= 44} {incr k} {
    check {[analyze 1] == 0} "step $k"
    set t [expr {0.25*$k}]
    foreach {tag definition expected} $series {
        set f [expr $expected]
        checkClose [nodeDisp [expr {2*$tag}] 1] $f 1e-12 "displacement of spring $tag at t=$t"
        checkClose [getLoadFactor $tag] $f 1e-6 "factor of series $tag at t=$t"
    }
}
