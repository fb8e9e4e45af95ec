# A step whose only load is a member load: the first unbalance must hold every share of it. A
# cantilever L 3 (EA 2000, EI 1000) under a uniform load (wy, wx) or a point load at the tip end of
# the member, with each convergence test: the tip answers the closed forms ux = wx L^2 / (2 EA) (N L /
# EA for the point load), uy = wy L^4 / (8 EI) (P L^3 / (3 EI)). The axial share of a member load
# reaches the free end of a force-based element only through its axial force, so a first unbalance
# formed before the element took the load up has none of it, the first increment is zero and a
# displacement or energy test passes at once with the tip where it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
set L 3.0; set EA 2000.0; set EI 1000.0

proc cantilever {ndm element load testWords steps} {
    wipe
    if {$ndm == 2} {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 3.0 0
        fix 1 1 1 1
        section Elastic 1 200.0 10.0 5.0
        geomTransf Linear 1
    } else {
        model basic -ndm 3 -ndf 6
        node 1 0 0 0; node 2 3.0 0 0
        fix 1 1 1 1 1 1 1
        section Elastic 1 200.0 10.0 5.0 5.0 80.0 4.0
        geomTransf Linear 1 0 0 1
    }
    switch $element {
        force   { element forceBeamColumn 1 1 2 1 Lobatto 1 5 }
        disp    { element dispBeamColumn 1 1 2 5 1 1 }
        elastic {
            if {$ndm == 2} { element elasticBeamColumn 1 1 2 10.0 200.0 5.0 1 } \
            else { element elasticBeamColumn 1 1 2 10.0 200.0 80.0 4.0 5.0 5.0 1 }
        }
    }
    timeSeries Linear 1
    pattern Plain 1 1 [list eleLoad -ele 1 -type {*}$load]
    system BandGeneral; numberer Plain; constraints Plain
    test {*}$testWords; algorithm Newton
    integrator LoadControl [expr {1.0 / $steps}]
    analysis Static
    set path {}
    for {set k 0} {$k < $steps} {incr k} {
        check {[analyze 1] == 0} "$element ($ndm-D) step [expr {$k + 1}] under $load with $testWords"
        lappend path [list [nodeDisp 2 1] [nodeDisp 2 2]]
    }
    return $path
}

# load words in 2-D and 3-D (wy [wz] wx; P [Pz] x/L N), the tip ux and uy they give
set cases [list \
    {-beamUniform 0.0 0.4}   {-beamUniform 0.0 0.0 0.4}   [expr {0.4 * $L**2 / (2 * $EA)}] 0.0 \
    {-beamUniform -1.2 0.0}  {-beamUniform -1.2 0.0 0.0}  0.0 [expr {-1.2 * $L**4 / (8 * $EI)}] \
    {-beamUniform -1.2 0.4}  {-beamUniform -1.2 0.0 0.4}  [expr {0.4 * $L**2 / (2 * $EA)}] [expr {-1.2 * $L**4 / (8 * $EI)}] \
    {-beamPoint 0.0 1.0 0.7} {-beamPoint 0.0 0.0 1.0 0.7} [expr {0.7 * $L / $EA}] 0.0 \
    {-beamPoint -2.0 1.0 0.7} {-beamPoint -2.0 0.0 1.0 0.7} [expr {0.7 * $L / $EA}] [expr {-2.0 * $L**3 / (3 * $EI)}]]
foreach {ndm elements} {2 {force disp elastic} 3 {force elastic}} {
    foreach element $elements {
        foreach {load2 load3 ux uy} $cases {
            if {$element eq "disp" && [lindex $load2 0] eq "-beamPoint"} continue
            set load [expr {$ndm == 2 ? $load2 : $load3}]
            foreach testWords {{NormDispIncr 1e-12 20} {NormUnbalance 1e-12 20} {EnergyIncr 1e-20 20}} {
                lassign [lindex [cantilever $ndm $element $load $testWords 1] 0] tipX tipY
                # the elements are exact for these loads: the solve's rounding only
                checkClose $tipX $ux 1e-14 "$element ($ndm-D) ux under $load with $testWords"
                checkClose $tipY $uy 1e-14 "$element ($ndm-D) uy under $load with $testWords"
            }
        }
    }
}

# Step by step the load grows by a quarter: every step takes up its own share.
foreach ndm {2 3} {
    set load [expr {$ndm == 2 ? {-beamUniform 0.0 0.4} : {-beamUniform 0.0 0.0 0.4}}]
    set k 0
    foreach point [cantilever $ndm force $load {NormDispIncr 1e-12 20} 4] {
        incr k
        checkClose [lindex $point 0] [expr {0.25 * $k * 0.4 * $L**2 / (2 * $EA)}] 1e-14 "force ($ndm-D) ux after step $k of 4"
    }
}
puts "member loads in the first step: done"
