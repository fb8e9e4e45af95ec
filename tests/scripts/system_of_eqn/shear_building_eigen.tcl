# Three-storey shear building: springs k = 1000 between the floors, floor masses m = 2 (ground
# fixed). lambda_j = 4 (k/m) sin^2((2j - 1) pi / 14): 99.03113, 777.4791, 1623.490; with unit
# masses (the standard problem on K alone) twice as much. Every solver gives these values and
# mass-orthonormal mode shapes.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc building {} {
    model basic -ndm 1 -ndf 1
    for {set i 1} {$i <= 4} {incr i} { node $i 0.0 }
    fix 1 1
    for {set i 2} {$i <= 4} {incr i} { mass $i 2.0 }
    uniaxialMaterial Elastic 1 1000.0
    for {set i 1} {$i <= 3} {incr i} { element zeroLength $i $i [expr {$i + 1}] -mat 1 -dir 1 }
}

set pi [expr {acos(-1.0)}]
proc lambda {j mass} {
    global pi
    return [expr {4.0 * 1000.0 / $mass * pow(sin((2 * $j - 1) * $pi / 14.0), 2)}]
}

# phi_a^T M phi_b over the three floors
proc modalMass {a b mass} {
    set sum 0.0
    foreach n {2 3 4} {
        set sum [expr {$sum + [nodeEigenvector $n $a 1] * $mass * [nodeEigenvector $n $b 1]}]
    }
    return $sum
}

proc checkModes {values numModes mass what} {
    check {[llength $values] == $numModes} "$what: $numModes eigenvalues, got '$values'"
    for {set j 1} {$j <= $numModes} {incr j} {
        checkClose [lindex $values [expr {$j - 1}]] [lambda $j $mass] 1e-10 "$what: lambda $j"
        for {set b 1} {$b <= $numModes} {incr b} {
            checkClose [modalMass $j $b $mass] [expr {$j == $b ? 1.0 : 0.0}] 1.0e-9 \
                "$what: phi$j^T M phi$b"
        }
    }
}

# the reference values, each value followed by two blanks
building
set values [eigen 2]
check {[regexp {^\S+  \S+  $} $values]} "eigen 2 text: '$values'"
checkClose [lindex $values 0] 99.03113 1e-6 "eigen 2: lambda 1"
checkClose [lindex $values 1] 777.4791 1e-6 "eigen 2: lambda 2"

foreach solver {{} -genBandArpack -BandGeneral -symmSparseArpack -UmfPack -SuperLU -SparseGeneral -ProfileSPD} {
    wipe
    building
    checkModes [eigen {*}$solver 2] 2 2.0 "eigen $solver 2"
}

wipe
building
checkModes [eigen -fullGenLapack 3] 3 2.0 "eigen -fullGenLapack 3"

wipe
building
checkModes [eigen -standard -symmBandLapack 3] 3 1.0 "eigen -standard -symmBandLapack 3"

# ARPACK needs ncv = min(2 nev, nev + 8, n) > nev: with three equations it gives at most two modes;
# a failed eigen analysis is a Tcl error
wipe
building
checkError {eigen 3} "eigen 3 on three equations (ARPACK)"
checkError {eigen 4} "eigen 4 on three equations"

# the symmetric band solver solves only the standard problem
wipe
building
checkError {eigen -symmBandLapack 2} "eigen -symmBandLapack 2 (generalized)"

# The direct eigen solvers refuse more modes than the three equations too: no made-up fourth mode.
foreach solver {-fullGenLapack {-standard -symmBandLapack}} {
    wipe
    building
    checkError {eigen {*}$solver 4} "eigen $solver 4 on three equations"
}

# A solver option given when an eigen system exists already cannot take effect: it is said, not ignored.
wipe
building
checkModes [eigen 2] 2 2.0 "first eigen builds the ARPACK system"
logFile eigen_warning.log
checkModes [eigen -fullGenLapack 2] 2 2.0 "second eigen keeps the ARPACK system"
set f [open eigen_warning.log]; set logged [read $f]; close $f
check {[string first "the solver option -fullGenLapack has no effect" $logged] >= 0} "warning: $logged"
