# Cases of the simple bearings (elastomeric, single friction pendulum, flat slider) at the command
# level: orientation from the nodes or the words, the shear point, the end moments of a zero-length
# bearing, and the options of the commands.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc said {body} {
    logFile said.log
    set code [catch {uplevel #0 $body} result]
    logFile rest.log
    set f [open said.log r]; set text [read $f]; close $f
    regsub -all { \(simple_bearing_cases\.tcl line [0-9]+\)} $text {} text
    return [list $code $text]
}
proc printed {tag} {
    file delete printed.txt
    print -file printed.txt -ele $tag
    set f [open printed.txt]; set text [read $f]; close $f
    return $text
}
# every dof of node 2 prescribed: the given displacements of node 2 in one step
proc imposed {disp} {
    timeSeries Linear 1
    pattern Plain 1 1 { foreach {dof u} $::disp { sp 2 $dof $u } }
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "the imposed step"
}
proc space {x2 y2 z2} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 $x2 $y2 $z2
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    frictionModel Coulomb 1 0.05
}
set mats {-P 1 -T 2 -My 2 -Mz 2}

# A zero-length 3-D bearing without -orient has no local x: refused with its reason.
space 0 0 0
lassign [said "element elastomericBearing 1 1 2 100 10 0.1 $mats"] code text
checkEqual $code 1 "zero length without -orient"
check {[string first "ElastomericBearing3d::setUp() - element: 1\nincorrect dimension of orientation vectors\n" $text] == 0} \
    "zero length without -orient: $text"
# nodes apart along global Y without -orient: local x along Y, parallel to the default local y
space 0 1 0
lassign [said "element elastomericBearing 1 1 2 100 10 0.1 $mats"] code text
checkEqual $code 1 "along Y without -orient"
check {[string first "ElastomericBearing3d::setUp() - element: 1\ninvalid orientation vectors\n" $text] == 0} \
    "along Y without -orient: $text"
checkEqual [string trim [getEleTags]] "" "nothing added"

# Finite length along x with only local y given, (1 1 0): local x is the node vector and y is made
# orthogonal to it, (0 1 0): a displacement of node 2 of 0.01 along Y is a local uy of 0.01.
space 1 0 0
lassign [said "element elastomericBearing 1 1 2 100 10 0.1 $mats -orient 1 1 0"] code text
checkEqual [list $code $text] {0 {}} "only local y: no word"
set disp {1 0.0 2 0.01 3 0.0 4 0.0 5 0.0 6 0.0}
imposed $disp
checkClose [lindex [eleResponse 1 localDisplacement] 7] 0.01 1e-14 "local y made orthogonal to x"
# Both vectors given to a bearing of finite length: the nodes are ignored, named on a warning; local x
# = global Z, so a displacement along Z is the local ux.
space 1 0 0
lassign [said "element elastomericBearing 1 1 2 100 10 0.1 $mats -orient 0 0 1 0 1 0"] code text
checkEqual $text "WARNING ElastomericBearing3d::setUp() - element: 1\nignoring nodes and using specified local x vector to determine orientation\n" \
    "the given axes and the nodes"
set disp {1 0.0 2 0.0 3 0.01 4 0.0 5 0.0 6 0.0}
imposed $disp
checkClose [lindex [eleResponse 1 localDisplacement] 6] 0.01 1e-14 "local x is the given one"
# -orient with three values sets local y only (as above), six both, four is refused
space 0 0 1
lassign [said "element singleFPBearing 1 1 2 1 2.2 0.2 0.001 $mats -orient 1 0 0"] code text
checkEqual [list $code $text] {0 {}} "singleFPBearing -orient of three values"
# local x is the node vector, Z; local y X: the displacement along X is the local uy
set disp {1 0.01 2 0.0 3 0.0 4 0.0 5 0.0 6 0.0}
imposed $disp
checkClose [lindex [eleResponse 1 localDisplacement] 7] 0.01 1e-14 "three values are local y"
foreach {type positional} [list elastomericBearing {100 10 0.1} singleFPBearing {1 2.2 0.2 0.001} flatSliderBearing {1 0.001}] {
    space 0 0 1
    lassign [said "element $type 1 1 2 $positional $mats -orient 1 0 0 0"] code text
    checkEqual $code 1 "$type -orient of four values"
    checkEqual $text "WARNING insufficient arguments after -orient flag\n$type element: 1\n" "$type -orient of four values"
}

# A shear point at node I (-shearDist 0): the basic shear takes none of node I's rotation and -L
# times node J's. A plane bearing of length 2 along y (local x = Y, local y = -X).
foreach {rotated ub} {3 0.0 6 -0.02} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 2
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    element elastomericBearing 1 1 2 100 10 0.1 -P 1 -Mz 2 -shearDist 0.0
    timeSeries Linear 1
    pattern Plain 1 1 "foreach n {1 2} { foreach d {1 2 3} { sp \$n \$d 0.0 } }"
    pattern Plain 2 1 "sp [expr {$rotated == 3 ? 1 : 2}] 3 0.01"
    constraints Transformation; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 10
    algorithm Newton; integrator LoadControl 1.0; analysis Static
    check {[analyze 1] == 0} "a rotation of the node at dof $rotated"
    checkClose [lindex [eleResponse 1 basicDeformation] 1] $ub 1e-14 "shear point at node I, rotation at $rotated"
}

# A zero-length bearing under 1000 pushed by 0.05 carries N/2 u = 25 at each end whatever its
# shear point.
foreach s {0.5 0.2} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 0
    fix 1 1 1 1; fix 2 0 0 1
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
    element elastomericBearing 1 1 2 1000.0 10.0 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -shearDist $s
    pattern Plain 1 Linear {load 2 0 -1000 0}
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50; algorithm Newton
    integrator LoadControl 1; analysis Static
    check {[analyze 1] == 0} "gravity"
    loadConst -time 0
    pattern Plain 2 Linear {load 2 1 0 0}
    integrator DisplacementControl 2 1 0.005
    check {[analyze 10] == 0} "pushed to 0.05"
    set f [eleForce 1]
    checkClose [expr {abs([lindex $f 2])}] 25.0 1e-9 "shearDist $s: end moment at node I"
    checkClose [expr {abs([lindex $f 5])}] 25.0 1e-9 "shearDist $s: end moment at node J"
}

# -doRayleigh as the last word is honoured; -mass as the last word is passed over (mass 0).
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
uniaxialMaterial Elastic 1 1e8
uniaxialMaterial Elastic 2 1e6
frictionModel Coulomb 1 0.05
foreach {tag type positional} {1 singleFPBearing {1 2.2 0.2 0.001} 2 flatSliderBearing {1 0.001}} {
    element $type $tag 1 2 {*}$positional -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -doRayleigh
    check {[string first "addRayleigh: 1" [printed $tag]] >= 0} "$type -doRayleigh last: [printed $tag]"
    lassign [said "element $type [expr {$tag + 10}] 1 2 $positional -P 1 -Mz 2 -orient 0 1 0 -1 0 0 -mass"] code text
    checkEqual [list $code $text] [list 0 "WARNING element $type [expr {$tag + 10}]: word -mass has no value, skipped\n"] \
        "$type -mass last"
    check {[string first "addRayleigh: 0  mass: 0\n" [printed [expr {$tag + 10}]]] >= 0} "$type -mass last: mass 0"
}
file delete said.log rest.log printed.txt
