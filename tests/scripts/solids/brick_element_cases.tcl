# The bricks case by case: the words the brick command reads (body forces one by one), flBrick,
# the body force and its self-weight scaling step by step, the output descriptions of their
# responses and their printed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
proc writtenBy {command} {
    set before [string length [logText]]
    catch {uplevel #0 $command} result
    return [string range [logText] $before end]
}
proc fileText {name} {
    set f [open $name]; set t [read $f]; close $f
    return $t
}
proc printed {args} {
    file delete printed.txt
    print -file printed.txt {*}$args
    return [fileText printed.txt]
}
proc checkList {actual expected tol msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: count ($actual)"
    foreach a $actual e $expected { checkClose $a $e $tol $msg }
}
proc responseTypes {xml} {
    set names {}
    foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
    return $names
}
proc firstRow {xml} {
    check {[regexp {<Data>\s*([^<]*?)\s*</Data>} $xml -> row]} "a data block"
    return [lindex [split [string trim $row] \n] 0]
}
set cube {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1}
source [file join $env(TREMVALE_TEST_LIB) twenty_node_grid.tcl]

# ---- the words: b1, b2, b3 read one by one -----------------------------------------------------------
# on the unit cube at rest the resisting force of node 1 is minus its share b V / 8
model basic -ndm 3 -ndf 3
foreach {n x y z} $cube { node $n $x $y $z }
nDMaterial ElasticIsotropic 1 1000.0 0.25
foreach {tag extra b warning} {
    1 {}          {0 0 0}  ""
    2 {8}         {8 0 0}  ""
    3 {8 16}      {8 16 0} ""
    4 {8 16 24}   {8 16 24} ""
    5 {8 16 24 4} {8 16 24} "WARNING element stdBrick 5: word 4 is beyond the last value of element stdBrick"
} {
    set w [writtenBy "element stdBrick $tag 1 2 3 4 5 6 7 8 1 $extra"]
    if {$warning eq ""} { check {[string first WARNING $w] < 0} "stdBrick $tag: no warning ($w)" } else {
        check {[string first $warning $w] >= 0} "stdBrick $tag: '$warning' ($w)"
    }
    checkList [lrange [eleForce $tag] 0 2] [lmap v $b {expr {-$v / 8.0}}] 1e-15 "stdBrick $tag: body force $b"
}
# fewer than twelve words: the usage
set w [writtenBy {element stdBrick 9 1 2 3 4 5 6 7 8}]
check {[string first "WARNING insufficient arguments\nInput command: element stdBrick 9 1 2 3 4 5 6 7 8 \nWant: element Brick eleTag? Node1? Node2? Node3? Node4? Node5? Node6? Node7? Node 8? matTag?\n" $w] >= 0} \
    "eleven words: the usage ($w)"
# flBrick: no element behind the word; a missing material is named instead
set w [writtenBy {element flBrick 9 1 2 3 4 5 6 7 8 1}]
check {[string first "WARNING element flBrick type not recognized\n" $w] >= 0} "flBrick: not recognized ($w)"
set w [writtenBy {element flBrick 9 1 2 3 4 5 6 7 8 7}]
check {[string first "no nDMaterial with tag 7 exists" $w] >= 0 && [string first "not recognized" $w] < 0} \
    "flBrick with a missing material: the material named ($w)"
checkNumbers [getEleTags] {1 2 3 4 5} "flBrick made nothing"
# the twenty-node brick: 23 words the usage, 24 no body force, 25 only b1
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.25 2.0
twentyNodeGrid 1 1 1 1.0 1.0 1.0
set nodes [eleNodes 1]
remove element 1
set w [writtenBy "element 20NodeBrick 2 [lrange $nodes 0 18] 1"]
check {[string first "Want: element 20NodeBrick eleTag? N1? N2? N3? N4? N5? N6? N7? N8? N9? N10? N11? N12? N13? N14? N15? N16? N17? N18? N19? N20? matTag? <b1? b2? b3?>\n" $w] >= 0} \
    "20NodeBrick with 23 words: the usage ($w)"
element 20NodeBrick 3 {*}$nodes 1
element 20NodeBrick 4 {*}$nodes 1 5.0
proc sumForce {tag dof} {
    set s 0.0
    foreach {x y z} [eleForce $tag] { set s [expr {$s + [lindex [list $x $y $z] $dof]}] }
    return $s
}
foreach {tag b} {3 {0 0 0} 4 {5 0 0}} {
    foreach dof {0 1 2} bd $b { checkClose [sumForce $tag $dof] [expr {-2.0 * $bd}] 1e-12 "20NodeBrick $tag: -rho V b along $dof" }
}

# ---- body force step by step: unscaled, scaled by the self-weight loads of a step, unscaled again -------
proc baseReaction {} {
    reactions
    set sum 0.0
    foreach n [getNodeTags] { if {[nodeCoord $n 3] == 0.0} { set sum [expr {$sum + [nodeReaction $n 3]}] } }
    return $sum
}
# b3 = -10 per unit volume on the unit cube (the twenty-node brick: per unit mass, rho = 2)
foreach kind {stdBrick bbarBrick 20NodeBrick} {
    set full [expr {$kind eq "20NodeBrick" ? 20.0 : 10.0}]
    foreach {loads factor} {0 1.0 1 0.5 2 1.0} {
        wipe
        model basic -ndm 3 -ndf 3
        nDMaterial ElasticIsotropic 1 1000.0 0.25 2.0
        if {$kind eq "20NodeBrick"} {
            twentyNodeGrid 1 1 1 1.0 1.0 1.0 1 0.0 0.0 -10.0
        } else {
            foreach {n x y z} $cube { node $n $x $y $z }
            element $kind 1 1 2 3 4 5 6 7 8 1 0.0 0.0 -10.0
        }
        foreach n [getNodeTags] { if {[nodeCoord $n 3] == 0.0} { fix $n 1 1 1 } }
        timeSeries Linear 1
        pattern Plain 1 1 { for {set i 0} {$i < $loads} {incr i} { eleLoad -ele 1 -type -selfWeight } }
        constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
        integrator LoadControl 0.5; analysis Static
        checkEqual [analyze 1] 0 "$kind with $loads self-weight loads"
        checkClose [baseReaction] [expr {$factor * $full}] 1e-10 "$kind: body force with $loads self-weight loads at 0.5"
        remove loadPattern 1
        checkEqual [analyze 1] 0 "$kind: a step without the loads"
        checkClose [baseReaction] $full 1e-10 "$kind: the unscaled body force once the loads are gone"
    }
}

# ---- responses and their output descriptions ------------------------------------------------------
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.25
twentyNodeGrid 1 1 1 1.0 1.0 1.0 1
set twenty 1
# the eight-node brick beside it, nodes 101-108
foreach {n x y z} $cube { node [expr {100 + $n}] [expr {$x + 2}] $y $z }
element stdBrick 2 101 102 103 104 105 106 107 108 1
set recorded [list brickForce 2 force brickPoint9 2 {material 9 stress} brickStrains 2 strains \
                  twentyForce $twenty force twentyStresses $twenty stresses twentyPoint28 $twenty {material 28 stress}]
foreach {file tag words} $recorded { recorder Element -xml $file.xml -ele $tag {*}$words }
foreach n [getNodeTags] { if {[nodeCoord $n 3] == 0.0} { fix $n 1 1 1 } }
timeSeries Linear 1
pattern Plain 1 1 { load 107 0.1 0.2 0.3; load 27 0.1 0.2 0.3 }
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the loaded bricks"
wipe
foreach {file tag words} $recorded { set xml($file) [fileText $file.xml] }
set labels {}
for {set a 1} {$a <= 8} {incr a} { lappend labels P1_$a P2_$a P3_$a }
checkEqual [responseTypes $xml(brickForce)] $labels "stdBrick force: P1_1 ... P3_8"
checkEqual [llength [firstRow $xml(brickForce)]] 24 "stdBrick force: 24 values"
checkEqual [llength [firstRow $xml(brickStrains)]] 48 "stdBrick strains: 48 values"
check {[regexp {<ElementOutput eleType="Brick" eleTag="2" node1="101" node2="102" node3="103" node4="104" node5="105" node6="106" node7="107" node8="108"/>} $xml(brickPoint9)]} \
    "stdBrick material 9: only the element's description ($xml(brickPoint9))"
checkEqual [firstRow $xml(brickPoint9)] "" "stdBrick material 9: no values"
set labels {}
for {set a 1} {$a <= 20} {incr a} { lappend labels P1_$a P2_$a P3_$a }
checkEqual [responseTypes $xml(twentyForce)] $labels "20NodeBrick force: P1_1 ... P3_20"
checkEqual [llength [firstRow $xml(twentyForce)]] 60 "20NodeBrick force: 60 values"
checkEqual [llength [firstRow $xml(twentyStresses)]] 162 "20NodeBrick stresses: 162 values"
checkEqual [firstRow $xml(twentyPoint28)] "" "20NodeBrick material 28: no values"

# ---- printed forms -----------------------------------------------------------------------------------
# the B-bar brick prints one block whatever the flag; the twenty-node brick's flag 2 form has 20 node
# lines and six averaged stresses and strains (under eps33 = 0.001, nu = 0: sigma33 = 1)
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.0
foreach {n x y z} $cube { node $n $x $y $z }
element bbarBrick 1 1 2 3 4 5 6 7 8 1
set forms {}
foreach flag {0 1 2 -1} { lappend forms [printed -ele -flag $flag 1] }
checkEqual [llength [lsort -unique $forms]] 1 "bbarBrick: one block for every flag"
check {[string first "\nVolume/Pressure Eight Node BbarBrick \nElement Number: 1\nNode 1 : 1\nNode 2 : 2\n" [lindex $forms 0]] == 0} \
    "bbarBrick's block ([lindex $forms 0])"
wipe
model basic -ndm 3 -ndf 3
nDMaterial ElasticIsotropic 1 1000.0 0.0
twentyNodeGrid 1 1 1 1.0 1.0 1.0
timeSeries Linear 1
pattern Plain 1 1 { foreach n [getNodeTags] { sp $n 1 0.0; sp $n 2 0.0; sp $n 3 [expr {0.001 * [nodeCoord $n 3]}] } }
constraints Transformation; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the stretched twenty-node brick"
set t [printed -ele -flag 2 [lindex [getEleTags] 0]]
checkEqual [regexp -all -line {^#NODE } $t] 20 "20NodeBrick flag 2: twenty node lines ($t)"
check {[regexp {#AVERAGE_STRESS (\S+) (\S+) (\S+) (\S+) (\S+) (\S+) \n#AVERAGE_STRAIN (\S+) (\S+) (\S+) (\S+) (\S+) (\S+) \n} $t -> s1 s2 s3 s4 s5 s6 e1 e2 e3 e4 e5 e6]} \
    "20NodeBrick flag 2: six averages each ($t)"
checkList [list $s1 $s2 $s3 $s4 $s5 $s6] {0 0 1 0 0 0} 1e-12 "20NodeBrick averaged stresses"
checkList [list $e1 $e2 $e3 $e4 $e5 $e6] {0 0 0.001 0 0 0} 1e-15 "20NodeBrick averaged strains"
puts "brick element cases: all hold"
