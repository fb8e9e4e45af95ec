source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# Chains of ties: a tie (rigidLink, equalDOF, rigidDiaphragm) whose retained node is itself the
# constrained node of another tie. The Lagrange handler enforces every constraint row as it stands,
# so it is the reference; the Transformation handler must reach the same state of every node, in
# static, transient and eigen analyses.
#
# Each case: a model (nodes, masses, elements, ties, fixities) and its loads. Where the chain can be
# flattened (each node tied straight to the node that ends its chain, with the same motion), the
# flat model's eigenvalues are an exact reference for the chained model's.

set cases {
    beam-then-bar {
        model basic -ndm 2 -ndf 3
        # cantilever 1-2, node 3 on a rigid arm from 2, node 4 at 3 following its translations
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 3 1.5 2.5 -mass 2.0 2.0 0.3; node 4 1.5 2.5 -mass 0.5 0.5 0.0
        fix 1 1 1 1; fix 4 0 0 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
        rigidLink bar 3 4
    } {
        load 3 5.7 -2.0 1.3; load 4 1.0 0.5 0.0
    } {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1; node 3 1.5 2.5 -mass 2.5 2.5 0.3
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
    }
    beam-then-equalDOF {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 3 1.5 2.5 -mass 2.0 2.0 0.3; node 4 1.5 2.5 -mass 0.5 0.5 0.0
        fix 1 1 1 1; fix 4 0 0 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
        equalDOF 3 4 1 2
    } {
        load 3 5.7 -2.0 1.3; load 4 1.0 0.5 0.0
    } {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1; node 3 1.5 2.5 -mass 2.5 2.5 0.3
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
    }
    two-rigid-beams {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 3 1.5 2.5 -mass 2.0 2.0 0.3; node 4 -0.5 3.5 -mass 0.7 0.4 0.2
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
        rigidLink beam 3 4
    } {
        load 3 5.7 -2.0 1.3; load 4 -1.0 0.5 0.8
    } {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 3 1.5 2.5 -mass 2.0 2.0 0.3; node 4 -0.5 3.5 -mass 0.7 0.4 0.2
        fix 1 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        rigidLink beam 2 3
        rigidLink beam 2 4
    }
    equalDOF-chain {
        model basic -ndm 2 -ndf 3
        # three columns; the second follows the first's sway, the third the second's
        node 1 0.0 0.0; node 2 0.0 3.0 -mass 1.0 1.0 0.0
        node 3 4.0 0.0; node 4 4.0 3.0 -mass 2.0 1.0 0.0
        node 5 8.0 0.0; node 6 8.0 3.0 -mass 1.5 1.0 0.0
        fix 1 1 1 1; fix 3 1 1 1; fix 5 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        element elasticBeamColumn 2 3 4 10.0 1000.0 3.0 1
        element elasticBeamColumn 3 5 6 10.0 1000.0 1.0 1
        equalDOF 2 4 1
        equalDOF 4 6 1
    } {
        load 2 3.0 -1.0 0.2; load 6 2.0 0.0 -0.4
    } {
        model basic -ndm 2 -ndf 3
        node 1 0.0 0.0; node 2 0.0 3.0 -mass 1.0 1.0 0.0
        node 3 4.0 0.0; node 4 4.0 3.0 -mass 2.0 1.0 0.0
        node 5 8.0 0.0; node 6 8.0 3.0 -mass 1.5 1.0 0.0
        fix 1 1 1 1; fix 3 1 1 1; fix 5 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        element elasticBeamColumn 2 3 4 10.0 1000.0 3.0 1
        element elasticBeamColumn 3 5 6 10.0 1000.0 1.0 1
        equalDOF 2 4 1
        equalDOF 2 6 1
    }
    deep-mixed-tree {
        model basic -ndm 2 -ndf 3
        # depth five (2 <- 3 <- 4 <- 5 <- 6 <- 7) with a branch (3 <- 8), and a second column (9-10)
        # whose top is tied into the chain at node 5: its own free DOFs sit in the middle of the chain
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 3 1.0 2.5 -mass 0.5 0.5 0.05; node 4 2.0 2.0 -mass 0.3 0.3 0.0
        node 5 2.0 2.0 -mass 0.4 0.2 0.02; node 6 3.0 1.5 -mass 0.6 0.6 0.03
        node 7 3.0 1.5 -mass 0.2 0.2 0.0; node 8 -1.0 3.0 -mass 0.3 0.3 0.01
        node 9 2.0 0.0
        fix 1 1 1 1; fix 9 1 1 1; fix 4 0 0 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        element elasticBeamColumn 2 9 5 8.0 1000.0 1.5 1
        rigidLink beam 2 3
        rigidLink bar 3 4
        equalDOF 4 5 2
        rigidLink beam 5 6
        equalDOF 6 7 1 2 3
        rigidLink beam 3 8
    } {
        load 3 1.0 -2.0 0.3; load 4 0.5 0.0 0.7; load 5 2.0 1.0 -0.2
        load 6 -1.0 0.4 0.1; load 7 0.3 -0.6 0.2; load 8 0.8 0.2 -0.5
    } {}
    imposed-along-chain {
        model basic -ndm 2 -ndf 3
        # node 3 shares node 2's sway, keeps its own vertical and rotation (a column 5-3) and has a
        # prescribed rotation; node 4 hangs on a rigid arm from 3, node 6 on an arm from 4
        node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
        node 5 1.0 0.0; node 3 1.0 2.0 -mass 0.8 0.8 0.0
        node 4 1.5 2.5 -mass 0.5 0.5 0.05; node 6 2.0 2.2 -mass 0.4 0.4 0.02
        fix 1 1 1 1; fix 5 1 1 1
        geomTransf Linear 1
        element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
        element elasticBeamColumn 2 5 3 10.0 1000.0 1.0 1
        equalDOF 2 3 1
        rigidLink beam 3 4
        rigidLink beam 4 6
    } {
        load 4 5.7 -2.0 1.3; load 6 1.0 0.5 0.2
        sp 3 3 0.002
        sp 2 3 -0.001
    } {}
    diaphragm-balcony-3d {
        model basic -ndm 3 -ndf 6
        # one storey, four columns, a rigid floor (perpendicular z) with its master at the centre;
        # the corner 6 carries a balcony node 10 on a rigid arm, and node 11 below the balcony's
        # end (a column from 12) follows node 10's translations
        node 1 0.0 0.0 0.0; node 2 4.0 0.0 0.0; node 3 4.0 4.0 0.0; node 4 0.0 4.0 0.0
        node 5 0.0 0.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 6 4.0 0.0 3.0 -mass 0.5 0.5 0.5 0.01 0.01 0.0
        node 7 4.0 4.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 8 0.0 4.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 9 2.0 2.0 3.0 -mass 4.0 4.0 0.0 0.0 0.0 5.0
        node 10 5.5 -0.5 3.2 -mass 1.0 1.0 1.0 0.02 0.02 0.02
        node 11 5.5 -0.5 3.2 -mass 0.2 0.2 0.2 0.0 0.0 0.0
        node 12 5.5 -0.5 0.0
        foreach n {1 2 3 4 12} { fix $n 1 1 1 1 1 1 }
        fix 9 0 0 1 1 1 0
        geomTransf Linear 1 1.0 0.0 0.0
        foreach {e i j} {1 1 5 2 2 6 3 3 7 4 4 8} {
            element elasticBeamColumn $e $i $j 0.01 2.0e6 8.0e5 2.0e-4 1.0e-4 1.5e-4 1
        }
        element elasticBeamColumn 5 12 11 0.004 2.0e6 8.0e5 1.0e-4 5.0e-5 4.0e-5 1
        rigidDiaphragm 3 9 5 6 7 8
        rigidLink beam 6 10
        equalDOF 10 11 1 2 3
    } {
        load 9 12.0 -5.0 0.0 0.0 0.0 3.0
        load 10 2.0 1.5 -4.0 0.3 -0.2 0.5
        load 11 -1.0 0.5 -1.0 0.0 0.1 0.0
    } {}
    linked-master-3d {
        model basic -ndm 3 -ndf 6
        # the floor's master is itself on a rigid arm from the top of a core column (13-14)
        node 1 0.0 0.0 0.0; node 2 4.0 0.0 0.0; node 3 4.0 4.0 0.0; node 4 0.0 4.0 0.0
        node 5 0.0 0.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 6 4.0 0.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 7 4.0 4.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 8 0.0 4.0 3.0 -mass 0.5 0.5 0.5 0.0 0.0 0.0
        node 9 2.0 2.0 3.0 -mass 4.0 4.0 0.0 0.0 0.0 5.0
        node 13 1.0 1.5 0.0; node 14 1.0 1.5 3.0 -mass 0.3 0.3 0.3 0.01 0.01 0.01
        foreach n {1 2 3 4 13} { fix $n 1 1 1 1 1 1 }
        geomTransf Linear 1 1.0 0.0 0.0
        foreach {e i j} {1 1 5 2 2 6 3 3 7 4 4 8} {
            element elasticBeamColumn $e $i $j 0.01 2.0e6 8.0e5 2.0e-4 1.0e-4 1.5e-4 1
        }
        element elasticBeamColumn 5 13 14 0.05 2.0e6 8.0e5 4.0e-3 2.0e-3 3.0e-3 1
        rigidLink beam 14 9
        rigidDiaphragm 3 9 5 6 7 8
    } {
        load 9 12.0 -5.0 0.0 0.0 0.0 3.0
        load 7 1.0 2.0 -3.0 0.1 0.0 0.0
        load 14 0.0 0.0 -2.0 0.0 0.2 0.0
    } {}
    rigid-arms-3d {
        model basic -ndm 3 -ndf 6
        # a 3-D cantilever 1-2 with three rigid arms in a row and a bar at the end
        node 1 0.0 0.0 0.0; node 2 0.0 0.0 2.0 -mass 1.0 1.0 1.0 0.1 0.1 0.1
        node 3 1.0 0.5 2.5 -mass 0.5 0.5 0.5 0.05 0.05 0.05
        node 4 1.5 -1.0 3.0 -mass 0.5 0.5 0.5 0.02 0.03 0.04
        node 5 0.5 -1.5 2.0 -mass 0.2 0.3 0.4 0.01 0.01 0.01
        node 6 0.5 -1.5 2.0 -mass 0.3 0.3 0.3 0.0 0.0 0.0
        fix 1 1 1 1 1 1 1; fix 6 0 0 0 1 1 1
        geomTransf Linear 1 1.0 0.0 0.0
        element elasticBeamColumn 1 1 2 0.01 2.0e6 8.0e5 2.0e-4 1.0e-4 1.5e-4 1
        rigidLink beam 2 3
        rigidLink beam 3 4
        rigidLink beam 4 5
        rigidLink bar 5 6
    } {
        load 3 1.0 -0.5 0.3 0.1 0.0 0.2; load 4 0.0 0.8 -0.4 0.0 0.3 0.0
        load 5 -0.3 0.2 0.1 0.05 0.0 -0.1; load 6 0.4 0.4 -0.2 0.0 0.0 0.0
    } {
        model basic -ndm 3 -ndf 6
        node 1 0.0 0.0 0.0; node 2 0.0 0.0 2.0 -mass 1.0 1.0 1.0 0.1 0.1 0.1
        node 3 1.0 0.5 2.5 -mass 0.5 0.5 0.5 0.05 0.05 0.05
        node 4 1.5 -1.0 3.0 -mass 0.5 0.5 0.5 0.02 0.03 0.04
        node 5 0.5 -1.5 2.0 -mass 0.5 0.6 0.7 0.01 0.01 0.01
        fix 1 1 1 1 1 1 1
        geomTransf Linear 1 1.0 0.0 0.0
        element elasticBeamColumn 1 1 2 0.01 2.0e6 8.0e5 2.0e-4 1.0e-4 1.5e-4 1
        rigidLink beam 2 3
        rigidLink beam 2 4
        rigidLink beam 2 5
    }
}

proc build {model loads handler} {
    wipe
    apply [list {} $model]
    timeSeries Linear 1
    pattern Plain 1 1 $loads
    constraints {*}$handler
    numberer RCM
    system FullGeneral
    test NormDispIncr 1.0e-12 10
    algorithm Linear
}

proc state {what} {
    set out {}
    foreach n [getNodeTags] { lappend out $n [$what $n] }
    return $out
}

# Every DOF of every node against the reference, relative to the largest value of the reference.
proc compare {got ref tol msg} {
    set scale 0.0
    foreach {n values} $ref { foreach v $values { set scale [expr {max($scale, abs($v))}] } }
    check {$scale > 0.0} "$msg: the reference moves"
    foreach {n values} $ref {
        set mine [dict get $got $n]
        set dof 0
        foreach v $values m $mine {
            incr dof
            checkClose [expr {$m / $scale}] [expr {$v / $scale}] $tol "$msg: node $n DOF $dof"
        }
    }
}

proc staticRun {model loads handler} {
    build $model $loads $handler
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "static with $handler"
    return [state nodeDisp]
}

# Newmark (average acceleration) under the ramped loads; the state after 20 steps.
proc transientRun {model loads handler} {
    build $model $loads $handler
    integrator Newmark 0.5 0.25
    analysis Transient
    checkEqual [analyze 20 0.01] 0 "transient with $handler"
    return [list [state nodeDisp] [state nodeVel] [state nodeAccel]]
}

proc eigenRun {model handler n} {
    build $model {} $handler
    integrator LoadControl 1.0
    analysis Static
    return [eigen -fullGenLapack $n]
}

# The shapes of the modes at every node, each mode's sign fixed by its largest entry.
proc shapes {n} {
    set out {}
    for {set m 1} {$m <= $n} {incr m} {
        set big 0.0
        foreach tag [getNodeTags] { foreach v [nodeEigenvector $tag $m] { if {abs($v) > abs($big)} { set big $v } } }
        foreach tag [getNodeTags] {
            set mode {}
            foreach v [nodeEigenvector $tag $m] { lappend mode [expr {$big < 0.0 ? -$v : $v}] }
            dict set out $m $tag $mode
        }
    }
    return $out
}

foreach {name model loads flat} $cases {
    # Static: one linear solve each; Lagrange's saddle-point system and Transformation's reduced one
    # are both well scaled here (stiffnesses 1e2 to 1e6), so they agree to rounding: 1e-9.
    # Penalty (alpha 1e12) leaves the ties stretched by f / alpha, and each link of a chain adds its
    # lever arms: about 1e-7 of the largest motion, 1e-5 with room.
    set ref [staticRun $model $loads Lagrange]
    compare [staticRun $model $loads Transformation] $ref 1e-9 "$name static: Transformation"
    compare [staticRun $model $loads {Penalty 1.0e12 1.0e12}] $ref 1e-5 "$name static: Penalty"

    # Transient: 20 steps of the same linear recurrence, mass through the chain: 1e-9. A prescribed
    # value's own velocity and acceleration are no unknowns of the Transformation handler (with or
    # without a chain), so the prescribed DOFs stay held at zero here.
    set held [regsub -all {(sp \d+ \d+) [-0-9.e]+} $loads {\1 0.0}]
    set ref [transientRun $model $held Lagrange]
    set got [transientRun $model $held Transformation]
    foreach r $ref g $got kind {displacement velocity acceleration} {
        compare $g $r 1e-9 "$name transient $kind: Transformation"
    }

    # Eigen: the flat model is exact where there is one (a dense generalized solve of the same
    # reduced matrices in another basis: 1e-9). Penalty's ties shift the eigenvalues by about
    # k / alpha and the dense solve's rounding grows with alpha / k: at alpha 1e10 both are near
    # 1e-7 for these stiffnesses (k up to 1e4 per unit of lever arm), so 1e-5.
    set modes [expr {[string match {*-ndm 2 *} $model] ? 3 : 4}]
    set chained [eigenRun $model Transformation $modes]
    set chainedShapes [shapes $modes]
    set penalty [eigenRun $model {Penalty 1.0e10 1.0e10} $modes]
    checkEqual [llength $chained] $modes "$name: the eigenvalues"
    foreach a $chained b $penalty { checkClose [expr {$a / $b}] 1.0 1e-5 "$name eigenvalue against Penalty" }
    if {$flat ne ""} {
        foreach a $chained b [eigenRun $flat Transformation $modes] {
            checkClose [expr {$a / $b}] 1.0 1e-9 "$name eigenvalue against the flat model"
        }
        # every node of the flat model has the same mass-normalised shapes in the chained one
        dict for {m nodes} [shapes $modes] {
            compare [dict get $chainedShapes $m] $nodes 1e-9 "$name shape of mode $m"
        }
    }
}

# A mass hung on a chain: node 3 shares node 2's sway and has only mass in its other DOFs, node 4
# (mass only) sits on a rigid arm from node 3. Node 4's inertia couples node 3's own equations with
# node 2's, and no element does: the systems that store only the entries of the equation graph must
# still get them. Reference: Lagrange with the dense system; 10 steps of one linear recurrence, 1e-9.
set hung {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 2.0 -mass 1.0 1.0 0.1
    node 3 0.0 2.0 -mass 0.5 0.5 0.1; node 4 1.5 2.5 -mass 2.0 2.0 0.3
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
    equalDOF 2 3 1
    rigidLink beam 3 4
}
proc hungRun {model handler sys} {
    build $model { load 4 5.7 -2.0 1.3 } $handler
    system $sys
    integrator Newmark 0.5 0.25
    analysis Transient
    checkEqual [analyze 10 0.01] 0 "hung mass with $handler and $sys"
    return [state nodeDisp]
}
set ref [hungRun $hung Lagrange FullGeneral]
foreach sys {BandGeneral ProfileSPD SparseGeneral UmfPack FullGeneral} {
    compare [hungRun $hung Transformation $sys] $ref 1e-9 "hung mass with $sys"
}

# A loop of ties (2 follows 3, 3 follows 2) has no unknown to end on: refused, with the nodes.
proc written {body} {
    set log [file join [pwd] chained_ties.log]
    logFile $log
    uplevel 1 $body
    logFile [file join [pwd] chained_ties_rest.log]
    set f [open $log r]; set text [read $f]; close $f
    return $text
}
wipe
model basic -ndm 2 -ndf 3
node 1 0.0 0.0; node 2 0.0 2.0; node 3 0.0 2.0; node 4 1.0 2.0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 2.0 1
equalDOF 3 2 1 2 3
equalDOF 2 3 1 2 3
rigidLink bar 3 4
constraints Transformation
integrator LoadControl 1.0
analysis Static
set said [written { set r [analyze 1] }]
check {$r < 0} "a loop of ties is refused: $r"
check {[string first "close a loop through nodes 2 3" $said] >= 0 || [string first "close a loop through nodes 3 2" $said] >= 0} "the loop is named: $said"
