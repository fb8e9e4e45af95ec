# The fiber sections' responses reached through the elements that hold them and through the
# element recorder. Every fiber is elastic, so each value follows from the section deformation the
# element reports at the same section: strain = e0 - (y - ybar) kz + (z - zbar) ky, stress = E strain.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set E 2.0e5
# four fibers (y z A) of unequal areas: ybar = 0, zbar = (0.5 + 0.5 - 1 - 1) / 3 = -1/3
set fibers {1.0 1.0 0.5  -1.0 1.0 0.5  1.0 -1.0 1.0  -1.0 -1.0 1.0}
set zbar [expr {-1.0 / 3.0}]

proc spaceModel {element gj} {
    global E fibers
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0
    node 2 0.0 0.0 [expr {$element eq "zeroLengthSection" ? 0.0 : 3.0}]
    fix 1 1 1 1 1 1 1
    uniaxialMaterial Elastic 1 $E
    set body {}
    foreach {y z A} $fibers { append body "fiber $y $z $A 1\n" }
    if {$gj} { section Fiber 1 -GJ 1.0e3 $body } else { section Fiber 1 $body }
    geomTransf Linear 1 1.0 0.0 0.0
    switch $element {
        zeroLengthSection { element zeroLengthSection 1 1 2 1 }
        forceBeamColumn { element forceBeamColumn 1 1 2 3 1 1 }
        dispBeamColumn { element dispBeamColumn 1 1 2 3 1 1 }
    }
    timeSeries Linear 1
    if {$element eq "zeroLengthSection"} {
        # the link's second node turned to a chosen section deformation (its other DOFs held)
        pattern Plain 1 1 { sp 2 1 0.001; sp 2 2 0.0; sp 2 3 0.0; sp 2 4 0.0; sp 2 5 0.002; sp 2 6 -0.003 }
    } else {
        # the tip's twist held: a section without -GJ gives the displacement-based beam no torsion
        fix 2 0 0 0 0 0 1
        pattern Plain 1 1 { load 2 0.3 -0.2 -4.0 0.1 0.5 0.0 }
    }
    constraints Transformation; numberer Plain; system BandGeneral
    test NormDispIncr 1.0e-12 10; algorithm Newton; integrator LoadControl 1.0
    analysis Static
}

# fiberData: 5 values per fiber, y z A stress strain, the fibers in the order they were given.
proc checkFiberData {data deformation msg} {
    global E fibers zbar
    checkEqual [llength $data] 20 "$msg: 5 values for each of 4 fibers"
    lassign $deformation e0 kz ky
    check {abs($kz) > 0.0 && abs($ky) > 0.0} "$msg: the section bends both ways"
    foreach {y z A} $fibers {gy gz gA stress strain} $data {
        checkNumbers [list $gy $gz $gA] [list $y $z $A] "$msg: the fiber's place and area"
        set eps [expr {$e0 - $y * $kz + ($z - $zbar) * $ky}]
        # the element and the section compute the same sums: rounding only
        checkClose $strain $eps 1e-12 "$msg: strain at ($y, $z)"
        checkClose [expr {$stress / $E}] $eps 1e-12 "$msg: stress at ($y, $z)"
    }
}

foreach gj {0 1} {
    set kind [expr {$gj ? "FiberSectionGJ" : "FiberSection3d"}]
    foreach element {zeroLengthSection forceBeamColumn dispBeamColumn} {
        spaceModel $element $gj
        set words [expr {$element eq "zeroLengthSection" ? {section} : {section 1}}]
        recorder Element -file fd.out -precision 17 -ele 1 {*}$words fiberData
        recorder Element -xml fd.xml -ele 1 {*}$words fiberData
        checkEqual [analyze 1] 0 "$kind in $element"
        set deformation [lrange [eleResponse 1 {*}$words deformation] 0 2]
        set data [eleResponse 1 {*}$words fiberData]
        checkFiberData $data $deformation "$kind in $element, eleResponse"
        remove recorders
        set f [open fd.out]; set line [string trim [read $f]]; close $f
        checkFiberData $line $deformation "$kind in $element, recorder"
        set f [open fd.xml]; set xml [read $f]; close $f
        check {[string first "secType=\"$kind\"" $xml] >= 0} "$kind in $element: the section named in the XML"
        checkEqual [regexp -all {<FiberOutput } $xml] 4 "$kind in $element: one FiberOutput per fiber"
        checkEqual [regexp -all {<ResponseType>strain</ResponseType>} $xml] 4 "$kind in $element: the strain columns"
    }
}

# The plane fiber section answers its own words through the plane beams: deformations, forces,
# forceAndDeformation and one fiber by index, by its y, and by its y among the fibers of one
# material; it has no fiberData. Fibers (y A mat): (0.1 0.01 1), (-0.1 0.01 2), (0.05 0.02 1), E 2e5
# and 3e5: ybar = 0.025, EA = 2e5 * 0.03 + 3e5 * 0.01.
set E2 {1 2.0e5 2 3.0e5}
foreach element {forceBeamColumn dispBeamColumn nonlinearBeamColumn} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0.0 0.0
    node 2 0.0 3.0
    fix 1 1 1 1
    uniaxialMaterial Elastic 1 2.0e5
    uniaxialMaterial Elastic 2 3.0e5
    section Fiber 2 { fiber 0.1 0.0 0.01 1; fiber -0.1 0.0 0.01 2; fiber 0.05 0.0 0.02 1 }
    geomTransf Linear 1
    element $element 1 1 2 3 2 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 -3.0 0.2 }
    constraints Plain; numberer Plain; system BandGeneral
    test NormDispIncr 1.0e-12 10; algorithm Newton; integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "plane section in $element"
    lassign [eleResponse 1 section 1 deformations] e0 kz
    check {abs($e0) > 0.0 && abs($kz) > 0.0} "$element: the section stretches and bends"
    proc strainAt {y} { upvar e0 e0 kz kz; expr {$e0 - ($y - 0.025) * $kz} }
    # N = sum E A eps, M = -sum E A eps (y - ybar)
    set N 0.0; set M 0.0
    foreach {y A m} {0.1 0.01 1 -0.1 0.01 2 0.05 0.02 1} {
        set s [expr {[dict get $E2 $m] * [strainAt $y]}]
        set N [expr {$N + $s * $A}]
        set M [expr {$M - $s * $A * ($y - 0.025)}]
    }
    lassign [eleResponse 1 section 1 forces] gotN gotM
    # the resultants are sums of three products: rounding only
    checkClose $gotN $N 1e-9 "$element: N"
    checkClose $gotM $M 1e-9 "$element: M"
    checkNumbers [eleResponse 1 section 1 forceAndDeformation] [list $e0 $kz $gotN $gotM] "$element: forceAndDeformation"
    foreach {words y m} {
        {fiber 2 stress}          0.05 1
        {fiber 0.09 0.0 stress}   0.1  1
        {fiber -0.04 0.0 stress}  -0.1 2
        {fiber -0.09 0.0 1 stress} 0.05 1
    } {
        checkClose [eleResponse 1 section 1 {*}$words] [expr {[dict get $E2 $m] * [strainAt $y]}] 1e-9 \
            "$element: $words is the fiber at y = $y"
    }
    check {[catch {eleResponse 1 section 1 fiberData}]} "$element: the plane section has no fiberData"
}
