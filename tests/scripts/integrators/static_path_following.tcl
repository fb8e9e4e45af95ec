source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# One spring between a fixed node and a free node, unit reference load at the free node.
proc spring {matCmd} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    fix 1 1
    eval $matCmd
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
    constraints Plain
    numberer Plain
    system ProfileSPD
    test NormDispIncr 1.0e-12 25
    algorithm Newton
}

# Displacement control through yield of an elastic-perfectly-plastic spring (k 1000, fy 2) in
# parallel with an elastic one (k 100): lambda = 1100 u up to u = 0.002, then 2 + 100 u.
spring {
    uniaxialMaterial ElasticPP 11 1000.0 0.002
    uniaxialMaterial Elastic 12 100.0
    uniaxialMaterial Parallel 1 11 12
}
integrator DisplacementControl 2 1 0.001
analysis Static
checkEqual [analyze 5] 0 "push to 0.005"
checkClose [nodeDisp 2 1] 0.005 1e-12 "u after push"
checkClose [getLoadFactor 1] 2.5 1e-6 "lambda after push"
# Unloading and reloading in the other direction: plastic strain 0.003, so
# lambda = 1000 (u - 0.003) + 100 u until the spring yields in compression at u = 0.001.
integrator DisplacementControl 2 1 -0.001
checkEqual [analyze 3] 0 "unload to 0.002"
checkClose [nodeDisp 2 1] 0.002 1e-12 "u after unload"
checkClose [getLoadFactor 1] -0.8 1e-6 "lambda after unload"
checkEqual [analyze 7] 0 "push to -0.005"
checkClose [nodeDisp 2 1] -0.005 1e-12 "u at -0.005"
checkClose [getLoadFactor 1] -2.5 1e-6 "lambda at -0.005"

# Adaptive increment: Jd 2 with steps of one iteration doubles the increment up to the bound.
spring {uniaxialMaterial Elastic 1 100.0}
integrator DisplacementControl 2 1 0.001 2 0.0005 0.004
analysis Static
set previous 0.0
foreach expected {0.001 0.003 0.007 0.011} {
    analyze 1
    checkClose [nodeDisp 2 1] $expected 1e-12 "adaptive displacement increment to $expected"
}
checkClose [getLoadFactor 1] [expr {100.0 * 0.011}] 1e-6 "lambda of the adaptive push"

# Arc length on a linear spring (k 100): each step dLambda = s / sqrt(uhat^2 + alpha^2), uhat = 0.01.
spring {uniaxialMaterial Elastic 1 100.0}
integrator ArcLength 0.01 1.0
analysis Static
checkEqual [analyze 5] 0 "arc length on a linear spring"
set dLambda [expr {0.01 / sqrt(1.0e-4 + 1.0)}]
checkClose [getLoadFactor 1] [expr {5 * $dLambda}] 1e-6 "arc length load factor"
checkClose [nodeDisp 2 1] [expr {5 * $dLambda / 100.0}] 1e-12 "arc length displacement"
# With alpha 0 the displacement increment has the length of the arc.
integrator ArcLength 0.01 0.0
checkEqual [analyze 2] 0 "arc length alpha 0"
checkClose [nodeDisp 2 1] [expr {5 * $dLambda / 100.0 + 0.02}] 1e-12 "alpha 0 steps of length s"

# The two arc-length forms on a spring whose stiffness drops from 100 to 20 at u = 0.01 (lambda =
# 1 + 20 (u - 0.01) beyond), one step of s 0.02, alpha 0.01 across the kink: both start from the
# same tangent increment, ArcLength ends on the circle u^2 + alpha^2 lambda^2 = s^2 (to the
# convergence of its iterations), ArcLength1 on the plane orthogonal to its step, outside it.
foreach {scheme length} {ArcLength 0.02 ArcLength1 0.0203777065} {
    spring {uniaxialMaterial ElasticMultiLinear 1 -strain -1.0 -0.01 0.0 0.01 1.0 -stress -20.8 -1.0 0.0 1.0 20.8}
    integrator $scheme 0.02 0.01
    analysis Static
    checkEqual [analyze 1] 0 "$scheme across the kink"
    set u [nodeDisp 2 1]
    set lambda [getLoadFactor 1]
    checkClose $lambda [expr {1.0 + 20.0 * ($u - 0.01)}] 1e-9 "$scheme ends on the equilibrium path"
    # 1e-9: the iterations stop at a displacement increment of 1e-12, far below the difference
    checkClose [expr {sqrt($u * $u + 1.0e-4 * $lambda * $lambda)}] $length 1e-9 "$scheme: length of the step"
}

# Snap-through of a softening spring (1-2) carried through a stiff elastic one (2-3, k 1e4) to the
# loaded node 3: F(u) = 100 u up to (0.01, 1.0), then softening to (0.03, 0.6), then stiffening at
# 100 again. Equilibrium: lambda = F(u2) along the whole path, u3 = u2 + lambda / 1e4. The stiff
# spring keeps the first pivot of the profile factorisation positive, so the determinant changes
# sign at the limit points (the -det rule of MinUnbalDispNorm reads it).
proc F {u} {
    set a [expr {abs($u)}]
    set s [expr {$u < 0.0 ? -1.0 : 1.0}]
    if {$a <= 0.01} { return [expr {$s * 100.0 * $a}] }
    if {$a <= 0.03} { return [expr {$s * (1.0 - 20.0 * ($a - 0.01))}] }
    return [expr {$s * (0.6 + 100.0 * ($a - 0.03))}]
}
proc snapModel {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0
    node 2 0.0
    node 3 0.0
    fix 1 1
    uniaxialMaterial ElasticMultiLinear 1 -strain -1.0 -0.03 -0.01 0.0 0.01 0.03 1.0 \
        -stress -97.6 -0.6 -1.0 0.0 1.0 0.6 97.6
    uniaxialMaterial Elastic 2 1.0e4
    element zeroLength 1 1 2 -mat 1 -dir 1
    element zeroLength 2 2 3 -mat 2 -dir 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    constraints Plain
    numberer Plain
    system ProfileSPD
    test NormDispIncr 1.0e-12 25
    algorithm Newton
}
# The arc-length family takes the direction of each step from the sign of the last load change, so
# it follows the softening branch down and keeps unloading; the determinant rule of MinUnbalDispNorm
# turns back up at the valley and reloads.
foreach {scheme steps reloads} {
    {ArcLength 0.002 0.01} 40 0
    {ArcLength1 0.002 0.01} 40 0
    {HSConstraint 0.002 1.0 0.01 1.0} 40 0
    {MinUnbalDispNorm 0.05 -det} 60 1
} {
    snapModel
    integrator {*}$scheme
    analysis Static
    set peak 0.0
    set valleyPassed 0
    set unloaded 0
    for {set i 0} {$i < $steps} {incr i} {
        checkEqual [analyze 1] 0 "$scheme step $i"
        set u [nodeDisp 2 1]
        set lambda [getLoadFactor 1]
        checkClose $lambda [F $u] 2e-6 "$scheme: lambda on the equilibrium path at u = $u"
        checkClose [nodeDisp 3 1] [expr {$u + [F $u] / 1.0e4}] 1e-9 "$scheme: stiff spring at u = $u"
        if {$lambda > $peak && abs($u) <= 0.03} { set peak $lambda }
        if {$lambda < $peak - 0.05} { set unloaded 1 }
        if {$u > 0.03} { set valleyPassed 1 }
    }
    checkClose $peak 1.0 0.03 "$scheme reaches the limit load"
    check {$unloaded} "$scheme follows the softening branch down"
    if {$reloads} {
        check {$valleyPassed} "$scheme passes the snap-through valley"
        check {[getLoadFactor 1] > 0.7} "$scheme reloads after the valley"
    }
}
