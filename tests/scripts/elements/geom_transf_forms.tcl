# geomTransf: what each form builds, seen through the basic deformations of a member whose end J is
# turned by theta (the rigid offsets move the element end across), and the refusals that the other
# forms get. A member from (0, 0) to (4, 0) with offsets (0, 0.5) at I and (0, -0.5) at J runs from
# (0, 0.5) to (4, -0.5): L = sqrt(17), c = 4/L, s = -1/L, and a turn theta of node J gives
#   ub0 = (s oJx - c oJy) theta = 2 theta / L,  ub1 = -b theta,  ub2 = (1 - b) theta,
#   b = (c oJx + s oJy) / L = 1/34.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) element_cases.tcl]

logFile run.log

# the basic deformations of element 1 on transformation $transf after a turn theta of node J
proc turnedEnd {transf theta} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 4 0
    fix 1 1 1 1; fix 2 1 1 0
    uplevel #0 $transf
    section Elastic 1 1000 10 50
    element forceBeamColumn 1 1 2 3 1 [lindex $transf 2]
    pattern Plain 1 Linear [list sp 2 3 $theta]
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "the turn of node J ($transf)"
    return [eleResponse 1 basicDeformation]
}

set theta 0.001
set L [expr {sqrt(17.0)}]
foreach {transf expected} [list \
    {geomTransf Linear 1} [list 0.0 0.0 $theta] \
    {geomTransf PDelta 2 -jntOffset 0 0.5 0 -0.5} [list [expr {2 * $theta / $L}] [expr {-$theta / 34}] [expr {33 * $theta / 34}]] \
    {geomTransf Linear 5 -jntOffset 1 1 0 0 -jntOffset 0 0.5 0 -0.5} [list [expr {2 * $theta / $L}] [expr {-$theta / 34}] [expr {33 * $theta / 34}]] \
] {
    foreach u [turnedEnd $transf $theta] e $expected k {0 1 2} {
        checkClose $u $e 1e-12 "$transf: ub$k"
    }
}
checkEqual [catch {geomTransf Linear 9}] 0 "a fresh definition returns 0"
checkEqual [catch {geomTransf LinearInt 8 -jntOffset 0 0.5 0 0}] 0 "the interaction beam's transformation in the plane"
checkEqual [catch {geomTransf Corotational 10 -jntOffset 0 0.5 0 0}] 0 "the corotational one"

# PDelta and LinearWithPDelta build one class: a column under axial load P and a lateral load H
# drifts the same with either, and more than with the linear transformation (P-Delta adds P D / L).
proc columnDrift {type} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 10
    fix 1 1 1 1
    geomTransf $type 3
    element elasticBeamColumn 1 1 2 10 1000 50 3
    pattern Plain 1 Linear { load 2 1.0 -100.0 0.0 }
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 20; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    checkEqual [analyze 1] 0 "column on $type"
    return [nodeDisp 2 1]
}
set linear [columnDrift Linear]
set pdelta [columnDrift PDelta]
set withPDelta [columnDrift LinearWithPDelta]
checkClose $linear [expr {1.0 * 1000.0 / (3 * 1000.0 * 50)}] 1e-12 "linear drift H L^3 / (3 E I)"
checkEqual $withPDelta $pdelta "LinearWithPDelta drifts as PDelta"
check {$pdelta > 1.05 * $linear} "P-Delta drift $pdelta beyond the linear $linear"

# A second definition of a tag is refused and the first one stays: the element built on tag 1 is the
# plain linear member (no offsets).
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 4 0
geomTransf Linear 1
checkCases {
    {{geomTransf PDelta 1 -jntOffset 0 0.5 0 -0.5} "WARNING geomTransf PDelta 1: a coordinate transformation with tag 1 already exists"}
    {{geomTransf} "WARNING insufficient number of geomTransf arguments\nWant: geomTransf type? tag? <specific transf args>\n"}
}
fix 1 1 1 1; fix 2 1 1 0
section Elastic 1 1000 10 50
element forceBeamColumn 1 1 2 3 1 1
pattern Plain 1 Linear [list sp 2 3 $theta]
constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the turn on the kept definition"
checkNumbers [lrange [eleResponse 1 basicDeformation] 0 0] {0.0} "no offset: no axial deformation from the turn"

# A new model builder starts with an empty registry (the domain stays): tag 1 is unknown to a new
# element then.
model basic -ndm 2 -ndf 3
section Elastic 1 1000 10 50
checkCases {{{element forceBeamColumn 2 1 2 3 1 1} "WARNING element forceBeamColumn 2: no coordinate transformation with tag 1 exists"}}

# 3-D: LinearInt is refused without echoing its word; models without frame dofs refuse every form.
wipe
model basic -ndm 3 -ndf 6
set before [string length [logText]]
checkError {geomTransf LinearInt 1 0 0 1} "LinearInt in space"
checkEqual [string range [logText] $before end] "WARNING TclElmtBuilder - addGeomTransf - invalid Type\n" "no echo of the word"
foreach {ndm ndf} {3 3 2 2 3 4} {
    wipe
    model basic -ndm $ndm -ndf $ndf
    foreach form {{geomTransf Linear 1} {geomTransf Linear 1 0 0 1} {geomTransf Corotational 2 0 0 1}} {
        set before [string length [logText]]
        checkError $form "$form with ndm $ndm, ndf $ndf"
        checkEqual [string range [logText] $before end] \
            "WARNING NDM = $ndm and NDF = ${ndf}is imcompatible with available frame elements\n" "$form ($ndm, $ndf)"
    }
}
