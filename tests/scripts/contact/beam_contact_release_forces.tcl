# The force responses of the multiplier contact elements report the force the step balanced, also
# in the step whose multiplier holds the slave in tension and whose commit releases the contact
# (the resisting force formed anew after that commit, in the open state, is zero on the slave and
# the beam), under Newton and under algorithm Linear (which forms no force after its update), and
# after a restore from a file database.
#
# Both models pull the slave by 1 away from the beam, on a spring of 1000 to a fixed node:
# step 1 holds it (lambda = -1, the spring unstretched), its commit releases the contact, and step 2
# lets it go onto the spring alone (u = 0.001, no contact force).
#  - BeamContact3D: beam 1 (0,0,0) - 2 (1,0,0) held, radius 0.5, slave 3 on the surface at
#    (0.4, 0, 0.5) (xi = 0.4, n = (0,0,1)), held in x and y. The slave carries -lambda n, the beam
#    ends the Hermite shares lambda (H1, H3) n = (0.648, 0.352) n and the end moments
#    -lambda (H2 L, H4 L) (a1 x n) with H2 L = 0.144, H4 L = -0.096, a1 x n = (0,-1,0).
#  - BeamEndContact3D: beam end 2 at the origin, far node 1 at (0,0,-1) (face normal (0,0,1)),
#    slave 3 on the face at (0.2, 0.1, 0), held in x and y: -lambda n on the slave, lambda n on the end.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc pulledModel {element algorithm} {
    wipe
    model basic -ndm 3 -ndf 3
    if {$element eq "BeamContact3D"} {
        node 3 0.4 0 0.5; node 5 0.4 0 0.5
    } else {
        node 3 0.2 0.1 0; node 5 0.2 0.1 0
    }
    node 4 0 0 0
    fix 3 1 1 0; fix 5 1 1 1
    uniaxialMaterial Elastic 8 1000.0
    element zeroLength 2 5 3 -mat 8 -dir 3
    timeSeries Constant 1
    pattern Plain 1 1 { load 3 0 0 1.0 }
    model basic -ndm 3 -ndf 6
    if {$element eq "BeamContact3D"} {
        node 1 0 0 0; node 2 1 0 0
        nDMaterial ContactMaterial3D 1 0.3 2000.0 0.0 0.0
        geomTransf Linear 1 0 0 1
        element BeamContact3D 1 1 2 3 4 0.5 1 1 1e-8 1e-8
    } else {
        node 1 0 0 -1; node 2 0 0 0
        element BeamEndContact3D 1 2 1 3 4 0.5 1e-8 1e-8
    }
    fix 1 1 1 1 1 1 1; fix 2 1 1 1 1 1 1
    system BandGeneral; numberer Plain; constraints Transformation
    test NormDispIncr 1e-12 20; algorithm $algorithm
    integrator LoadControl 1.0; analysis Static
}

# element, the responses and their values in the holding step, and (in the released step) zeros
set cases {
    BeamContact3D {
        force {0 0 -1}
        masterforce {0 0 0.648 0 0 0.352}
        mastermoment {0 -0.144 0 0 0.096 0}
        masterreaction {0 0 0.648 0 -0.144 0 0 0 0.352 0 0.096 0}
        forcescalar {-1 0 0}
    }
    BeamEndContact3D {
        force {0 0 -1}
        masterforce {0 0 1 0 0 0}
    }
}

proc responses {element} {
    set all {}
    foreach word [expr {$element eq "BeamContact3D" ? {force masterforce mastermoment masterreaction}
                                                    : {force masterforce}}] {
        lappend all {*}[eleResponse 1 $word]
    }
    return $all
}

foreach {element held} $cases {
    foreach algorithm {Newton Linear} {
        set label "$element, $algorithm"
        pulledModel $element $algorithm
        file delete -force {*}[glob -nocomplain db.*]
        database File db
        save 0
        checkEqual [analyze 1] 0 "$label: the holding step"
        # the multiplier holds the slave with the whole pull; the spring takes none of it
        checkClose [nodeDisp 4 1] -1.0 1e-12 "$label: lambda = -1"
        checkClose [nodeDisp 3 3] 0.0 1e-12 "$label: the slave held"
        # the Hermite shares and moments are exact in doubles to rounding
        foreach {word values} $held {
            foreach got [eleResponse 1 $word] want $values {
                checkClose $got $want 1e-12 "$label: $word of the holding step ([eleResponse 1 $word])"
            }
        }
        set atHold [responses $element]
        save 1

        checkEqual [analyze 1] 0 "$label: the released step"
        checkClose [nodeDisp 3 3] 0.001 1e-12 "$label: released onto the spring"
        checkClose [nodeDisp 4 1] 0.0 1e-12 "$label: released, lambda = 0"
        foreach got [responses $element] { checkClose $got 0.0 1e-12 "$label: no contact force once released" }

        # a restore brings back the step's state, its balanced force included, bit for bit; the
        # restored element goes on as the first run did
        restore 1
        checkNumbers [responses $element] $atHold "$label: the holding step's forces after a restore"
        checkEqual [analyze 1] 0 "$label: the released step after the restore"
        checkClose [nodeDisp 3 3] 0.001 1e-12 "$label: released after the restore"
        foreach got [responses $element] { checkClose $got 0.0 1e-12 "$label: released after the restore" }
        # a model restored after wipe, and one rolled back to the start
        wipe
        database File db
        restore 1
        checkNumbers [responses $element] $atHold "$label: the holding step's forces after wipe and restore"
        restore 0
        foreach got [responses $element] { checkClose $got 0.0 0.0 "$label: nothing balanced at the start" }
    }
}
puts "beam_contact_release_forces: all checks passed"
