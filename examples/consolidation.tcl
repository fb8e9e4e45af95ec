# Terzaghi consolidation of a saturated clay layer, with the u-p quadrilateral.
#
#   A column one element wide, H = 10 m (the drainage length), 20 quadUP elements on lateral rollers;
#   the base is fixed and impervious, the top drained (p fixed) and loaded by a step q = 100 kPa.
#   Skeleton ElasticIsotropic E = 1e4 kPa, nu = 0.25 (constrained modulus M = 12000 kPa), no density;
#   k = 1e-4 m/s per unit weight of water, fluid bulk 2.2e9 kPa: cv = k / (1/M + 1/bulk) = 1.2 m2/s,
#   Tv = cv t / H^2.
#   Closed form: U(Tv) = 1 - sum 2/M_m^2 exp(-M_m^2 Tv), M_m = pi (2m+1)/2, and the base pressure
#   p/q = sum (2/M_m) sin(M_m) exp(-M_m^2 Tv).
#   The pore pressure is the velocity of the pressure DOF; Newmark 0.6/0.3025 damps the oscillation
#   the step load starts in it.
#
# Expected output (U to about 1e-3, the base pressure to about 2e-3):
#     Tv     U (FE)   U (series)   p_base/q (FE)  (series)
#    0.1    0.3559    0.3568        0.9513       0.9493
#    0.5    0.7638    0.7640        0.3711       0.3708
#    1.0    0.9313    0.9313        0.1079       0.1080
#
# Usage: tremvale consolidation.tcl

wipe
model basic -ndm 2 -ndf 3
set H 10.0; set nEle 20; set h [expr {$H/$nEle}]
set E 1.0e4; set nu 0.25; set k 1.0e-4; set bulk 2.2e9; set q 100.0
set M [expr {$E*(1 - $nu)/((1 + $nu)*(1 - 2*$nu))}]
set cv [expr {$k/(1.0/$M + 1.0/$bulk)}]
set pi [expr {acos(-1.0)}]

for {set j 0} {$j <= $nEle} {incr j} {
    node [expr {2*$j + 1}] 0.0 [expr {$j*$h}]
    node [expr {2*$j + 2}] 1.0 [expr {$j*$h}]
    # rollers on both sides; base fixed vertically; p fixed (drained) on top only
    set top [expr {$j == $nEle}]
    fix [expr {2*$j + 1}] 1 [expr {$j == 0}] $top
    fix [expr {2*$j + 2}] 1 [expr {$j == 0}] $top
}
nDMaterial ElasticIsotropic 1 $E $nu 0.0
for {set j 1} {$j <= $nEle} {incr j} {
    set a [expr {2*$j - 1}]
    # quadUP tag i j k l thickness material bulk rho_f kx ky
    element quadUP $j $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 1 $bulk 1.0 $k $k
}
timeSeries Constant 1
pattern Plain 1 1 {
    load [expr {2*$nEle + 1}] 0.0 [expr {-$q/2}] 0.0
    load [expr {2*$nEle + 2}] 0.0 [expr {-$q/2}] 0.0
}
constraints Plain; numberer RCM; system BandGeneral
test NormDispIncr 1e-9 10; algorithm Newton
integrator Newmark 0.6 0.3025; analysis Transient

proc series {Tv} {
    global pi
    set U 1.0; set p 0.0
    for {set m 0} {$m < 200} {incr m} {
        set Mm [expr {$pi*(2*$m + 1)/2.0}]
        set U [expr {$U - 2.0/($Mm*$Mm)*exp(-$Mm*$Mm*$Tv)}]
        set p [expr {$p + 2.0/$Mm*sin($Mm)*exp(-$Mm*$Mm*$Tv)}]
    }
    list $U $p
}

set dTv 1e-3
set dt [expr {$dTv*$H*$H/$cv}]
puts "   Tv     U (FE)   U (series)   p_base/q (FE)  (series)"
set done 0
foreach Tv {0.1 0.5 1.0} {
    set n [expr {round($Tv/$dTv) - $done}]
    analyze $n $dt
    incr done $n
    set U [expr {-[nodeDisp [expr {2*$nEle + 1}] 2]/($q*$H/$M)}]
    lassign [series $Tv] Us ps
    puts [format "  %4.1f    %.4f    %.4f        %.4f       %.4f" $Tv $U $Us [expr {[nodeVel 1 3]/$q}] $ps]
}
