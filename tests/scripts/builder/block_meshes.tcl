source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# block2D and block3D: node positions from the quadratic shape functions of the block points,
# numbered X fastest, and the element commands they evaluate (seen through a wrapper of `element`).
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    set ::code [catch {uplevel 1 $body} ::result]
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
# every element command the generators evaluate, in order
set evaluated {}
proc elementSeen {args} { lappend ::evaluated $args }
# the model command makes a new `element`: watch each one
proc watchElements {} {
    trace add execution element enter {apply {{command op} { elementSeen {*}[lrange $command 1 end] }}}
}
proc coords {tags} {
    set out {}
    foreach t $tags { lappend out [nodeCoord $t] }
    return $out
}

model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000.0 0.25
watchElements
block2D 2 1 1 1 quad "1.0 PlaneStress 1" {1 0 0 2 2 0 3 2 1 4 0 1}
checkEqual [getNodeTags] "1 2 3 4 5 6 " "six nodes"
checkEqual [coords {1 2 3 4 5 6}] {{0.0 0.0} {1.0 0.0} {2.0 0.0} {0.0 1.0} {1.0 1.0} {2.0 1.0}} "x = 0, 1, 2 on y = 0 and 1"
checkEqual $evaluated {{quad 1 1 2 5 4 1.0 PlaneStress 1} {quad 2 2 3 6 5 1.0 PlaneStress 1}} \
    "two quads counter-clockwise from the lower left, each with the element words"
checkEqual "[eleNodes 1]|[eleNodes 2]" "1 2 5 4 |2 3 6 5 " "the elements in the model"

# point 5 (0, -1 in natural coordinates) at (1, -0.5) curves the lower edge through node 2
wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 1 1000.0 0.25
watchElements
block2D 2 1 1 1 quad "1.0 PlaneStress 1" {1 0 0 2 2 0 3 2 1 4 0 1 5 1 -0.5}
checkEqual [nodeCoord 2] {1.0 -0.5} "node 2 on the curved edge"
checkEqual [nodeCoord 5] {1.0 1.0} "the upper edge stays straight"

# -numEleNodes: 9 needs even counts; 4 reads the points from the last word
set said [written {block2D 3 2 100 100 nineNodeMixedQuad 1 -numEleNodes 9 {1 0 0 2 3 0 3 3 2 4 0 2}}]
check {[string first "-numEleNodes 9: numX and numY MUST BOTH BE EVEN" $said] >= 0} "odd numX: $said"
set evaluated {}
block2D 1 1 100 100 quad "1.0 PlaneStress 1" -numEleNodes 4 {1 0 0 2 1 0 3 1 1 4 0 1}
checkEqual $evaluated {{quad 100 100 101 103 102 1.0 PlaneStress 1}} "a four-node element"
set said [written {block2D 1 1 200 200 quad "1.0 PlaneStress 1" {1 0 0 2 1 0 3 1 1 4 0 1 10 0.5 0.5}}]
check {[string first " : invalid node tag out of bounds \[1,9\]: 10" $said] >= 0} "point 10: $said"

# a point list without point 3: the warning names it and nothing is made
set before [getNodeTags]
set said [written {block2D 1 1 300 300 quad "1.0 PlaneStress 1" {1 0 0 2 1 0 4 0 1}}]
checkEqual $said "Warning : in Block2D, block node 3 is not defined.  No Generation will take place.\n" "point 3 missing"
checkEqual [getNodeTags] $before "no node made"

# block3D: one brick on the unit cube, nodes X fastest, the element 1 2 4 3 5 6 8 7; point 27 is a
# point of the block, 28 is not
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.25
watchElements
set evaluated {}
set cube {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1}
block3D 1 1 1 1 1 stdBrick 1 $cube
checkEqual [coords {1 2 3 4 5 6 7 8}] {{0.0 0.0 0.0} {1.0 0.0 0.0} {0.0 1.0 0.0} {1.0 1.0 0.0} {0.0 0.0 1.0} {1.0 0.0 1.0} {0.0 1.0 1.0} {1.0 1.0 1.0}} \
    "eight nodes, X fastest"
checkEqual $evaluated {{stdBrick 1 1 2 4 3 5 6 8 7 1}} "the brick on 1 2 4 3 5 6 8 7"
# the centre point 27 moved to (0.5, 0.5, 0.75) lifts the centre node of a 2 x 2 x 2 block by 0.25
block3D 2 2 2 100 100 stdBrick 1 [concat $cube {27 0.5 0.5 0.75}]
checkEqual [nodeCoord [expr {100 + 1 + 3 + 9}]] {0.5 0.5 0.75} "point 27 is taken"
set said [written {block3D 1 1 1 200 200 stdBrick 1 [concat $cube {28 0.5 0.5 0.5}]}]
check {[string first " : node tag out of bounds \[1, 27\]: 28" $said] >= 0} "point 28: $said"
