# The plane continuum elements case by case: how many words each command reads (the optional
# pressure, rho, b1, b2 only as a whole group, the rest passed over with a warning), the body force
# and its self-weight scaling, the edge pressure at rest, the output descriptions of their responses
# and their printed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
}
# Runs the command at global level and returns what it wrote to the error stream.
proc writtenBy {command} {
    set before [string length [logText]]
    uplevel #0 $command
    return [string range [logText] $before end]
}
# What a print of the words writes (print -file appends: a fresh file each time).
proc printed {args} {
    file delete printed.txt
    print -file printed.txt {*}$args
    return [fileText printed.txt]
}
proc fileText {name} {
    set f [open $name]; set t [read $f]; close $f
    return $t
}
# The thickness, pressure and body force an element prints.
proc printedLoads {tag} {
    set t [printed -ele $tag]
    check {[regexp {thickness:  (\S+)\n\tsurface pressure:  (\S+)\n\tbody forces:  (\S+) (\S+)\n} $t -> thk p b1 b2]} \
        "element $tag prints its loads ($t)"
    return [list $thk $p $b1 $b2]
}
proc checkList {actual expected tol msg} {
    checkEqual [llength $actual] [llength $expected] "$msg: count ($actual)"
    foreach a $actual e $expected { checkClose $a $e $tol $msg }
}
# The texts of the ResponseType elements of an XML file, and its GaussPoint start tags.
proc responseTypes {xml} {
    set names {}
    foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
    return $names
}
proc gaussPoints {xml} { return [regexp -all -inline {<GaussPoint [^>]*>} $xml] }
# The numbers of the first data row of an XML file.
proc firstRow {xml} {
    check {[regexp {<Data>\s*([^<]*?)\s*</Data>} $xml -> row]} "a data block"
    return [lindex [split [string trim $row] \n] 0]
}

# ---- the words read: the optional group is read whole or not at all --------------------------------
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5
nDMaterial ElasticIsotropic 1 1000 0.3
# command, the loads it prints (thickness, pressure, b1, b2) and the warning it writes ("" none)
set unread "not read: pressure? rho? b1? b2? are read only as the group of all four at the end of the command, skipped"
foreach {command loads warning} [list \
    {quad 10 1 2 3 4 2.0 PlaneStrain 1}               {2 0 0 0} "" \
    {quad 11 1 2 3 4 2.0 PlaneStrain 1 5.0}           {2 0 0 0} "WARNING element quad 11: word 5.0 is $unread" \
    {quad 12 1 2 3 4 2.0 PlaneStrain 1 5.0 2.0}       {2 0 0 0} "WARNING element quad 12: words 5.0 2.0 are $unread" \
    {quad 13 1 2 3 4 2.0 PlaneStrain 1 5.0 2.0 3.0}   {2 0 0 0} "WARNING element quad 13: words 5.0 2.0 3.0 are $unread" \
    {quad 14 1 2 3 4 2.0 PlaneStrain 1 5 0 3 4}       {2 5 3 4} "" \
    {stdQuad 15 1 2 3 4 2.0 PlaneStrain 1 5 0 3 4 9}  {2 5 3 4} "WARNING element stdQuad 15: word 9 is beyond the last value of element stdQuad" \
    {Tri31 20 1 2 3 2.0 PlaneStress 1}                {2 0 0 0} "" \
    {Tri31 21 1 2 3 2.0 PlaneStress 1 5}              {2 0 0 0} "WARNING element Tri31 21: word 5 is $unread" \
    {Tri31 22 1 2 3 2.0 PlaneStress 1 5 0 3}          {2 0 0 0} "WARNING element Tri31 22: words 5 0 3 are $unread" \
    {tri31 23 1 2 3 2.0 PlaneStress 1 5 0 3 4}        {2 5 3 4} "" \
    {Tri31 24 1 2 3 2.0 PlaneStress 1 5 0 3 4 9}      {2 0 0 0} "WARNING element Tri31 24: words 5 0 3 4 9 are $unread" \
] {
    set w [writtenBy "element $command"]
    set tag [lindex $command 1]
    checkList [printedLoads $tag] $loads 0 "element $command"
    if {$warning eq ""} {
        check {[string first WARNING $w] < 0} "element $command builds without a warning ($w)"
    } else {
        check {[string first $warning $w] >= 0} "element $command: '$warning' (wrote: $w)"
    }
}
check {[string first "Tri31, element id:  23" [printed -ele 23]] >= 0} "tri31 builds a Tri31"
# the fixed-word elements pass over what follows their last word
foreach {command warning} {
    {enhancedQuad 30 1 2 3 4 PlaneStrain 1 7}          "WARNING element enhancedQuad 30: word 7 is beyond the last value of element enhancedQuad"
    {bbarQuad 31 1 2 3 4 1 7 8}                       "WARNING element bbarQuad 31: words 7 8 are beyond the last value of element bbarQuad"
} {
    set w [writtenBy "element $command"]
    check {[string first $warning $w] >= 0} "element $command: '$warning' (wrote: $w)"
}
set w [checkError {element enhancedQuad 32 1 2 3 4 PlaneStrain} "eight words of enhancedQuad"]
check {[string first "WARNING insufficient arguments\nInput command: element enhancedQuad 32 1 2 3 4 PlaneStrain \nWant: element EnhancedQuad eleTag? iNode? jNode? kNode? lNode? type? matTag? \n" [logText]] >= 0} \
    "enhancedQuad with eight words: the insufficient-arguments message and the usage"

# the space quad: any other count than 8 or 12 words is reported, and the first eight are read
wipe
model basic -ndm 3 -ndf 3
node 1 0 0 5; node 2 2 0 5; node 3 2 1 5; node 4 0 1 5
node 11 0 0 0; node 12 1 0.1 0; node 13 1 1 0.2; node 14 0 1 0.3
nDMaterial ElasticIsotropic 1 1000 0.3
set usage "ERROR - FourNodeQuad3d not enough args provided, want: element FourNodeQuad3d tag? iNode? jNode? kNode? lNode? thickness? type? matID? <p? rho? b1? b2?>\n"
foreach {command loads extra} {
    {quad3d 1 1 2 3 4 2.0 PlaneStress 1}              {2 0 0 0} ""
    {quad3d 2 1 2 3 4 2.0 PlaneStress 1 5}            {2 0 0 0} "word 5 is"
    {Quad3d 3 1 2 3 4 2.0 PlaneStress 1 5 0}          {2 0 0 0} "words 5 0 are"
    {quad3d 4 1 2 3 4 2.0 PlaneStress 1 5 0 3}        {2 0 0 0} "words 5 0 3 are"
    {quad3d 5 1 2 3 4 2.0 PlaneStress 1 5 0 3 4}      {2 5 3 4} ""
    {quad3d 6 1 2 3 4 2.0 PlaneStress 1 5 0 3 4 9}    {2 0 0 0} "words 5 0 3 4 9 are"
} {
    set w [writtenBy "element $command"]
    set tag [lindex $command 1]
    checkList [printedLoads $tag] $loads 0 "element $command"
    if {$extra eq ""} {
        check {[string first WARNING $w] < 0 && [string first ERROR $w] < 0} "element $command: no message ($w)"
    } else {
        check {[string first $usage $w] == 0} "element $command: the usage line first ($w)"
        check {[string first "WARNING element [lindex $command 0] $tag: $extra $unread" $w] >= 0} "element $command: the words passed over ($w)"
    }
}
# a skew element (every axis varies): the flags 1 1 1, each node printed, the plane message
set why [checkError {element quad3d 9 11 12 13 14 1.0 PlaneStress 1} "a skew quad3d"]
check {[regexp {DIRNS: 1 1 1\n Node: 11\n.*Node: 12\n.*Node: 13\n.*Node: 14\n.*FATAL ERROR FourNodeQuad3d \(tag: 9 \) needs four nodes to be in x-y, y-z, or x-z plane} $why]} \
    "skew quad3d: flags, node prints and the plane message in order ($why)"
checkNumbers [getEleTags] {1 2 3 4 5 6} "the skew element is not added"

# ---- body force: unscaled in every step, scaled by the self-weight loads of the step ---------------
# unit square, t = 0.5, b2 = -10: the body carries 10 * 0.5 * 1 = 5 down; at load factor 0.5 one
# self-weight load gives 2.5, two give 5.0; a step without them carries the unscaled 5 again
proc baseReaction {} {
    reactions
    return [expr {[nodeReaction 1 2] + [nodeReaction 2 2]}]
}
foreach {loads expected} {0 5.0 1 2.5 2 5.0} {
    wipe
    model basic -ndm 2 -ndf 2
    node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
    nDMaterial ElasticIsotropic 1 1000 0.25
    element quad 1 1 2 3 4 0.5 PlaneStress 1 0.0 0.0 0.0 -10.0
    fix 1 1 1; fix 2 1 1
    timeSeries Linear 1
    pattern Plain 1 1 { for {set i 0} {$i < $loads} {incr i} { eleLoad -ele 1 -type -selfWeight } }
    constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
    integrator LoadControl 0.5; analysis Static
    checkEqual [analyze 1] 0 "body force with $loads self-weight loads"
    checkClose [baseReaction] $expected 1e-12 "quad body force with $loads self-weight loads at factor 0.5"
    remove loadPattern 1
    checkEqual [analyze 1] 0 "a step without the pattern"
    checkClose [baseReaction] 5.0 1e-12 "the unscaled body force once the self-weight loads are gone ($loads before)"
}
# the triangle takes no element load: the self-weight load is refused with its message
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 0 1
nDMaterial ElasticIsotropic 1 1000 0.25
element Tri31 1 1 2 3 0.5 PlaneStress 1 0.0 0.0 0.0 -10.0
fix 1 1 1; fix 2 1 1
timeSeries Linear 1
pattern Plain 1 1 { eleLoad -ele 1 -type -selfWeight }
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 0.5; analysis Static
set w [writtenBy {analyze 1}]
check {[string first "Tri31::addLoad - load type unknown for ele with tag: 1\n" $w] >= 0} "Tri31 refuses the self-weight load ($w)"
checkClose [baseReaction] [expr {10.0 * 0.5 * 0.5}] 1e-12 "Tri31: the unscaled body force, 10 t A"

# ---- edge pressure at rest: the resisting force is minus the edge loads ----------------------------
# unit square, p = 3: edge loads (-p/2, -p/2, p/2, -p/2, p/2, p/2, -p/2, p/2), outward at each corner;
# the right triangle (0,0) (1,0) (0,1): (-p/2, -p/2, p/2, 0, 0, p/2), the thickness 2 not entering;
# the 2 x 1 rectangle in the y-z plane at x = 3: the same rule in (y, z), at entries 3a+1 and 3a+2
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1000 0.25
element quad 1 1 2 3 4 0.5 PlaneStress 1 3.0 0.0 0.0 0.0
element Tri31 2 1 2 4 2.0 PlaneStress 1 3.0 0.0 0.0 0.0
checkList [eleForce 1] {1.5 1.5 -1.5 1.5 -1.5 -1.5 1.5 -1.5} 1e-15 "quad: minus the edge loads"
checkList [eleForce 2] {1.5 1.5 -1.5 0 0 -1.5} 1e-15 "Tri31: minus the edge loads"
wipe
model basic -ndm 3 -ndf 3
node 1 3 0 0; node 2 3 2 0; node 3 3 2 1; node 4 3 0 1
nDMaterial ElasticIsotropic 1 1000 0.25
element quad3d 1 1 2 3 4 0.5 PlaneStress 1 3.0 0.0 0.0 0.0
checkList [eleForce 1] {0 1.5 3.0  0 -1.5 3.0  0 -1.5 -3.0  0 1.5 -3.0} 1e-15 "quad3d in y-z: minus the edge loads"

# ---- responses and their output descriptions -------------------------------------------------------
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
node 5 0.5 0; node 6 1 0.5; node 7 0.5 1; node 8 0 0.5; node 9 0.5 0.5
nDMaterial ElasticIsotropic 1 1000 0.3
element quad 1 1 2 3 4 1.0 PlaneStrain 1
element Tri31 2 1 2 3 1.0 PlaneStrain 1
element enhancedQuad 3 1 2 3 4 PlaneStrain 1
element bbarQuad 4 1 2 3 4 1
element nineNodeMixedQuad 5 1 2 3 4 5 6 7 8 9 1
# file, element and response words
set recorded {
    quadStress      1 stress
    quadStresses    1 stresses
    quadPoint0      1 {material 0 stress}
    quadPoint5      1 {material 5 stress}
    triForce        2 force
    triStresses     2 stresses
    triPoint1       2 {material 1 stress}
    triPoint2       2 {material 2 stress}
    enhancedStress  3 stress
    enhancedStresses 3 stresses
    bbarPoint5      4 {material 5 stress}
    bbarNoPoint     4 integrPoint
    bbarStresses    4 stresses
    ninePoint9      5 {integrPoint 9 stress}
    ninePoint1      5 {integrPoint 1 stress}
    ninePoint2      5 {integrPoint 2 stress}
    nineForce       5 force
}
foreach {file tag words} $recorded { recorder Element -xml $file.xml -precision 16 -ele $tag {*}$words }
fix 1 1 1; fix 2 1 1; fix 5 1 1
timeSeries Linear 1
pattern Plain 1 1 { load 3 1 0.5; load 7 0.2 0 }
constraints Plain; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "the loaded patch"
set quadStresses [eleResponse 1 stresses]
set triStresses [eleResponse 2 stresses]
wipe
foreach {file tag words} $recorded { set xml($file) [fileText $file.xml]; set tagOf($file) $tag }
# quad: "stress" and "stresses" are the same twelve values in four points
foreach file {quadStress quadStresses} {
    set points [gaussPoints $xml($file)]
    checkEqual [llength $points] 4 "$file: four GaussPoint descriptions"
    checkEqual [responseTypes $xml($file)] [lrepeat 4 sigma11 sigma22 sigma12] "$file: labels"
    checkList [firstRow $xml($file)] $quadStresses 1e-15 "$file: the twelve stresses"
}
# no response, and only the element's own description, for a point outside the rule or no point
foreach {file type nodes} {
    quadPoint0 FourNodeQuad 4 quadPoint5 FourNodeQuad 4 triPoint2 Tri31 3 enhancedStress EnhancedQuad 4
    bbarPoint5 ConstantPressureVolumeQuad 4 bbarNoPoint ConstantPressureVolumeQuad 4
} {
    set tag $tagOf($file)
    set attributes "eleType=\"$type\" eleTag=\"$tag\""
    for {set n 1} {$n <= $nodes} {incr n} { append attributes " node$n=\"$n\"" }
    check {[string first "<ElementOutput $attributes/>" $xml($file)] >= 0} "$file: the empty element description ($xml($file))"
    checkEqual [firstRow $xml($file)] "" "$file: no values recorded"
}
# Tri31: six force labels and three stresses; its one point reached by "material 1"
checkEqual [responseTypes $xml(triForce)] {P1_1 P2_1 P1_2 P2_2 P1_3 P2_3} "Tri31 force labels"
checkEqual [llength [firstRow $xml(triForce)]] 6 "Tri31 force values"
checkEqual [llength $triStresses] 3 "Tri31 stresses: three values"
checkEqual [llength [gaussPoints $xml(triStresses)]] 1 "Tri31 stresses: one point"
checkList [firstRow $xml(triPoint1)] $triStresses 1e-15 "Tri31 material 1 stress: the point's stresses"
# enhancedQuad: "stresses" (plural only) in four points
checkEqual [llength [gaussPoints $xml(enhancedStresses)]] 4 "enhancedQuad stresses: four points"
checkEqual [llength [firstRow $xml(enhancedStresses)]] 12 "enhancedQuad stresses: twelve values"
# bbarQuad: four unnamed stresses per point, sixteen values
checkEqual [responseTypes $xml(bbarStresses)] [lrepeat 16 UnknownStress] "bbarQuad stress labels"
checkEqual [llength [firstRow $xml(bbarStresses)]] 16 "bbarQuad stresses: sixteen values"
# the nine-node quad's points: point 9 at (+r, +r), point 1 at (-r, -r), point 2 at (-r, 0), r = sqrt(0.6)
set r 0.7745966692414834
checkClose $r [expr {sqrt(0.6)}] 1e-16 "the Gauss abscissa"
foreach {file s t} [list ninePoint9 $r $r ninePoint1 -$r -$r ninePoint2 -$r 0] {
    check {[regexp {<GaussPoint number="\d+" eta="([^"]+)" neta="([^"]+)">} $xml($file) -> eta neta]} "$file: a point"
    checkClose $eta $s 1e-16 "$file: eta"
    checkClose $neta $t 1e-16 "$file: neta"
}
set labels {}
for {set n 1} {$n <= 9} {incr n} { lappend labels P1_$n P2_$n }
checkEqual [responseTypes $xml(nineForce)] $labels "nine-node force labels"

# ---- printed forms ----------------------------------------------------------------------------------
# Tri31 flag 2: its nodes, three averaged stresses and three averaged strains; the enhanced and the
# constant-pressure quads print the same block whatever the flag
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0; node 3 1 1; node 4 0 1
nDMaterial ElasticIsotropic 1 1000 0.0
element Tri31 1 1 2 3 1.0 PlaneStress 1
element enhancedQuad 2 1 2 3 4 PlaneStress 1
element bbarQuad 3 1 2 3 4 1
# u = (0.001 x, 0.002 y) imposed at every node: eps = (0.001, 0.002, 0), sigma = E eps with nu = 0
timeSeries Linear 1
pattern Plain 1 1 {
    foreach n {1 2 3 4} {
        set c [nodeCoord $n]
        sp $n 1 [expr {0.001 * [lindex $c 0]}]
        sp $n 2 [expr {0.002 * [lindex $c 1]}]
    }
}
constraints Transformation; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
analyze 1
set t [printed -ele -flag 2 1]
check {[regexp {^#Tri31\n#NODE 0 0 \n#NODE 1 0 \n#NODE 1 1 \n#AVERAGE_STRESS (\S+) (\S+) (\S+) \n#AVERAGE_STRAIN (\S+) (\S+) (\S+) \n$} $t -> s1 s2 s3 e1 e2 e3]} \
    "Tri31 flag 2 form ($t)"
checkList [list $s1 $s2 $s3] {1 2 0} 1e-12 "Tri31 averaged stresses"
checkList [list $e1 $e2 $e3] {0.001 0.002 0} 1e-15 "Tri31 averaged strains"
foreach {tag head} {2 "\nEnhanced Strain Four Node Quad \nElement Number: 2\nNode 1 : 1\nNode 2 : 2\nNode 3 : 3\nNode 4 : 4\nMaterial Information : \n "
                    3 "\nFour Node Quad -- Mixed Pressure/Volume -- Plane Strain \nElement Number 3\nNode 1 : 1\nNode 2 : 2\nNode 3 : 3\nNode 4 : 4\nMaterial Information : \n "} {
    set forms {}
    foreach flag {0 1 2 -1 -3} {
        lappend forms [printed -ele -flag $flag $tag]
    }
    checkEqual [lsort -unique $forms] [list [lindex $forms 0]] "element $tag prints one block for every flag"
    check {[string first $head [lindex $forms 0]] == 0} "element $tag: the printed block ([lindex $forms 0])"
}
puts "plane element cases: all hold"
