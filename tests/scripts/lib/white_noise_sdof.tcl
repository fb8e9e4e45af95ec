# White-noise SDOF of the random-vibration tests: m = 1, omega = 4 pi, zeta = 0.1 (mass-
# proportional damping 2 zeta omega), Newmark 1/2, 1/4, dt = 0.01, one N(0,1) pulse per step
# at 0.01 ... numPulses * 0.01 through a white-noise filter w = 1 with constant modulation 1
# and maxStdv 1, so that the ground acceleration at step n is the pulse of step n.
set pi [expr {acos(-1.0)}]
set omega [expr {4.0 * $pi}]
set zeta 0.1
set dt 0.01

# The limit state is threshold - u(2), or the expression given; the filter words replace the
# white-noise filter when given; `more` holds further limit states, tag and expression.
proc buildWhiteNoiseSdof {numPulses steps threshold {expression {}} {filterWords {whitenoise 1.0}} {more {}}} {
    global omega zeta dt
    wipe
    catch wipeReliability
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    mass 2 1.0
    uniaxialMaterial Elastic 1 [expr {$omega * $omega}]
    element zeroLength 1 1 2 -mat 1 -dir 1
    rayleigh [expr {2.0 * $zeta * $omega}] 0.0 0.0 0.0
    reliability
    for {set j 1} {$j <= $numPulses} {incr j} {
        randomVariable $j normal -mean 0.0 -stdv 1.0
    }
    filter 1 {*}$filterWords
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.0 1.0 1}
    for {set j 1} {$j <= $numPulses} {incr j} {
        parameter $j randomVariable $j loadPattern 1 -randomProcessDiscretizer [expr {$j * $dt}]
    }
    if {$expression eq {}} { set expression "$threshold - \${u_2_1}" }
    performanceFunction 1 $expression
    foreach {tag other} $more { performanceFunction $tag $other }
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-12 10
    algorithm Linear
    integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    sensitivityAlgorithm -computeAtEachStep
    analysis ReliabilityTransient
    analyzer -definedabove -step $steps -delta $dt
    functionEvaluator Analyzer
    gradientEvaluator FiniteDifference
    searchDirection iHLRF
    stepSizeRule Fixed
    reliabilityConvergenceCheck Standard -e1 1e-6 -e2 1e-6 -print 0
    findDesignPoint StepSearch -maxNumIter 20
}

# Newmark average acceleration on u'' + 2 zeta omega u' + omega^2 u = -a(t), from rest, with
# a = 1 at step 1 only: h(m) is the response at step 1 + m (the response at lag m dt).
proc newmarkPulseResponse {count} {
    global omega zeta dt
    set c [expr {2.0 * $zeta * $omega}]
    set k [expr {$omega * $omega}]
    set b 0.25
    set g 0.5
    set kh [expr {$k + $g / ($b * $dt) * $c + 1.0 / ($b * $dt * $dt)}]
    set u 0.0; set v 0.0; set a 0.0
    set h {}
    for {set n 1} {$n <= $count} {incr n} {
        set p [expr {$n == 1 ? -1.0 : 0.0}]
        set ph [expr {$p + ($u / ($b * $dt * $dt) + $v / ($b * $dt) + (0.5 / $b - 1.0) * $a)
                      + $c * ($g * $u / ($b * $dt) + ($g / $b - 1.0) * $v + $dt * (0.5 * $g / $b - 1.0) * $a)}]
        set un [expr {$ph / $kh}]
        set an [expr {($un - $u) / ($b * $dt * $dt) - $v / ($b * $dt) - (0.5 / $b - 1.0) * $a}]
        set v [expr {$v + $dt * ((1.0 - $g) * $a + $g * $an)}]
        set u $un
        set a $an
        lappend h $u
    }
    return $h
}

# Doubles of the design-point file: count values from byte offset.
proc designFileDoubles {file offset count} {
    set f [open $file rb]
    set data [read $f]
    close $f
    binary scan $data @${offset}q$count values
    return $values
}

# the rows of the last table of a section: {row {p cov p cov ...}} from "----- result at simulation"
proc lastTable {text} {
    set at [string last "----- result at simulation" $text]
    set rows {}
    foreach line [split [string range $text $at end] "\n"] {
        if {[regexp {^\s*(\d+)((\s+\S+)+)$} $line -> row values] && [llength $values] % 2 == 0} {
            lappend rows $row $values
        } elseif {[llength $rows] > 0 && [string trim $line] eq ""} {
            break
        }
    }
    return $rows
}

# the standard normal distribution function
proc Phi {x} {
    # Abramowitz and Stegun 26.2.17 is too coarse here: integrate the density instead
    if {$x > 0} { return [expr {1.0 - [Phi [expr {-$x}]]}] }
    set n 4000
    set a [expr {$x - 12.0}]
    set h [expr {($x - $a) / $n}]
    set s 0.0
    for {set i 0} {$i <= $n} {incr i} {
        set t [expr {$a + $i * $h}]
        set w [expr {$i == 0 || $i == $n ? 1 : ($i % 2 ? 4 : 2)}]
        set s [expr {$s + $w * exp(-0.5 * $t * $t)}]
    }
    return [expr {$s * $h / 3.0 / sqrt(2.0 * acos(-1.0))}]
}
