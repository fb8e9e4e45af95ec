source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# An element routine from an extension library in a static analysis: a spring k = 100 between a
# fixed node and a loaded node, P = 10: u = P / k = 0.1, and the support reaction balances P.

file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1 1
fix 2 0 1 1
element extSpring 1 1 2 100.0 2.0 3
timeSeries Linear 1
pattern Plain 1 1 {
    load 2 10.0 0.0 0.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1.0e-10 10
algorithm Newton
integrator LoadControl 1.0
analysis Static
checkEqual [analyze 1] 0 "the step converges"
checkClose [nodeDisp 2 1] 0.1 1e-12 "u = P / k"
checkClose [eleForce 1 4] 10.0 1e-10 "spring force at node 2 = k u"
reactions
checkClose [nodeReaction 1 1] -10.0 1e-10 "the support reaction balances the load"
wipe
checkEqual [getEleTags] "" "wipe after an analysis"
checkError {analyze 1} "no analysis after wipe"

# The routine's mass in a transient analysis: m/2 = 1 at node 2, k = 100, omega = 10 rad/s.
# A load P = 10 applied at t = 0 and held; the integrator starts from rest with zero acceleration,
# so the exact answer is the average-acceleration recurrence
#   (k + 4m/dt^2) u1 = P + m (4u/dt^2 + 4v/dt + a),  a1 = 4(u1-u)/dt^2 - 4v/dt - a,  v1 = v + dt/2 (a + a1)
# (close to (P / k) (1 - cos(omega t)) = 0.04597 at t = 0.1).
file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extSpring.so] extSpring.so
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
node 2 1.0 0.0
fix 1 1 1 1
fix 2 0 1 1
element extSpring 1 1 2 100.0 2.0 3
pattern Plain 1 Constant {
    load 2 10.0 0.0 0.0
}
constraints Plain
numberer Plain
system BandGeneral
test NormDispIncr 1.0e-12 10
algorithm Newton
integrator Newmark 0.5 0.25
analysis Transient
checkEqual [analyze 100 0.001] 0 "100 steps of 0.001"
set k 100.0; set m 1.0; set P 10.0; set dt 0.001
set u 0.0; set v 0.0; set a 0.0
for {set i 0} {$i < 100} {incr i} {
    set u1 [expr {($P + $m * (4.0 * $u / ($dt * $dt) + 4.0 * $v / $dt + $a)) / ($k + 4.0 * $m / ($dt * $dt))}]
    set a1 [expr {4.0 * ($u1 - $u) / ($dt * $dt) - 4.0 * $v / $dt - $a}]
    set v [expr {$v + 0.5 * $dt * ($a + $a1)}]
    set u $u1
    set a $a1
}
checkClose [nodeDisp 2 1] $u 1e-9 "u(0.1) of the suddenly loaded spring-mass"
checkClose [nodeDisp 2 1] [expr {0.1 * (1.0 - cos(1.0))}] 1e-2 "near the continuous answer"
wipeAnalysis
checkError {analyze 1 0.001} "no analysis after wipeAnalysis"
checkEqual [getEleTags] "1 " "wipeAnalysis keeps the model"

# Eigenvalues of a fixed-free chain of five springs (k = 100, each spring lumps 1.0 on each of its
# nodes: interior masses 2, free end 1): lambda_j = k (1 - cos((2j - 1) pi / 10)), and mode 1 has
# the shape sin(i theta), theta = pi / 10, so node 3 moves 2 cos(theta) times node 2.
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0
fix 1 1 1 1
for {set i 2} {$i <= 6} {incr i} {
    node $i [expr {$i - 1.0}] 0.0
    fix $i 0 1 1
    element extSpring [expr {$i - 1}] [expr {$i - 1}] $i 100.0 2.0 3
}
set pi [expr {acos(-1.0)}]
set lambda [eigen 2]
checkClose [lindex $lambda 0] [expr {100.0 * (1.0 - cos($pi / 10.0))}] 1e-10 "first eigenvalue"
checkClose [lindex $lambda 1] [expr {100.0 * (1.0 - cos(3.0 * $pi / 10.0))}] 1e-10 "second eigenvalue"
set phi2 [nodeEigenvector 2 1 1]
set phi3 [nodeEigenvector 3 1 1]
check {[string index $phi3 end] eq " " && [llength $phi3] == 1} "a single eigenvector entry is blank-ended"
checkClose [expr {$phi3 / $phi2}] [expr {2.0 * cos($pi / 10.0)}] 1e-8 "mode shape"
checkEqual [llength [nodeEigenvector 3 1]] 3 "all three dofs of node 3"
checkError {nodeEigenvector 3 3} "only two eigenvectors"
checkError {nodeEigenvector 3 1 4} "dof beyond the node"

# A material routine from an extension library in a static analysis: a truss of extElastic
# (E = 200), A = 0.5, L = 2, P = 10: u = P L / (E A) = 0.2; the material's stress is P / A = 20.
file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions extElastic.so] extElastic.so
wipe
model basic -ndm 1 -ndf 1
node 1 0.0
node 2 2.0
fix 1 1
uniaxialMaterial extElastic 3 200.0
element truss 1 1 2 0.5 3
timeSeries Linear 1
pattern Plain 1 1 { load 2 10.0 }
integrator LoadControl 0.5
analysis Static
checkEqual [analyze 2] 0 "two steps on the library material"
checkClose [nodeDisp 2 1] 0.2 1e-12 "u = P L / (E A)"
checkClose [lindex [eleResponse 1 material stress] 0] 20.0 1e-10 "stress of the library material"
