# Mean out-crossing rates of the white-noise oscillator at 4 s.
# m = 1, omega = 4 pi, zeta = 0.1 (c = 2 zeta omega), Newmark (1/2, 1/4), dt = 0.01; one N(0,1)
# pulse per step at 0.01 ... 4.00 through a white-noise filter, so that u_n = sum_j h_{n-j} x_j
# with h the Newmark response to a unit load at one step. For g = b - u_400 (b = 0.01):
#   beta = b/|h| = 2.822923, alpha_j = h_{400-j}/|h|;
#   Koo rule (pulse length w = dt, littleDt = 0.001): a'_j = alpha_j - (littleDt/w)(alpha_j - alpha_{j-1}),
#     rho = -alpha.a'/|a'|, nu = exp(-beta^2/2)/(2 pi) (asin rho + pi/2)/littleDt = 0.036743;
#   two searches (the second at step 401): nu = Phi2(beta1, -beta2; -alpha1.alpha2)/dt = 0.036623;
#   Rice, continuous: nu+ = (omega/2 pi) exp(-b^2/(2 sigma^2)), sigma^2 = dt/(4 zeta omega^3) = 0.037792.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set pi [expr {acos(-1.0)}]
set omega [expr {4.0 * $pi}]
set zeta 0.1
set dt 0.01
set b 0.01
set numPulses 401

# --- the test's own recurrence: h_m, m = 0 .. 400
set c [expr {2.0 * $zeta * $omega}]
set k [expr {$omega * $omega}]
set kh [expr {$k + 0.5 / (0.25 * $dt) * $c + 1.0 / (0.25 * $dt * $dt)}]
set u 0.0; set v 0.0; set a 0.0
set h {}
for {set n 0} {$n <= 400} {incr n} {
    set p [expr {$n == 0 ? 1.0 : 0.0}]
    set ph [expr {$p + ($u / (0.25 * $dt * $dt) + $v / (0.25 * $dt) + $a) + \
                  $c * (0.5 / (0.25 * $dt) * $u + $v + 0.0 * $a)}]
    set un [expr {$ph / $kh}]
    set an [expr {($un - $u) / (0.25 * $dt * $dt) - $v / (0.25 * $dt) - $a}]
    set v [expr {$v + $dt * 0.5 * ($a + $an)}]
    set u $un; set a $an
    lappend h $u
}
# alpha at step 400 over pulses 1 .. 401
set norm 0.0
for {set j 1} {$j <= 400} {incr j} { set norm [expr {$norm + pow([lindex $h [expr {400 - $j}]], 2)}] }
set norm [expr {sqrt($norm)}]
set betaHand [expr {$b / $norm}]
checkClose $betaHand 2.822923 1e-6 "the recurrence gives the hand beta"
set alpha {}
for {set j 1} {$j <= 400} {incr j} { lappend alpha [expr {[lindex $h [expr {400 - $j}]] / $norm}] }
# pulse 401 does not reach step 400, but the shifted vector carries it
lappend alpha 0.0
set r [expr {0.001 / $dt}]
set shifted [list [expr {[lindex $alpha 0] * (1.0 - $r)}]]
for {set j 1} {$j < 401} {incr j} {
    lappend shifted [expr {[lindex $alpha $j] - $r * ([lindex $alpha $j] - [lindex $alpha [expr {$j - 1}]])}]
}
set dotp 0.0; set ns 0.0
foreach x $alpha y $shifted { set dotp [expr {$dotp + $x * $y}]; set ns [expr {$ns + $y * $y}] }
set rho [expr {-$dotp / sqrt($ns)}]
set kooHand [expr {exp(-0.5 * $betaHand * $betaHand) / (2.0 * $pi) * (asin($rho) + 0.5 * $pi) / 0.001}]
checkClose $kooHand 0.036743 1e-6 "the recurrence gives the hand Koo rate"
set sigma2 [expr {$dt / (4.0 * $zeta * pow($omega, 3))}]
set rice [expr {$omega / (2.0 * $pi) * exp(-0.5 * $b * $b / $sigma2)}]
checkClose $rice 0.037792 1e-6 "Rice's rate"

# --- the model: the response analyzer reads g at step n (400 pulses, one more for step 401)
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0
fix 1 1
mass 2 1.0
uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
element zeroLength 1 1 2 -mat 1 -dir 1
rayleigh [expr {2.0 * $zeta * $omega}] 0.0 0.0 0.0
reliability
for {set j 1} {$j <= $numPulses} {incr j} { randomVariable $j normal -mean 0.0 -stdv 1.0 }
filter 1 whitenoise 1.0
modulatingFunction 1 constant 1 1.0
pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
for {set j 1} {$j <= $numPulses} {incr j} {
    parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * $dt}]
}
performanceFunction 1 "$b - \${u_2_1}"
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1e-12 10
algorithm Linear
integrator NewmarkWithSensitivity 0.5 0.25
sensitivityIntegrator -definedAbove
sensitivityAlgorithm -computeAtEachStep
analysis ReliabilityTransient
analyzer -definedabove -step 400 -delta $dt
functionEvaluator Analyzer
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -e1 1e-8 -e2 1e-8 -print 0
findDesignPoint StepSearch -maxNumIter 20

proc row {file} {
    set f [open $file]; set t [read $f]; close $f
    foreach line [split $t "\n"] {
        if {[regexp {^#\s+4\.00\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)} $line -> beta pf nu dur]} {
            return [list $beta $pf $nu $dur]
        }
    }
    error "no row at 4 s in $file"
}

runOutCrossingAnalysis koo.out -results 400 400 1 1 -littleDt 0.001 -Koo
lassign [row koo.out] beta pf koo
checkClose $beta $betaHand 2e-7 "beta at 4 s"
checkClose $koo $kooHand 2e-7 "Koo rate against the test's formula on its own alpha"
checkClose [expr {$koo / $rice}] 1.0 0.04 "Koo rate within 4 % of Rice"

runOutCrossingAnalysis two.out -results 400 400 1 1 -littleDt 0.001 -twoSearches
lassign [row two.out] beta pf two
checkClose $two 0.036623 1e-6 "two-search rate: the second search one step later"
checkClose [expr {$two / $rice}] 1.0 0.04 "two-search rate within 4 % of Rice"
# not the text's pf/littleDt (0.238), which an unshifted second search would give
check {$two < 0.05} "the rate is a rate, not pf/littleDt"
