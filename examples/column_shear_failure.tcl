# Reinforced-concrete column that fails in shear: a limit-state spring at the top of a cantilever
# loses its strength once the column's shear reaches the shear-strength curve.
#
#    H -> 3 (2)    zeroLength 2 from node 2 to node 3 (same point): dir 1 LimitState (trilinear
#         |        60 at 0.2, 90 at 1.0, 100 at 3.0) with the Shear curve, dir 2 stiff; node 3
#         |        rotation fixed
#         1        elasticBeamColumn 1, L = 100, A = 144, E = I = 1e4: 3EI/L^3 = 300
#
# Gravity 50 on node 3 (held), then a displacement-controlled push of node 3 to 3 % drift.
# Shear curve (psi, in.): rho 0.002, fc 4000, b = h = 12, d = 10.5, Fsw 50, elastic stiffness 300,
# residual 10; its strength against the drift d between nodes 1 and 3,
#   Vn = sqrt(fc) b d / 1000 * 500 (0.03 + 4 rho - d - 0.025 P/(b h)/(fc/1000)) = 3984.47 (0.03583 - d),
# is first reached at d = 0.014 (V = 90.49). The post-failure slope makes the force vanish at the
# drift of axial failure 0.04 (1 + t^2)/(1/t + t) = 0.08578 (t = tan 65 deg):
#   Kt = -V / ((0.08578 - d) L) = -12.6068 (force per tip displacement), down to the residual 10.
#
# Expected output:
#   failure drift (model)          0.0140   hand 0.0140
#   post-failure slope (model)   -12.6068   hand -12.6068
#   force at 3 % drift (model)     70.321   hand 70.321

model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 0.0 100.0
node 3 0.0 100.0
fix 1 1 1 1
fix 3 0 0 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 144.0 1.0e4 1.0e4 1
uniaxialMaterial Elastic 2 1.0e6
limitCurve Shear 1 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2
uniaxialMaterial LimitState 20 60 0.2 90 1.0 100 3.0 -60 -0.2 -90 -1.0 -100 -3.0 1 1 0 0 0 1 2
element zeroLength 2 2 3 -mat 20 2 -dir 1 2

timeSeries Linear 1
pattern Plain 1 1 {load 3 0.0 -50.0 0.0}
system BandGeneral
numberer Plain
constraints Plain
test NormDispIncr 1.0e-10 20
algorithm Newton
integrator LoadControl 1.0
analysis Static
analyze 1
loadConst -time 0.0

pattern Plain 2 1 {load 3 1.0 0.0 0.0}
integrator DisplacementControl 3 1 0.1
set previous 0.0
set failureDrift ""
set slopes {}
for {set i 1} {$i <= 30} {incr i} {
    if {[analyze 1] != 0} {
        puts "step $i failed"
        break
    }
    set V [expr {-[lindex [eleForce 2] 0]}]
    # the curve reports the failure at the commit of the step that reaches it; the force falls
    # from the next step on
    if {$failureDrift eq "" && $V < $previous} {
        set failureDrift [expr {($i - 1) * 0.1 / 100.0}]
    }
    if {$failureDrift ne "" && $V < $previous} {
        lappend slopes [expr {($V - $previous) / 0.1}]
    }
    set previous $V
}

set t [expr {tan(65.0 * acos(-1.0) / 180.0)}]
set axialDrift [expr {0.04 * (1.0 + $t * $t) / (1.0 / $t + $t)}]
# at the failing step the spring is on its third branch: delta + (85 + 5 delta)/300 = 1.4
set delta [expr {(1.4 - 85.0 / 300.0) / (1.0 + 5.0 / 300.0)}]
set Vfail [expr {85.0 + 5.0 * $delta}]
set Kt [expr {-$Vfail / (($axialDrift - 0.014) * 100.0)}]
puts [format "failure drift (model)        %8.4f   hand %.4f" $failureDrift 0.014]
puts [format "post-failure slope (model) %10.4f   hand %.4f" [lindex $slopes end] $Kt]
puts [format "force at 3 %% drift (model)   %8.3f   hand %.3f" $V [expr {$Vfail + $Kt * 1.6}]]
