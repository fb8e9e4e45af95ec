# Where the liquefaction springs read p' from: a FourNodeQuad and an SSPquad together (the mean of
# the two elements' averages, in either order), and the coupled quad with wrapped materials (a
# wrapped multi-yield sand is read, a wrapped elastic material is refused by its tag).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# A quad (11) and an SSPquad (12) of a porous elastic skeleton (lambda = mu = 6e4) strained
# isotropically to eps0, stage 1, then the quad unloaded to 0.4 eps0 while the SSPquad stays: each
# element's effective mean is 2 (lambda + mu) eps at every point, so p'/p'c = (s + 1)/2 with s the
# quad's factor and ru = (1 - s)/2 = 0.3 at the end, whichever element is named first.
wipe
model basic -ndm 2 -ndf 2
nDMaterial ElasticIsotropic 50 1.5e5 0.25
nDMaterial FluidSolidPorous 51 2 50 2.0e6
set eps0 -1.0e-3
foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 3 0 6 4 0 7 4 1 8 3 1} { node $n $x $y }
element quad 11 1 2 3 4 1.0 PlaneStrain 51
element SSPquad 12 5 6 7 8 51 PlaneStrain 1.0
fix 1 1 1; fix 5 1 1
uniaxialMaterial PyLiq1 1 1 100.0 0.01 0.0 0.0 10.0 11 12
uniaxialMaterial PyLiq1 2 1 100.0 0.01 0.0 0.0 10.0 12 11
uniaxialMaterial PySimple1 3 1 100.0 0.01 0.0 0.0
foreach {e mat i j} {21 1 21 22 22 2 23 24 23 3 25 26} {
    node $i 10 0; node $j 10 0
    fix $i 1 1; fix $j 0 1
    element zeroLength $e $i $j -mat $mat -dir 1
}
timeSeries Path 1 -time {0 1 2 3} -values {0 1 1 0.4}
timeSeries Path 2 -time {0 1 3} -values {0 1 1}
timeSeries Path 3 -time {0 1 3} -values {0 0 0.01041740}
proc isotropic {series x0 nodes} {
    upvar eps0 eps0
    pattern Plain $series $series {
        foreach n $nodes {
            set c [nodeCoord $n]
            sp $n 1 [expr {$eps0 * ([lindex $c 0] - $x0)}]
            sp $n 2 [expr {$eps0 * [lindex $c 1]}]
        }
    }
}
isotropic 1 0.0 {2 3 4}
isotropic 2 3.0 {6 7 8}
pattern Plain 3 3 { sp 22 1 1.0; sp 24 1 1.0; sp 26 1 1.0 }
system BandGeneral; numberer Plain; constraints Transformation
test NormDispIncr 1e-12 20; algorithm Newton
integrator LoadControl 0.01; analysis Static
check {[analyze 100] == 0} "stage 0 to eps0"
updateMaterialStage -material 51 -stage 1
updateMaterialStage -material 1 -stage 1
foreach {steps t} {100 2.0 50 2.5 50 3.0} {
    check {[analyze $steps] == 0} "steps to $t"
    set s [expr {$t <= 2.0 ? 1.0 : 1.0 - 0.6 * ($t - 2.0)}]
    set ps [lindex [eleResponse 23 basicForce] 0]
    foreach e {21 22} {
        checkClose [lindex [eleResponse $e basicForce] 0] [expr {(1.0 - 0.5 * (1.0 - $s)) * $ps}] 1e-7 \
            "PyLiq1 $e at t = $t reads the quad and the SSPquad"
    }
}

# Coupled quads whose materials wrap a multi-yield sand (101) or an elastic material: the first is
# read (it carries no stress yet, so the consolidation stress found is 0, which fails the step with
# its message), the second fails the step naming the wrapper's tag.
foreach {inner wrapped says} {
    {nDMaterial PressureDependMultiYield 30 2 2.0 9.0e4 2.2e5 31.0 0.1 80.0 0.5 26.0 0.21 0.0 0.0 10.0 0.015 1.0}
    "accepted" "WARNING meanConsolStress is 0 in solid elements, ru will divide by zeroTzLiq1: \nAdjacent solidElems: 11, 12\n"
    {nDMaterial ElasticIsotropic 30 1.5e5 0.25}
    "refused" "Material: 31 cannot be used to read effective stress for a TzLiq1 material.\n"
} {
    set f [open wrapped_$wrapped.tcl w]
    puts $f [string map [list @INNER@ $inner] {
        model basic -ndm 2 -ndf 3
        @INNER@
        nDMaterial InitialStateAnalysisWrapper 31 30 2
        foreach {n x y} {1 0 0 2 1 0 3 1 1 4 0 1 5 3 0 6 4 0 7 4 1 8 3 1} { node $n $x $y }
        element quadUP 11 1 2 3 4 1.0 31 2.2e6 1.0 1.0e-4 1.0e-4
        element quadUP 12 5 6 7 8 1.0 31 2.2e6 1.0 1.0e-4 1.0e-4
        foreach n {1 2 3 4 5 6 7 8} { fix $n 1 1 1 }
        node 21 10 0; node 22 10 0; fix 21 1 1 1; fix 22 0 1 1
        uniaxialMaterial TzLiq1 1 1 100.0 0.01 0.0 11 12
        element zeroLength 21 21 22 -mat 1 -dir 1
        timeSeries Linear 1; pattern Plain 1 1 { load 22 1.0 0.0 0.0 }
        system BandGeneral; numberer Plain; constraints Plain
        test NormDispIncr 1e-12 10; algorithm Newton; integrator LoadControl 1.0; analysis Static
        updateMaterialStage -material 1 -stage 1
        puts "step: [analyze 1]"
    }]
    close $f
    catch {exec $env(TREMVALE) wrapped_$wrapped.tcl 2>@1} out
    check {[string first [subst -nocommands -novariables $says] $out] >= 0} "the wrapper $wrapped:\n$out"
    check {[regexp {step: -[1-9]} $out]} "the step fails ($wrapped):\n$out"
}
puts "liquefaction springs read quads, SSPquads and wrapped coupled quads"
