# The reinforced-concrete portal of examples/rc_portal_pushover.tcl (fiber forceBeamColumn
# columns, PDelta, rigid girder) with each column in two elements: once whole, once with each
# column in its own subdomain process and only the girder, the top nodes and the loads outside.
# Gravity in 10 steps, then 10 pushover steps, every step with test FixedNumIter 8. The
# condensed exchange reproduces Newton on the whole model: top displacements and the load factor
# to 1e-9 per step. With each column in one element nothing is condensed, and the numbers are the
# whole model's bit for bit.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }

set materials {
    model basic -ndm 2 -ndf 3
    set fc 4.0; set fcc 5.2; set Ec [expr {57.0*sqrt($fc*1000.0)}]
    uniaxialMaterial Concrete02 1 -$fcc -0.004 [expr {-0.2*$fcc}] -0.014 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
    uniaxialMaterial Concrete02 2 -$fc -0.002 0.0 -0.006 0.1 [expr {0.1*$fc}] [expr {0.05*$Ec}]
    uniaxialMaterial Steel02 3 60.0 29000.0 0.005 18.0 0.925 0.15
    set y1 10.0; set z1 10.0; set yc 7.5; set zc 7.5
    section Fiber 1 {
        patch rect 1 10 1 -$yc -$zc $yc $zc
        patch rect 2 10 1 -$y1 -$z1 -$yc $z1
        patch rect 2 10 1 $yc -$z1 $y1 $z1
        patch rect 2 2 1 -$yc -$z1 $yc -$zc
        patch rect 2 2 1 -$yc $zc $yc $z1
        layer straight 3 3 1.0 $yc $zc $yc -$zc
        layer straight 3 3 1.0 -$yc $zc -$yc -$zc
    }
    geomTransf PDelta 1
    geomTransf Linear 2
}
# column c: base node c, mid node c+4, top node c+2; elements c and c+10
proc column {c x} {
    return "
        node $c $x 0.0
        node [expr {$c + 4}] $x 72.0
        fix $c 1 1 1
        element forceBeamColumn $c $c [expr {$c + 4}] 1 Lobatto 1 5
        element forceBeamColumn [expr {$c + 10}] [expr {$c + 4}] [expr {$c + 2}] 1 Lobatto 1 5
    "
}
set tops {
    node 3 0.0 144.0
    node 4 240.0 144.0
}
set rest {
    element elasticBeamColumn 3 3 4 1.0e4 29000.0 1.0e6 2
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 0.0 -180.0 0.0; load 4 0.0 -180.0 0.0 }
    system BandGeneral; numberer Plain; constraints Plain
    test FixedNumIter 8; algorithm Newton
    integrator LoadControl 0.1
    analysis Static
    proc show {} { puts [format "step %.17g %.17g %.17g %.17g" [nodeDisp 3 1] [nodeDisp 4 1] [nodeDisp 3 2] [getTime]] }
    for {set k 0} {$k < 10} {incr k} { analyze 1; show }
    loadConst -time 0.0
    pattern Plain 2 1 { load 3 1.0 0.0 0.0 }
    integrator DisplacementControl 3 1 0.1
    for {set k 0} {$k < 10} {incr k} { analyze 1; show }
}

writeFile whole.tcl "$materials\n$tops\n[column 1 0.0]\n[column 2 240.0]\n$rest"
set whole [exec $env(TREMVALE) whole.tcl 2>@1]

writeFile col1.tcl "$materials\nnode 3 0.0 144.0\n[column 1 0.0]\nserveSubdomain 0 -node 3\nputs served"
writeFile col2.tcl "$materials\nnode 4 240.0 144.0\n[column 2 240.0]\nserveSubdomain 0 -node 4\nputs served"
proc startSubdomain {script} {
    set pipe [open "|$::env(TREMVALE) $script 2>@1" r]
    while {[gets $pipe line] >= 0} {
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} { return [list $pipe $port] }
    }
    error "subdomain $script reported no port"
}
lassign [startSubdomain col1.tcl] pipe1 port1
lassign [startSubdomain col2.tcl] pipe2 port2
writeFile outer.tcl "$materials\n$tops
    element genericClient 1 -node 3 -dof 1 2 3 -server $port1
    element genericClient 2 -node 4 -dof 1 2 3 -server $port2
    $rest
    wipe"
set outer [exec $env(TREMVALE) outer.tcl 2>@1]
foreach pipe [list $pipe1 $pipe2] {
    set out [read $pipe]
    catch {close $pipe}
    check {[string match "*served*" $out]} "a column subdomain ends with its client: $out"
}

proc steps {text} {
    set out {}
    foreach line [split $text "\n"] { if {[string match "step *" $line]} { lappend out [lrange $line 1 end] } }
    return $out
}
set a [steps $whole]
set b [steps $outer]
checkEqual [llength $a] 20 "twenty steps whole: $whole"
checkEqual [llength $b] 20 "twenty steps decomposed: $outer"
for {set i 0} {$i < 20} {incr i} {
    foreach x [lindex $a $i] y [lindex $b $i] what {u3 u4 v3 lambda} {
        checkClose $y $x 1e-9 "step [expr {$i + 1}] $what"
    }
}
check {[lindex [lindex $a 19] 0] > 0.99} "pushed to 1 in: [lindex $a 19]"

# The same portal with each column in one element: its subdomain has no interior equations (the
# base is held, the top is the external node), so the decomposed run is the whole model's, bit for
# bit - the girder, the loads and both columns through their genericClients.
proc column1 {c x} {
    return "
        node $c $x 0.0
        fix $c 1 1 1
        element forceBeamColumn $c $c [expr {$c + 2}] 1 Lobatto 1 5
    "
}
writeFile whole1.tcl "$materials\n$tops\n[column1 1 0.0]\n[column1 2 240.0]\n$rest"
set whole [exec $env(TREMVALE) whole1.tcl 2>@1]
writeFile col1e.tcl "$materials\nnode 3 0.0 144.0\n[column1 1 0.0]\nserveSubdomain 0 -node 3\nputs served"
writeFile col2e.tcl "$materials\nnode 4 240.0 144.0\n[column1 2 240.0]\nserveSubdomain 0 -node 4\nputs served"
lassign [startSubdomain col1e.tcl] pipe1 port1
lassign [startSubdomain col2e.tcl] pipe2 port2
writeFile outer1.tcl "$materials\n$tops
    element genericClient 1 -node 3 -dof 1 2 3 -server $port1
    element genericClient 2 -node 4 -dof 1 2 3 -server $port2
    $rest
    wipe"
set outer [exec $env(TREMVALE) outer1.tcl 2>@1]
foreach pipe [list $pipe1 $pipe2] {
    set out [read $pipe]
    catch {close $pipe}
    check {[string match "*served*" $out]} "a one-element column subdomain ends with its client: $out"
}
set a [steps $whole]
set b [steps $outer]
checkEqual [llength $a] 20 "twenty steps whole, one element a column: $whole"
checkEqual $b $a "the decomposed portal of one-element columns, bit for bit"
check {[lindex [lindex $a 19] 0] > 0.99} "pushed to 1 in: [lindex $a 19]"
