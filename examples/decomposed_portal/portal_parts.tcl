# Shared pieces of the decomposed RC portal: the column section of rc_portal_pushover.tcl
# (kip, in), the transformations, and one column in two forceBeamColumn elements.
model basic -ndm 2 -ndf 3
set fc 4.0; set fcc 5.2; set Ec [expr {57.0*sqrt($fc*1000.0)}]
uniaxialMaterial Concrete02 1 -$fcc -0.004 [expr {-0.2*$fcc}] -0.014 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
uniaxialMaterial Concrete02 2 -$fc -0.002 0.0 -0.006 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
uniaxialMaterial Steel02 3 60.0 29000.0 0.005 18.0 0.925 0.15
set y1 10.0; set z1 10.0; set yc 7.5; set zc 7.5
section Fiber 1 {
    patch rect 1 10 1 -$yc -$zc $yc $zc
    patch rect 2 10 1 -$y1 -$z1 -$yc $z1
    patch rect 2 10 1 $yc -$z1 $y1 $z1
    patch rect 2 2 1 -$yc -$z1 $yc -$zc
    patch rect 2 2 1 -$yc $zc $yc $z1
    layer straight 3 3 1.0 $yc $zc $yc -$zc
    layer straight 3 3 1.0 -$yc $zc -$yc -$zc
}
geomTransf PDelta 1
geomTransf Linear 2

# Column c at x: base node c (fixed), mid-height node c+4, top node c+2 (defined by the caller);
# elements c (lower half) and c+10 (upper half).
proc column {c x} {
    node $c $x 0.0
    node [expr {$c + 4}] $x 72.0
    fix $c 1 1 1
    element forceBeamColumn $c $c [expr {$c + 4}] 1 Lobatto 1 5
    element forceBeamColumn [expr {$c + 10}] [expr {$c + 4}] [expr {$c + 2}] 1 Lobatto 1 5
}
