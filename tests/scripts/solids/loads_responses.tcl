# Uniaxial J2 plasticity through the solids, element loads (edge pressure, body force, self-weight
# factors), responses and recorders, and the block generators' numbering and geometry.
#   J2: E = 200000, nu = 0.3, yield 250, linear hardening H = 1000: yield at 1.25e-3; at eps = 0.01
#   eps_p = (2000 - 250) / 201000, sigma = 250 + H eps_p = 258.706468.
#   Unit square quad t = 0.5 with pressure 1: edge force 1 per unit length outward, sigma = 1/t = +2.
#   Unit cube with b3 = -10 per volume: base reactions 10, 5 under a self-weight load at factor 0.5;
#   the twenty-node brick's body force is per mass: with rho = 2, 20.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]

proc staticSetup {{steps 1}} {
    constraints Transformation; numberer RCM; system UmfPack
    test NormDispIncr 1e-12 25; algorithm Newton; integrator LoadControl [expr {1.0/$steps}]; analysis Static
}

# ---- uniaxial J2 -------------------------------------------------------------------------------
set K [expr {200000.0/(3*(1 - 0.6))}]
set G [expr {200000.0/(2*1.3)}]
set sigma [expr {250 + 1000*(2000.0 - 250)/201000}]
checkClose $sigma 258.706468 1e-8 "the hand value"
foreach kind {quad enhancedQuad Tri31 stdBrick bbarBrick 20NodeBrick} {
    wipe
    set space [expr {$kind in {stdBrick bbarBrick 20NodeBrick}}]
    if {$space} { model basic -ndm 3 -ndf 3 } else { model basic -ndm 2 -ndf 2 }
    nDMaterial J2Plasticity 1 $K $G 250 250 0 1000
    switch $kind {
        quad         { block2D 1 1 1 1 quad "1.0 PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0 1} }
        enhancedQuad { block2D 1 1 1 1 enhancedQuad "PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0 1} }
        Tri31 {
            node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
            element Tri31 1 1 2 3 1.0 PlaneStress 1; element Tri31 2 1 3 4 1.0 PlaneStress 1
        }
        20NodeBrick  { twentyNodeGrid 1 1 1 1.0 1.0 1.0 }
        default      { block3D 1 1 1 1 1 $kind 1 {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} }
    }
    # x = 0 held along x, one node pinned, the rest free to contract; x = 1 pulled to eps = 0.01
    timeSeries Linear 1
    pattern Plain 1 1 {
        foreach n [getNodeTags] {
            set c [nodeCoord $n]
            if {[lindex $c 0] == 0.0} {
                set pin [expr {[lindex $c 1] == 0.0 && ($space == 0 || [lindex $c 2] == 0.0)}]
                if {$space} { fix $n 1 $pin [expr {$pin || [lindex $c 2] == 0.0 && [lindex $c 1] == 1.0}] } else { fix $n 1 $pin }
            } elseif {[lindex $c 0] == 1.0} {
                sp $n 1 0.01
            }
        }
    }
    staticSetup 20
    check {[analyze 20] == 0} "$kind: the pull converges"
    set n [expr {$space ? 6 : 3}]
    set stresses [eleResponse 1 stresses]
    check {[llength $stresses] % $n == 0 && [llength $stresses] > 0} "$kind: stresses"
    set i 0
    foreach s $stresses {
        checkClose $s [expr {$i % $n == 0 ? $sigma : 0.0}] 1e-6 "$kind: stress component $i after yield"
        incr i
    }
}

# ---- edge pressure and body forces ----------------------------------------------------------------
foreach kind {quad Tri31} {
    wipe
    model basic -ndm 2 -ndf 2
    nDMaterial ElasticIsotropic 1 1000 0.25
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    if {$kind eq "quad"} {
        element quad 1 1 2 3 4 0.5 PlaneStress 1 1.0 0.0 0.0 0.0
    } else {
        element Tri31 1 1 2 3 0.5 PlaneStress 1 1.0 0.0 0.0 0.0
        element Tri31 2 1 3 4 0.5 PlaneStress 1 1.0 0.0 0.0 0.0
    }
    fix 1 1 1; fix 2 0 1; fix 4 1 0
    staticSetup
    check {[analyze 1] == 0} "$kind pressure"
    foreach e [getEleTags] {
        set s [eleResponse $e stress]
        foreach v $s c {2.0 2.0 0.0} { if {$c ne ""} { checkClose $v $c 1e-12 "$kind pressure 1 on t = 0.5: stress" } }
    }
    checkClose [nodeDisp 3 1] [expr {2.0*0.75/1000}] 1e-12 "$kind pressure: corner displacement"
}

proc baseReaction {} {
    reactions
    set sum 0.0
    foreach n [getNodeTags] { if {[nodeCoord $n 3] == 0.0} { set sum [expr {$sum + [nodeReaction $n 3]}] } }
    return $sum
}
foreach {kind selfWeight expected} {stdBrick 0 10.0 stdBrick 1 5.0 bbarBrick 0 10.0 bbarBrick 1 5.0 20NodeBrick 0 20.0 20NodeBrick 1 10.0} {
    wipe
    model basic -ndm 3 -ndf 3
    nDMaterial ElasticIsotropic 1 1000 0.25 2.0
    if {$kind eq "20NodeBrick"} {
        twentyNodeGrid 1 1 1 1.0 1.0 1.0 1 0.0 0.0 -10.0
    } else {
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node $n $x $y $z }
        element $kind 1 1 2 3 4 5 6 7 8 1 0.0 0.0 -10.0
    }
    foreach n [getNodeTags] { if {[nodeCoord $n 3] == 0.0} { fix $n 1 1 1 } }
    timeSeries Linear 1
    pattern Plain 1 1 { if {$selfWeight} { eleLoad -ele 1 -type -selfWeight } }
    constraints Plain; numberer RCM; system UmfPack
    test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 0.5; analysis Static
    check {[analyze 1] == 0} "$kind body force"
    checkClose [baseReaction] $expected 1e-10 "$kind body force: base reaction (self-weight load $selfWeight, factor 0.5)"
}

# ---- quad3d: twelve force labels, forces balancing the loads --------------------------------------
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000 0.3
node 1 0 2 0; node 2 1 2 0; node 3 1 2 1; node 4 0 2 1
element quad3d 1 1 2 3 4 1 PlaneStress 1
fix 1 1 1 1; fix 2 0 1 1; fix 3 0 1 0; fix 4 1 1 0
recorder Element -xml quad3d_forces.xml -ele 1 forces
timeSeries Linear 1
pattern Plain 1 1 { load 2 1 0 0; load 3 1 0 0 }
staticSetup
analyze 1
set f [eleResponse 1 forces]
checkEqual [llength $f] 12 "quad3d forces: twelve values"
foreach v $f expected {-1 0 0 1 0 0 1 0 0 -1 0 0} { checkClose $v $expected 1e-12 "quad3d resisting force" }
foreach i {0 1 2 3} v [lrange [eleResponse 1 stresses] 0 2] expected {2 0 0} { if {$v ne ""} { checkClose $v $expected 1e-12 "quad3d in x-z: stress" } }
remove recorders
set fh [open quad3d_forces.xml]; set xml [read $fh]; close $fh
set labels [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml]
set names {}
foreach {all name} $labels { lappend names $name }
checkEqual $names {P1_1 P2_1 P3_1 P1_2 P2_2 P3_2 P1_3 P2_3 P3_3 P1_4 P2_4 P3_4} "quad3d force labels"
check {[string first {eleType="FourNodeQuad3d"} $xml] >= 0} "quad3d element output type"

# the point responses: "material k ..." reaches point k, without k nothing
checkEqual [llength [eleResponse 1 material 2 stress]] 3 "material 2 stress of quad3d"
foreach words {material {integrPoint 9 stress} {material 0 stress}} {
    check {[catch {eleResponse 1 {*}$words} r] || $r eq ""} "no response for 'eleResponse 1 $words'"
}

# ---- generators: numbering and geometry -----------------------------------------------------------
proc checkList {actual expected msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: length"
    foreach a $actual e $expected { checkClose $a $e 1e-12 $msg }
}
wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000 0.3
block2D 2 1 1 1 quad "1.0 PlaneStress 1" {1 0 0 2 2 0 3 2 1 4 0 1 5 1 -0.5}
checkList [eleNodes 1] {1 2 5 4} "block2D element 1"
checkList [eleNodes 2] {2 3 6 5} "block2D element 2"
checkList [nodeCoord 2] {1.0 -0.5} "block point 5 moves node 2"
checkList [getNodeTags] {1 2 3 4 5 6} "block2D nodes"
block2D 2 2 11 21 nineNodeMixedQuad 1 -numEleNodes 9 {1 0 2 2 2 2 3 2 4 4 0 4}
checkList [eleNodes 21] {11 13 19 17 12 16 18 14 15} "nine-node block: corners, mid-sides, centre"
checkList [nodeCoord 15] {1.0 3.0} "nine-node block centre"

# the bilinear map of Cook's corners: the mid-edge node of a 4 x 4 mesh at (48, 52)
wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1 0.3
block2D 4 4 1 1 quad "1.0 PlaneStress 1" {1 0 0 2 48 44 3 48 60 4 0 44}
checkList [nodeCoord [expr {1 + 4 + 2*5}]] {48.0 52.0} "Cook mesh mid-edge node"
checkList [nodeCoord 13] {24.0 37.0} "Cook mesh centre node"

wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000 0.3
block3D 1 1 1 1 1 stdBrick 1 {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1}
checkList [eleNodes 1] {1 2 4 3 5 6 8 7} "block3D element"
checkList [nodeCoord 8] {1.0 1.0 1.0} "block3D far corner"
# block2D in a space model meshes the plane of its points (here x-z)
block2D 2 1 101 11 quad3d "1.0 PlaneStress 1" {1 0 5 0 2 2 5 0 3 2 5 1 4 0 5 1}
checkList [eleNodes 12] {102 103 106 105} "block2D in ndm 3"
checkList [nodeCoord 106] {2.0 5.0 1.0} "block2D in ndm 3: node coordinates"
