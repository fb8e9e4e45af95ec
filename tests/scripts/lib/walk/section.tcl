# Walk cases of the sections: each frame section (tag 1) in a zeroLengthSection beside elastic
# springs on every DOF (which keep the tangent regular where the section has no stiffness),
# under a constant axial load and a displacement cycle of amplitude 2a at a chosen DOF; each
# shell section in a cantilever plate of one ShellMITC4, bent to and fro at its free edge.
#   sectionCase keywords ndm definition ?dof? ?a? ?option value ...?   (%K stands for the keyword)
proc sectionCase {keywords ndm definition {dof 3} {a 0.004} args} {
    set refused {}
    set suffix {}
    set options {}
    foreach {option value} $args {
        switch -- $option {
            -refused { set refused $value }
            -suffix { set suffix /$value }
            default { lappend options $option $value }
        }
    }
    if {$ndm == 2} {
        set ndf 3
        set model {
            node 1 0.0 0.0; node 2 0.0 0.0
            fix 1 1 1 1
            uniaxialMaterial Elastic 99 10.0
            SECTION
            element zeroLengthSection 1 1 2 1
            element zeroLength 2 1 2 -mat 99 99 99 -dir 1 2 6
        }
        set reference [lreplace {0.0 0.0 0.0} [expr {$dof - 1}] [expr {$dof - 1}] 1.0]
        set loads "
            timeSeries Constant 1
            pattern Plain 1 1 { load 2 -5.0 0.0 0.0 }
            timeSeries Linear 2
            pattern Plain 2 2 { load 2 $reference }
        "
    } else {
        set ndf 6
        set model {
            node 1 0.0 0.0 0.0; node 2 0.0 0.0 0.0
            fix 1 1 1 1 1 1 1
            uniaxialMaterial Elastic 99 10.0
            SECTION
            element zeroLengthSection 1 1 2 1
            element zeroLength 2 1 2 -mat 99 99 99 99 99 99 -dir 1 2 3 4 5 6
        }
        set reference [lreplace {0.0 0.0 0.0 0.0 0.0 0.0} [expr {$dof - 1}] [expr {$dof - 1}] 1.0]
        set loads "
            timeSeries Constant 1
            pattern Plain 1 1 { load 2 -5.0 0.0 0.0 0.0 0.0 0.0 }
            timeSeries Linear 2
            pattern Plain 2 2 { load 2 $reference }
        "
    }
    foreach k $keywords {
        set common [list $ndm $ndf [string map [list SECTION [string map [list %K $k] $definition]] $model] \
                        $loads "
            constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50 0
            algorithm Newton; integrator DisplacementControl 2 $dof 0.001; analysis Static
        " -step "integrator DisplacementControl 2 $dof \[walkCycle $a\]; analyze 1" \
                        -row {eleResponse 1 force} {*}$options]
        if {$refused ne ""} {
            walkRefused section/$k$suffix [list [list section $k]] [lindex $refused 1] [lindex $refused 0] {*}$common
        } else {
            walkCase section/$k$suffix [list [list section $k]] {*}$common
        }
    }
}

# a steel fiber layout of 10 x 10 (My near 10000 x 60 / 29000 ... curvature at yield 0.0004)
set steel {uniaxialMaterial Steel01 2 60.0 29000.0 0.02}
sectionCase Elastic 2 {section %K 1 3000.0 10.0 50.0}
sectionCase Elastic 3 {section %K 1 3000.0 10.0 50.0 40.0 1200.0 30.0} 5 0.004 -suffix 3d
sectionCase ElasticTube 2 {section %K 1 3000.0 2.0 0.2 1200.0}
sectionCase {Fiber fiberSec} 2 "$steel\nsection %K 1 { patch rect 2 4 2 -5.0 -5.0 5.0 5.0 }" 3 0.0004
sectionCase Fiber 3 "$steel\nsection %K 1 -GJ 1.0e6 { patch rect 2 4 4 -5.0 -5.0 5.0 5.0 }" 5 0.0004 -suffix 3d
sectionCase {Generic1D Generic1d Uniaxial} 2 "$steel\nsection %K 1 2 Mz" 3 0.004
sectionCase WFSection2d 2 "$steel\nsection %K 1 2 10.0 1.0 5.0 1.0 8 2" 3 0.0004
walkUnbuilt section/WSection2d {{section WSection2d}} "the wide-flange nD section is not part of the program" \
    2 3 "$steel\nsection WSection2d 1 2 10.0 1.0 5.0 1.0 8 2"
sectionCase RCSection2d 2 {
    uniaxialMaterial Concrete01 2 -4.0 -0.002 -0.8 -0.006
    uniaxialMaterial Concrete01 3 -5.2 -0.004 -1.0 -0.014
    uniaxialMaterial Steel01 4 60.0 29000.0 0.01
    section %K 1 3 2 4 20.0 12.0 2.0 1.0 1.0 0.5 10 2 4
} 3 0.0002
sectionCase {AddDeformation Aggregator} 2 "$steel
    section Fiber 3 { patch rect 2 4 2 -5.0 -5.0 5.0 5.0 }
    uniaxialMaterial Steel01 4 5.0 1000.0 0.05
    section %K 1 4 Vy -section 3" 2 0.01
sectionCase JXFiber 2 "$steel
    set f \[open walk_jx.txt w\]
    puts \$f {#FIBERS}
    foreach y {-4.0 -2.0 0.0 2.0 4.0} { puts \$f \"0.0 \$y 20.0 0 steel 2\" }
    close \$f
    section %K 1 walk_jx.txt" 3 0.0004
sectionCase Bidirectional 2 {section %K 1 100.0 1.0 10.0 5.0} 2 0.01
sectionCase Iso2spring 2 {section %K 1 1e-10 100.0 1.0 10.0 1000.0 1.0 100.0} 2 0.01
# (a rotation cycle does not converge on the footing: the vertical cycle)
sectionCase {soilFootingSection2d SoilFootingSection2d} 2 {section %K 1 2.0 100.0 1.0 1200.0 500.0 0.1 0.1} 1 0.05 \
    -refused {save "the footing section has no record"} \
    -says "*section 1 (SoilFootingSection2d) of element 1 (ZeroLengthSection) cannot be saved*"

# the yield-surface sections cannot travel: neither they nor their surfaces have records
foreach {k definition} {
    YS_Section2D01 {section %K 1 3000.0 10.0 50.0 1}
    YS_Section2d01 {section %K 1 3000.0 10.0 50.0 1}
    YS_Section2D02 {section %K 1 3000.0 10.0 50.0 0.05 1}
    YS_Section2d02 {section %K 1 3000.0 10.0 50.0 0.05 1}
} {
    sectionCase $k 2 "plasticMaterial multiLinearKp 5 0 1 5000 5000
        ysEvolutionModel isotropic2D01 5 0.1 5 5
        yieldSurface_BC Orbison2D 1 100 500 5
        $definition" 3 0.004 \
        -refused {save "the yield-surface sections have no record"} \
        -says "*section 1 (YS_Section2D0?) of element 1 (ZeroLengthSection) cannot be saved*"
}

walkUnbuilt section/GenericND {{section GenericND}} "the form is no longer part of the program" \
    2 3 {section GenericND 1}
walkUnbuilt section/GenericNd {{section GenericNd}} "the form is no longer part of the program" \
    2 3 {section GenericNd 1}

# --- shell sections: a cantilever plate (edge 1-2 held), its free corners pushed out of plane
proc shellSectionCase {keyword definition a args} {
    walkPlateCase section/$keyword [list [list section $keyword] {element ShellMITC4}] $definition $a {*}$args
}
shellSectionCase ElasticMembranePlateSection {section ElasticMembranePlateSection 1 30000.0 0.2 0.1} 0.01
walkUnbuilt section/ElasticPlateSection {{section ElasticPlateSection}} \
    "a plate section of order 5, which no element takes (the shells take membrane-plate sections of order 8): it never reaches a model that is saved" \
    3 6 {
    node 1 0.0 0.0 0.0; node 2 0.0 1.0 0.0; node 3 1.0 1.0 0.0; node 4 1.0 0.0 0.0
    section ElasticPlateSection 1 30000.0 0.2 0.1
    element ShellMITC4 1 1 4 3 2 1
}
shellSectionCase PlateFiber {
    nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
    nDMaterial PlateFiber 3 2
    section PlateFiber 1 3 0.1
} 0.01
shellSectionCase LayeredShell {
    nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
    nDMaterial PlateFiber 3 2
    nDMaterial ElasticIsotropic 4 3000.0 0.2
    nDMaterial PlateFiber 5 4
    section LayeredShell 1 3 3 0.02 5 0.06 3 0.02
} 0.02
