# recorder Collapse with the damage-index criteria: a zeroLengthSection whose Aggregator section
# carries a Bilinear law (k 100, Fy 1, alfa 0, Resfac 1) with a Park-Ang strength model
# (deltaU 0.1, beta 0.1, Fy 1) under P and another under Mz, beside elastic springs of 1 on the
# same two dofs. Node 2 is pushed along one of them in steps of 0.01; the pushed law's committed
# index is (first yield at 0.01, E - F^2/2k = d - 0.01 on the plateau)
#   I(step s) = 10 (0.01 s) + 0.1 (0.01 s - 0.01) / (1 x 0.1) = 0.1 s + 0.01 (s - 1),
# 0.10, 0.21, 0.32, 0.43, 0.54, 0.65, while the other component's index stays 0. axialDI reads the
# index under P, flexureDI the one under Mz: a threshold of 0.4 takes the element out at step 4,
# 0.5 at step 5. Afterwards only the elastic spring carries the push: load factor = u.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc model2 {} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 0.0
    fix 1 1 1 1
    fix 2 0 1 0
    damageModel ParkAng 7 0.1 0.1 1.0
    damageModel ParkAng 8 0.1 0.1 1.0
    uniaxialMaterial Bilinear 1 100 1 -1 0 -0.1 1 -1 0 1 7 0 0
    uniaxialMaterial Bilinear 3 100 1 -1 0 -0.1 1 -1 0 1 8 0 0
    uniaxialMaterial Elastic 2 1.0
    section Aggregator 10 1 P 3 Mz
    element zeroLengthSection 1 1 2 10
    element zeroLength 2 1 2 -mat 2 2 -dir 1 6
}

proc analysisFor {dof} {
    timeSeries Linear 1
    if {$dof == 1} {
        pattern Plain 1 1 {load 2 1.0 0.0 0.0}
    } else {
        pattern Plain 1 1 {load 2 0.0 0.0 1.0}
    }
    system BandGeneral
    numberer Plain
    constraints Plain
    test NormDispIncr 1e-12 30
    algorithm Newton
    integrator DisplacementControl 2 $dof 0.01
    analysis Static
}

# {pushed dof, criterion words, predicted removal step (0: never within 6 steps)}
foreach {dof criteria predicted} {
    1 {axialDI 0.4} 4
    3 {flexureDI 0.4} 4
    3 {4 0.5} 5
    3 {axialDI 0.4} 0
    1 {flexureDI 0.4} 0
    3 {axialDI 0.4 flexureDI 0.5} 5
} {
    set what "push dof $dof, $criteria"
    model2
    set words {}
    foreach {name value} $criteria { lappend words -crit $name $value }
    file delete di.log
    recorder Collapse -ele 1 -sec 1 {*}$words -file di.log
    analysisFor $dof
    set removed 0
    for {set s 1} {$s <= 6} {incr s} {
        check {[analyze 1] == 0} "$what: step $s"
        set u [expr {0.01 * $s}]
        if {[lsearch [getEleTags] 1] < 0} {
            if {$removed == 0} {
                set removed $s
                set removalTime [getTime]
                # the removing commit still had the section: yield force 1 plus the spring
                checkClose $removalTime [expr {1.0 + $u}] 1e-9 "$what: load factor at the removal"
            } else {
                checkClose [getTime] $u 1e-9 "$what: the spring alone after the removal, step $s"
            }
            continue
        }
        checkClose [getTime] [expr {1.0 + $u}] 1e-9 "$what: load factor at step $s"
        set index [expr {0.1 * $s + 0.01 * ($s - 1)}]
        lassign [eleResponse 1 section damageIndex] axial flexure
        checkClose [expr {$dof == 1 ? $axial : $flexure}] $index 1e-9 "$what: pushed index at step $s"
        checkClose [expr {$dof == 1 ? $flexure : $axial}] 0.0 1e-15 "$what: other index at step $s"
    }
    checkEqual $removed $predicted "$what: removal step"
    remove recorders
    set f [open di.log]
    set lines [split [string trim [read $f]] "\n"]
    close $f
    if {$predicted > 0} {
        checkEqual [llength $lines] 1 "$what: one log line"
        lassign [lindex $lines 0] t word tag
        checkEqual "$word $tag" "Elem 1" "$what: the log line"
        checkClose $t $removalTime 1e-6 "$what: the log time"
    } else {
        checkEqual [string trim [join $lines]] "" "$what: empty log"
    }
}

# a section number the element does not have reports no damage index: refused, no recorder
model2
checkError {recorder Collapse -ele 1 -sec 2 -crit axialDI 0.4} "section 2 of a zero-length section"
wipe
