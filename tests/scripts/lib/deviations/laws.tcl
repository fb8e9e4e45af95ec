# Laws, series and analysis steps whose documented rules were mended (continued).

# A single-pulse random process {DiscretizedRandomProcess mean maxStdv modFun} scales its filtered
# train by maxStdv. Oscillator m = 1, k = (4 pi)^2 from rest, Newmark 1/2, 1/4, dt = 0.01, one
# white-noise pulse of value 2.5 at 0.01 and maxStdv 2: the first step solves
# (k + 4 m / dt^2) u1 = -m (2 x 2.5). The documented scale of 0 leaves the factor at the mean, so
# the oscillator stays at rest.
deviation discretized-series-scale {
    set k [expr {16.0 * acos(-1.0) * acos(-1.0)}]
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; fix 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
    reliability
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern UniformExcitation 1 1 -accel {DiscretizedRandomProcess 0.0 2.0 1}
    randomVariable 1 normal -mean 0 -stdv 1
    parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.01
    updateParameter 1 2.5
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Linear; integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 1 0.01] 0 "the step"
    # one linear solve of a 1 x 1 system: rounding only
    checkClose [expr {[nodeDisp 2 1] * ($k + 40000.0) / (2.0 * 2.5)}] -1.0 1e-12 "u1 = -c x / (k + 4 m / dt^2)"
}

# A Maxwell spring (K 100, C 10, alpha 1, L 1) at zero strain has the damping tangent 0: its
# secant stress / strain is 0/0 there. A mass of 1 on it, set moving at 1 by `node -vel`, takes a
# first step of a little less than v dt = 0.01. The documented secant puts 0/0 into the damping
# matrix and the first step fails.
deviation maxwell-zero-strain-tangent {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0 -mass 1.0 -vel 1.0; fix 1 1
    uniaxialMaterial Maxwell 1 100.0 10.0 1.0 1.0
    element zeroLength 1 1 2 -mat 1 -dir 1
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
    checkEqual [analyze 1 0.01] 0 "the first step from zero strain"
    set u [nodeDisp 2 1]
    check {$u > 0.0 && $u < 0.01} "the mass moves on, slowed by the spring: $u"
}

# A compression gap (`ElasticPPGap` with fy < 0) of -0.01 is open at zero strain, so its initial
# tangent is 0, as that of a tension gap of +0.01 is. Beside an elastic spring of 100, a load of
# -0.5 under `algorithm Linear -initial` gives u = -0.5 / 100, short of the gap. The documented
# initial tangent is E whenever the gap is not positive, so the one solve gives -0.5 / 1100.
deviation eppgap-initial-tangent {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial ElasticPPGap 1 1000.0 -10.0 -0.01
    uniaxialMaterial Elastic 2 100.0
    element zeroLength 1 1 2 -mat 1 2 -dir 1 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 -0.5 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear -initial; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    # one solve of a 1 x 1 system: rounding only
    checkClose [expr {[nodeDisp 2 1] / -0.005}] 1.0 1e-14 "u = P / k"
}

# ConfinedConcrete01 without dilation (the unconfined table, E0 = 1.14875 Ec for fpc 30): its
# initial tangent is E0, the slope its table starts with (documented: 2 fpc / epsc0, 27469 here
# against E0 = 28718.75), so `algorithm Linear -initial` under a load of -1 gives -1 / E0; and
# beyond the last table point (0.012) its last segment goes on to epscu = 0.0123 (documented: the
# stress of the start of the step is held).
deviation confined-concrete-table {
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
    element zeroLength 1 1 2 -mat 1 -dir 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 -1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear -initial; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    # g = 1.17 - 0.17 (30 - 20) / 80 is formed in a few roundings
    checkClose [expr {[nodeDisp 2 1] * 1.14875 * 25000.0}] -1.0 1e-12 "u = P / E0"
    wipe
    model test 1
    uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
    uniaxialTest 1
    strainUniaxialTest -0.0115
    set s115 [stressUniaxialTest]
    strainUniaxialTest -0.012
    set s12 [stressUniaxialTest]
    strainUniaxialTest -0.0122
    # linear interpolation on the table's last segment: rounding only
    checkClose [stressUniaxialTest] [expr {$s12 + ($s12 - $s115) * 0.4}] 1e-12 "the last segment extended"
}

# A ConfinedConcrete01 reads its internal stirrups into the internal set wherever `-internal`
# stands: given before or after `-wrap`, the core takes the same confinement (the same stress to
# the bit). The documented reading moves the internal index with the wrapping, so an `-internal`
# after `-wrap` overwrites the wrapping. Without the internal set the stress differs.
deviation confined-internal-after-wrap {
    model testUniaxial
    set base {S2 30 25000 -epscu 0.0123 -nu 0.2 300 10 100 400 200000 0.01 10 16}
    set internal {-internal 8 100 400 200000 0.5 1.0}
    set wrap {-wrap 20 1.0 100 500 200000}
    set words [list [concat $internal $wrap] [concat $wrap $internal] $wrap]
    foreach tag {1 2 3} extra $words {
        uniaxialMaterial ConfinedConcrete01 $tag {*}$base {*}$extra
        uniaxialTest $tag
        strainUniaxialTest -0.004
        set s($tag) [stressUniaxialTest]
    }
    checkEqual $s(2) $s(1) "-internal after -wrap"
    check {abs($s(3) - $s(1)) > 1e-3 * abs($s(1))} "the internal set confines: $s(3) without it, $s(1) with it"
}

# Under the Plain handler a dof that is fixed and also named by equalDOF stays fixed: the handler
# says so ("constraint at dof 1 already specified ...") and leaves it out of the tie. Two nodes on
# springs of 100 to the ground in both directions, node 2 fixed in y and tied to node 1 in x and
# y, a load (1, 1) on node 1: x is shared, 1 / 200 each, node 2 stays at y = 0, and node 1 takes
# y = 1 / 100 on its spring alone. The documented numbering gives every position the tie names the
# retained equation, the fixed one included, so node 2 follows node 1 in y against its fix.
deviation equaldof-fixed-dof-stays {
    model basic -ndm 2 -ndf 2
    node 0 0 0; node 1 0 0; node 2 0 0; node 3 0 0
    fix 0 1 1; fix 3 1 1; fix 2 0 1
    uniaxialMaterial Elastic 1 100.0
    element zeroLength 1 0 1 -mat 1 1 -dir 1 2
    element zeroLength 2 2 3 -mat 1 1 -dir 1 2
    equalDOF 1 2 1 2
    timeSeries Linear 1; pattern Plain 1 1 { load 1 1.0 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set why [written { checkEqual [analyze 1] 0 "the step" }]
    check {[string match "*already specified*" $why]} "the handler says the fix holds: $why"
    # one linear solve: rounding only
    checkClose [nodeDisp 2 2] 0.0 1e-15 "node 2 stays fixed in y"
    checkClose [expr {[nodeDisp 1 2] * 100.0}] 1.0 1e-12 "node 1 on its own spring in y"
    checkClose [expr {[nodeDisp 2 1] * 200.0}] 1.0 1e-12 "x shared by the tie"
}

# A soil footing (FS 2, Vult 100, L 1, Kv 1200, Kh 500) starts from the elastic stiffness of the
# footing on its soil, diag(Kv, Kh, Kr) with Kr = Kv L^2 / 12 = 100, so one initial-stiffness
# solve under (1.2, 0.5, 0.1) gives 0.001 in each direction (documented: a zero initial tangent,
# a singular system). A two-spring isolator gives its three deformations, the rotation with them
# (documented: a vector of two for a section of order 3, read past its end by the element).
deviation section-footing-isolator {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0; fix 1 1 1 1
    # L 2: the rotational stiffness L^3 Kv / 12 = 800 (L^2 Kv / 12 would be 400)
    section soilFootingSection2d 1 2.0 100.0 2.0 1200.0 500.0 0.1 0.1
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 1.2 0.5 0.8 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Linear -initial; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "one initial-stiffness solve"
    # a diagonal 3 x 3 solve: rounding only
    foreach u [nodeDisp 2] { checkClose [expr {$u / 0.001}] 1.0 1e-12 "P / K in every direction: [nodeDisp 2]" }
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0; fix 1 1 1 1; fix 2 0 0 1
    section Iso2spring 1 1.0e-10 10.0 1.0 1.0 1000.0 1.0 100.0
    element zeroLengthSection 1 1 2 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 0.1 -1.0 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the isolator step"
    set d [eleResponse 1 section deformation]
    checkEqual [llength $d] 3 "three deformations: $d"
    checkNumbers [lrange $d 0 1] [lrange [nodeDisp 2] 0 1] "the deformations are the node's displacements"
}

# Bilin (Ke 1000, My 10, cap at 0.04, residual 0.4 My, ultimate rotation 0.2) loaded past its
# residual plateau (capped) to 0.25, beyond the ultimate rotation: the strength is gone for good,
# so back at 0.15 the spring carries nothing (the 1e-10 of a failed spring, with the sign of the
# branch it is on). The documented rule marks the spring as failed only when it passes the
# ultimate rotation uncapped, so a capped spring comes back with strength (-8.4 at 0.15).
deviation bilin-failed-latched {
    model test 1
    uniaxialMaterial Bilin 1 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1
    uniaxialTest 1
    strainUniaxialTest 0.15
    # the residual plateau 0.4 My with the tangent 1e-7 of the plateau over 0.15 beyond its start
    checkClose [stressUniaxialTest] 4.0 1e-7 "on the residual plateau"
    strainUniaxialTest 0.25
    checkClose [stressUniaxialTest] 0.0 1e-9 "past the ultimate rotation"
    strainUniaxialTest 0.15
    checkClose [stressUniaxialTest] 0.0 1e-9 "no strength comes back"
}

# A RegularizedHinge cantilever (L 4; hinge sections EI 100 at I and 200 at J over 0.4, 0.1 from
# the ends; interior EI 1000; a 4-point Lobatto inner rule) under a tip moment of 1: the moment is
# 1 everywhere, so each point's curvature is 1 / EI of the section placed there. The rule's points
# are end I, the point 0.1 from I, the point 0.1 from J, end J and the interior points: the hinge
# sections sit at the four points near the ends. The documented order (I, the interior section
# nIP - 2 times, J, I, J) puts the interior section at the regularization points and a hinge
# section inside the span.
deviation regularized-hinge-section-order {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 4 0; fix 1 1 1 1
    section Elastic 1 1000.0 1.0 0.1
    section Elastic 2 1000.0 1.0 0.2
    section Elastic 3 1000.0 1.0 1.0
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 RegularizedHinge Lobatto 4 1 0.4 0.1 2 0.4 0.1 3
    timeSeries Linear 1; pattern Plain 1 1 { load 2 0 0 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the step"
    foreach k {1 2 3 4 5 6} {
        set x [sectionLocation 1 $k]
        set EI [expr {$x < 0.5 ? 100.0 : ($x > 3.5 ? 200.0 : 1000.0)}]
        # elastic sections, an equilibrium moment: rounding only
        checkClose [expr {[lindex [eleResponse 1 section $k deformation] 1] * $EI}] 1.0 1e-12 "the section at point $k, x = $x"
    }
}

# A 3-D corotational cantilever between nodes 2 apart with a rigid joint offset of -1 along x at
# end J: the flexible part is 1 long and an arm of 1 carries the tip load P = 1e-6 to it, so
# v = P / EI (L^3 / 3 + a L^2 / 2 + a L^2 / 2 + a^2 L) = 2.3333e-9 for EI 1000, as under the
# linear transformation. The documented 3-D corotational transformation writes "rigid joint zones
# not implemented yet" and leaves the offsets out (v = 8 P / (3 EI) = 2.6667e-9).
deviation corotational-3d-joint-offsets {
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 2 0 0; fix 1 1 1 1 1 1 1
    geomTransf Corotational 1 0 0 1 -jntOffset 0 0 0 -1 0 0
    element elasticBeamColumn 1 1 2 100.0 1000.0 400.0 1.0 1.0 1.0 1
    timeSeries Linear 1; pattern Plain 1 1 { load 2 0 1e-6 0 0 0 0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-16 20
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    set said [written { checkEqual [analyze 1] 0 "the step" }]
    check {[string first "not implemented" $said] < 0} "nothing said of joint zones: $said"
    # the geometric nonlinearity of a rotation of 3.5e-9 is far below rounding
    checkClose [expr {[nodeDisp 2 2] / (1e-6 * (1.0 / 3 + 2.0) / 1000.0)}] 1.0 1e-10 "the tip through the rigid arm"
}

# A 2-D corotational cantilever of flexible length 1 (EA 1000, EI 1000) with a rigid arm of 1 at
# its tip (nodes 2 apart, -jntOffset 0 0 -1 0) under a load of 400 across it in 20 steps ends where
# the same cantilever with the arm as an explicit stiff element (EA = EI = 1e12) ends: (-0.0809,
# 0.8713) with a rotation of 0.554. The documented transformation moves the arm's end by the small
# rotation (-r o_y, r o_x), so the arm stretches with the turn: (0.0685, 0.9946) and 0.614.
deviation corotational-2d-arms-turn {
    proc cantilever {withArm} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; fix 1 1 1 1
        if {$withArm} {
            node 2 1 0; node 3 2 0
            geomTransf Corotational 1
            element elasticBeamColumn 1 1 2 1.0 1000.0 1.0 1
            element elasticBeamColumn 2 2 3 1.0e6 1.0e6 1.0e6 1
            set tip 3
        } else {
            node 3 2 0
            geomTransf Corotational 1 -jntOffset 0 0 -1 0
            element elasticBeamColumn 1 1 3 1.0 1000.0 1.0 1
            set tip 3
        }
        timeSeries Linear 1; pattern Plain 1 1 { load 3 0 400.0 0 }
        constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50
        algorithm Newton; integrator LoadControl 0.05; analysis Static
        checkEqual [analyze 20] 0 "the load steps (arm as an element: $withArm)"
        return [list [nodeDisp 3 1] [nodeDisp 3 2] [nodeDisp 3 3]]
    }
    set explicit [cantilever 1]
    set offset [cantilever 0]
    check {abs([lindex $explicit 0] + 0.0809) < 1e-4} "the explicit arm's tip: $explicit"
    # the explicit arm bends by P a^3 / (3 EI) = 1.3e-10: far below the tolerance
    foreach k {0 1 2} what {"x" "y" "rotation"} {
        checkClose [lindex $offset $k] [lindex $explicit $k] 1e-7 "the tip's $what through the offset"
    }
}

# Values that are sound at any scale are taken and give the answer of the same object at a
# moderate scale, where the documented formulas leave the range of a double on the way (0/0, the
# fractional power of a negative number): orientation axes (0 1e300 0) and (-1e-300 0 0) are the
# unit axes (documented: their length squared overflows and the axes turn to NaN); stirrups whose
# dilation ratio would pull the core give no confinement, the curve of the same concrete without
# dilation (documented: a negative lateral pressure under a fractional power); a bearing whose
# branch stiffness cancels to zero slides at a finite force (documented: its elastic-plastic copy
# of E = 0 forms fy / E).
deviation range-sound-at-any-scale {
    proc pushed {orient} {
        wipe
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 0 0; fix 1 1 1 1
        uniaxialMaterial Elastic 1 100.0
        uniaxialMaterial Elastic 2 50.0
        section Aggregator 1 1 P 2 Vy 2 Mz
        element zeroLengthSection 1 1 2 1 {*}$orient
        timeSeries Linear 1; pattern Plain 1 1 { load 2 1.0 2.0 0.5 }
        constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
        algorithm Newton; integrator LoadControl 1.0; analysis Static
        checkEqual [analyze 1] 0 "the step with the axes $orient"
        return [nodeDisp 2]
    }
    checkEqual [pushed {-orient 0 1e300 0 -1e-300 0 0}] [pushed {-orient 0 1 0 -1 0 0}] "scaled axes are the unit axes, to the bit"
    wipe
    model test 1
    uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 0.0123 -nu 2147483647 300 10 100 400 200000 0.01 10 16
    uniaxialMaterial ConfinedConcrete01 2 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16
    foreach tag {1 2} {
        uniaxialTest $tag
        set curve($tag) {}
        foreach eps {0.0005 0.002 0.004} {
            strainUniaxialTest -$eps
            lappend curve($tag) [stressUniaxialTest]
        }
    }
    checkEqual $curve(1) $curve(2) "pulling stirrups confine nothing"
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0; node 2 0; fix 1 1
    element TPB1D 1 1 2 1 0.02 0.06 0.10 0.5 1e300 3.75 0.1 0.5 0.75 0.3 0.8 1.0 0.25 0.3 0.3 1000.0
    timeSeries Linear 1; pattern Plain 1 1 { sp 2 1 0.001 }
    constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the bearing pushed 0.001"
    set f [lindex [eleResponse 1 force] 1]
    check {$f > 0.0 && $f < 1000.0} "a finite force, below the weight: $f"
}

# Concrete01WithSITC (fpc -30 at -0.002, endStrainSITC 0.03) taken to -0.002, then opened to 0.04,
# beyond the end strain: coming back, the cracks close on the line from (0.03, 0) to the largest
# compression, also at tensile strains, so 0.02 and 0.01 give -30 (0.03 - eps) / 0.032 = -9.375
# and -18.75. The documented strain update gives zero stress at every tensile strain and joins the
# line only once the strain is compressive, with a jump there (its own setTrial follows the line).
deviation sitc-crack-closing-in-tension {
    model test 1
    uniaxialMaterial Concrete01WithSITC 1 -30.0 -0.002 -20.0 -0.006 0.03
    uniaxialTest 1
    strainUniaxialTest -0.002
    strainUniaxialTest 0.04
    checkClose [stressUniaxialTest] 0.0 1e-12 "open beyond the end strain"
    foreach eps {0.02 0.01} {
        strainUniaxialTest $eps
        # a straight line through two points: rounding only
        checkClose [stressUniaxialTest] [expr {-30.0 * (0.03 - $eps) / 0.032}] 1e-12 "the crack-closing line at $eps"
    }
}

# A series whose values cannot be read is refused, naming why, and nothing is defined: a path file
# that is missing or holds no number first (a header line), a record file of `pattern Uniform`
# that is missing, a record-database series whose server cannot be reached (the closed record port
# of the test run) and one whose record announces 0 values (a fixture server). The documented
# series of these are built without values, answer 0 at every time and the command succeeds
# (a record of 0 values without a word).
deviation unreadable-series-refused {
    model basic -ndm 1 -ndf 1
    node 1 0.0 -mass 1.0
    set f [open header.txt w]; puts $f "acceleration in g\n0.1 0.2"; close $f
    foreach {command reason} {
        {timeSeries Path 1 -dt 0.01 -filePath missing.txt}    {could not open file missing.txt}
        {timeSeries Path 1 -dt 0.01 -filePath header.txt}     {holds no values}
        {timeSeries Path 1 -file missing.txt}                 {could not open file missing.txt}
        {pattern Uniform 1 1 1.0 -accel missing.txt 0.01 {}}  {could not open file missing.txt}
        {timeSeries VeskHVTMotion 1 REC0001_H1 1.0}           {could not connect to VESK Database}
    } {
        set why [written [list checkError $command $command]]
        check {[string first $reason $why] >= 0} "'$command' says why: $why"
    }
    timeSeries Linear 1
    pattern Plain 1 1 {}
    source [file join $::env(TREMVALE_TEST_LIB) record_fixture.tcl]
    set fixture [startRecordFixture]
    set r [runChild {
        model basic -ndm 1 -ndf 1
        if {![catch {timeSeries VeskMotion 2 EV01 EMPTY -ACCEL 1.0}]} { exit 3 }
        if {![catch {timeSeries VeskHVTMotion 3 EMPTY 1.0}]} { exit 4 }
        timeSeries Linear 2; timeSeries Linear 3
    }]
    close $fixture
    checkEqual [dict get $r status] 0 "records of 0 values refused, nothing defined: [dict get $r err]"
    check {[string first "0 points is not a record size" [dict get $r err]] >= 0} "the event record: [dict get $r err]"
    check {[string first "VeskHVTMotion - nodata for record" [dict get $r err]] >= 0} "the named record: [dict get $r err]"
}

# A simulated random process kept by `timeSeries` under a tag (the tag before the spectrum) is
# copied to every pattern that names it: both patterns follow the one sample drawn at its
# definition. The documented series has no copy (and no tag of its own), so a pattern that names it
# fails with "problem creating TimeSeries".
deviation simulated-series-by-tag {
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0; node 3 2.0; fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 1 3 1.0 1
    reliability
    randomNumberGenerator CStdLib
    spectrum 1 narrowband 0.5 20.0 1.0
    timeSeries SimulatedRandomProcess 5 1 0.0 32
    pattern Plain 1 5 { load 2 1.0 }
    pattern Plain 2 5 { load 3 1.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Linear
    integrator LoadControl 0.05; analysis Static
    set moved 0
    for {set i 0} {$i < 10} {incr i} {
        checkEqual [analyze 1] 0 "step $i"
        checkEqual [getLoadFactor 1] [getLoadFactor 2] "one sample in both patterns at step $i"
        if {[getLoadFactor 1] != 0.0} { set moved 1 }
    }
    check {$moved} "the sample is not zero"
}

# The single-pulse random process takes a kick-in time only as a number ("abc" is refused), and its
# factor sensitivity is the derivative of mean + c sum: c times the pulse's term, without the
# mean. A mass of 1 on a spring k = (4 pi)^2 under a load f(t) of mean 0.5, maxStdv 2 and one
# white-noise pulse x = 2.5 at 0.01: the first Newmark (1/2, 1/4) step of 0.01 solves
# (k + 40000) u = f, so du/dx = 2 / (k + 40000). The documented kick-in time reads "abc" as 0.0,
# and the documented sensitivity adds the mean: (0.5 + 2) / (k + 40000).
deviation discretized-series-parameters {
    set k [expr {16.0 * acos(-1.0) * acos(-1.0)}]
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 0.0 -mass 1.0; fix 1 1
    uniaxialMaterial Elastic 1 $k
    element zeroLength 1 1 2 -mat 1 -dir 1
    reliability
    filter 1 whitenoise 1.0
    modulatingFunction 1 constant 1 1.0
    pattern Plain 1 {DiscretizedRandomProcess 0.5 2.0 1} { load 2 1.0 }
    randomVariable 1 normal -mean 0 -stdv 1
    set why [checkError {parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer abc} "a word for a time"]
    check {[string match "*invalid kick-in time abc*" $why]} "the word named: $why"
    parameter 1 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.01
    updateParameter 1 2.5
    constraints Plain; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 10
    algorithm Linear; integrator NewmarkWithSensitivity 0.5 0.25
    sensitivityIntegrator -definedAbove
    analysis Transient
    sensitivityAlgorithm -computeAtEachStep
    checkEqual [analyze 1 0.01] 0 "the step"
    # one linear solve of a 1 x 1 system: rounding only
    checkClose [expr {[nodeDisp 2 1] * ($k + 40000.0)}] 5.5 1e-12 "u = (mean + c x) / (k + 40000)"
    checkClose [expr {[sensNodeDisp 2 1 1] * ($k + 40000.0)}] 2.0 1e-12 "du/dx = c / (k + 40000)"
}

# A trial back at the committed strain is the committed state. Tested with a commit every second
# strain, a trial elsewhere is given up for one at the committed strain:
# - Concrete07 (fpc -30 at -0.002, Ec 25000, r 4: nn = 5/3) committed at -0.001, a trial at -0.0015:
#   back at -0.001 the stress fpc y(0.5) = -21.0526 and the tangent Ec z(0.5) = 16620.4986, with
#   D(0.5) = 1 + (nn - 4/3) 0.5 + 0.5^4/3 = 1.1875 and z = (1 - 0.5^4)/D^2; the documented update
#   sets the stress and keeps the tangent of -0.0015 (9301.63), and the commit keeps it;
# - Hysteretic (10 at 0.01, 15 at 0.02, 20 at 0.04 either way) committed at 0.005 (5, 1000), a trial
#   at 0.012 (11, 500): back at 0.005 the elastic 5 and 1000; the documented update keeps 11 and 500.
deviation held-trial-at-committed-strain {
    model test 2
    uniaxialMaterial Concrete07 1 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0
    uniaxialTest 1
    strainUniaxialTest -0.001
    strainUniaxialTest -0.001
    set D [expr {1.0 + (5.0 / 3.0 - 4.0 / 3.0) * 0.5 + 0.5 ** 4 / 3.0}]
    set tangent [expr {25000.0 * (1.0 - 0.5 ** 4) / ($D * $D)}]
    checkClose [tangUniaxialTest] $tangent 1e-12 "the committed tangent at -0.001"
    strainUniaxialTest -0.0015
    check {abs([tangUniaxialTest] - $tangent) > 1000.0} "the trial at -0.0015 has another tangent"
    strainUniaxialTest -0.001
    checkClose [stressUniaxialTest] [expr {-30.0 * (5.0 / 3.0) * 0.5 / $D}] 1e-12 "back at -0.001: the stress"
    checkClose [tangUniaxialTest] $tangent 1e-12 "back at -0.001: the tangent, committed with it"
    strainUniaxialTest -0.001
    checkClose [tangUniaxialTest] $tangent 1e-12 "the tangent the commit kept"

    model test 2
    uniaxialMaterial Hysteretic 2 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.05 0.0
    uniaxialTest 2
    strainUniaxialTest 0.005
    strainUniaxialTest 0.005
    strainUniaxialTest 0.012
    checkNumbers [list [stressUniaxialTest] [tangUniaxialTest]] {11.0 500.0} "the trial at 0.012"
    strainUniaxialTest 0.005
    checkNumbers [list [stressUniaxialTest] [tangUniaxialTest]] {5.0 1000.0} "back at 0.005: the committed state"

    # LimitState (60 at 0.02, 90 at 0.1, 100 at 0.3 either way): 71.25 at 0.05, unloaded with
    # E1p 3000 to 0.03 (11.25, committed); a trial at 0.04 (41.25), then 0.03 again: 11.25, where the
    # documented update keeps 41.25
    model test 2
    uniaxialMaterial LimitState 3 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0
    uniaxialTest 3
    foreach e {0.05 0.05 0.03 0.03} { strainUniaxialTest $e }
    strainUniaxialTest 0.04
    checkClose [stressUniaxialTest] [expr {71.25 - 3000.0 * 0.01}] 1e-12 "the trial at 0.04"
    strainUniaxialTest 0.03
    checkClose [stressUniaxialTest] [expr {71.25 - 3000.0 * 0.02}] 1e-12 "back at 0.03: the committed stress"
}

# ReinforcingSteel (fy 60, fu 90, Es 29000, Esh 1000, esh 0.01, eult 0.15) taken to 0.02 on its
# hardening branch and unloaded to 0.001 in one step: the reversal starts at 0.02, so the step ends
# on the reversal curve where twenty small steps end (about -63.3, unloaded by more than twice the
# yield strain). The documented rules classify the reversal by the trial strain, which lies in the
# virgin elastic range, and answer the virgin backbone there, 29000 ln(1.001)/1.001 = +29.04, as if
# the bar had never yielded; from the plateau (0.005 to 0.0) likewise.
deviation reinforcing-reversal-committed-point {
    foreach {from to} {0.02 0.001 0.005 0.0 -0.02 -0.001} {
        model test 1
        uniaxialMaterial ReinforcingSteel 1 60 90 29000 1000 0.01 0.15
        uniaxialMaterial ReinforcingSteel 2 60 90 29000 1000 0.01 0.15
        uniaxialTest 1
        strainUniaxialTest $from
        strainUniaxialTest $to
        set big [stressUniaxialTest]
        uniaxialTest 2
        strainUniaxialTest $from
        for {set i 1} {$i <= 20} {incr i} {
            strainUniaxialTest [expr {$from + ($to - $from) * $i / 20.0}]
        }
        checkClose $big [stressUniaxialTest] 1e-9 "$from to $to in one step and in twenty"
        set sign [expr {$from > 0 ? 1.0 : -1.0}]
        check {$sign * $big < -40.0} "$from to $to: the unloaded bar is in compression ($big)"
    }
}

# ReinforcingSteel's curve fit scans the secant ratio a upward from Rmin/R by square roots. With
# -MPCurveParams -1e150 1e300 4 the curvature R = RC2 (sigYN/EN)^RC1 (...) overflows, so Rmin/R is
# 0 and the documented scan stays at 0 for ever: the first reversal hangs. The scan goes on from the
# bracket's inner end instead, and every step of a cycle ends with a finite stress.
deviation reinforcing-fit-scan-from-zero {
    model test 1
    uniaxialMaterial ReinforcingSteel 1 60 90 29000 1000 0.01 0.15 -MPCurveParams -1e150 1e300 4
    uniaxialTest 1
    foreach e {0.02 0.0 -0.02 0.0 0.02 0.01} {
        strainUniaxialTest $e
        set s [stressUniaxialTest]
        check {[string is double -strict $s] && abs($s) < 1e3} "a finite stress at $e: $s"
    }
}

# SelfCentering (k1 1000, k2 100, ActF 10, beta 0.5) committed at 0.02 (11, its band from 0.015 to
# 0.02 with the offset 0.009), tested with a commit every second strain: a trial at 0.03 moves the
# band in the trial state, and it is given up for 0.018, inside the committed band (stress 9). The
# commit keeps the committed band, so 0.016 gives 1000 (0.016 - 0.009) = 7, as for a material that
# never tried 0.03. The documented trial keeps the band of the trial given up, and the commit
# takes it: 0.016 then lies below the band moved to 0.025 and gives 6.1.
deviation self-centering-trial-from-committed {
    model test 2
    uniaxialMaterial SelfCentering 1 1000 100 10 0.5
    uniaxialTest 1
    foreach e {0.02 0.02 0.03 0.018} { strainUniaxialTest $e }
    checkClose [stressUniaxialTest] 9.0 1e-12 "0.018 in the committed band"
    strainUniaxialTest 0.016
    checkClose [stressUniaxialTest] 7.0 1e-12 "0.016 in the band the commit kept"
    # committed at 0.016 (7); a trial at 0.03, then the committed strain again: 7, not the 12 of 0.03
    strainUniaxialTest 0.016
    strainUniaxialTest 0.03
    checkClose [stressUniaxialTest] 12.0 1e-12 "the trial at 0.03"
    strainUniaxialTest 0.016
    checkClose [stressUniaxialTest] 7.0 1e-12 "back at the committed strain"
}

# TARN's point v where the backbone meets the upper pinching line FI + Kpin y is found by bisection
# on [0, 2 DU] until the difference is within 1e-6; with FI 20 over a backbone that peaks at 3.70
# there is no such point, and the documented bisection never ends (the first strain hangs). It stops
# after 200 halvings at 2 DU, so the near-origin state reaches 1.05 v = 4.2: at 3.0 the backbone
# (F0 + K1 y)(1 - exp(-S0 y/F0)) = 5.45 x (1 - exp(-1.8)).
deviation tarn-pinching-point-bounded {
    model test 1
    uniaxialMaterial TARN 1 5.0 20.0 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1
    uniaxialTest 1
    strainUniaxialTest 3.0
    checkClose [stressUniaxialTest] [expr {5.45 * (1.0 - exp(-1.8))}] 1e-12 "the backbone at 3.0"
}

# Pinching4 on a backbone with a flat part, 15 from 0.005 to 0.01 and 20 at 0.05: inside it the
# stress is the backbone's 15 and the tangent that of the next segment, 5/0.04 = 125 (no zero
# stiffness). The documented lookup passes over the segment of zero slope for the stress as well,
# so it takes the next segment's line extended back: 15 + 125 (0.008 - 0.01) = 14.75 at 0.008 and
# 14.375 just past 0.005, a jump down from 15.
deviation pinching-flat-segment {
    model test 1
    uniaxialMaterial Pinching4 1 10 0.001 15 0.005 15 0.01 20 0.05 0.5 0.25 0.05 0 0 0 0 0.5 0 0 0 0 0.5 0 0 0 0 0.9 10 energy
    uniaxialTest 1
    foreach e {0.003 0.006 0.008 0.0099} expected {12.5 15.0 15.0 15.0} {
        strainUniaxialTest $e
        checkClose [stressUniaxialTest] $expected 1e-12 "the stress at $e"
    }
    checkClose [tangUniaxialTest] 125.0 1e-9 "the tangent in the flat part"
    strainUniaxialTest 0.02
    checkClose [stressUniaxialTest] [expr {15.0 + 125.0 * 0.01}] 1e-12 "the next segment"
}

# An axial limit curve with eleRemove 1 (Fsw 0.5, on the spring force, the drift of column 9 over
# its length 10) reached at the fourth step of a push (spring force 67.5 above the capacity
# 0.5 t ((1 + t^2)/(25 x) - t) = 57.8 at the drift 0.004, t = tan 65): the column leaves the Domain
# once the step's commit is done, and the push goes on with the spring alone. The documented curve
# removes and deletes the column inside the commit of the spring's material, while the Domain
# walks its elements to commit them: the column, yet to be committed, is freed under that walk.
deviation axial-curve-removal-after-commit {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 0.0; node 3 0.0 10.0
    fix 1 1 1 1; fix 3 1 1 1
    uniaxialMaterial Elastic 99 10.0
    geomTransf Linear 1
    element elasticBeamColumn 9 2 3 10.0 1000.0 100.0 1
    limitCurve Axial 5 9 0.5 -0.1 0.2 2 0 2 3 1 2 0.0 1
    uniaxialMaterial LimitState 1 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0 5 2
    element zeroLength 1 1 2 -mat 1 99 99 -dir 1 2 6
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1e-10 20; algorithm Newton
    integrator DisplacementControl 2 1 0.01
    analysis Static
    foreach step {1 2 3 4 5 6} elements {{1 9} {1 9} {1 9} 1 1 1} {
        checkEqual [analyze 1] 0 "step $step"
        checkEqual [string trim [getEleTags]] $elements "the elements after step $step"
    }
    check {![file exists AxialFailureOfElement9.txt]} "a removal writes no failure file"
}

# The parsers of Dodd_Restrepo, Cast, ConfinedConcrete01, Bilin and TARN write a banner naming the
# model the first time each is called in a run, and ConfinedConcrete01 a five-line trace of its
# arguments and derived values at every construction, on the error stream of runs that succeed;
# they write none: the error stream of a run that builds all five is empty.
deviation material-parsers-no-banner {
    set said [written {
        model test 1
        uniaxialMaterial Dodd_Restrepo 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0
        uniaxialMaterial Cast 2 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1
        uniaxialMaterial ConfinedConcrete01 3 S1 30 25000 -epscu 0.0123 -nu 0.2 300 10 100 400 200000 0.01 10 16
        uniaxialMaterial Bilin 4 1000 0.01 0.01 10 -10 10 10 0 10 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1
        uniaxialMaterial TARN 5 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1
    }]
    checkEqual $said "" "the error stream"
    foreach tag {1 2 3 4 5} strain {0.001 0.001 -0.001 0.001 0.001} {
        uniaxialTest $tag
        strainUniaxialTest $strain
        check {[stressUniaxialTest] != 0.0} "material $tag is built"
    }
}

# A limit curve hands the limit-state material its degrading slope, and at failure the material
# puts its third backbone point at rot3 = rot2 + (Fres - mom2)/Kdeg. A positive Kdeg (20 for an
# axial curve) puts that point before the second, so the backbone runs back on itself; the command
# refuses it, as it refuses 0, which divides. Only the shear curve watching a drift takes a positive
# Kdeg: it is the column stiffness there, replaced at failure by a negative slope.
deviation limit-curve-positive-slope-refused {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 100
    set message [written {catch {limitCurve Axial 7 1 50.0 20.0 5.0 2 2 1 2 1 2}}]
    check {[string first "WARNING invalid degrading slope Kdeg" $message] >= 0} "the refusal: $message"
    checkError {uniaxialMaterial LimitState 30 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 7 1} \
        "no curve 7"
    limitCurve Axial 7 1 50.0 -20.0 5.0 2 2 1 2 1 2
    limitCurve Shear 8 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 2 1 2
}
