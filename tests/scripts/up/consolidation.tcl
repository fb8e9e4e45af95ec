# One-dimensional consolidation of a saturated column through the u-p quadrilateral (plain, B-bar
# and nine-four node; consistent edge loads 1/6, 2/3, 1/6), the u-p brick (plain, B-bar and
# twenty-eight node, a 1 x 1 column; face loads -1/12 at the corners, 1/3 at the mid-edges) and the
# stabilized single-point u-p quadrilateral and brick, against Terzaghi's series. The column is one
# element wide, H = 10 (the drainage length), 20 elements, on lateral rollers, its base fixed and impervious, its top drained (p fixed) and loaded by a step
# q = 100. Skeleton ElasticIsotropic E 1e4, nu 0.25, rho 0: constrained modulus M = 12000; k = 1e-4,
# fluid bulk 2.2e9: cv = k / (1/M + 1/bulk), Tv = cv t / H^2 (SSP elements: e = 1, n = 1/2,
# cv = k / (1/M + n/fBulk), alpha = h^2/(4M)).
#   U(Tv) = 1 - sum 2/M_m^2 exp(-M_m^2 Tv),  p/q = sum (2/M_m) sin(M_m z/H) exp(-M_m^2 Tv),
#   M_m = pi (2m + 1)/2, z the depth below the top.
# The pore pressure is the velocity of the pressure DOF. Newmark 0.6/0.3025 damps the oscillation the
# step load starts in it. Closed (every p free) and run with 0.5/0.25 the column is undrained at
# every step: p = q Kf' / (Kf' + M) at every node and the settlement q H / (M + Kf'), Kf' = bulk or
# fBulk/n. In the first step at dTv = 1e-6 the drained 9-4, 20-8 and SSP columns are undrained (p = q) in their
# lower half; the equal-order quadUP shows the checkerboard 0.4185, 1.5824, 0.4147, 1.5900, ...,
# 0.0863, 1.9553, 0 there instead (recorded).
# Under gravity (b = -9.81, rho_f 1; u-p quads and bricks rho 2, SSP rho_s 2.7 with e 1: rho_mix 1.85) the
# drained column settles to p = rho_f g d, the effective vertical stress -(rho_mix - rho_f) g d at
# each element centre (9-4, 20-8: at each point's depth), a third of it laterally, and the base reaction carries the weight.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set pi [expr {acos(-1.0)}]
set H 10.0; set nEle 20; set h [expr {$H/$nEle}]
set E 1.0e4; set nu 0.25; set k 1.0e-4; set q 100.0
set M [expr {$E*(1 - $nu)/((1 + $nu)*(1 - 2*$nu))}]

proc seriesU {Tv} {
    global pi
    set U 1.0
    for {set m 0} {$m < 200} {incr m} {
        set Mm [expr {$pi*(2*$m + 1)/2.0}]
        set U [expr {$U - 2.0/($Mm*$Mm)*exp(-$Mm*$Mm*$Tv)}]
    }
    return $U
}
proc seriesP {Tv z} {
    global pi H
    set p 0.0
    for {set m 0} {$m < 200} {incr m} {
        set Mm [expr {$pi*(2*$m + 1)/2.0}]
        set p [expr {$p + 2.0/$Mm*sin($Mm*$z/$H)*exp(-$Mm*$Mm*$Tv)}]
    }
    return $p
}
foreach {Tv U pBase} {0.1 0.356823 0.949306 0.5 0.763950 0.370777 1.0 0.931260 0.107977} {
    checkClose [seriesU $Tv] $U 1e-6 "series U at $Tv"
    checkClose [seriesP $Tv $H] $pBase 1e-6 "series base pressure at $Tv"
}

# The column of `kind`: node 2j+1 at (0, j h), 2j+2 at (1, j h); `drained` fixes p on top; rho is
# the material's density. Returns the cv of the element's constituents.
set e 1.0
set alpha [expr {$h*$h/(4*$M)}]
# Node tags of level j (2 per level in the plane, 4 in the brick column), the vertical and the
# pressure DOF of the kind.
proc is3d {kind} { expr {$kind in {brickUP bbarBrickUP SSPbrickUP 20_8_BrickUP}} }
proc isSSP {kind} { expr {$kind in {SSPquadUP SSPbrickUP}} }
proc level {kind j} {
    if {[is3d $kind]} { return [list [expr {4*$j + 1}] [expr {4*$j + 2}] [expr {4*$j + 3}] [expr {4*$j + 4}]] }
    list [expr {2*$j + 1}] [expr {2*$j + 2}]
}
proc midEdges {j} { list [expr {1000 + 4*$j + 1}] [expr {1000 + 4*$j + 2}] [expr {1000 + 4*$j + 3}] [expr {1000 + 4*$j + 4}] }
proc verticalEdges {j} { list [expr {2000 + 4*$j + 1}] [expr {2000 + 4*$j + 2}] [expr {2000 + 4*$j + 3}] [expr {2000 + 4*$j + 4}] }
proc vdof {kind} { expr {[is3d $kind] ? 3 : 2} }
proc pdof {kind} { expr {[is3d $kind] ? 4 : 3} }
proc column {kind bulk rho rhoF b drained} {
    global nEle h E nu k M e alpha
    wipe
    if {[is3d $kind]} {
        if {$kind eq "20_8_BrickUP"} {
            # mid-edge nodes carry no pressure: 1000 + 4j + 1..4 on level j (edges 1-2, 2-3, 3-4, 4-1),
            # 2000 + 4j + 1..4 on the vertical edges of element j + 1
            model basic -ndm 3 -ndf 3
            for {set j 0} {$j <= $nEle} {incr j} {
                foreach n [midEdges $j] xy {{0.5 0} {1 0.5} {0.5 1} {0 0.5}} {
                    node $n {*}$xy [expr {$j*$h}]
                    fix $n 1 1 [expr {$j == 0}]
                }
                if {$j == $nEle} continue
                foreach n [verticalEdges $j] xy {{0 0} {1 0} {1 1} {0 1}} {
                    node $n {*}$xy [expr {($j + 0.5)*$h}]
                    fix $n 1 1 0
                }
            }
        }
        model basic -ndm 3 -ndf 4
        for {set j 0} {$j <= $nEle} {incr j} {
            foreach n [level $kind $j] xy {{0 0} {1 0} {1 1} {0 1}} {
                node $n {*}$xy [expr {$j*$h}]
                fix $n 1 1 [expr {$j == 0}] [expr {$j == $nEle && $drained}]
            }
        }
    } else {
        if {$kind eq "9_4_QuadUP"} {
            # mid-side and centre nodes carry no pressure: 1000 + j on level j, 2000 + j / 3000 + j on
            # the left / right side and 4000 + j at the centre of element j + 1
            model basic -ndm 2 -ndf 2
            for {set j 0} {$j <= $nEle} {incr j} {
                node [expr {1000 + $j}] 0.5 [expr {$j*$h}]
                fix [expr {1000 + $j}] 1 [expr {$j == 0}]
                if {$j == $nEle} continue
                foreach n [list [expr {2000 + $j}] [expr {3000 + $j}] [expr {4000 + $j}]] x {0.0 1.0 0.5} {
                    node $n $x [expr {($j + 0.5)*$h}]
                    fix $n 1 0
                }
            }
        }
        model basic -ndm 2 -ndf 3
        for {set j 0} {$j <= $nEle} {incr j} {
            foreach n [level $kind $j] x {0.0 1.0} {
                node $n $x [expr {$j*$h}]
                fix $n 1 [expr {$j == 0}] [expr {$j == $nEle && $drained}]
            }
        }
    }
    nDMaterial ElasticIsotropic 1 $E $nu $rho
    for {set j 1} {$j <= $nEle} {incr j} {
        set a [expr {2*$j - 1}]
        set ns [list $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}]]
        switch $kind {
            quadUP    { element quadUP $j {*}$ns 1.0 1 $bulk $rhoF $k $k 0.0 $b }
            bbarQuadUP { element bbarQuadUP $j {*}$ns 1.0 1 $bulk $rhoF $k $k 0.0 $b }
            9_4_QuadUP {
                set i [expr {$j - 1}]
                element 9_4_QuadUP $j {*}$ns [expr {1000 + $i}] [expr {3000 + $i}] [expr {1000 + $j}] [expr {2000 + $i}] \
                    [expr {4000 + $i}] 1.0 1 $bulk $rhoF $k $k 0.0 $b
            }
            SSPquadUP { element SSPquadUP $j {*}$ns 1 1.0 $bulk $rhoF $k $k $e $alpha 0.0 $b }
            SSPbrickUP {
                element SSPbrickUP $j {*}[level $kind [expr {$j - 1}]] {*}[level $kind $j] 1 $bulk $rhoF $k $k $k $e $alpha 0.0 0.0 $b
            }
            20_8_BrickUP {
                set i [expr {$j - 1}]
                element 20_8_BrickUP $j {*}[level $kind $i] {*}[level $kind $j] {*}[midEdges $i] {*}[midEdges $j] \
                    {*}[verticalEdges $i] 1 $bulk $rhoF $k $k $k 0.0 0.0 $b
            }
            brickUP - bbarBrickUP {
                element $kind $j {*}[level $kind [expr {$j - 1}]] {*}[level $kind $j] 1 $bulk $rhoF $k $k $k 0.0 0.0 $b
            }
        }
    }
    set storage [expr {[isSSP $kind] ? $e/(1 + $e)/$bulk : 1.0/$bulk}]
    return [expr {$k/(1.0/$M + $storage)}]
}
# the fluid modulus the skeleton sees when no water leaves
proc undrainedBulk {kind bulk} {
    global e
    expr {[isSSP $kind] ? $bulk*(1 + $e)/$e : $bulk}
}
# the effective vertical stress at the centre of element j and the lateral one
proc centreStresses {kind j} {
    if {$kind eq "SSPquadUP"} {
        set s [eleResponse $j stress]
        return [list [list [lindex $s 1] [lindex $s 0]]]
    }
    if {$kind eq "SSPbrickUP"} {
        set s [eleResponse $j stress]
        return [list [list [lindex $s 2] [lindex $s 0]]]
    }
    set out {}
    if {[is3d $kind]} {
        set s [eleResponse $j stresses]
        for {set g 0} {$g < 8} {incr g} { lappend out [list [lindex $s [expr {6*$g + 2}]] [lindex $s [expr {6*$g}]]] }
        return $out
    }
    foreach p {1 2 3 4} {
        set s [eleResponse $j material $p stress]
        lappend out [list [lindex $s 1] [lindex $s 0]]
    }
    return $out
}

proc transient {gamma beta} {
    constraints Plain; numberer RCM; system BandGeneral
    test NormDispIncr 1e-9 10; algorithm Newton
    integrator Newmark $gamma $beta; analysis Transient
}
proc stepLoad {kind} {
    global q nEle
    timeSeries Constant 1
    pattern Plain 1 1 {
        set top [level $kind $nEle]
        if {$kind eq "9_4_QuadUP"} {
            # consistent loads of the quadratic edge: 1/6, 2/3, 1/6
            foreach n $top { load $n 0.0 [expr {-$q/6}] 0.0 }
        } elseif {$kind eq "20_8_BrickUP"} {
            # consistent loads of the serendipity face: -1/12 at the corners, 1/3 at the mid-edges
            foreach n $top { load $n 0.0 0.0 [expr {$q/12}] 0.0 }
        } else {
            foreach n $top {
                set f [lrepeat [pdof $kind] 0.0]
                lset f [expr {[vdof $kind] - 1}] [expr {-$q/[llength $top]}]
                load $n {*}$f
            }
        }
    }
    if {$kind eq "9_4_QuadUP"} {
        # the mid-side node has two DOFs: its load goes in under a two-DOF builder
        model basic -ndm 2 -ndf 2
        load [expr {1000 + $nEle}] 0.0 [expr {-2*$q/3}] -pattern 1
    }
    if {$kind eq "20_8_BrickUP"} {
        model basic -ndm 3 -ndf 3
        foreach n [midEdges $nEle] { load $n 0.0 0.0 [expr {-$q/3}] -pattern 1 }
    }
}
# the settlement of the top and the pore pressure of a node
proc settlement {kind} { global nEle; expr {-[nodeDisp [lindex [level $kind $nEle] 0] [vdof $kind]]} }
proc pore {kind n} { nodeVel $n [pdof $kind] }

foreach kind {quadUP bbarQuadUP 9_4_QuadUP SSPquadUP brickUP bbarBrickUP 20_8_BrickUP SSPbrickUP} {
    # ---- Terzaghi ----
    set cv [column $kind 2.2e9 0.0 1.0 0.0 1]
    checkClose $cv 1.2 1e-5 "cv of the constituents"
    stepLoad $kind
    transient 0.6 0.3025
    set dt [expr {1e-3*$H*$H/$cv}]
    set done 0
    foreach Tv {0.1 0.5 1.0} {
        set n [expr {round($Tv/1e-3) - $done}]
        check {[analyze $n $dt] == 0} "$kind: consolidation to Tv $Tv"
        incr done $n
        set U [expr {[settlement $kind]/($q*$H/$M)}]
        check {abs($U - [seriesU $Tv]) < 0.003} "$kind: U at Tv $Tv is $U, series [seriesU $Tv]"
        for {set j 0} {$j <= $nEle} {incr j} {
            set z [expr {$H - $j*$h}]
            foreach n [level $kind $j] {
                set p [expr {[pore $kind $n]/$q}]
                check {abs($p - [seriesP $Tv $z]) < 0.005} "$kind: p/q at node $n (depth $z) Tv $Tv is $p, series [seriesP $Tv $z]"
            }
        }
    }

    # ---- undrained: the closed column, average acceleration ----
    foreach bulk [list $M 2.2e9] {
        column $kind $bulk 0.0 1.0 0.0 0
        stepLoad $kind
        transient 0.5 0.25
        set Kf [undrainedBulk $kind $bulk]
        set pExpected [expr {$q*$Kf/($Kf + $M)}]
        set sExpected [expr {$q*$H/($M + $Kf)}]
        for {set step 1} {$step <= 5} {incr step} {
            check {[analyze 1 0.1] == 0} "$kind closed: step $step"
            set pressureNodes {}
            for {set j 0} {$j <= $nEle} {incr j} { lappend pressureNodes {*}[level $kind $j] }
            foreach n $pressureNodes {
                checkClose [expr {[pore $kind $n]/$pExpected}] 1.0 1e-9 "$kind closed (bulk $bulk): p at node $n step $step"
            }
            checkClose [expr {[settlement $kind]/$sExpected}] 1.0 1e-9 "$kind closed (bulk $bulk): settlement"
        }
    }

    # ---- the first step of the drained column: undrained below the top ----
    if {$kind eq "quadUP"} {
        # the equal-order checkerboard of the undrained limit, p/q from the base up
        set cv [column $kind 2.2e9 0.0 1.0 0.0 1]
        stepLoad $kind
        transient 0.6 0.3025
        check {[analyze 1 [expr {1e-6*$H*$H/$cv}]] == 0} "$kind: the first step"
        foreach j {0 1 2 3 18 19 20} expected {0.4185 1.5824 0.4147 1.5900 0.0863 1.9553 0.0} {
            foreach n [level $kind $j] {
                check {abs([pore $kind $n]/$q - $expected) < 1e-4} "$kind first step: p/q at level $j is [expr {[pore $kind $n]/$q}], checkerboard $expected"
            }
        }
    }
    if {[isSSP $kind] || $kind in {9_4_QuadUP 20_8_BrickUP}} {
        set cv [column $kind 2.2e9 0.0 1.0 0.0 1]
        stepLoad $kind
        transient 0.6 0.3025
        check {[analyze 1 [expr {1e-6*$H*$H/$cv}]] == 0} "$kind: the first step"
        for {set j 0} {$j <= $nEle/2} {incr j} {
            foreach n [level $kind $j] {
                check {abs([pore $kind $n]/$q - 1.0) < 1e-3} "$kind first step: p/q at node $n is [expr {[pore $kind $n]/$q}]"
            }
        }
    }

    # ---- gravity: the drained column settles to the hydrostatic state ----
    set g 9.81; set rhoF 1.0
    if {[isSSP $kind]} {
        set rho 2.7; set rhoMix [expr {(1 - $e/(1 + $e))*$rho + $e/(1 + $e)*$rhoF}]
    } else {
        set rho 2.0; set rhoMix $rho
    }
    set cv [column $kind 2.2e9 $rho $rhoF [expr {-$g}] 1]
    transient 0.6 0.3025
    check {[analyze 100 [expr {0.05*$H*$H/$cv}]] == 0} "$kind gravity: to Tv 5"
    for {set j 0} {$j <= $nEle} {incr j} {
        set d [expr {$H - $j*$h}]
        if {$d == 0.0} continue
        checkClose [expr {[pore $kind [lindex [level $kind $j] 0]]/($rhoF*$g*$d)}] 1.0 1e-4 "$kind gravity: p at depth $d"
    }
    for {set j 1} {$j <= $nEle} {incr j} {
        if {$kind eq "9_4_QuadUP"} {
            # the quadratic column is exact: every point at its own depth
            foreach p {1 2 3 4 5 6 7 8 9} t {-1 -1 1 1 -1 0 1 0 0} {
                set d [expr {$H - ($j - 0.5 + 0.5*sqrt(0.6)*$t)*$h}]
                set sv [expr {-($rhoMix - $rhoF)*$g*$d}]
                set s [eleResponse $j material $p stress]
                checkClose [expr {[lindex $s 1]/$sv}] 1.0 1e-4 "$kind gravity: element $j point $p vertical effective stress"
                checkClose [expr {[lindex $s 0]/$sv}] [expr {1.0/3.0}] 1e-4 "$kind gravity: element $j point $p lateral"
            }
            continue
        }
        if {$kind eq "20_8_BrickUP"} {
            set s [eleResponse $j stresses]
            set p 0
            foreach z {-1 -1 -1 -1 1 1 1 1 -1 -1 -1 -1 1 1 1 1 0 0 0 0 0 0 1 0 0 -1 0} {
                set d [expr {$H - ($j - 0.5 + 0.5*sqrt(0.6)*$z)*$h}]
                set sv [expr {-($rhoMix - $rhoF)*$g*$d}]
                checkClose [expr {[lindex $s [expr {6*$p + 2}]]/$sv}] 1.0 1e-4 "$kind gravity: element $j point $p vertical effective stress"
                checkClose [expr {[lindex $s [expr {6*$p}]]/$sv}] [expr {1.0/3.0}] 1e-4 "$kind gravity: element $j point $p lateral"
                incr p
            }
            continue
        }
        set d [expr {$H - ($j - 0.5)*$h}]
        set sv [expr {-($rhoMix - $rhoF)*$g*$d}]
        foreach pair [centreStresses $kind $j] {
            lassign $pair vertical lateral
            checkClose [expr {$vertical/$sv}] 1.0 1e-4 "$kind gravity: element $j vertical effective stress"
            checkClose [expr {$lateral/$sv}] [expr {1.0/3.0}] 1e-4 "$kind gravity: element $j lateral"
        }
    }
    reactions -incIneria
    set R 0.0
    foreach n [level $kind 0] { set R [expr {$R + [nodeReaction $n [vdof $kind]]}] }
    if {$kind eq "9_4_QuadUP"} { set R [expr {$R + [nodeReaction 1000 2]}] }
    if {$kind eq "20_8_BrickUP"} { foreach n [midEdges 0] { set R [expr {$R + [nodeReaction $n 3]}] } }
    checkClose [expr {$R/($rhoMix*$g*$H)}] 1.0 1e-6 "$kind gravity: the base carries the weight"
}
puts "consolidation: Terzaghi, undrained and gravity columns"
