# PySimple1Gen and TzSimple1Gen on small pile models, each case against values worked out by hand
# from the generators' rules: which springs get a line, shared nodes, zero depth, the Np limit,
# p-multiplier ranges, displacement records, tributary bounds and pattern lines.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} {
    set f [open $name w]
    puts -nonewline $f $text
    close $f
}
proc lines {name prefix} {
    set f [open $name]
    set out {}
    foreach line [split [read $f] "\n"] {
        if {[string match "$prefix *" $line]} { lappend out $line }
    }
    close $f
    return $out
}
# a pile of count nodes at 1 m spacing from 0 down; springs {tag node1 node2} given
proc pileModel {soil count springs} {
    writeFile soil.txt $soil
    set nodes ""
    for {set i 1} {$i <= $count} {incr i} {
        append nodes "node $i 0.0 [expr {-($i - 1)}]\nnode [expr {100 + $i}] 0.0 [expr {-($i - 1)}]\n"
        append nodes "node [expr {300 + $i}] 0.0 [expr {-($i - 1)}]\n"
    }
    append nodes "node 150 5.0 -20.0\nnode 151 5.0 -20.0\n"
    writeFile nodes.txt $nodes
    set text ""
    foreach s $springs {
        lassign $s tag n1 n2
        append text "element zeroLength $tag $n1 $n2 -mat $tag -dir 1\n"
    }
    writeFile springs.txt $text
    set piles ""
    for {set i 1} {$i < $count} {incr i} { append piles "element elasticBeamColumn $i $i [expr {$i + 1}] 1.0 1e14 1.0 1\n" }
    writeFile piles.txt $piles
}
proc springsAt {nodes} { lmap n $nodes { list [expr {200 + $n}] [expr {100 + $n}] $n } }
model basic -ndm 2 -ndf 3

# A spring on two nodes of no pile element (299, 150 -> 151) gets no line; the others keep their
# file order. py4 (pult4 10, y50 0.02): an inner node sums 10 over its unit length, the end nodes
# over half of it.
pileModel "py4 0 -2 10 10 1 10 10 0.02 0.02 0.3 0.3\n" 3 [list {203 103 3} {299 150 151} {201 101 1} {202 102 2}]
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
checkEqual [lines mat.tcl uniaxialMaterial] [list \
    "uniaxialMaterial PySimple1 203 1 5 0.02 0.3 0" \
    "uniaxialMaterial PySimple1 201 1 5 0.02 0.3 0" \
    "uniaxialMaterial PySimple1 202 1 10 0.02 0.3 0"] "no line for the spring off the pile"

# Two springs with the same node 1 at one pile node (node 2 -> free ends 102 and 302) each take
# half of the capacity there.
pileModel "py4 0 -2 10 10 1 10 10 0.02 0.02 0.3 0.3\n" 3 [list {201 1 101} {202 2 102} {212 2 302} {203 3 103}]
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
checkEqual [lmap l [lines mat.tcl uniaxialMaterial] {lindex $l 4}] {5 5 5 5} "the shared node's capacity halved"

# py2 and py3 at zero depth: the node at the highest layer top takes 0.00001 at each of its ten
# points (over its half length 0.5: 5e-06) and y50 0.00001, whatever phi, r and w
foreach layer {
    "py2 0 -4 18 18 1 1 35 35 0.3 0.3\n"
    "py3 0 -4 18 18 1 1 35 35 0.5 0.5 0.5 0.5 0.3 0.3\n"
} {
    pileModel $layer 5 [springsAt {1 2 3 4 5}]
    PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
    set top [lindex [lines mat.tcl uniaxialMaterial] 0]
    checkEqual [lrange $top 4 5] {5e-06 1e-05} "[lindex $layer 0] at zero depth: $top"
    check {[lindex [lines mat.tcl uniaxialMaterial] 2 4] > 1.0} "[lindex $layer 0] below the top carries more"
}

# py1 whose Np = 3 + sigma/cu + 0.5 z/b passes 9 (cu 1, gamma 10: sigma/cu = 10 z): 9 cu b = 9 a
# unit length, at every inner node
pileModel "py1 0 -10 10 10 1 1 1 1 0.01 0.01 0.3 0.3\n" 11 [springsAt {1 2 3 4 5 6 7 8 9 10 11}]
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
checkEqual [lmap l [lrange [lines mat.tcl uniaxialMaterial] 1 9] {lindex $l 4}] {9 9 9 9 9 9 9 9 9} "Np at most 9"

# Two mp records of disjoint ranges: the later decides at each point, so the earlier range (0 to
# -3, 0.5) multiplies nothing and the later (-5 to -10, 0.25) its own (half the points of the node
# at -5 lie in it: 0.5 x 10 + 0.5 x 2.5)
pileModel "py4 0 -10 10 10 1 10 10 0.02 0.02 0.3 0.3\nmp 0 -3 0.5 0.5\nmp -5 -10 0.25 0.25\n" 11 \
    [springsAt {1 2 3 4 5 6 7 8 9 10 11}]
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
checkEqual [lmap l [lrange [lines mat.tcl uniaxialMaterial] 1 9] {lindex $l 4}] {10 10 10 10 6.25 2.5 2.5 2.5 2.5} \
    "only the later mp range multiplies"

# An sp record over the top two metres (0.1 at 0 to 0.3 at -2): the free ends it covers take its
# value there, the free ends below carry the last one, 0.3; no load lines
pileModel "py4 0 -5 10 10 1 10 10 0.02 0.02 0.3 0.3\nsp 0 -2 0.1 0.3\n" 6 [springsAt {1 2 3 4 5 6}]
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl pat.tcl
set sps [lines pat.tcl sp]
checkEqual [lmap l $sps {lindex $l 1}] {101 102 103 104 105 106} "sp lines at the free ends"
checkEqual [lmap l $sps {lindex $l 3}] {0.1 0.2 0.3 0.3 0.3 0.3} "the values, the last carried on"
checkEqual [llength [lines pat.tcl load]] 0 "no load lines"

# TzSimple1Gen. tz2 (delta 30) at zero depth: 0.00001 at every point of the top node (5e-06 over
# its half length); tz3 has no such test. z50 = p 0.005/3.14159 0.125 for tz1 to tz3.
pileModel "tz2 0 -4 18 18 3.14159 3.14159 30 30\n" 5 [springsAt {1 2 3 4 5}]
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl
set top [lindex [lines tmat.tcl uniaxialMaterial] 0]
checkEqual [lrange $top 3 5] {2 5e-06 0.000625} "tz2 at zero depth: $top"
pileModel "tz3 0 -4 18 18 3.14159 3.14159 30 30 0.5 0.5 0.5 0.5\n" 5 [springsAt {1 2 3 4 5}]
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl
# ts = tan(30) sigma 0.4 p, tc = p r sigma, tult = (ts + tc)/2 over sigma = 18 x 0.25 x 0.5 (the
# mean depth of the ten points 0.25): 3.14159 x 2.25 x (0.4 tan 30 + 0.5)/2 x 0.5
set want [expr {3.14159 * 18.0 * 0.25 * (0.4 * tan(30.0 * 0.017453292522222223) + 0.5) / 2.0 * 0.5}]
checkClose [lindex [lines tmat.tcl uniaxialMaterial] 0 4] $want 1e-5 "tz3 at zero depth has no test"

# tz1 (ca 40, p 3.14159: 40 p = 125.664 a metre) from -0.25 to -3.75 on the pile of nodes 0 to -4:
# the top node's upper bound (0) lies above the layer top and is lowered to it, so it integrates
# from -0.5 to -0.25 (31.4159); the bottom node's lower bound (-4) lies below the lowest bottom and
# stays, and its points below -3.75 take no layer, keeping the values the points before left: it
# integrates over -4 to -3.5 (62.8318). z50 = p 0.005/3.14159 x 0.125 = 0.000625.
pileModel "tz1 -0.25 -3.75 18 18 3.14159 3.14159 40 40\n" 5 [springsAt {1 2 3 4 5}]
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl
set tz [lines tmat.tcl uniaxialMaterial]
checkClose [lindex $tz 0 4] [expr {40.0 * 3.14159 * 0.25}] 1e-5 "tz1 top node: the bound lowered to the layer top"
checkClose [lindex $tz 4 4] [expr {40.0 * 3.14159 * 0.5}] 1e-5 "tz1 bottom node: the bound below the profile stays"
checkEqual [lsort -unique [lmap l $tz {lindex $l 5}]] 0.000625 "z50 from the perimeter"

# A record line is read wherever it stands: a "pattern" line around the records (a script's own
# pattern block) takes no record from them, and the load inside it gives its vertical lines (half
# the tributary length at the two end nodes)
pileModel "tz1 0 -4 18 18 3.14159 3.14159 40 40\npattern Plain 1 Linear {\nload 0 -4 1 1\n}\n" 5 [springsAt {1 2 3 4 5}]
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl tpat.tcl
checkEqual [lmap l [lines tpat.tcl load] {lindex $l 3}] {0.5 1 1 1 0.5} "the load inside a pattern block is read"
checkEqual [lsort -unique [lmap l [lines tpat.tcl load] {lindex $l 2}]] 0.0 "vertical loads"

# two t-z springs sharing node 1 at a pile node each take half
pileModel "tz1 0 -2 18 18 3.14159 3.14159 40 40\n" 3 [list {201 1 101} {202 2 102} {212 2 302} {203 3 103}]
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl
set half [expr {40.0 * 3.14159 / 2.0}]
checkEqual [lmap l [lines tmat.tcl uniaxialMaterial] {expr {abs([lindex $l 4] - $half) < 1e-4}}] {1 1 1 1} \
    "the shared node's capacity halved"
puts "pile generator cases"
