source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# The multiaxial cyclic plasticity clay in a plane-strain quadrilateral in pure shear, every degree
# of freedom prescribed (u_x = gamma y), solved by Newton: every step makes more than one trial
# of the material. Each Gauss point must follow the one-call response of the material, which in
# pure shear is the scalar hardening rule below (K 1000, G 500, Su 10, Ho 300, h 2000, m 1,
# beta 0; s = sqrt(2) tau, e = gamma/sqrt(2)): the first step centres the bounding surface and
# responds with 2G, so tau is 1 at gamma 0.002, 2 at 0.004 and 2.8678065 at 0.006.
set K 1000.0; set G 500.0; set Su 10.0; set Ho 300.0; set hh 2000.0
set R [expr {sqrt(8.0/3.0)*$Su}]
model basic -ndm 2 -ndf 2
nDMaterial MultiaxialCyclicPlasticity 1 0.0 $K $G $Su $Ho $hh 1.0 0.0 0.5
node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
element quad 1 1 2 3 4 1.0 PlaneStrain 1
fix 1 1 1; fix 2 1 1; fix 3 0 1; fix 4 0 1
timeSeries Linear 1
pattern Plain 1 1 {
    sp 3 1 1.0
    sp 4 1 1.0
}
constraints Transformation
numberer Plain
system FullGeneral
test NormDispIncr 1e-12 10
algorithm Newton
integrator LoadControl 0.002
analysis Static

# the scalar model: stress s, back stress b, unloading point u, kappa
array set ref {s 0.0 b 0.0 u 0.0 kappa 1e12 first 1}
proc refStep {de} {
    global ref G Ho hh R
    set sn $ref(s)
    if {$ref(first)} {
        set ref(first) 0
        set ref(b) $sn; set ref(u) $sn; set ref(kappa) 1e12
        set ref(s) [expr {$sn + 2*$G*$de}]
        return
    }
    set c [expr {$ref(u) + ($ref(b) - $ref(u))/($ref(kappa) + 1.0)}]
    set load [expr {($sn - $c)*$de/abs($sn - $c)}]
    if {1e-10*abs($de) > $load} {
        set ref(u) $sn; set ref(kappa) 1e12
        set ref(s) [expr {$sn + 2*$G*$de}]
        return
    }
    set alpha 0.0; set psiSplit 0.0
    if {abs($sn - $ref(b)) - $R >= 0} {
        if {abs($sn + 2*$G*$de - $ref(b)) <= $R} return
    } else {
        set H [expr {$Ho + $hh*$ref(kappa)}]
        set Psi [expr {2*$G*(1 - $G/($H/3 + $G))}]
        if {abs($sn + $Psi*$de - $ref(b)) < $R} {
            set s [expr {$sn + $Psi*$de}]
            set ref(s) $s
            set ref(kappa) [expr {(($s - $ref(u) > 0 ? $R : -$R) - ($s - $ref(b)))/($s - $ref(u))}]
            return
        }
        set psiSplit $Psi
        set A [expr {($sn - $ref(b))**2}]; set B [expr {($sn - $ref(b))*$de}]
        set alpha [expr {(sqrt($de*$de*($R*$R - $A) + $B*$B) - $B)/($Psi*$de*$de)}]
    }
    set chi [expr {$sn + $alpha*$psiSplit*$de + (1 - $alpha)*2*$G*$de - $ref(b)}]
    set n [expr {$chi > 0 ? 1.0 : -1.0}]
    set dlam [expr {(abs($chi) - $R)/(2.0/3.0*$Ho + 2*$G)*0.99999999}]
    set ref(b) [expr {$ref(b) + 2.0/3.0*$Ho*$dlam*$n}]
    set ref(s) [expr {$sn + $alpha*$psiSplit*$de + 2*$G*((1 - $alpha)*$de - $dlam*$n)}]
    set ref(kappa) 0.0
}

# up to 0.06 by 0.002, back to -0.06 by 0.004 and up to 0.06 again
set path {}
for {set i 1} {$i <= 30} {incr i} { lappend path 0.002 }
for {set i 1} {$i <= 30} {incr i} { lappend path -0.004 }
for {set i 1} {$i <= 30} {incr i} { lappend path 0.004 }
set gamma 0.0
set k 0
foreach dg $path {
    integrator LoadControl $dg
    checkEqual [analyze 1] 0 "step $k"
    set gamma [expr {$gamma + $dg}]
    refStep [expr {$dg/sqrt(2.0)}]
    set expected [expr {$ref(s)/sqrt(2.0)}]
    set point 0
    foreach {s11 s22 s12} [eleResponse 1 stresses] {
        checkClose $s12 $expected 1e-9 "tau at point $point, step $k, gamma $gamma"
        checkClose $s11 0.0 1e-9 "s11 at point $point, step $k"
        incr point
    }
    if {$k == 1} { checkClose $s12 2.0 1e-9 "tau at gamma 0.004" }
    if {$k == 2} { checkClose $s12 2.8678065 1e-7 "tau at gamma 0.006" }
    incr k
}
puts "mcp_quad_shear: all checks passed"
