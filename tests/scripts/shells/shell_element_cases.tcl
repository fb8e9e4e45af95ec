# The shells case by case: the Gauss points of the four-node shell as its point responses describe
# them, the point words that give no response, and the stress lines of Print.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

logFile run.log
proc logText {} {
    set f [open run.log]; set t [read $f]; close $f
    return $t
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

model basic -ndm 3 -ndf 6
foreach {n x y} {1 0 0 2 2 0 3 2 2 4 0 2 5 1 0 6 2 1 7 1 2 8 0 1 9 1 1} { node $n $x $y 0 }
section ElasticMembranePlateSection 1 1000.0 0.0 0.1
element ShellMITC4 1 1 2 3 4 1
element ShellNL 2 1 2 3 4 5 6 7 8 9 1
foreach k {1 2 3 4} { recorder Element -xml point$k.xml -precision 16 -ele 1 material $k forces }
recorder Element -xml point5.xml -ele 1 material 5 forces
recorder Element -xml alone.xml -ele 1 material
fix 1 1 1 1 1 1 1; fix 4 1 1 1 1 1 1; fix 8 1 1 1 1 1 1
foreach n {2 3 5 6 7 9} { fix $n 0 1 1 1 1 1 }
timeSeries Linear 1
# the right edge pulled
pattern Plain 1 1 { load 2 0.5 0 0 0 0 0; load 3 0.5 0 0 0 0 0 }
constraints Transformation; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
set before [string length [logText]]
checkEqual [analyze 1] 0 "the stretched shells"
# the recorders ask for their responses at their first record
check {[string first "ShellMITC4::setResponse() - need to specify more data\n" [string range [logText] $before end]] >= 0} \
    "material without a point: its message"

# "stresses" and "strains": eight values per point, point by point
foreach {tag points} {1 4 2 9} {
    foreach word {stresses strains} {
        checkEqual [llength [eleResponse $tag $word]] [expr {8 * $points}] "element $tag $word"
    }
}
checkNumbers [lrange [eleResponse 2 stresses] 8 15] [eleResponse 2 material 2 forces] "the nine-node shell's point 2 in entries 8-15"

# Print flag -2: one STRESS line per point, the third field 1 (= -1 - flag), the fourth the point
# counted from 0, then TOP and the six membrane and bending resultants
foreach {tag points} {1 4 2 9} {
    set lines [split [string trimright [printed -ele -flag -2 $tag] \n] \n]
    checkEqual [llength $lines] $points "element $tag: one STRESS line per point"
    set i 0
    foreach line $lines {
        set f [split $line \t]
        checkEqual [lrange $f 0 4] [list STRESS $tag 1 $i TOP] "element $tag, line $i: the leading fields"
        checkEqual [llength [lrange $f 5 end]] 6 "element $tag, line $i: six values"
        incr i
    }
}
# the six values are the point's resultants p11 ... m12 (printed to six digits)
foreach v [lrange [split [lindex [split [printed -ele -flag -2 1] \n] 0] \t] 5 end] r [lrange [eleResponse 1 stresses] 0 5] {
    checkClose $v $r 1e-5 "the first STRESS line: point 1's resultants"
}
# flag -3: the third field is -1 - flag = 2
check {[string match "STRESS\t1\t2\t0\tTOP\t*" [printed -ele -flag -3 1]]} "flag -3: the third field 2"
wipe

# the Gauss points (-g,-g), (+g,-g), (+g,+g), (-g,+g), g = 1/sqrt(3), in the point descriptions
set g [expr {1.0 / sqrt(3.0)}]
foreach k {1 2 3 4} s [list -$g $g $g -$g] t [list -$g -$g $g $g] {
    set xml [fileText point$k.xml]
    check {[regexp {<GaussPoint number="(\d+)" eta="([^"]+)" neta="([^"]+)">} $xml -> number eta neta]} "point $k described"
    checkEqual $number $k "point $k: its number"
    checkClose $eta $s 1e-15 "point $k: eta"
    checkClose $neta $t 1e-15 "point $k: neta"
}
# a point outside 1-4, and "material" alone: the element's description opened and closed, nothing else
foreach file {point5 alone} {
    set xml [fileText $file.xml]
    check {[regexp {<ElementOutput eleType="ShellMITC4" eleTag="1" node1="1" node2="2" node3="3" node4="4"/>} $xml]} \
        "$file: only the element's description ($xml)"
}
puts "shell element cases: all hold"
