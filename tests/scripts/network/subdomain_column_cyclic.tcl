# A fiber dispBeamColumn cantilever column (the reinforced-concrete column section of
# examples/rc_portal_pushover.tcl, h = 144 in) pushed cyclically at its top to +-1 in, once as a
# plain model and once with the column in a subdomain process reached through a genericClient.
# The column is driven by total displacements, so every printed %.17g number must match bit for
# bit. The subdomain's tangent travels through the symmetric profile storage (its upper triangle),
# so both runs solve with the profile system, which reads the same triangle.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writeFile {name text} { set f [open $name w]; puts $f $text; close $f }

set column {
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 144.0
    fix 1 1 1 1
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
    geomTransf Linear 1
    element dispBeamColumn 1 1 2 1 Lobatto 1 5
}

set push {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
    system ProfileSPD; numberer Plain; constraints Plain
    test NormDispIncr 1e-10 25; algorithm Newton
    analysis Static
    foreach {du n} {0.1 10 -0.1 20 0.1 10} {
        integrator DisplacementControl 2 1 $du
        for {set k 0} {$k < $n} {incr k} {
            set ok [analyze 1]
            puts [format "%d %.17g %.17g %.17g %.17g" $ok [nodeDisp 2 1] [nodeDisp 2 2] [nodeDisp 2 3] [getTime]]
        }
    }
}

writeFile direct.tcl "$column\n$push"
set direct [exec $env(TREMVALE) direct.tcl 2>@1]

writeFile sub.tcl "$column\nserveSubdomain 0 -node 2\nputs served"
set pipe [open "|$env(TREMVALE) sub.tcl 2>@1" r]
set port ""
while {[gets $pipe line] >= 0} {
    if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} break
}
check {$port ne ""} "subdomain port"
writeFile outer.tcl "
    model basic -ndm 2 -ndf 3
    node 2 0.0 144.0
    element genericClient 1 -node 2 -dof 1 2 3 -server $port
    $push
    wipe
"
set outer [exec $env(TREMVALE) outer.tcl 2>@1]
set subOut [read $pipe]
catch {close $pipe}
check {[string match "*served*" $subOut]} "the subdomain ends with its client: $subOut"

proc rows {text} {
    set out {}
    foreach line [split $text "\n"] { if {[regexp {^-?[0-9]+ } $line]} { lappend out $line } }
    return $out
}
set a [rows $direct]
set b [rows $outer]
checkEqual [llength $a] 40 "forty steps: $direct"
checkEqual [llength $b] 40 "forty steps through the subdomain: $outer"
for {set i 0} {$i < 40} {incr i} {
    checkEqual [lindex $b $i] [lindex $a $i] "step [expr {$i + 1}]"
}
check {[lindex [lindex $a 9] 0] == 0 && abs([lindex [lindex $a 9] 1] - 1.0) < 1e-12} "reached +1 in: [lindex $a 9]"
check {abs([lindex [lindex $a 29] 1] + 1.0) < 1e-12} "reached -1 in: [lindex $a 29]"
