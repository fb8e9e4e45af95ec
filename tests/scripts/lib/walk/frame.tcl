# Walk cases of the frame pieces: the beam integration rules (a yielding fiber cantilever of
# forceBeamColumn) and the coordinate transformations (the same cantilever under an axial load
# in the plane and in space), pushed to and fro at the tip past yield.

# a 10 x 10 steel fiber section (tag 1; My = 10000, tip yield near 1.4) and an elastic one (2)
set frameSections2d {
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 { patch rect 1 4 2 -5.0 -5.0 5.0 5.0 }
    section Elastic 2 29000.0 100.0 833.0
}
set frameSections3d {
    uniaxialMaterial Steel01 1 60.0 29000.0 0.02
    section Fiber 1 -GJ 1.0e7 { patch rect 1 4 4 -5.0 -5.0 5.0 5.0 }
    section Elastic 2 29000.0 100.0 833.0 833.0 11000.0 1400.0
}
proc frameCase {name covers ndm model {a 0.8} args} {
    set refused {}
    set options {}
    foreach {option value} $args {
        if {$option eq "-refused"} { set refused $value } else { lappend options $option $value }
    }
    if {$ndm == 2} {
        set ndf 3
        set nodes "node 1 0.0 0.0; node 2 0.0 100.0; fix 1 1 1 1"
        set sections $::frameSections2d
        set loads {
            timeSeries Constant 1
            pattern Plain 1 1 { load 2 0.0 -50.0 0.0 }
            timeSeries Linear 2
            pattern Plain 2 2 { load 2 1.0 0.0 0.0 }
        }
    } else {
        set ndf 6
        set nodes "node 1 0.0 0.0 0.0; node 2 0.0 0.0 100.0; fix 1 1 1 1 1 1 1"
        set sections $::frameSections3d
        set loads {
            timeSeries Constant 1
            pattern Plain 1 1 { load 2 0.0 0.0 -50.0 0.0 0.0 0.0 }
            timeSeries Linear 2
            pattern Plain 2 2 { load 2 1.0 0.3 0.0 0.0 0.0 0.0 }
        }
    }
    set common [list $ndm $ndf "$nodes\n$sections\n$model" $loads {
        constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 50 0
        algorithm Newton; integrator DisplacementControl 2 1 0.01; analysis Static
    } -step "integrator DisplacementControl 2 1 \[walkCycle $a\]; analyze 1" -row {eleResponse 1 force} {*}$options]
    if {$refused ne ""} {
        walkRefused $name $covers [lindex $refused 1] [lindex $refused 0] {*}$common
    } else {
        walkCase $name $covers {*}$common
    }
}

# --- integration rules, each in a plane forceBeamColumn on a PDelta transformation
foreach {rule words} {
    Lobatto {Lobatto 1 5}
    Legendre {Legendre 1 4}
    Radau {Radau 1 4}
    NewtonCotes {NewtonCotes 1 4}
    Trapezoidal {Trapezoidal 1 4}
    HingeMidpoint {HingeMidpoint 1 10.0 1 10.0 2}
    HingeRadau {HingeRadau 1 10.0 1 10.0 2}
    HingeRadauTwo {HingeRadauTwo 1 10.0 1 10.0 2}
    HingeEndpoint {HingeEndpoint 1 10.0 1 10.0 2}
    UserHinge {UserHinge 2 1 1 0.05 0.1 1 1 0.95 0.1}
    DistHinge {DistHinge Lobatto 3 1 10.0 1 10.0 2}
    RegularizedHinge {RegularizedHinge Lobatto 4 1 10.0 0.01 1 10.0 0.01 2}
    FixedLocation {FixedLocation 3 1 1 1 0.0 0.5 1.0}
    LowOrder {LowOrder 3 1 1 1 0.0 0.5 1.0 0.25 0.5 0.25}
    UserDefined {UserDefined 3 1 1 1 0.1 0.5 0.9 0.3 0.4 0.3}
    MidDistance {MidDistance 3 1 1 1 0.1 0.5 0.9}
} {
    set refused {}
    if {$rule in {UserDefined MidDistance FixedLocation LowOrder UserHinge}} {
        set refused {save "the rules of given points and weights have no record, so the element that holds one is refused"}
    }
    # (a refused rule's case lists the rule alone: the element travels with the others)
    set covers [expr {$refused eq "" ? [list [list beamIntegration $rule] {element forceBeamColumn}] : [list [list beamIntegration $rule]]}]
    frameCase beamIntegration/$rule $covers 2 "
        geomTransf PDelta 1
        element forceBeamColumn 1 1 2 1 $words
    " 0.8 -refused $refused {*}[expr {$refused ne "" ? {-says "*beamIntegration (*Integration) of element 1 (ForceBeamColumn2d) cannot be saved*"} : {}}]
}

# --- transformations: plane and space forms, each a class of its own
foreach transf {Linear PDelta LinearWithPDelta Corotational} {
    frameCase geomTransf/$transf [list [list geomTransf $transf] {element dispBeamColumn}] 2 "
        geomTransf $transf 1
        element dispBeamColumn 1 1 2 1 Lobatto 1 4
    "
}
foreach transf {Linear PDelta Corotational} {
    frameCase geomTransf/$transf/3d [list [list geomTransf $transf] {element forceBeamColumn}] 3 "
        geomTransf $transf 1 1.0 0.0 0.0
        element forceBeamColumn 1 1 2 1 Lobatto 1 4
    "
}
# joint offsets travel with the transformation
frameCase geomTransf/Linear/offset {{geomTransf Linear}} 2 {
    geomTransf Linear 1 -jntOffset 0.0 2.0 0.0 -3.0
    element dispBeamColumn 1 1 2 1 Lobatto 1 4
}
