# Crude first-passage simulation of the white-noise SDOF from rest, read at its first time point.
# The first-passage probability up to a time t is P(max over steps s <= t of |u(s)| > T), so it is
# never below the instantaneous probability at t, and it is not 0 when the window starts after
# the first step.
#   - First time point at step 1: only one response value has been seen, u(1) = h(0) x_1, so the
#     first passage is exactly 2 Phi(-T / |h(0)|).
#   - First time point at step 10 (and a second at 20): against the test's own Monte Carlo of the
#     same Newmark recurrence, u(n) = sum over j <= n of h(n - j) x_j with N(0,1) pulses x_j
#     drawn by Box-Muller from Tcl's generator (seed 11), 10000 samples.
# Both estimates have 10000 samples: each cell lies within 4 standard deviations of its
# independent value.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set samples 10000
set h [newmarkPulseResponse 20]

# the probabilities of the first-passage section at its last check
proc passageRun {threshold start end interval} {
    global samples
    buildWhiteNoiseSdof 20 20 $threshold
    randomvibrationsimulation fp.out -nonstationary -firstpassage 1 -starttime $start -endtime $end \
        -interval $interval -maxsim $samples -intervalsim $samples -eps 1e-9 -twoside -seed 7
    set f [open fp.out]; set report [read $f]; close $f
    set p {}
    foreach {row values} [lastTable $report] { lappend p [lindex $values 0] }
    return $p
}

proc withinSampling {p exact n what} {
    set sd [expr {sqrt($exact * (1.0 - $exact) / $n)}]
    check {abs($p - $exact) <= 4.0 * $sd} "$what: $p against $exact (standard deviation $sd)"
}

# first time point at step 1: T = 1.5 |h(0)|
set h0 [expr {abs([lindex $h 0])}]
set p [passageRun [expr {1.5 * $h0}] 0.01 0.02 0.01]
check {[llength $p] == 2} "time points at steps 1 and 2: $p"
set exact [expr {2.0 * [Phi -1.5]}]
withinSampling [lindex $p 0] $exact $samples "first passage at the first step"
check {[lindex $p 1] >= [lindex $p 0]} "first passage does not fall in time"

# first time point at step 10: T = 1.5 sigma_x(0.1)
set s2 0.0
foreach v [lrange $h 0 9] { set s2 [expr {$s2 + $v * $v}] }
set T [expr {1.5 * sqrt($s2)}]
set p [passageRun $T 0.1 0.2 0.1]
check {[llength $p] == 2} "time points at steps 10 and 20: $p"

expr {srand(11)}
set twoPi [expr {2.0 * acos(-1.0)}]
set by10 0
set by20 0
for {set n 0} {$n < $samples} {incr n} {
    set x {}
    for {set j 0} {$j < 10} {incr j} {
        set r [expr {sqrt(-2.0 * log(rand()))}]
        set a [expr {$twoPi * rand()}]
        lappend x [expr {$r * cos($a)}] [expr {$r * sin($a)}]
    }
    set first 0
    for {set s 0} {$s < 20} {incr s} {
        set u 0.0
        for {set j 0} {$j <= $s} {incr j} { set u [expr {$u + [lindex $h [expr {$s - $j}]] * [lindex $x $j]}] }
        if {abs($u) > $T} { set first [expr {$s + 1}]; break }
    }
    if {$first > 0 && $first <= 10} { incr by10 }
    if {$first > 0} { incr by20 }
}
set mc10 [expr {double($by10) / $samples}]
set mc20 [expr {double($by20) / $samples}]
# two estimates of n samples each: the difference has twice the variance of one
withinSampling [lindex $p 0] $mc10 [expr {$samples / 2}] "first passage up to 0.1 s"
withinSampling [lindex $p 1] $mc20 [expr {$samples / 2}] "first passage up to 0.2 s"
