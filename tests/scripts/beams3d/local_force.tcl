source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# The localForce response of every spatial frame element on a cantilever of length 10 along X (local
# axes the global ones), node 2 the free tip. With basic forces (N, MzI, MzJ, MyI, MyJ, T), member-load
# end reactions p0, Vy = (MzI + MzJ) / L and W = (MyI + MyJ) / L the twelve entries are
#   (p0[0] - N, p0[1] + Vy, p0[3] + W, -T, MyI, MzI, N, p0[2] - Vy, p0[4] - W, T, MyJ, MzJ):
# the local z shears carry W as the local y shears carry Vy, where the transformation's end forces
# and the printed ones carry -W at I and +W at J.
#
# Tip load (2, 1, 0.5) with a torque of 3: N = 2, MzI = -10, MyI = 5, T = 3, so Vy = -1 and W = 0.5.
# Uniform load wy = 0.1, wz = 0.2 (p0 = (0, -0.5, -0.5, -1, -1)): MzI = -wy L^2 / 2 = -5 and
# MyI = wz L^2 / 2 = 10, so Vy = -0.5 and W = 1.
set tipWant  {-2 -1 0.5 -3 5 -10  2 1 -0.5 3 0 0}
# the recorders' labels of the twelve entries, as every spatial frame element writes them
set labelsWant {{N_ 1} Vy_1 Vz_1 T_1 My_1 Tz_1 N_2 Py_2 Pz_2 T_2 My_2 Mz_2}
set spanWant {0 -1 0 0 10 -5  0 0 -2 0 0 0}

proc cantilever {elementArgs loading} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0
    node 2 10 0 0
    fix 1 1 1 1 1 1 1
    section Elastic 1 1000.0 10.0 50.0 80.0 400.0 100.0
    geomTransf Linear 1 0 0 1
    eval element $elementArgs
    recorder Element -xml local.xml -ele 1 localForce
    timeSeries Linear 1
    if {$loading eq "tip"} {
        pattern Plain 1 1 { load 2 2.0 1.0 0.5 3.0 0.0 0.0 }
    } else {
        pattern Plain 1 1 { eleLoad -ele 1 -type -beamUniform 0.1 0.2 }
    }
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "analysis of $elementArgs under the $loading load"
    return [eleResponse 1 localForce]
}

# The "ResponseType" labels of the localForce recorder file of the last cantilever.
proc recordedLabels {} {
    remove recorders
    set f [open local.xml]; set xml [read $f]; close $f
    set names {}
    foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
    return $names
}

# element, and whether its member loads enter its end forces (the linear force-based element's do not)
foreach {elementArgs span} {
    {elasticBeamColumn 1 1 2 10.0 1000.0 400.0 100.0 80.0 50.0 1}     1
    {elasticBeamColumn 1 1 2 1 1}                                     1
    {forceBeamColumn 1 1 2 5 1 1}                                     1
    {nonlinearBeamColumn 1 1 2 3 1 1 -integration Legendre}           1
    {forceBeamColumn 1 1 2 1 HingeRadau 1 1.0 1 1.0 1}                1
    {beamWithHinges 1 1 2 1 1.0 1 1.0 1000.0 10.0 50.0 80.0 400.0 100.0 1} 1
    {dispBeamColumn 1 1 2 3 1 1}                                      1
    {dispBeamColumnWithSensitivity 1 1 2 3 1 1}                       1
    {elasticForceBeamColumn 1 1 2 3 1 1}                              0
} {
    set cases [list tip $tipWant]
    if {$span} { lappend cases span $spanWant }
    foreach {loading want} $cases {
        set got [cantilever $elementArgs $loading]
        if {$loading eq "tip"} { checkEqual [recordedLabels] $labelsWant "localForce labels of $elementArgs" }
        checkEqual [llength $got] 12 "twelve local forces of $elementArgs"
        foreach g $got w $want k {0 1 2 3 4 5 6 7 8 9 10 11} {
            checkClose $g $w 1e-9 "localForce entry $k of $elementArgs under the $loading load"
        }
    }
}

# The transformation's end forces at J for the same tip load are the load itself, +0.5 along local z,
# where localForce gives -0.5: the two carry W with opposite signs.
cantilever {forceBeamColumn 1 1 2 5 1 1} tip
checkClose [lindex [eleResponse 1 globalForce] 8] 0.5 1e-9 "global Z force at J"
