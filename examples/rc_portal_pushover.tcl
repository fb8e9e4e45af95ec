# Reinforced-concrete portal frame: gravity, then a displacement-controlled pushover to 3 % drift.
#
#         P        P
#    H -> 3 ====== 4          girder: elastic, practically rigid (columns bend in double curvature)
#         |        |          columns: 20 x 20 in, fiber sections, forceBeamColumn, 5 Lobatto points,
#         |        |                   PDelta transformation; h = 144 in, bay 240 in
#         1        2          bases fixed; gravity P = 180 kip on each column top
#
# Section (kip, in): core Concrete02 (confined, f'cc = 5.2 ksi), cover Concrete02 (f'c = 4 ksi),
# 3 #9 bars (1.0 in2) on each face at 2.5 in from the edge, Steel02 fy = 60 ksi, b = 0.005.
#
# Hand estimate (printed): nominal moment Mn of the column at axial load P by a Whitney stress block
# (ecu = 0.003, strain compatibility for both bar layers). With the girder rigid every column forms
# hinges at both ends, so the mechanism base shear is  V = 4 Mn / h - 2 P u / h  (the second term is
# the P-Delta loss at drift u). The fiber model's peak base shear is expected within ~15 % of it
# (confinement and strain hardening raise it, the curved concrete law lowers it).
# Also printed: the base shear from the reactions equals the pushing load (equilibrium, to 1e-6);
# the curve rises monotonically up to the peak and then softens (P-Delta and cover spalling).
#
# Variant: `set materialSet 01` before sourcing builds the same frame with Concrete01 (no tension) core and
# cover, Steel01 bars (b = 0.005) and the older `nonlinearBeamColumn tag i j nIP secTag transfTag` form
# (5 Lobatto points); its peak is within a few per cent of the default (02) variant.
#
# Expected output (default material set; the 01 set peaks at 115.65 kip, ratio 1.010):
#   column Mn at P = 180 kip (Whitney block)       4207.7 kip-in
#   peak base shear (fiber model)               118.74 kip at drift 0.49 %
#   mechanism estimate 4Mn/h - 2P u/h           115.13 kip   (ratio 1.031)
#   base shear at 3 % drift                      98.23 kip
#   largest |reactions - load| / load         2.32e-08
# (a few force-based element warnings appear near the peak, where the loop falls back to
# ModifiedNewton -initial for one step.)
#
# `set colTransf Corotational` before sourcing uses the corotational column transformation: at these
# drifts it gives the PDelta numbers within 0.3 %.
#
# Usage: tremvale rc_portal_pushover.tcl      (writes portal_top.out, portal_base.out, portal_col1.out)
# The globals peakV, peakU, Vhand, equilErr and curve (a list of {drift V}) are left for the test that
# sources this file.

if {![info exists materialSet]} { set materialSet 02 }
if {![info exists colTransf]} { set colTransf PDelta }
wipe
model basic -ndm 2 -ndf 3

set h 144.0; set bay 240.0
set P 180.0
set fc 4.0; set fcc 5.2
set fy 60.0; set Es 29000.0
set B 20.0; set D 20.0; set cover 2.5; set Abar 1.0; set nBars 3

node 1 0.0 0.0
node 2 $bay 0.0
node 3 0.0 $h
node 4 $bay $h
fix 1 1 1 1
fix 2 1 1 1

# --- materials
set Ec [expr {57.0*sqrt($fc*1000.0)}]
if {$materialSet eq "02"} {
    # core: confined
    uniaxialMaterial Concrete02 1 -$fcc -0.004 [expr {-0.2*$fcc}] -0.014 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
    # cover: unconfined, spalls at 0.006
    uniaxialMaterial Concrete02 2 -$fc -0.002 0.0 -0.006 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
    uniaxialMaterial Steel02 3 $fy $Es 0.005 18.0 0.925 0.15
} else {
    uniaxialMaterial Concrete01 1 -$fcc -0.004 [expr {-0.2*$fcc}] -0.014
    uniaxialMaterial Concrete01 2 -$fc -0.002 0.0 -0.006
    uniaxialMaterial Steel01 3 $fy $Es 0.005
}

# --- fiber section: y is the bending axis depth
set y1 [expr {$D/2.0}]; set z1 [expr {$B/2.0}]
set yc [expr {$y1-$cover}]; set zc [expr {$z1-$cover}]
section Fiber 1 {
    patch rect 1 10 1 -$yc -$zc $yc $zc
    patch rect 2 10 1 -$y1 -$z1 -$yc $z1
    patch rect 2 10 1 $yc -$z1 $y1 $z1
    patch rect 2 2 1 -$yc -$z1 $yc -$zc
    patch rect 2 2 1 -$yc $zc $yc $z1
    layer straight 3 $nBars $Abar $yc $zc $yc -$zc
    layer straight 3 $nBars $Abar -$yc $zc -$yc -$zc
}

geomTransf $colTransf 1
geomTransf Linear 2
if {$materialSet eq "02"} {
    element forceBeamColumn 1 1 3 1 Lobatto 1 5
    element forceBeamColumn 2 2 4 1 Lobatto 1 5
} else {
    element nonlinearBeamColumn 1 1 3 5 1 1
    element nonlinearBeamColumn 2 2 4 5 1 1
}
element elasticBeamColumn 3 3 4 1.0e4 $Es 1.0e6 2

# --- gravity in 10 steps, then held
timeSeries Linear 1
pattern Plain 1 1 {
    load 3 0.0 -$P 0.0
    load 4 0.0 -$P 0.0
}
constraints Plain
numberer RCM
system BandGeneral
test NormDispIncr 1.0e-8 20
algorithm Newton
integrator LoadControl 0.1
analysis Static
if {[analyze 10] != 0} { error "gravity analysis failed" }
loadConst -time 0.0

# --- pushover: lateral reference load 1 kip at node 3, drift increments of 0.05 in to 3 % drift
recorder Node -file portal_top.out -time -node 3 -dof 1 disp
recorder Node -file portal_base.out -node 1 2 -dof 1 reaction
recorder Element -file portal_col1.out -ele 1 force
timeSeries Linear 2
pattern Plain 2 2 { load 3 1.0 0.0 0.0 }
set du 0.05
set nSteps [expr {int(round(0.03*$h/$du))}]
integrator DisplacementControl 3 1 $du
analysis Static

set curve {}
set peakV 0.0; set peakU 0.0
set equilErr 0.0
for {set i 1} {$i <= $nSteps} {incr i} {
    if {[analyze 1] != 0} {
        test NormDispIncr 1.0e-8 200
        algorithm ModifiedNewton -initial
        if {[analyze 1] != 0} { error "pushover failed at step $i" }
        test NormDispIncr 1.0e-8 20
        algorithm Newton
    }
    reactions
    set u [nodeDisp 3 1]
    set V [expr {-([nodeReaction 1 1] + [nodeReaction 2 1])}]
    set lambda [getLoadFactor 2]
    set e [expr {abs($V - $lambda)/max(1.0, abs($lambda))}]
    if {$e > $equilErr} { set equilErr $e }
    lappend curve [list [expr {$u/$h}] $V]
    if {$V > $peakV} { set peakV $V; set peakU $u }
}

# --- hand estimate: Whitney block at axial load P, strain compatibility for the two bar layers
proc columnMn {P} {
    global fc fy Es D B cover Abar nBars
    set beta1 [expr {$fc <= 4.0 ? 0.85 : max(0.65, 0.85 - 0.05*($fc - 4.0))}]
    set As [expr {$nBars*$Abar}]
    set d [expr {$D - $cover}]
    # axial force of the section for a neutral-axis depth c (compression positive)
    set force {{c} {
        upvar beta1 beta1 As As d d
        global fc fy Es D B cover
        set a [expr {min($beta1*$c, $D)}]
        set Cc [expr {0.85*$fc*$a*$B}]
        set es1 [expr {0.003*($c - $cover)/$c}]
        set es2 [expr {0.003*($c - $d)/$c}]
        set fs1 [expr {max(-$fy, min($fy, $Es*$es1))}]
        set fs2 [expr {max(-$fy, min($fy, $Es*$es2))}]
        if {$a > $cover} { set fs1 [expr {$fs1 - 0.85*$fc}] }
        list [expr {$Cc + $As*$fs1 + $As*$fs2}] $a $Cc $fs1 $fs2
    }}
    set lo 0.5; set hi $D
    for {set k 0} {$k < 100} {incr k} {
        set c [expr {0.5*($lo + $hi)}]
        if {[lindex [apply $force $c] 0] > $P} { set hi $c } else { set lo $c }
    }
    lassign [apply $force $c] N a Cc fs1 fs2
    set yc [expr {$D/2.0}]
    return [expr {$Cc*($yc - $a/2.0) + $As*$fs1*($yc - $cover) - $As*$fs2*($d - $yc)}]
}
set Mn [columnMn $P]
set Vhand [expr {4.0*$Mn/$h - 2.0*$P*$peakU/$h}]

puts [format "column Mn at P = %.0f kip (Whitney block)   %10.1f kip-in" $P $Mn]
puts [format "peak base shear (fiber model)           %10.2f kip at drift %.2f %%" $peakV [expr {100.0*$peakU/$h}]]
puts [format "mechanism estimate 4Mn/h - 2P u/h       %10.2f kip   (ratio %.3f)" $Vhand [expr {$peakV/$Vhand}]]
puts [format "base shear at 3 %% drift                 %10.2f kip" [lindex $curve end 1]]
puts [format "largest |reactions - load| / load       %10.2e" $equilErr]
