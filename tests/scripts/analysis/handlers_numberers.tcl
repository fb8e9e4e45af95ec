source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Two trusses tied by an equalDOF (1-D): fix 1; truss 1-2 E 100, truss 3-4 E 50 (A 1, L 1);
# u3 = u2; P4 = 10.  u2 = u3 = P / 100 = 0.1, u4 = u3 + P / 50 = 0.3.
# Every handler with every numberer, with Linear and with Newton under the default unbalance test
# (the constraint forces of Penalty and Lagrange are part of the residual, so Newton converges).
#
# Tolerances. Plain, Transformation and Lagrange give systems of condition below 10: one solve is
# exact to a few ulps, and Newton's first solve already meets the unbalance test, so 1e-12 holds
# with a wide margin. Penalty alpha = 1e12 adds its own error, the stretch of the tie F / alpha =
# 1e-11, and a system of condition about 2 alpha / lambdaMin = 8e10, lambdaMin = 25 being its
# softest stiffness (u2 = u3 against u4: K q = mu M q with K = [[150, -50], [-50, 50]] and
# M = diag(2, 1), the masses of q = (u2, u4) in |u|^2). The elimination of the tie forms
# alpha + k - alpha^2 / (alpha + k) and keeps only eps alpha / lambdaMin of the spring stiffness,
# so one solve (Linear) is good to eps alpha / lambdaMin |u|max = 2.7e-6; Newton goes on until the
# unbalance is below 1e-6, a displacement error of at most 1e-6 / lambdaMin = 4e-8.
set lambdaMin 25.0
set eps 2.220446049250313e-16
proc tiedModel {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 1.0
    node 3 1.0
    node 4 2.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    uniaxialMaterial Elastic 2 50.0
    element truss 1 1 2 1.0 1
    element truss 2 3 4 1.0 2
    equalDOF 2 3 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 4 10.0 }
}

foreach handler {Plain Transformation {Penalty 1.0e12 1.0e12} Lagrange} {
    foreach numberer {Plain RCM AMD} {
        foreach algo {Linear Newton} {
            tiedModel
            system BandGeneral
            test NormUnbalance 1.0e-6 25
            algorithm $algo
            integrator LoadControl 1.0
            constraints {*}$handler
            numberer $numberer
            analysis Static
            set what "$handler / $numberer / $algo"
            checkEqual [analyze 1] 0 "analyze: $what"
            if {[lindex $handler 0] ne "Penalty"} {
                set tol 1e-12
            } elseif {$algo eq "Linear"} {
                set tol [expr {$eps * 1.0e12 / $lambdaMin * 0.3 + 10.0 / 1.0e12}]
            } else {
                set tol [expr {1.0e-6 / $lambdaMin + 10.0 / 1.0e12}]
            }
            checkClose [nodeDisp 2 1] 0.1 $tol "u2: $what"
            checkClose [nodeDisp 3 1] 0.1 $tol "u3: $what"
            checkClose [nodeDisp 4 1] 0.3 $tol "u4: $what"
        }
    }
}
