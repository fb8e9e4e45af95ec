# Series, parallel and cutset systems after FORM: g1 = 3 - x1, g2 = 3 - 0.5 x1 - 0.8660254 x2 and
# g3 = 3.5 - x2 with standard normal x, so beta = 3, 3, 3.5 and rho12 = 0.5, rho13 = 0,
# rho23 = 0.866. PCM, IPCM, MVN and SCIS against the test's own bivariate normal (Plackett's
# integral by Simpson's rule); the first-order bounds must enclose every result.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc Phi {x} {
    # Marsaglia's series Phi(x) = 1/2 + phi(x) (x + x^3/3 + x^5/(3 5) + ...), summed until a term
    # no longer changes the sum; beyond 9 the tails are below 1e-18
    if {$x < -9.0} { return 0.0 }
    if {$x > 9.0} { return 1.0 }
    set s $x; set t 0.0; set b $x; set q [expr {$x * $x}]; set i 1
    while {$s != $t} {
        set t $s
        incr i 2
        set b [expr {$b * $q / $i}]
        set s [expr {$t + $b}]
    }
    return [expr {0.5 + $s * exp(-0.5 * $q - 0.91893853320467274178)}]
}
# Plackett: Phi2(a, b; rho) = Phi(a) Phi(b) + int_0^rho phi2(a, b; r) dr
proc Phi2 {a b rho} {
    set n 2000; set h [expr {double($rho) / $n}]; set s 0.0
    for {set i 0} {$i <= $n} {incr i} {
        set r [expr {$i * $h}]
        set w [expr {($i == 0 || $i == $n) ? 1 : (($i % 2) ? 4 : 2)}]
        set q [expr {1.0 - $r * $r}]
        set s [expr {$s + $w * exp(-($a * $a - 2.0 * $r * $a * $b + $b * $b) / (2.0 * $q)) / (2.0 * acos(-1) * sqrt($q))}]
    }
    return [expr {[Phi $a] * [Phi $b] + $s * $h / 3.0}]
}
proc reportValue {file label} {
    set f [open $file]; set text [read $f]; close $f
    foreach line [split $text "\n"] {
        if {[string first $label $line] >= 0 && [regexp {\.\.+ (\S+)} $line -> v]} { return $v }
    }
    error "no '$label' in $file"
}

set p3 [Phi -3.0]
set p35 [Phi -3.5]
set par12 [Phi2 -3.0 -3.0 0.5]
checkClose $par12 8.188966e-5 1e-10 "the test's own Phi2(-3, -3; 0.5)"
checkClose [Phi2 0.0 0.0 0.5] [expr {1.0 / 3.0}] 1e-9 "Phi2(0, 0; 0.5) = 1/3"

proc buildSystem {lsfs} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1
    parameter 2 randomVariable 2
    set t 0
    foreach g $lsfs { performanceFunction [incr t] $g }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-8 -e2 1e-8 -print 0
    findDesignPoint StepSearch
}

buildSystem {{3.0 - $par(1)} {3.0 - 0.5 * $par(1) - 0.8660254 * $par(2)}}
checkError {runSystemAnalysis s.out PCM allInParallel} "system analysis before FORM"
runFORMAnalysis form.out
checkClose [betaFORM 2] 3.0 1e-7 "beta 2"

set series12 [expr {2.0 * $p3 - $par12}]
foreach {method tol} {PCM 1e-8 IPCM 1e-8 MVN 0.02 SCIS 0.02} {
    runSystemAnalysis par.out $method allInParallel -Nmax 100000
    set est [reportValue par.out "Parallel probability failure estimate"]
    checkClose [expr {$est / $par12}] 1.0 [expr {$tol == 1e-8 ? 1e-4 : $tol}] "$method parallel"
    if {$tol == 1e-8} { checkClose $est $par12 $tol "$method parallel, absolute" }
    check {[reportValue par.out "Lower parallel"] <= $est && $est <= [reportValue par.out "Upper parallel"]} "$method parallel bounds"
    checkClose [expr {[reportValue par.out "Upper parallel"] / $p3}] 1.0 1e-5 "upper parallel bound Phi(-3)"

    runSystemAnalysis ser.out $method allInSeries -Nmax 100000
    set est [reportValue ser.out "Series probability failure estimate"]
    checkClose [expr {$est / $series12}] 1.0 [expr {$tol == 1e-8 ? 1e-5 : $tol}] "$method series"
    # for two components both bounds are the exact series probability
    checkClose [reportValue ser.out "Lower series"] $series12 1e-8 "$method lower series bound"
    checkClose [reportValue ser.out "Upper series"] $series12 1e-8 "$method upper series bound"
}
set f [open ser.out]
foreach line [split [read $f] "\n"] {
    if {[string index $line 0] eq "#"} { checkEqual [string length $line] 71 "frame width: '$line'" }
}
close $f

# Cutsets {1, 2} and {3}: pf = Q12 + Q3 - Q123, Q123 = Phi(-3) Phi(-3.5) (x1 >= 3 and x2 >= 3.5 imply g2 <= 0).
buildSystem {{3.0 - $par(1)} {3.0 - 0.5 * $par(1) - 0.8660254 * $par(2)} {3.5 - $par(2)}}
cutset 1 1 2
cutset 2 3
runFORMAnalysis form.out
set exact [expr {$par12 + $p35 - $p3 * $p35}]
checkClose $exact 3.142047e-4 1e-9 "hand value of the cutset system"
foreach {method tol} {PCM 2e-3 IPCM 2e-3 MVN 0.02 SCIS 0.02} {
    runSystemAnalysis cut.out $method cutsets -Nmax 100000
    set est [reportValue cut.out "General probability failure estimate"]
    checkClose [expr {$est / $exact}] 1.0 $tol "$method cutsets"
    checkClose [reportValue cut.out "General upper probability bound"] [expr {$par12 + $p35}] 1e-3 "$method upper bound"
}

# File mode: beta = (0, 0), rho = 0.5: parallel 1/3, series 2/3.
set f [open beta.txt w]; puts $f "0.0 0.0"; close $f
set f [open rho.txt w]; puts $f "1.0 0.5\n0.5 1.0"; close $f
foreach method {PCM IPCM MVN SCIS} {
    runSystemAnalysis fp.out $method allInParallel -Nmax 100000 beta.txt rho.txt
    checkClose [expr {[reportValue fp.out "Parallel probability"] * 3.0}] 1.0 0.02 "$method file-mode parallel"
    runSystemAnalysis fs.out $method allInSeries -Nmax 100000 beta.txt rho.txt
    checkClose [expr {[reportValue fs.out "Series probability"] * 1.5}] 1.0 0.02 "$method file-mode series"
}

# Three components of equal correlation 0.85 in series, beta = 1.2, 2.2, 0.3 (file mode). With
# U_i = sqrt(rho) T + sqrt(1 - rho) E_i, every probability of the system is one integral over T:
# P(U_i <= z_i for all i) = int phi(t) prod Phi((z_i + sqrt(rho) t) / sqrt(1 - rho)) dt, which
# gives the exact series probability 1 - P(U <= beta) and the joint failures of the pairs for the
# first-order bounds of every ordering. PCM is the product of conditional marginals with each
# conditioned variable taken as normal: the program gives the test's own recursion, and for
# strongly correlated components of unequal beta that lies outside the bounds: 0.3700 below
# every ordering's lower bound (and below the weakest component's 0.3821) with the weak component
# last, 0.3899 above every upper bound with it first; the exact value is 0.38559.
proc equicorrelated {z rho} {
    set n 2000; set a -9.0; set h [expr {18.0 / $n}]; set s 0.0
    set r [expr {sqrt($rho)}]; set q [expr {sqrt(1.0 - $rho)}]
    for {set i 0} {$i <= $n} {incr i} {
        set t [expr {$a + $i * $h}]
        set f [expr {exp(-0.5 * $t * $t) / sqrt(2.0 * acos(-1))}]
        foreach zi $z { set f [expr {$f * [Phi [expr {($zi + $r * $t) / $q}]]}] }
        set s [expr {$s + (($i == 0 || $i == $n) ? 1 : (($i % 2) ? 4 : 2)) * $f}]
    }
    return [expr {$s * $h / 3.0}]
}
# P(U_0 <= z_0, U_1 <= z_1, U_2 <= z_2) by conditioning on U_0, then on U_1, each time replacing
# the truncated variable by a normal one of its mean -lambda and variance 1 - A
proc pcm3 {z rho} {
    set R [dict create 01 $rho 02 $rho 12 $rho]
    set P [Phi [lindex $z 0]]
    for {set k 0} {$k < 2} {incr k} {
        set zk [lindex $z $k]
        set lambda [expr {exp(-0.5 * $zk * $zk) / sqrt(2.0 * acos(-1)) / [Phi $zk]}]
        set A [expr {$lambda * ($lambda + $zk)}]
        set next $z
        for {set i [expr {$k + 1}]} {$i < 3} {incr i} {
            set r [dict get $R $k$i]
            lset next $i [expr {($r * $lambda + [lindex $z $i]) / sqrt(1.0 - $r * $r * $A)}]
        }
        if {$k == 0} {
            dict set R 12 [expr {([dict get $R 12] - [dict get $R 01] * [dict get $R 02] * $A) /
                                 sqrt((1.0 - [dict get $R 01] ** 2 * $A) * (1.0 - [dict get $R 02] ** 2 * $A))}]
        }
        set z $next
        set P [expr {$P * [Phi [lindex $z [expr {$k + 1}]]]}]
    }
    return $P
}
set rho 0.85
set f [open rho.txt w]; puts $f "1 $rho $rho\n$rho 1 $rho\n$rho $rho 1"; close $f
foreach {betas side} {{1.2 2.2 0.3} below {0.3 1.2 2.2} above} {
    set f [open beta.txt w]; puts $f $betas; close $f
    runSystemAnalysis pcm.out PCM allInSeries beta.txt rho.txt
    set est [reportValue pcm.out "Series probability failure estimate"]
    set lower [reportValue pcm.out "Lower series"]
    set upper [reportValue pcm.out "Upper series"]
    set exact [expr {1.0 - [equicorrelated $betas $rho]}]
    checkClose $exact 0.385594 1e-6 "exact series probability of $betas"
    checkClose [expr {$est / (1.0 - [pcm3 $betas $rho])}] 1.0 1e-5 "PCM of $betas is the product of conditional marginals"
    # the first-order bounds of the six orderings
    set p [lmap b $betas {Phi [expr {-$b}]}]
    set Ls {}; set Us {}
    foreach o {{0 1 2} {0 2 1} {1 0 2} {1 2 0} {2 0 1} {2 1 0}} {
        set L [lindex $p [lindex $o 0]]; set U $L
        foreach i {1 2} {
            set oi [lindex $o $i]
            set joint [lmap j [lrange $o 0 [expr {$i - 1}]] {
                equicorrelated [list [expr {-[lindex $betas $oi]}] [expr {-[lindex $betas $j]}]] $rho
            }]
            set L [expr {$L + max(0.0, [lindex $p $oi] - [tcl::mathop::+ {*}$joint])}]
            set U [expr {$U + [lindex $p $oi] - [tcl::mathfunc::max {*}$joint]}]
        }
        lappend Ls $L; lappend Us $U
    }
    set minL [tcl::mathfunc::min {*}$Ls]
    set maxU [tcl::mathfunc::max {*}$Us]
    check {$lower >= $minL * (1.0 - 1e-5) && $lower <= $exact} "lower bound of $betas: $minL <= $lower <= $exact"
    check {$upper >= $exact && $upper <= $maxU * (1.0 + 1e-5)} "upper bound of $betas: $exact <= $upper <= $maxU"
    if {$side eq "below"} {
        check {$est < $minL && $est < [tcl::mathfunc::max {*}$p]} "PCM of $betas below every lower bound: $est < $minL"
    } else {
        check {$est > $maxU} "PCM of $betas above every upper bound: $est > $maxU"
    }
}

# Refusals: counts, options, types, files
set f [open short.txt w]; puts $f "1.0 0.5 0.5"; close $f
foreach {body what} {
    {runSystemAnalysis s.out PCM}                                   "three words"
    {runSystemAnalysis s.out PCM allInSeries -Nmax}                 "five words"
    {runSystemAnalysis s.out MVN allInSeries -Nmax 0}               "Nmax 0"
    {runSystemAnalysis s.out MVN allInSeries -Nmax many}            "unreadable Nmax"
    {runSystemAnalysis s.out SCIS allInSeries -tol small}           "unreadable tol"
    {runSystemAnalysis s.out ABC allInSeries}                       "unknown method"
    {runSystemAnalysis s.out PCM both}                              "unknown type"
    {runSystemAnalysis s.out PCM allInSeries nofile.txt rho.txt}    "missing beta file"
    {runSystemAnalysis s.out PCM allInSeries beta.txt short.txt}    "short rho file"
    {runSystemAnalysis no/dir/s.out PCM allInSeries}                "report that cannot be opened"
    {runSystemAnalysis s.out PCM cutsets beta.txt rho.txt}          "file-mode components beyond the beta file"
} {
    checkError $body $what
}

# One limit state of beta 2 in parallel: pf and both bounds Phi(-2). Two independent ones of beta
# 1 and 1.5 in series: pf = 1 - (1 - p1)(1 - p2) = 0.2148631, inside the bounds.
set f [open beta.txt w]; puts $f "2.0"; close $f
set f [open rho.txt w]; puts $f "1.0"; close $f
set f [open beta2.txt w]; puts $f "1.0 1.5"; close $f
set f [open rho2.txt w]; puts $f "1 0\n0 1"; close $f
set p2 [Phi -2.0]
set seriesIndependent [expr {1.0 - (1.0 - [Phi -1.0]) * (1.0 - [Phi -1.5])}]
checkClose $seriesIndependent 0.2148631 1e-6 "hand value of the independent series"
foreach method {PCM IPCM MVN SCIS} {
    runSystemAnalysis one.out $method allInParallel beta.txt rho.txt
    foreach label {"Parallel probability failure estimate" "Lower parallel" "Upper parallel"} {
        checkClose [expr {[reportValue one.out $label] / $p2}] 1.0 1e-5 "$method one limit state: $label"
    }
    runSystemAnalysis two.out $method allInSeries -Nmax 100000 beta2.txt rho2.txt
    set est [reportValue two.out "Series probability failure estimate"]
    checkClose [expr {$est / $seriesIndependent}] 1.0 1e-5 "$method independent series"
    check {[reportValue two.out "Lower series"] <= $est * (1 + 1e-5) && $est <= [reportValue two.out "Upper series"] * (1 + 1e-5)} "$method bounds enclose the independent series"
}

# One cutset {1, 2}: pf is the general upper bound, Q12, and no combination is formed (no
# permutation message); MVN writes its first-order sum.
buildSystem {{3.0 - $par(1)} {3.0 - 0.5 * $par(1) - 0.8660254 * $par(2)}}
cutset 1 1 2
runFORMAnalysis form.out
logFile system.log
foreach method {PCM IPCM MVN SCIS} {
    runSystemAnalysis cut1.out $method cutsets -Nmax 100000
    set est [reportValue cut1.out "General probability failure estimate"]
    checkEqual $est [reportValue cut1.out "General upper probability bound"] "$method: one cutset's pf is its bound"
    checkClose [expr {$est / $par12}] 1.0 [expr {$method in {PCM IPCM} ? 1e-4 : 0.02}] "$method one cutset"
}
logFile system_end.log
set f [open system.log]; set said [read $f]; close $f
check {[string first "permutations" $said] < 0} "no combination of one cutset: $said"
check {[regexp {MVN upper bound = (\S+)\n} $said -> sum] && abs($sum / $par12 - 1.0) < 0.02} "MVN's first-order sum: $said"

# The estimate labels of the four methods, for the three kinds of system (56 characters each).
proc estimateLine {file} {
    set f [open $file]; set text [read $f]; close $f
    return [lindex [split $text "\n"] 4]
}
foreach {method name} {PCM PCM IPCM IPCM MVN MVN SCIS SCIS} {
    runSystemAnalysis cut1.out $method cutsets -Nmax 1000
    set general [estimateLine cut1.out]
    runSystemAnalysis par.out $method allInParallel -Nmax 1000
    set parallel [estimateLine par.out]
    runSystemAnalysis ser.out $method allInSeries -Nmax 1000
    set series [estimateLine ser.out]
    foreach {line kind} [list $parallel Parallel $series Series $general General] {
        set label "#  $kind probability failure estimate ($name): "
        set label "$label[string repeat . [expr {55 - [string length $label]}]] "
        checkEqual [string range $line 0 55] $label "$method $kind label"
    }
}
