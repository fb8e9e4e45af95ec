# A unit cube of n^3 stdBricks (E 1000, nu 0.25), its base fixed, every node of the top face loaded
# by (0.1, 0, -0.2); one static step with the system named after n on the command line. Prints the
# displacements of every node, in the order of the node tags, as the bytes of their doubles in
# hexadecimal: "displacements <hex>".
set n [lindex $argv 0]
set systemWords [lrange $argv 1 end]
proc tagOf {i j k} {
    global n
    return [expr {1 + $i + ($n + 1) * ($j + ($n + 1) * $k)}]
}
model basic -ndm 3 -ndf 3
for {set k 0} {$k <= $n} {incr k} {
    for {set j 0} {$j <= $n} {incr j} {
        for {set i 0} {$i <= $n} {incr i} {
            node [tagOf $i $j $k] [expr {double($i) / $n}] [expr {double($j) / $n}] [expr {double($k) / $n}]
        }
    }
}
for {set j 0} {$j <= $n} {incr j} {
    for {set i 0} {$i <= $n} {incr i} {
        fix [tagOf $i $j 0] 1 1 1
    }
}
nDMaterial ElasticIsotropic 1 1000.0 0.25
set tag 0
for {set k 0} {$k < $n} {incr k} {
    for {set j 0} {$j < $n} {incr j} {
        for {set i 0} {$i < $n} {incr i} {
            set below [list [tagOf $i $j $k] [tagOf [expr {$i + 1}] $j $k] \
                           [tagOf [expr {$i + 1}] [expr {$j + 1}] $k] [tagOf $i [expr {$j + 1}] $k]]
            set above {}
            foreach t $below {
                lappend above [expr {$t + ($n + 1) * ($n + 1)}]
            }
            element stdBrick [incr tag] {*}$below {*}$above 1
        }
    }
}
timeSeries Linear 1
pattern Plain 1 1 {
    for {set j 0} {$j <= $n} {incr j} {
        for {set i 0} {$i <= $n} {incr i} {
            load [tagOf $i $j $n] 0.1 0.0 -0.2
        }
    }
}
constraints Plain
numberer Plain
system {*}$systemWords
test NormDispIncr 1.0e-8 2
algorithm Linear
integrator LoadControl 1.0
analysis Static
if {[analyze 1] != 0} {
    puts stderr "analyze failed"
    exit 1
}
set values {}
foreach t [lsort -integer [getNodeTags]] {
    lappend values {*}[nodeDisp $t]
}
puts "displacements [binary encode hex [binary format d* $values]]"
