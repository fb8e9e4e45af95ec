# Axial modes of a bar 10 x 1 x 1 (E = 1000, nu = 0, rho = 1), fixed at x = 0, transverse DOFs fixed:
# exact omega_k = (2k-1) (pi / 2L) sqrt(E / rho). A mesh of n linear elements (h = L / n) gives the
# discrete chain values with theta_k = (2k-1) pi / (2n):
#   lumped mass      omega^2 = (4E / rho h^2) sin^2(theta / 2),
#   consistent mass  omega^2 = (6E / rho h^2) (1 - cos theta) / (2 + cos theta),
# and the quadratic elements on 10 elements (4.967296, 14.902387, 24.842830).
# `eigen` prints its eigenvalues to seven digits, so they are compared at 1e-6; the mode shapes, at
# full precision, pin the discrete modes to 1e-10.
# The element's own rho with a density-free material gives the same modes and the same Newmark
# history as the material's density.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]
set pi [expr {acos(-1.0)}]

proc chain {n lumped} {
    global pi
    set h [expr {10.0/$n}]
    set out {}
    foreach k {1 2 3} {
        set th [expr {(2*$k - 1)*$pi/(2*$n)}]
        if {$lumped} {
            lappend out [expr {4000.0/($h*$h)*pow(sin($th/2), 2)}]
        } else {
            lappend out [expr {6000.0/($h*$h)*(1 - cos($th))/(2 + cos($th))}]
        }
    }
    return $out
}

# Builds the bar of n elements of `kind`; `rhoWhere` says whether the density is the material's or the
# element's (only the plane quadrilateral, quad3d and Tri31 take one).
proc bar {kind n {rhoWhere material}} {
    wipe
    set matRho [expr {$rhoWhere eq "material" ? 1.0 : 0.0}]
    set eleRho [expr {$rhoWhere eq "material" ? 0.0 : 1.0}]
    set h [expr {10.0/$n}]
    switch $kind {
        quad - enhancedQuad - bbarQuad - Tri31 {
            model basic -ndm 2 -ndf 2
            nDMaterial ElasticIsotropic 1 1000 0 $matRho
            for {set i 0} {$i <= $n} {incr i} {
                node [expr {$i + 1}] [expr {$i*$h}] 0; node [expr {$i + 101}] [expr {$i*$h}] 1
            }
            for {set i 1} {$i <= $n} {incr i} {
                set q [list $i [expr {$i + 1}] [expr {$i + 101}] [expr {$i + 100}]]
                switch $kind {
                    quad         { element quad $i {*}$q 1.0 PlaneStress 1 0.0 $eleRho 0.0 0.0 }
                    enhancedQuad { element enhancedQuad $i {*}$q PlaneStress 1 }
                    bbarQuad     { element bbarQuad $i {*}$q 1 }
                    Tri31 {
                        lassign $q a b c d
                        element Tri31 $i $a $b $c 1.0 PlaneStress 1 0.0 $eleRho 0.0 0.0
                        element Tri31 [expr {$i + 1000}] $a $c $d 1.0 PlaneStress 1 0.0 $eleRho 0.0 0.0
                    }
                }
            }
            foreach tag [getNodeTags] { fix $tag [expr {abs([nodeCoord $tag 1]) < 1e-12}] 1 }
        }
        nineNodeMixedQuad {
            model basic -ndm 2 -ndf 2
            nDMaterial ElasticIsotropic 1 1000 0 1.0
            block2D [expr {2*$n}] 2 1 1 nineNodeMixedQuad 1 -numEleNodes 9 {1 0 0 2 10 0 3 10 1 4 0 1}
            foreach tag [getNodeTags] { fix $tag [expr {abs([nodeCoord $tag 1]) < 1e-12}] 1 }
        }
        quad3d {
            model basic -ndm 3 -ndf 3
            nDMaterial ElasticIsotropic 1 1000 0 $matRho
            block2D $n 1 1 1 quad3d "1.0 PlaneStress 1 0.0 $eleRho 0.0 0.0" {1 0 0 0 2 10 0 0 3 10 1 0 4 0 1 0}
            foreach tag [getNodeTags] { fix $tag [expr {abs([nodeCoord $tag 1]) < 1e-12}] 1 1 }
        }
        stdBrick - bbarBrick {
            model basic -ndm 3 -ndf 3
            nDMaterial ElasticIsotropic 1 1000 0 1.0
            block3D $n 1 1 1 1 $kind 1 {1 0 0 0 2 10 0 0 3 10 1 0 4 0 1 0 5 0 0 1 6 10 0 1 7 10 1 1 8 0 1 1}
            foreach tag [getNodeTags] { fix $tag [expr {abs([nodeCoord $tag 1]) < 1e-12}] 1 1 }
        }
        20NodeBrick {
            model basic -ndm 3 -ndf 3
            nDMaterial ElasticIsotropic 1 1000 0 1.0
            twentyNodeGrid $n 1 1 [expr {10.0/$n}] 1.0 1.0
            foreach tag [getNodeTags] { fix $tag [expr {abs([nodeCoord $tag 1]) < 1e-12}] 1 1 }
        }
    }
}

proc omegas {} {
    set out {}
    foreach l [eigen -fullGenLapack 3] { lappend out [expr {sqrt($l)}] }
    return $out
}

# Both chains (lumped and consistent) have the modes u_j = sin(j theta_k) exactly: every node of
# section j moves u_j relative to the free end, to the eigenvector's full precision.
proc checkChainMode {k n what} {
    global pi
    set th [expr {(2*$k - 1)*$pi/(2*$n)}]
    set tip {}
    foreach tag [getNodeTags] { if {abs([nodeCoord $tag 1] - 10) < 1e-12} { lappend tip $tag } }
    set uTip [nodeEigenvector [lindex $tip 0] $k 1]
    foreach tag [getNodeTags] {
        set j [expr {round([nodeCoord $tag 1]*$n/10.0)}]
        checkClose [expr {[nodeEigenvector $tag $k 1]/$uTip}] [expr {sin($j*$th)/sin($n*$th)}] 1e-10 \
            "$what: mode $k shape at node $tag"
    }
}

set lumped20 [chain 20 1]
set consistent20 [chain 20 0]
foreach w {4.966018 14.867435 24.677191} l $lumped20 { checkClose [expr {sqrt($l)}] $w 1e-6 "lumped chain table" }
foreach w {4.968571 14.936377 24.996351} l $consistent20 { checkClose [expr {sqrt($l)}] $w 1e-6 "consistent chain table" }

foreach {kind expected} [list quad $lumped20 quad3d $lumped20 stdBrick $consistent20 bbarBrick $consistent20 \
                             enhancedQuad $consistent20 bbarQuad $consistent20] {
    bar $kind 20
    foreach w [omegas] l $expected k {1 2 3} {
        checkClose [expr {$w*$w}] $l 1e-6 "$kind, 20 elements: mode $k"
        checkChainMode $k 20 "$kind, 20 elements"
    }
}
foreach kind {20NodeBrick nineNodeMixedQuad} {
    bar $kind 10
    foreach w [omegas] expected {4.967296 14.902387 24.842830} k {1 2 3} {
        checkClose $w $expected 1e-6 "$kind, 10 elements: mode $k"
    }
}

# the element's rho with a density-free material: same modes, same Newmark history
proc history {} {
    timeSeries Sine 1 0.0 1.0 0.5
    pattern Plain 1 1 { foreach tag [getNodeTags] { if {abs([nodeCoord $tag 1] - 10) < 1e-12} { load $tag 1.0 {*}[lrepeat [expr {[llength [nodeCoord $tag]] - 1}] 0.0] } } }
    rayleigh 0.1 0.0 0.0 0.0
    constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
    set tip [lindex [getNodeTags] end]
    set out {}
    for {set s 0} {$s < 20} {incr s} { analyze 1 0.05; lappend out [nodeDisp $tip 1] }
    return $out
}
foreach kind {quad quad3d Tri31} {
    bar $kind 20 material
    set withMaterial [omegas]
    set historyMaterial [history]
    bar $kind 20 element
    set withElement [omegas]
    set historyElement [history]
    foreach a $withMaterial b $withElement { checkClose $b $a 1e-12 "$kind: element rho gives the material density's modes" }
    check {abs([lindex $historyMaterial end]) > 1e-6} "$kind: the history moves"
    foreach a $historyMaterial b $historyElement { checkClose $b $a 1e-12 "$kind: element rho gives the same Newmark history" }
}
