source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Two trusses (E 1000, A 1) from the supports (0,0) and (2,0) to the apex (1,1); load -10 at the
# apex through a linear series; load control 0.1, ten steps. Each truss has L = sqrt 2 and carries
# N = 10 / (2 sin 45) = 5 sqrt 2; the apex moves uy = -N L / (E A sin 45) = -0.02 / sqrt 2.
set model {
    model basic -ndm 2 -ndf 2
    node 1 0.0 0.0
    node 2 2.0 0.0
    node 3 1.0 1.0
    fix 1 1 1
    fix 2 1 1
    uniaxialMaterial Elastic 1 1000.0
    element truss 1 1 3 1.0 1
    element truss 2 2 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -10.0 }
    integrator LoadControl 0.1
}
set f [file join [pwd] case.tcl]
set ch [open $f w]
puts $ch "$model\nanalysis Static\nputs \"ANALYZE \[analyze 10\]\""
close $ch
set out [exec $env(TREMVALE) $f 2>@1]
# Four default pairs: algorithm, handler, numberer, system (the integrator was given).
foreach line {
    "WARNING analysis Static - no Algorithm yet specified, \n NewtonRaphson default will be used"
    "WARNING analysis Static - no ConstraintHandler yet specified, \n PlainHandler default will be used"
    "WARNING analysis Static - no Numberer specified, \n RCM default will be used"
    "WARNING analysis Static - no LinearSOE specified, \n ProfileSPDLinSOE default will be used"
} {
    check {[string first $line $out] >= 0} "default warning '$line' in: $out"
}
check {[string first "no Integrator specified" $out] < 0} "no integrator warning: $out"
check {[string first "ANALYZE 0" $out] >= 0} "analyze result: $out"

eval $model
analysis Static
checkEqual [analyze 10] 0 "ten load steps"
checkClose [nodeDisp 3 2] [expr {-0.02 / sqrt(2.0)}] 1e-9 "apex uy"
checkClose [nodeDisp 3 1] 0.0 1e-12 "apex ux"
checkClose [getTime] 1.0 1e-15 "time: ten increments of 0.1"
checkNumbers [getLoadFactor 1] [getTime] "load factor of the linear series"
reset
checkClose [nodeDisp 3 2] 0.0 1e-15 "uy after reset"
checkNumbers [getTime] 0.0 "time after reset"

# A second analysis reuses the pieces without warnings; a transient one needs only its integrator.
analysis Static
checkEqual [analyze 10] 0 "after reset"
checkClose [nodeDisp 3 2] [expr {-0.02 / sqrt(2.0)}] 1e-9 "apex uy again"
