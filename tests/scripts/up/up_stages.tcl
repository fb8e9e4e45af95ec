# updateMaterialStage and the permeability parameters through the u-p and single-point elements.
# Stage: a 2 x 2 mesh (a 2 x 2 x 2 brick mesh) with every pore pressure fixed, its boundary moved by
# sp along simple shear u = gamma y and the off-centre interior node free, so every material point
# sees the same strain. PressureIndependMultiYield clay (G 1000, c 10, peak strain 0.05, 5
# surfaces): stage 0 to gamma 0.02 is elastic (tau = G gamma = 20); after updateMaterialStage the
# next step drops every point to the outer surface, tau = 2c/sqrt(3), so the stage reached every
# point material of every element.
# Permeability: doubling k through "vPerm" (and "hPerm") parameters of every element before a
# consolidation run halves the time to U = 0.5 (the one-dimensional column of consolidation.tcl).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set strength [expr {2*10.0/sqrt(3.0)}]
proc onBoundary {coords} {
    foreach x $coords { if {abs($x) < 1e-12 || abs($x - 1.0) < 1e-12} { return 1 } }
    return 0
}
proc loadTo {target steps} {
    set now [getTime]
    wipeAnalysis
    constraints Transformation; numberer Plain; system FullGeneral
    test NormDispIncr 1e-12 30; algorithm Newton
    integrator LoadControl [expr {($target - $now)/$steps}]
    analysis Static
    check {[analyze $steps] == 0} "load factor $now -> $target"
}
# the shear stress of every material point (or of the element centre), one list; the soil's own
# stress response in plane strain reads (s11, s22, s33, s12, ratio)
proc shearStresses {kind} {
    set out {}
    foreach e [getEleTags] {
        switch $kind {
            SSPquadUP { lappend out [lindex [eleResponse $e stress] 3] }
            quadUP - bbarQuadUP { foreach p {1 2 3 4} { lappend out [lindex [eleResponse $e material $p stress] 3] } }
            default { set s [eleResponse $e stresses]; for {set g 0} {$g < 8} {incr g} { lappend out [lindex $s [expr {6*$g + 3}]] } }
        }
    }
    return $out
}

foreach kind {quadUP bbarQuadUP SSPquadUP brickUP bbarBrickUP} {
    wipe
    set space [expr {$kind in {brickUP bbarBrickUP}}]
    if {$space} {
        model basic -ndm 3 -ndf 4
        for {set k 0} {$k < 3} {incr k} { for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
            set p [list [expr {$i/2.0}] [expr {$j/2.0}] [expr {$k/2.0}]]
            if {$i == 1 && $j == 1 && $k == 1} { set p {0.45 0.55 0.5} }
            node [expr {1 + $i + 3*$j + 9*$k}] {*}$p
            fix [expr {1 + $i + 3*$j + 9*$k}] 0 0 0 1
        } } }
        nDMaterial PressureIndependMultiYield 1 3 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
        set e 1
        for {set k 0} {$k < 2} {incr k} { for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
            set a [expr {1 + $i + 3*$j + 9*$k}]
            element $kind $e $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}] \
                [expr {$a + 9}] [expr {$a + 10}] [expr {$a + 13}] [expr {$a + 12}] 1 2.2e6 1.0 1e-4 1e-4 1e-4
            incr e
        } } }
    } else {
        model basic -ndm 2 -ndf 3
        for {set j 0} {$j < 3} {incr j} { for {set i 0} {$i < 3} {incr i} {
            set x [expr {$i/2.0}]; set y [expr {$j/2.0}]
            if {$i == 1 && $j == 1} { set x 0.45; set y 0.55 }
            node [expr {1 + $i + 3*$j}] $x $y
            fix [expr {1 + $i + 3*$j}] 0 0 1
        } }
        nDMaterial PressureIndependMultiYield 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5
        set e 1
        for {set j 0} {$j < 2} {incr j} { for {set i 0} {$i < 2} {incr i} {
            set a [expr {1 + $i + 3*$j}]
            set ns [list $a [expr {$a + 1}] [expr {$a + 4}] [expr {$a + 3}]]
            if {$kind eq "SSPquadUP"} {
                element SSPquadUP $e {*}$ns 1 1.0 2.2e6 1.0 1e-4 1e-4 1.0 1e-6
            } else {
                element $kind $e {*}$ns 1.0 1 2.2e6 1.0 1e-4 1e-4
            }
            incr e
        } }
    }
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            set xyz [nodeCoord $n]
            if {![onBoundary $xyz]} continue
            sp $n 1 [lindex $xyz 1]; sp $n 2 0.0
            if {$space} { sp $n 3 0.0 }
        }
    }
    loadTo 0.02 4
    foreach tau [shearStresses $kind] { checkClose $tau 20.0 1e-9 "$kind stage 0: elastic" }
    updateMaterialStage -material 1 -stage 1
    loadTo 0.0200001 1
    set taus [shearStresses $kind]
    check {[llength $taus] >= 4} "$kind: stresses read"
    foreach tau $taus { checkClose $tau $strength 1e-6 "$kind stage 1: every point on the outer surface" }
}

# ---- permeability parameters ----
set H 10.0; set nEle 20; set h [expr {$H/$nEle}]; set q 100.0
set M 12000.0; set k 1e-4
proc timeToHalf {kind factor} {
    global H nEle h q M k
    wipe
    set space [expr {$kind eq "brickUP"}]
    if {$space} {
        model basic -ndm 3 -ndf 4
        for {set j 0} {$j <= $nEle} {incr j} {
            foreach n [list [expr {4*$j + 1}] [expr {4*$j + 2}] [expr {4*$j + 3}] [expr {4*$j + 4}]] xy {{0 0} {1 0} {1 1} {0 1}} {
                node $n {*}$xy [expr {$j*$h}]
                fix $n 1 1 [expr {$j == 0}] [expr {$j == $nEle}]
            }
        }
    } else {
        model basic -ndm 2 -ndf 3
        for {set j 0} {$j <= $nEle} {incr j} {
            foreach n [list [expr {2*$j + 1}] [expr {2*$j + 2}]] x {0.0 1.0} {
                node $n $x [expr {$j*$h}]
                fix $n 1 [expr {$j == 0}] [expr {$j == $nEle}]
            }
        }
    }
    nDMaterial ElasticIsotropic 1 1.0e4 0.25 0.0
    for {set j 1} {$j <= $nEle} {incr j} {
        switch $kind {
            quadUP    { set a [expr {2*$j - 1}]; element quadUP $j $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1.0 1 2.2e9 1.0 $k $k }
            SSPquadUP { set a [expr {2*$j - 1}]; element SSPquadUP $j $a [expr {$a + 1}] [expr {$a + 3}] [expr {$a + 2}] 1 1.0 2.2e9 1.0 $k $k 1.0 [expr {$h*$h/(4*$M)}] }
            brickUP   { set a [expr {4*$j - 3}]; element brickUP $j {*}[list $a [expr {$a + 1}] [expr {$a + 2}] [expr {$a + 3}] [expr {$a + 4}] [expr {$a + 5}] [expr {$a + 6}] [expr {$a + 7}]] 1 2.2e9 1.0 $k $k $k }
        }
    }
    if {$factor != 1.0} {
        parameter 1
        parameter 2
        foreach e [getEleTags] { addToParameter 1 element $e vPerm; addToParameter 2 element $e hPerm }
        updateParameter 1 [expr {$factor*$k}]
        updateParameter 2 [expr {$factor*$k}]
    }
    timeSeries Constant 1
    set top [expr {$space ? [list [expr {4*$nEle + 1}] [expr {4*$nEle + 2}] [expr {4*$nEle + 3}] [expr {4*$nEle + 4}]] : [list [expr {2*$nEle + 1}] [expr {2*$nEle + 2}]]}]
    pattern Plain 1 1 {
        foreach n $top {
            if {$space} { load $n 0 0 [expr {-$q/4}] 0 } else { load $n 0 [expr {-$q/2}] 0 }
        }
    }
    constraints Plain; numberer RCM; system BandGeneral
    test NormDispIncr 1e-9 10; algorithm Newton
    integrator Newmark 0.6 0.3025; analysis Transient
    set dt [expr {1e-3*$H*$H/($k*$M)}]
    set vdof [expr {$space ? 3 : 2}]
    set before 0.0
    for {set step 1} {$step <= 2000} {incr step} {
        check {[analyze 1 $dt] == 0} "$kind: step $step"
        set U [expr {-[nodeDisp [lindex $top 0] $vdof]/($q*$H/$M)}]
        if {$U >= 0.5} { return [expr {($step - 1 + (0.5 - $before)/($U - $before))*$dt}] }
        set before $U
    }
    error "$kind: U = 0.5 not reached"
}
foreach kind {quadUP SSPquadUP brickUP} {
    set t1 [timeToHalf $kind 1.0]
    set t2 [timeToHalf $kind 2.0]
    check {abs($t2/$t1 - 0.5) < 0.01} "$kind: doubling k halves the time to U = 0.5 ($t1 -> $t2)"
}
puts "u-p stages and permeability parameters"
