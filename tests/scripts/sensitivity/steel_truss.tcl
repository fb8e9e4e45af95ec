# A Steel01 bar past yield in 10 load steps: direct-differentiation sensitivities of the tip
# displacement to fy, E, b, A and P against central differences of full reanalyses and the
# bilinear closed form u = L (fy/E + (sigma - fy)/(b E)), sigma = P/A.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log

set L 100.0
set base {fy 60.0 E 29000.0 b 0.02 A 2.0 P 150.0}

# Builds and pushes the bar in 10 steps; with sens, every parameter is marked and differentiated.
proc runBar {values sens} {
    global L
    dict with values {}
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 $L 0
    fix 1 1 1; fix 2 0 1
    uniaxialMaterial Steel01 1 $fy $E $b
    element truss 1 1 2 $A 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 $P 0 }
    if {$sens} {
        parameter 1 element 1 fy
        parameter 2 element 1 E
        parameter 3 element 1 b
        parameter 4 element 1 A
        parameter 5 loadPattern 1 loadAtNode 2 1
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    if {$sens} {
        sensitivityIntegrator -static
        sensitivityAlgorithm -computeAtEachStep
    }
    check {[analyze 10] == 0} "the bar reaches its load"
    return [nodeDisp 2 1]
}

reliability
set u [runBar $base 1]
set dds {}
foreach p {1 2 3 4 5} { lappend dds [sensNodeDisp 2 1 $p] }

# closed form (sigma = 75 > fy)
set E 29000.0; set fy 60.0; set b 0.02; set A 2.0; set sig 75.0
checkClose $u [expr {$L * ($fy / $E + ($sig - $fy) / ($b * $E))}] 1e-10 "u past yield"
set hand [list [expr {$L * (1 - 1 / $b) / $E}] [expr {-$u / $E}] [expr {-$L * ($sig - $fy) / ($b * $b * $E)}] \
              [expr {-$L * $sig / ($A * $b * $E)}] [expr {$L / ($A * $b * $E)}]]
foreach name {fy E b A P} dd $dds h $hand {
    checkClose $dd $h [expr {1e-8 * abs($h)}] "du/d$name against the closed form"
}

# central differences of full reanalyses, theta +- 1e-5 theta
foreach name {fy E b A P} dd $dds {
    set v [dict get $base $name]
    set h [expr {1e-5 * $v}]
    set up [runBar [dict replace $base $name [expr {$v + $h}]] 0]
    set dn [runBar [dict replace $base $name [expr {$v - $h}]] 0]
    set fd [expr {($up - $dn) / (2 * $h)}]
    checkClose $dd $fd [expr {1e-4 * abs($fd)}] "du/d$name against central differences"
}

# still elastic at P = 100: fy has no influence, E scales as -u/E
set u100 [runBar [dict replace $base P 100.0] 1]
checkClose $u100 [expr {$L * 50.0 / $E}] 1e-12 "elastic u"
checkClose [sensNodeDisp 2 1 1] 0.0 1e-15 "du/dfy while elastic"
checkClose [sensNodeDisp 2 1 2] [expr {-$u100 / $E}] 1e-15 "du/dE while elastic"
