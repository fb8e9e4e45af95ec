# Finite-difference Hessian at the design point of a quadratic limit state in u space:
# x1 ~ N(0, 1), x2 ~ N(10, 2), x3 ~ N(5, 0.5), u = (x - mean) / stdv, e = (0, 0.6, 0.8),
# t2 = (0, 0.8, -0.6), g = 3 - e.u + 0.1 u1^2 - 0.05 (t2.u)^2. At u* = 3e = (0, 1.8, 2.4),
# x* = (0, 13.6, 6.2): H_u = 0.2 t1 t1^T - 0.1 t2 t2^T, exact for forward differences of a
# quadratic (the first coordinate is 0 and is stepped by perturbation / 100).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set exact {{0.2 0 0} {0 -0.064 0.048} {0 0.048 -0.036}}

proc buildModel {withGradients} {
    catch wipeReliability
    wipe
    model basic -ndm 1 -ndf 1
    reliability
    randomVariable 1 normal -mean 0 -stdv 1
    randomVariable 2 normal -mean 10 -stdv 2
    randomVariable 3 normal -mean 5 -stdv 0.5
    # parameters in reverse order: the gradient is read through each variable's parameter
    parameter 3 randomVariable 3
    parameter 2 randomVariable 2
    parameter 1 randomVariable 1
    set u1 {$par(1)}
    set u2 {(($par(2) - 10.0) / 2.0)}
    set u3 {(($par(3) - 5.0) / 0.5)}
    set t2 "(0.8 * $u2 - 0.6 * $u3)"
    performanceFunction 1 "3.0 - 0.6 * $u2 - 0.8 * $u3 + 0.1 * $u1 * $u1 - 0.05 * $t2 * $t2"
    if {$withGradients} {
        gradPerformanceFunction 1 1 "0.2 * $u1"
        gradPerformanceFunction 1 2 "(-0.6 - 0.08 * $t2) / 2.0"
        gradPerformanceFunction 1 3 "(-0.8 + 0.06 * $t2) / 0.5"
    }
    functionEvaluator Tcl
    gradientEvaluator FiniteDifference
    probabilityTransformation AllIndependent
}

proc readMatrix {file} {
    set f [open $file]; set text [string trim [read $f]]; close $f
    set rows {}
    foreach line [split $text "\n"] { lappend rows [regexp -all -inline {\S+} $line] }
    return $rows
}
proc checkMatrix {rows expected tol msg} {
    checkEqual [llength $rows] [llength $expected] "$msg: rows"
    for {set i 0} {$i < [llength $expected]} {incr i} {
        checkEqual [llength [lindex $rows $i]] [llength [lindex $expected $i]] "$msg: entries in row $i"
        for {set j 0} {$j < [llength $expected]} {incr j} {
            checkClose [lindex $rows $i $j] [lindex $expected $i $j] $tol "$msg ($i, $j)"
        }
    }
}

set f [open dp.txt w]; puts $f "0 13.6 6.2"; close $f

# Derivative expressions and plain finite differences: the constant O(h) of the latter cancels
# in the difference of two gradients, so both give H_u to the file's six digits.
foreach withGradients {1 0} {
    buildModel $withGradients
    file delete HessianByFDM.out
    computeHessian -designPoint dp.txt
    check {[file exists HessianByFDM.out] && [file size HessianByFDM.out] == 0} "without -FDM the file is created empty"
    computeHessian -FDM -file H.out -designPoint dp.txt -perturbation 1e-5
    checkMatrix [readMatrix H.out] $exact 2e-6 "H_u, gradients $withGradients"
    check {![file exists hessian_restart_.out]} "the restart file is removed once complete"
    set f [open normOfGradientInStandardNormalSpace__.out]; set norm [string trim [read $f]]; close $f
    # forward differences with h = 0.005 stdv keep their O(h) in the gradient itself:
    # 0.0025 H_ii per entry, |grad| = 1.000168128 instead of 1
    checkClose $norm [expr {$withGradients ? 1.0 : 1.000168128}] 1e-9 "norm of the gradient"
}

# A restart file holding a doctored first column and part of a second: the first column is
# taken as it stands (then symmetrised), the rest recomputed.
buildModel 1
set f [open hessian_restart_.out w]; puts $f "9\n8\n7\n1.5"; close $f
computeHessian -FFD -designpoint dp.txt
checkMatrix [readMatrix HessianByFDM.out] {{9 4 3.5} {4 -0.064 0.048} {3.5 0.048 -0.036}} 2e-6 "restarted H"
check {![file exists hessian_restart_.out]} "the restart file is removed after the restart"
