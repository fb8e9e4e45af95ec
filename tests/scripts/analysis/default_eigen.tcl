source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Two trusses of E 1, A 1, L 1 in a chain with unit masses: K = [[2, -1], [-1, 1]], M = I,
# lambda = (3 -+ sqrt 5) / 2 = 0.381966, 2.618034; in mode 1, u3 / u2 = (1 + sqrt 5) / 2.
# eigen without an analysis builds a transient one silently (Transformation handler). Each run
# is a fresh program: the first eigen fixes the eigen system for the rest of a run.
set model {
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    node 3 2.0
    fix 1 1
    mass 2 1.0
    mass 3 1.0
    uniaxialMaterial Elastic 1 1.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
}
proc run {body} {
    set f [file join [pwd] case.tcl]
    set ch [open $f w]
    puts $ch $body
    close $ch
    set out [exec $::env(TREMVALE) $f 2>@1]
    return $out
}
# The eigenvalues of the chain, (3 -+ sqrt 5) / 2, each followed by two blanks.
proc checkValues {values count what} {
    check {[regexp {^(\S+  )+$} $values]} "$what: each value and two blanks: '$values'"
    set exact [list [expr {(3.0 - sqrt(5.0)) / 2.0}] [expr {(3.0 + sqrt(5.0)) / 2.0}]]
    checkEqual [llength $values] $count "$what: values"
    foreach v $values e [lrange $exact 0 [expr {$count - 1}]] { checkClose $v $e 1e-12 $what }
}
set out [run "$model\nputs \"VALUES \[eigen -fullGenLapack 2\]\"\nputs \"RATIO \[expr {\[nodeEigenvector 3 1 1\] / \[nodeEigenvector 2 1 1\]}\]\""]
check {[regexp {VALUES ([^\n]*)} $out -> values]} "eigen output: $out"
checkValues $values 2 "eigen -fullGenLapack 2"
check {[regexp {RATIO ([-0-9.e]+)} $out -> ratio]} "ratio output: $out"
checkClose $ratio 1.618034 1e-6 "mode 1 shape"

# The default solver (ARPACK over a band system), one mode of two.
# The eigenvalues of the chain, (3 -+ sqrt 5) / 2, each followed by two blanks.
proc checkValues {values count what} {
    check {[regexp {^(\S+  )+$} $values]} "$what: each value and two blanks: '$values'"
    set exact [list [expr {(3.0 - sqrt(5.0)) / 2.0}] [expr {(3.0 + sqrt(5.0)) / 2.0}]]
    checkEqual [llength $values] $count "$what: values"
    foreach v $values e [lrange $exact 0 [expr {$count - 1}]] { checkClose $v $e 1e-12 $what }
}
set out [run "$model\nputs \"VALUES \[eigen 1\]\""]
check {[regexp {VALUES ([^\n]*)} $out -> values]} "eigen output: $out"
checkValues $values 1 "eigen 1"

# eigen 0 gives an empty result; a second eigen keeps the eigen system of the first.
set out [run "$model\nputs \"ZERO <\[eigen 0\]>\"\nputs \"AGAIN \[eigen -fullGenLapack 1\]\""]
check {[string first "ZERO <>" $out] >= 0} "eigen 0: $out"
check {[regexp {AGAIN ([^\n]*)} $out -> values]} "second eigen: $out"
checkValues $values 1 "eigen after eigen"

# After a static analysis the eigen system goes to it.
set out [run "$model\nanalysis Static\nputs \"STATIC \[eigen -fullGenLapack 2\]\""]
check {[regexp {STATIC ([^\n]*)} $out -> values]} "eigen on a static analysis: $out"
checkValues $values 2 "eigen on a static analysis"
