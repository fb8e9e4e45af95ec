# Crude simulations of the white-noise SDOF from rest. Instantaneous: P(|u(t)| > T) =
# 2 Phi(-T / sigma_x(t)), sigma_x(t)^2 = sum over the lags so far of h^2 (the test's Newmark
# recurrence); every cell within 3 of its reported c.o.v. Exactly: no cell grows with the
# threshold, and no first-passage cell falls in time. The same seed writes the same report.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) white_noise_sdof.tcl]

set b 0.01
buildWhiteNoiseSdof 200 200 $b
set run {randomvibrationsimulation s.out -nonstationary -instantaneous 1 -firstpassage 1 -starttime 0.25 \
    -endtime 2 -interval 0.25 -fragility 0.25 0.25 3 -maxsim 4000 -intervalsim 1000 -twoside -seed 5}
# the numbers are in the report: the command answers nothing
checkEqual [eval $run] "" "the simulation's result"
set f [open s.out]; set report [read $f]; close $f
set split [string first "First Passage failure probability" $report]
check {$split > 0} "both sections in one report"
set instant [lastTable [string range $report 0 $split]]
set passage [lastTable [string range $report $split end]]
check {[llength $instant] == 16 && [llength $passage] == 16} "eight time points in each table"

set h [newmarkPulseResponse 200]
foreach {row values} $instant {
    set n [expr {($row + 1) * 25}]
    set s2 0.0
    foreach v [lrange $h 0 [expr {$n - 1}]] { set s2 [expr {$s2 + $v * $v}] }
    set sigma [expr {sqrt($s2)}]
    set previous 1.0
    foreach {p cov} $values T {0.0025 0.005 0.0075} {
        set exact [expr {2.0 * [Phi [expr {-$T / $sigma}]]}]
        check {abs($p - $exact) <= 3.0 * $cov * $p} "instantaneous P at [expr {$n * $dt}] s, T = $T: $p against $exact (c.o.v. $cov)"
        check {$p <= $previous} "instantaneous P does not grow with the threshold"
        set previous $p
    }
}
checkClose [expr {sqrt([tcl::mathop::+ {*}[lmap v [lrange $h 0 49] {expr {$v * $v}}]])}] 2.998045e-3 1e-6 "sigma_x(0.5)"

set before {0.0 0.0 0.0}
foreach {row values} $passage {
    set now {}
    foreach {p cov} $values { lappend now $p }
    foreach p $now q $before { check {$p >= $q} "first passage does not fall in time" }
    check {[lindex $now 0] >= [lindex $now 1] && [lindex $now 1] >= [lindex $now 2]} "first passage by threshold"
    set before $now
}

# the same seed, the same report; another seed, another
file rename -force s.out first.out
eval $run
set f [open s.out]; set again [read $f]; close $f
check {$again eq $report} "a second run with the same seed writes the same report"
eval [string map {"-seed 5" "-seed 6"} $run]
set f [open s.out]; set other [read $f]; close $f
check {$other ne $report} "another seed, another report"
