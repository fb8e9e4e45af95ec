# PySimple1Gen on a pile of 11 nodes at 1 m spacing (0 to -10) in one soft-clay layer
# (gamma 10, b 1, cu 50, e50 0.01, Cd 0.3) with a distributed load 2 on the whole pile: the
# written capacities are Matlock's Np cu b (Np = 3 + sigma/cu + 0.5 z/b, at most 9) integrated
# over each node's tributary length, y50 = 2.5 b e50 = 0.025; the pattern loads are 2 times the
# tributary lengths. Sourced and analysed: a rigid pile under H = 1 at its head moves
# u = H S2/(S0 S2 - S1^2), S_n = sum k_i d_i^n, k_i the springs' initial tangents.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} {
    set f [open $name w]
    puts -nonewline $f $text
    close $f
}

# a pile of count nodes at 1 m spacing from 0 down, a spring at every node
proc pileFiles {soil {count 11}} {
    writeFile soil.txt $soil
    set nodes "# pile nodes and the free ends of the springs\n"
    set springs ""
    set piles ""
    for {set i 1} {$i <= $count} {incr i} {
        append nodes "node $i 0.0 [expr {-($i - 1)}]\nnode [expr {100 + $i}] 0.0 [expr {-($i - 1)}]\n"
        append springs "element zeroLength [expr {200 + $i}] [expr {100 + $i}] $i -mat [expr {200 + $i}] -dir 1\n"
        if {$i < $count} { append piles "element elasticBeamColumn $i $i [expr {$i + 1}] 1.0 1e14 1.0 1\n" }
    }
    writeFile nodes.txt $nodes
    writeFile springs.txt $springs
    writeFile piles.txt $piles
}

proc readLines {name prefix} {
    set f [open $name]
    set lines {}
    foreach line [split [read $f] "\n"] {
        if {[string match "$prefix*" $line]} { lappend lines $line }
    }
    close $f
    return $lines
}

pileFiles "py1 0 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\nload 0 -10 2 2\n"
file delete -force mat.tcl pat.tcl
model basic -ndm 2 -ndf 3
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl pat.tcl

set pults {76.25 185 220 255 290 325 360 395 430 450 225}
set i 0
foreach line [readLines mat.tcl uniaxialMaterial] {
    checkEqual $line "uniaxialMaterial PySimple1 [expr {201 + $i}] 1 [lindex $pults $i] 0.025 0.3 0" "material line $i"
    incr i
}
checkEqual $i 11 "one material line per spring"
set loads {}
foreach line [readLines pat.tcl load] { lappend loads [lindex $line 2] }
checkEqual $loads {1 2 2 2 2 2 2 2 2 2 1} "pattern loads"
checkEqual [llength [readLines pat.tcl sp]] 0 "no sp lines"
set f [open mat.tcl]; set text [read $f]; close $f
check {[string first "## Material Properties for py Elements" $text] > 0 &&
       [string first "## End Material Properties for py Elements" $text] > 0} "material file frame"

# Source and analyse the rigid pile.
wipe
model basic -ndm 2 -ndf 3
source nodes.txt
for {set i 101} {$i <= 111} {incr i} { fix $i 1 1 1 }
fix 11 0 1 0
geomTransf Linear 1
source piles.txt
source mat.tcl
source springs.txt
timeSeries Linear 1
pattern Plain 1 1 { load 1 1.0 0.0 0.0 }
system BandGeneral; numberer RCM; constraints Plain
test NormDispIncr 1e-14 20; algorithm Newton
integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "pile analysis"
set S0 0.0; set S1 0.0; set S2 0.0
set i 0
foreach p $pults {
    set k [expr {[lindex [list 0.987745] 0] * $p / 0.025}]
    set S0 [expr {$S0 + $k}]; set S1 [expr {$S1 + $k * $i}]; set S2 [expr {$S2 + $k * $i * $i}]
    incr i
}
set u [expr {$S2 / ($S0 * $S2 - $S1 * $S1)}]
checkClose $u 4.36180e-5 1e-5 "closed form of the rigid pile"
checkClose [expr {[nodeDisp 1 1] / $u}] 1.0 1e-4 "head displacement of the rigid pile"

# The five-file form writes no pattern file; the mp record multiplies only its range.
file delete -force pat.tcl
pileFiles "py1 0 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3 1.0 1.0\nmp -2 -10 0.5 0.5\n# a comment line is skipped\n"
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
check {![file exists pat.tcl]} "no pattern file"
set lines [readLines mat.tcl uniaxialMaterial]
checkEqual [lindex $lines 1] "uniaxialMaterial PySimple1 202 1 185 0.025 0.3 1" "node 2: dashpot pair read"
checkEqual [lindex $lines 4] "uniaxialMaterial PySimple1 205 1 145 0.025 0.3 1" "node 5: half the capacity"
# node 3 straddles the edge of the mp range at -2: the five points below it are multiplied,
# 50 * 0.1 * (5 * 4 + 0.2 * 8.75) + 0.5 * 50 * 0.1 * (5 * 4 + 0.2 * 11.25) = 164.375
checkEqual [lindex $lines 2] "uniaxialMaterial PySimple1 203 1 164.375 0.025 0.3 1" "node 3: the range edge"

# The end nodes of a 0 to -4 clay layer (gamma 10, cu 50, b 1). Each spring sums Np cu b over
# ten midpoints of its node's tributary length, with sigma at each point but the depth term
# 0.5 z/b at the node's own depth. Over the symmetric length of an inner node that is the
# integral of Np cu b; over the half-length (0.5) of an end node the depth term is off by
# 0.5 cu x 0.5 x 0.25, 0.25 being the mean distance of the points from the node: 76.25 and 143.75
# where the integral gives 79.375 and 140.625. The two shifts cancel: the layer's total capacity
# is the integral's.
proc nodeDepthSum {zNode t1 t2} {
    set d [expr {($t2 - $t1) / 10.0}]
    set sum 0.0
    for {set k 0} {$k < 10} {incr k} {
        set zk [expr {$t1 + 0.5 * $d + $k * $d}]
        set Np [expr {min(9.0, 3.0 + 10.0 * (-$zk) / 50.0 + 0.5 * (-$zNode))}]
        set sum [expr {$sum + $Np * 50.0 * abs($d)}]
    }
    return $sum
}
# the integral of 50 (3 + 0.2 x + 0.5 x) over the depths x from x1 to x2
proc depthIntegral {x1 x2} { expr {50.0 * (3.0 * ($x2 - $x1) + 0.35 * ($x2 * $x2 - $x1 * $x1))} }
pileFiles "py1 0 -4 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n" 5
PySimple1Gen soil.txt nodes.txt springs.txt piles.txt mat.tcl
set pults [lmap line [readLines mat.tcl uniaxialMaterial] {lindex $line 4}]
checkEqual [llength $pults] 5 "one material line per spring of the 0 to -4 layer"
set total 0.0
set exactTotal 0.0
foreach pult $pults z {0 -1 -2 -3 -4} {
    set t1 [expr {max(-4.0, $z - 0.5)}]
    set t2 [expr {min(0.0, $z + 0.5)}]
    set exact [depthIntegral [expr {-$t2}] [expr {-$t1}]]
    checkClose $pult [nodeDepthSum $z $t1 $t2] 1e-6 "node at $z: midpoints at the node's depth"
    if {$z == 0 || $z == -4} {
        checkClose [expr {abs($pult - $exact)}] [expr {0.5 * 50.0 * 0.25 * 0.5}] 1e-6 "node at $z: the depth term's shift"
    } else {
        checkClose $pult $exact 1e-6 "node at $z: the integral of Np cu b"
    }
    set total [expr {$total + $pult}]
    set exactTotal [expr {$exactTotal + $exact}]
}
checkClose $total $exactTotal 1e-6 "the layer's total capacity"

# TzSimple1Gen on the same pile in an adhesion layer (perimeter 3.14159, ca 40): tult = ca p
# over the tributary lengths, z50 = p 0.005/3.14159 0.125 = 0.000625; a vertical load 1 on the
# whole pile. Under P = 10 at its head the rigid pile settles P/sum(k_i), k_i = 0.572757 tult/z50.
wipe
pileFiles "tz1 0 -10 10 10 3.14159 3.14159 40 40\nload 0 -10 1 1\nsp 0 -10 0.001 0.001\n"
file delete -force tmat.tcl tpat.tcl
model basic -ndm 2 -ndf 3
TzSimple1Gen soil.txt nodes.txt springs.txt piles.txt tmat.tcl tpat.tcl
set tults {62.8318 125.664 125.664 125.664 125.664 125.664 125.664 125.664 125.664 125.664 62.8318}
set i 0
foreach line [readLines tmat.tcl uniaxialMaterial] {
    checkEqual $line "uniaxialMaterial TzSimple1 [expr {201 + $i}] 1 [lindex $tults $i] 0.000625 0" "t-z line $i"
    incr i
}
checkEqual $i 11 "one t-z line per spring"
set loads {}
foreach line [readLines tpat.tcl load] { lappend loads [lrange $line 2 end] }
checkEqual [lindex $loads 0] {0.0 0.5 0.0} "vertical head load"
checkEqual [lindex $loads 5] {0.0 1 0.0} "vertical load of an inner node"
set sps [readLines tpat.tcl sp]
checkEqual [llength $sps] 11 "an sp line per free end"
checkEqual [lindex $sps 0] "sp 101 2 0.001" "sp in DOF 2"

wipe
model basic -ndm 2 -ndf 3
source nodes.txt
for {set i 101} {$i <= 111} {incr i} { fix $i 1 1 1 }
for {set i 1} {$i <= 11} {incr i} { fix $i 1 0 1 }
geomTransf Linear 1
source piles.txt
source tmat.tcl
set f [open springs.txt]; set text [string map {"-dir 1" "-dir 2"} [read $f]]; close $f
eval $text
timeSeries Linear 1
pattern Plain 1 1 { load 1 0.0 -1.0 0.0 }
system BandGeneral; numberer RCM; constraints Plain
test NormDispIncr 1e-18 20; algorithm Newton
integrator LoadControl 0.001; analysis Static
check {[analyze 1] == 0} "t-z pile analysis"
set sum 0.0
foreach t $tults { set sum [expr {$sum + 0.572757 * $t / 0.000625}] }
checkClose [expr {10.0 / $sum}] 8.68361e-6 1e-5 "closed form of the settlement under P = 10"
# the t-z curve has no elastic range: a small load (P = 0.001) settles by the initial tangents,
# P = 10 (z = 0.014 z50) a little more
checkClose [expr {-[nodeDisp 1 2] / (0.001 / $sum)}] 1.0 1e-5 "settlement of the rigid pile under a small load"
integrator LoadControl 9.999
check {[analyze 1] == 0} "t-z pile analysis to P = 10"
set ratio [expr {-[nodeDisp 1 2] / (10.0 / $sum)}]
check {$ratio > 1.0 && $ratio < 1.002} "settlement under P = 10 slightly above the initial-tangent value: $ratio"
