# Every query that returns a number returns the double it holds, bit for bit: `expr {[q] == $v}`
# holds. The references are exact: the value the script gave (a time, a mass, a parameter), one
# rounded operation the script repeats (E eps, (x - a)/(b - a)), or the same double read from a
# binary recorder file; where the value comes out of an iteration or a solver (eigenvalues,
# integration points, FORM) the closed form within a tolerance finer than the old text carried.
# Each row also checks that its value is one the query's former printf format lost, so that the
# table fails on a query that rounds.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name query reference oldFormat ?tol?: the query's value equals the reference (tol 0), or lies
# within tol (relative) of it; the old format's text of the reference misses it by more than tol.
proc readsBack {rows} {
    foreach row $rows {
        lassign $row name query reference old tol
        if {$tol eq ""} { set tol 0.0 }
        set got [uplevel #0 $query]
        check {[llength $got] == 1 && [string is double -strict [string trim $got]]} "$name: one number, got '$got'"
        set bound [expr {$tol * abs($reference)}]
        if {$tol == 0.0} {
            check {$got == $reference} "$name: [string trim $got] reads back as [format %.17g $got], not [format %.17g $reference]"
        } else {
            check {abs($got - $reference) <= $bound} "$name: $got, expected $reference within $tol"
        }
        set text [format $old $reference]
        check {abs($text - $reference) > $bound} "$name: the format $old keeps this value ($text): pick another"
    }
}

# The last row of a binary recorder file of n columns (n doubles and a newline byte per row).
proc lastBinaryRow {file n} {
    set f [open $file rb]
    set bytes [read $f]
    close $f
    set width [expr {8 * $n + 1}]
    check {[string length $bytes] % $width == 0 && [string length $bytes] > 0} "$file: rows of $n doubles"
    binary scan [string range $bytes end-[expr {$width - 1}] end-1] d$n row
    return $row
}

# A time, masses, coordinates and parameters, as the script gave them.
model basic -ndm 2 -ndf 3
set m [expr {1.0 / 3.0 * 1e-7}]
set x 1.2345678901234567e20
set y [expr {-3.4483e-5 / 7.0}]
node 1 0.0 0.0
node 2 $x $y -mass $m 1.234e-7 [expr {2.0 / 3.0}]
parameter 1 1.234e-7
parameter 2 [expr {1.0 / 7.0 * 1e-5}]
setTime 1e-7
set rows {}
lappend rows {getTime {getTime} 1e-7 %f}
lappend rows [list "nodeMass 2 1" {nodeMass 2 1} $m %f]
lappend rows {"nodeMass 2 2" {nodeMass 2 2} 1.234e-7 %f}
lappend rows [list "nodeMass 2 3" {nodeMass 2 3} [expr {2.0 / 3.0}] %f]
lappend rows {"getParamValue 1" {getParamValue 1} 1.234e-7 %f}
lappend rows [list "getParamValue 2" {getParamValue 2} [expr {1.0 / 7.0 * 1e-5}] %f]
lappend rows [list "nodeCoord 2 y" {nodeCoord 2 y} $y %35.20f]
lappend rows [list "nodeBounds ymin" {lindex [nodeBounds] 1} $y %.6e]
lappend rows [list "nodeBounds xmax" {lindex [nodeBounds] 3} $x %.6e]
readsBack $rows
checkNumbers [nodeCoord 2] [list $x $y] "nodeCoord 2: both coordinates"
wipe

# A cantilever of one force-based element under a small tip load, by a load step of 1/7: the
# responses against the same doubles from the binary recorders; the sensitivity of the tip
# deflection to E against its recorder.
reliability
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 10.0 0.0
fix 1 1 1 1
section Elastic 1 29000.0 20.0 1000.0
geomTransf Linear 1
element forceBeamColumn 1 1 2 1 Lobatto 1 5
timeSeries Linear 1
pattern Plain 1 1 { load 2 1e-6 -3e-6 0.0 }
parameter 1 element 1 E
recorder Node -binary disp.bin -node 2 -dof 1 2 3 disp
recorder Node -binary reaction.bin -node 1 -dof 1 2 3 reaction
recorder Node -binary sens.bin -node 2 -dof 2 sensitivity1
recorder Element -binary forces.bin -ele 1 forces
recorder Element -binary secForce.bin -ele 1 section 2 force
recorder Element -binary secDef.bin -ele 1 section 2 deformation
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
set step [expr {1.0 / 7.0}]
integrator LoadControl $step
analysis Static
sensitivityIntegrator -static
sensitivityAlgorithm -computeAtEachStep
check {[analyze 1] == 0} "cantilever step"
reactions
remove recorders
set disp [lastBinaryRow disp.bin 3]
set reaction [lastBinaryRow reaction.bin 3]
set forces [lastBinaryRow forces.bin 6]
set secForce [lastBinaryRow secForce.bin 2]
set secDef [lastBinaryRow secDef.bin 2]
set sens [lastBinaryRow sens.bin 1]
set rows {}
lappend rows [list "getLoadFactor 1" {getLoadFactor 1} $step %f]
lappend rows [list "nodeDisp 2 2" {nodeDisp 2 2} [lindex $disp 1] %35.20f]
lappend rows [list "nodeDisp 2 1" {nodeDisp 2 1} [lindex $disp 0] %35.20f]
lappend rows [list "nodeResponse 2 3 1" {nodeResponse 2 3 1} [lindex $disp 2] %35.20f]
lappend rows [list "nodeReaction 1 1" {nodeReaction 1 1} [lindex $reaction 0] %35.20f]
lappend rows [list "eleForce 1 4" {eleForce 1 4} [lindex $forces 3] %35.20f]
lappend rows [list "eleResponse 1 forces 5" {lindex [eleResponse 1 forces] 4} [lindex $forces 4] %35.20f]
lappend rows [list "sectionForce 1 2 1" {sectionForce 1 2 1} [lindex $secForce 0] %12.8f]
lappend rows [list "sectionDeformation 1 2 2" {sectionDeformation 1 2 2} [lindex $secDef 1] %12.8f]
lappend rows [list "sensNodeDisp 2 2 1" {sensNodeDisp 2 2 1} [lindex $sens 0] %35.20f]
# Lobatto's second point of five, (1 - sqrt(3/7)) L / 2, and its weight 49/180 L
lappend rows [list "sectionLocation 1 2" {sectionLocation 1 2} [expr {(1.0 - sqrt(3.0 / 7.0)) * 5.0}] %12.8f 1e-14]
lappend rows [list "sectionWeight 1 2" {sectionWeight 1 2} [expr {49.0 / 180.0 * 10.0}] %12.8f 1e-14]
readsBack $rows
checkNumbers [nodeDisp 2] $disp "nodeDisp 2: every dof"
checkNumbers [eleResponse 1 forces] $forces "eleResponse 1 forces: every entry"
check {[string index [nodeDisp 2 2] end] eq " " && [string index [nodeVel 2 2] end] ne " "} \
    "a single displacement keeps its trailing blank, a velocity has none"
wipe
wipeReliability

# A spring of k = 1 and a mass of 7e11 by a 1e-7 step of an average-acceleration analysis: the
# velocity, acceleration and mode shape against their recorders, omega^2 against k/m.
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 0.0 -mass 7e11
fix 1 1
uniaxialMaterial Elastic 1 1.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 }
recorder Node -binary vel.bin -node 2 -dof 1 vel
recorder Node -binary accel.bin -node 2 -dof 1 accel
system FullGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
check {[analyze 1 1e-7] == 0} "a step of 1e-7"
eigen -fullGenLapack 1
recorder Node -binary mode.bin -node 2 -dof 1 eigen1
record
remove recorders
set rows {}
lappend rows {"getTime after a step of 1e-7" {getTime} 1e-7 %f}
lappend rows [list "nodeVel 2 1" {nodeVel 2 1} [lastBinaryRow vel.bin 1] %35.20f]
lappend rows [list "nodeAccel 2 1" {nodeAccel 2 1} [lastBinaryRow accel.bin 1] %35.20f]
lappend rows [list "nodeEigenvector 2 1 1" {nodeEigenvector 2 1 1} [lastBinaryRow mode.bin 1] %35.20f]
lappend rows [list "eigen: omega squared" {lindex [eigen 1] 0} [expr {1.0 / 7e11}] %.6e 1e-14]
readsBack $rows
check {[regexp {^\S+  $} [eigen 1]]} "an eigenvalue is followed by two blanks"
wipe

# The testers: sigma = E eps and the section's P = EA eps, Mz = EIz kappa are rounded products.
model testUniaxial
set E [expr {2.0 / 3.0 * 1e-3}]
uniaxialMaterial Elastic 1 $E
uniaxialTest 1
strainUniaxialTest 1.1e-3
readsBack [list [list stressUniaxialTest {stressUniaxialTest} [expr {$E * 1.1e-3}] %.10e] \
               [list tangUniaxialTest {tangUniaxialTest} $E %.10e]]
model sectionTest
section Elastic 2 29000.0 [expr {1.0 / 3.0}] [expr {1.0 / 7.0}] 1.0 11000.0 1.0
sectionTest 2
strainSection 3e-9 4.1e-9 0.0 0.0
set rows {}
lappend rows [list "stressSection P" {lindex [stressSection] 0} [expr {29000.0 * (1.0 / 3.0) * 3e-9}] %.10e]
lappend rows [list "stressSection M" {lindex [stressSection] 1} [expr {29000.0 * (1.0 / 7.0) * 4.1e-9}] %.10e]
lappend rows [list "tangSection EIz" {lindex [tangSection] 5} [expr {29000.0 * (1.0 / 7.0)}] %.10e]
readsBack $rows
wipe

# The reliability model's queries: moments as given, the uniform law's (x - a)/(b - a) and
# 1/(b - a); betaFORM of g = x with x normal (mean mu, stdv 1), whose reliability index is mu.
reliability
model basic -ndm 1 -ndf 1
set mu [expr {1.0 / 3.0 * 1e-10}]
randomVariable 1 normal -mean $mu -stdv 1.0
randomVariable 2 uniform -parameters 0.0 30000.0
parameter 1 randomVariable 1
parameter 2 randomVariable 2
probabilityTransformation AllIndependent
performanceFunction 1 {$par(1)}
functionEvaluator Tcl
gradientEvaluator FiniteDifference
searchDirection iHLRF
stepSizeRule Fixed
reliabilityConvergenceCheck Standard -print 0
findDesignPoint StepSearch -maxNumIter 50
runFORMAnalysis form.out
set rows {}
lappend rows [list "getMean 1" {getMean 1} $mu %35.20f]
lappend rows [list "getCDF 2" {getCDF 2 1e-7} [expr {(1e-7 - 0.0) / (30000.0 - 0.0)}] %35.20f]
lappend rows [list "getPDF 2" {getPDF 2 1.0} [expr {1.0 / (30000.0 - 0.0)}] %35.20f]
lappend rows [list "betaFORM 1" {betaFORM 1} $mu %35.20f 1e-12]
readsBack $rows
