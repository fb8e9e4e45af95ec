# A fiber dispBeamColumn cantilever column (the reinforced-concrete column section of
# examples/rc_portal_pushover.tcl, h = 144 in), once as a plain model and once with the column in
# a subdomain process reached through a genericClient. The subdomain has no interior equations
# (its base is fixed), so its tangent is the column's own, both triangles, and every printed
# %.17g number must match bit for bit with any system and numberer: the column pushed
# cyclically at its top to +-1 in with the band, profile, sparse and UMFPACK systems.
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

proc row {} {
    return "puts \[format \"%d %.17g %.17g %.17g %.17g\" \$ok \[nodeDisp 2 1\] \[nodeDisp 2 2\] \[nodeDisp 2 3\] \[getTime\]\]"
}
proc cyclic {system numberer} {
    return "
        timeSeries Linear 1
        pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
        system $system; numberer $numberer; constraints Plain
        test NormDispIncr 1e-10 25; algorithm Newton
        analysis Static
        foreach {du n} {0.1 10 -0.1 20 0.1 10} {
            integrator DisplacementControl 2 1 \$du
            for {set k 0} {\$k < \$n} {incr k} { set ok \[analyze 1\]; [row] }
        }
    "
}
proc rows {text} {
    set out {}
    foreach line [split $text "\n"] { if {[regexp {^-?[0-9]+ } $line]} { lappend out $line } }
    return $out
}

# Runs the analysis on the whole column and through a subdomain; returns the rows of both.
proc runBoth {name analysis} {
    global column env
    writeFile $name.direct.tcl "$column\n$analysis"
    set direct [exec $env(TREMVALE) $name.direct.tcl 2>@1]

    writeFile $name.sub.tcl "$column\nserveSubdomain 0 -node 2\nputs served"
    set pipe [open "|$env(TREMVALE) $name.sub.tcl 2>@1" r]
    set port ""
    while {[gets $pipe line] >= 0} {
        if {[regexp {waiting for the client on port ([0-9]+)} $line -> port]} break
    }
    check {$port ne ""} "$name: subdomain port"
    writeFile $name.outer.tcl "
        model basic -ndm 2 -ndf 3
        node 2 0.0 144.0
        element genericClient 1 -node 2 -dof 1 2 3 -server $port
        $analysis
        wipe
    "
    set outer [exec $env(TREMVALE) $name.outer.tcl 2>@1]
    set subOut [read $pipe]
    catch {close $pipe}
    check {[string match "*served*" $subOut]} "$name: the subdomain ends with its client: $subOut"
    return [list [rows $direct] [rows $outer]]
}

foreach {name analysis steps} [list \
        band [cyclic BandGeneral Plain] 40 \
        profile [cyclic ProfileSPD Plain] 40 \
        sparse [cyclic SparseGeneral RCM] 40 \
        umfpack [cyclic UmfPack RCM] 40] {
    lassign [runBoth $name $analysis] a b
    checkEqual [llength $a] $steps "$name: $steps steps"
    checkEqual [llength $b] $steps "$name: $steps steps through the subdomain"
    for {set i 0} {$i < $steps} {incr i} {
        checkEqual [lindex $b $i] [lindex $a $i] "$name: step [expr {$i + 1}]"
    }
    if {$name eq "band"} {
        check {[lindex [lindex $a 9] 0] == 0 && abs([lindex [lindex $a 9] 1] - 1.0) < 1e-12} "reached +1 in: [lindex $a 9]"
        check {abs([lindex [lindex $a 29] 1] + 1.0) < 1e-12} "reached -1 in: [lindex $a 29]"
    }
    puts "subdomain_column_cyclic: $name equal bit for bit"
}
