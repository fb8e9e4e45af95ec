# Walk cases of the multi-dimensional laws: each law (tag 1) in one quad (plane strain, or plane
# stress for the plane-stress laws) on a held base, pressed by a constant load on its top and
# sheared to and fro by displacement control at a top corner; the 3-D forms in one stdBrick.
#   ndCase keywords definition ?option value ...?   (%K stands for the keyword; the definition
#   may make the laws the law wraps first, tags 2 and up)
#     -type PlaneStrain|PlaneStress   the quad's form (PlaneStrain)
#     -a a          the cycle's amplitude at the top (1e-3)
#     -pressure p   the load on each top node (-1.0 down)
#     -stage s      updateMaterialStage after the first step, which carries the load alone (none);
#                   the stage command reaches the local model only, so such a case is not served
#                   from a subdomain
#     -brick 1      in one stdBrick instead
#     -tied 1       the top nodes of the quad are held vertically and move together sideways
#                   (equalDOF, the Transformation handler): simple shear, for the panels; not served
#                   (a subdomain's external nodes take no constraint between them)
#     -refused {save reason}, -says, -suffix: as walkRefused and the other tables
proc ndCase {keywords definition args} {
    array set o {-type PlaneStrain -a 1e-3 -pressure -1.0 -stage {} -brick 0 -tied 0 -refused {} -suffix {} -says *}
    array set o $args
    set suffix [expr {$o(-suffix) eq "" ? "" : "/$o(-suffix)"}]
    if {$o(-brick)} {
        set ndm 3; set ndf 3
        set model {
            node 1 0.0 0.0 0.0; node 2 1.0 0.0 0.0; node 3 1.0 1.0 0.0; node 4 0.0 1.0 0.0
            node 5 0.0 0.0 1.0; node 6 1.0 0.0 1.0; node 7 1.0 1.0 1.0; node 8 0.0 1.0 1.0
            fix 1 1 1 1; fix 2 1 1 1; fix 3 1 1 1; fix 4 1 1 1
            LAW
            element stdBrick 1 1 2 3 4 5 6 7 8 1
        }
        set p $o(-pressure)
        set loads "
            timeSeries Constant 1
            pattern Plain 1 1 { load 5 0.0 0.0 $p; load 6 0.0 0.0 $p; load 7 0.0 0.0 $p; load 8 0.0 0.0 $p }
            timeSeries Linear 2
            pattern Plain 2 2 { load 7 1.0 0.0 0.0 }
        "
        set control {7 1}
    } else {
        set ndm 2; set ndf 2
        set model "
            node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
            fix 1 1 1; fix 2 1 1
            LAW
            element quad 1 1 2 3 4 1.0 $o(-type) 1
            [expr {$o(-tied) ? "equalDOF 3 4 1; fix 3 0 1; fix 4 0 1" : ""}]
        "
        set p $o(-pressure)
        set loads "
            timeSeries Constant 1
            pattern Plain 1 1 { load 3 0.0 $p; load 4 0.0 $p }
            timeSeries Linear 2
            pattern Plain 2 2 { load 3 1.0 0.0 }
        "
        set control {3 1}
    }
    set stage [expr {$o(-stage) eq "" ? "" : "updateMaterialStage -material 1 -stage $o(-stage)"}]
    set step "
        if {\$::walkStep == 0} {
            integrator LoadControl 0.0
            set ::walkOk \[analyze 1\]
            $stage
        } else {
            integrator DisplacementControl $control \[walkCycle $o(-a)\]
            set ::walkOk \[analyze 1\]
        }
        set ::walkOk
    "
    set options [list -step $step -row {eleResponse 1 material 1 stress} -says $o(-says)]
    if {$stage ne "" || $o(-tied)} { lappend options -remote "" }
    set handler [expr {$o(-tied) ? "Transformation" : "Plain"}]
    foreach k $keywords {
        set common [list $ndm $ndf [string map [list LAW [string map [list %K $k] $definition]] $model] $loads "
            constraints $handler; numberer RCM; system BandGeneral; test NormDispIncr 1e-10 60 0
            algorithm Newton; integrator LoadControl 0.0; analysis Static
        " {*}$options]
        if {$o(-refused) ne ""} {
            walkRefused nDMaterial/$k$suffix [list [list nDMaterial $k]] [lindex $o(-refused) 1] \
                [lindex $o(-refused) 0] {*}$common
        } else {
            walkCase nDMaterial/$k$suffix [list [list nDMaterial $k]] {*}$common
        }
    }
}

# elastic and J2 laws, in the plane and in space
ndCase {ElasticIsotropic ElasticIsotropic3D} {nDMaterial %K 1 1000.0 0.25}
ndCase ElasticIsotropic {nDMaterial %K 1 1000.0 0.25} -brick 1 -suffix 3d
ndCase {J2Plasticity J2} {nDMaterial %K 1 1000.0 500.0 2.0 3.0 10.0 50.0} -a 4e-3
ndCase J2Plasticity {nDMaterial %K 1 1000.0 500.0 2.0 3.0 10.0 50.0} -a 4e-3 -brick 1 -suffix 3d
ndCase J2Plasticity {nDMaterial %K 1 1000.0 500.0 2.0 3.0 10.0 50.0} -a 4e-3 -type PlaneStress -suffix planeStress
ndCase {PlaneStressMaterial PlaneStress} {
    nDMaterial J2Plasticity 2 1000.0 500.0 2.0 3.0 10.0 50.0
    nDMaterial %K 1 2
} -a 4e-3 -type PlaneStress
ndCase {PlaneStrainMaterial PlaneStrain} {
    nDMaterial J2Plasticity 2 1000.0 500.0 2.0 3.0 10.0 50.0
    nDMaterial %K 1 2
} -a 4e-3
ndCase DruckerPrager {nDMaterial %K 1 1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} -pressure -10.0
ndCase DruckerPrager {nDMaterial %K 1 1.0e4 6.0e3 20.0 0.3 0.3 0.0 0.0 0.0 0.0 0.0 0.0 2.0} -pressure -10.0 \
    -brick 1 -suffix 3d
ndCase {MultiaxialCyclicPlasticity MCP} {nDMaterial %K 1 0.0 1000.0 500.0 10.0 300.0 2000.0 1.0 0.5 0.5} \
    -a 4e-3 -stage 2
ndCase {ElasticQuarn QuarnElastic} {nDMaterial %K 1 1000.0 0.25}
ndCase {J2Quarn QuarnJ2} {nDMaterial %K 1 1000.0 500.0 10.0 0.0} -a 4e-3

# soils: stage 0 carries the load elastically, stage 1 turns them plastic
ndCase PressureIndependMultiYield {nDMaterial %K 1 2 0.0 1000.0 3000.0 10.0 0.05 0.0 100.0 0.0 5} \
    -a 4e-3 -stage 1
ndCase PressureDependMultiYield02 {
    nDMaterial %K 1 2 2.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.0 0.1 0.0 20 5.0 3.0 1.0 0.0 0.6 0.9 0.02 0.7 101.0 0.1
} -a 1e-3 -stage 1 -pressure -50.0
ndCase MultiYieldSurfaceClay {nDMaterial %K 1 2 0.0 1.0e5 2.0e5 30.0 0.1 0 100 0 20} -a 4e-4 -pressure -50.0
ndCase PressureDependentElastic3D {nDMaterial %K 1 1.0e5 0.25 1.8} -pressure -50.0 -brick 1
# the critical-state soils need a confinement before they have stiffness: a brick whose every
# node follows a homogeneous strain path by sp (consolidation, then simple shear to and fro)
proc drivenBrickCase {keyword definition e0 gamma stage} {
    set model "
        foreach {n x y z} {1 0 0 0 2 1 0 0 3 1 1 0 4 0 1 0 5 0 0 1 6 1 0 1 7 1 1 1 8 0 1 1} { node \$n \$x \$y \$z }
        $definition
        element stdBrick 1 1 2 3 4 5 6 7 8 1
        [expr {$stage eq {} ? {} : {updateMaterialStage -material 1 -stage 0}}]
    "
    # consolidation, a step held at it (the stage switch comes between), then the shear
    set states [list [list $e0 0.0] [list $e0 0.0]]
    foreach g {1 2 1 0 -1 -2} { lappend states [list $e0 [expr {$g * $gamma}]] }
    set loads "set states {$states}"
    append loads {
        set tag 0
        foreach n [getNodeTags] {
            set x [nodeCoord $n 1]; set y [nodeCoord $n 2]; set z [nodeCoord $n 3]
            foreach dof {1 2 3} {
                set values 0.0
                foreach s $states {
                    lassign $s e g
                    lappend values [expr {$dof == 1 ? $e * $x + $g * $y : ($dof == 2 ? $e * $y : $e * $z)}]
                }
                incr tag
                timeSeries Path $tag -dt 1.0 -values $values
                pattern Plain $tag $tag [list sp $n $dof 1.0]
            }
        }
    }
    walkCase nDMaterial/$keyword [list [list nDMaterial $keyword]] 3 3 $model $loads {
        constraints Transformation; numberer Plain; system FullGeneral; test NormDispIncr 1e-12 20 0
        algorithm Newton; integrator LoadControl 1.0; analysis Static
    } -step "
        set ::walkOk \[analyze 1\]
        if {\$::walkStep == 0 && {$stage} ne {}} { updateMaterialStage -material 1 -stage $stage }
        set ::walkOk
    " -row {eleResponse 1 material 1 stress} -remote ""
}
drivenBrickCase BoundingCamClay {nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1.0 1000.0 0.0 0.2 0.0 1.0} \
    [expr {-0.01 / 3.0}] 0.0002 1
drivenBrickCase ManzariDafalias {
    nDMaterial ManzariDafalias 1 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0
} [expr {(sqrt(101.0) - 1.0) * 10.0 / (0.5 * 8.0e4) / 3.0}] 0.0002 1
drivenBrickCase PressureDependMultiYield {
    nDMaterial PressureDependMultiYield 1 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 25.0 0.1 0.3 0.0 0.0 0.0 0.0
} [expr {-100.0 / 9.0e4}] 0.0005 1
# the viscous law in the driven brick too, its rate from the steps of one time unit
foreach k {ViscousQuarn QuarnViscous} {
    drivenBrickCase $k "nDMaterial $k 1 1000.0 300.0 0.4 0.5 0.2 0.1 0.5" -0.001 0.002 {}
}
ndCase InitialStateAnalysisWrapper {
    nDMaterial J2Plasticity 2 1000.0 500.0 2.0 3.0 10.0 50.0
    nDMaterial %K 1 2 2
} -a 4e-3

# plane-stress laws: the membrane panels and the user plane-stress law, the smeared concrete
set half 1.5707963267949
set panelConstituents {
    uniaxialMaterial SteelZ01 11 400.0 200000.0 30.0 0.01
    uniaxialMaterial SteelZ01 12 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 13 -30.0 -0.002
    uniaxialMaterial ConcreteZ01 14 -30.0 -0.002
    uniaxialMaterial TendonL01 15 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial ConcreteL01 16 -30.0 -0.002
    uniaxialMaterial ConcreteL01 17 -30.0 -0.002
    uniaxialMaterial TendonL01 18 1600.0 195000.0 1860.0 0.002 0.0
}
foreach {keywords words} [list \
    {ReinforcedConcretePlaneStress ReinforceConcretePlaneStress FAReinforcedConcretePlaneStress FAReinforceConcretePlaneStress} \
        "0.0 11 12 13 14 0.0 $half 0.01 0.01 30.0 400.0 200000.0 0.002" \
    {RAFourSteelRCPlaneStress FAFourSteelRCPlaneStress} \
        "0.0 11 12 11 12 13 14 0.0 $half 0.0 $half 0.01 0.01 0.0 0.0 30.0 400.0 200000.0 0.002" \
    {PrestressedConcretePlaneStress FAPrestressedConcretePlaneStress} \
        "0.0 15 12 16 17 0.0 $half 0.005 0.01 0.002 30.0 1600.0 400.0 200000.0 0.002" \
    {RAFourSteelPCPlaneStress RAFourSteetPCPlaneStress FAFourSteelPCPlaneStress} \
        "0.0 15 18 11 12 16 17 0.0 $half 0.0 $half 0.005 0.0 0.01 0.0 0.002 0.0 30.0 1600.0 400.0 200000.0 0.002"] {
    ndCase $keywords "$panelConstituents\nnDMaterial %K 1 $words" -type PlaneStress -a 2.5e-4 -pressure 0.0 -tied 1
}
ndCase PlaneStressUserMaterial {nDMaterial %K 1 40 7 30 3 6 0.002 0.006 0.002 0.5} -type PlaneStress -a 5e-4 -pressure 0.0
ndCase ConcreteS {nDMaterial %K 1 30000 0.2 30 3 3000} -type PlaneStress -a 1e-4 -pressure 0.0

walkUnbuilt nDMaterial/Bidirectional {{nDMaterial Bidirectional}} "the keyword is a section now, not a law" \
    2 2 {nDMaterial Bidirectional 1 1 1 1 1}
walkUnbuilt nDMaterial/BeamFiberMaterial {{nDMaterial BeamFiberMaterial} {nDMaterial BeamFiber}} \
    "a beam-fiber form, which no element or section of the program takes: it never reaches a model that is saved" \
    2 2 {
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    nDMaterial ElasticIsotropic 2 1000.0 0.25
    nDMaterial BeamFiber 1 2
    element quad 1 1 2 3 4 1.0 PlaneStrain 1
}

# plate-fiber laws, in the layers of a cantilever plate of one ShellMITC4 bent at its free edge
proc plateCase {name covers definition a} {
    walkPlateCase nDMaterial/$name $covers $definition $a
}
foreach k {PlateFiberMaterial PlateFiber} {
    plateCase $k [list [list nDMaterial $k] {section LayeredShell}] "
        nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
        nDMaterial $k 3 2
        section LayeredShell 1 3 3 0.03 3 0.04 3 0.03
    " 0.01
}
foreach k {PlateRebarMaterial PlateRebar} {
    plateCase $k [list [list nDMaterial $k] {section LayeredShell}] "
        nDMaterial ElasticIsotropic 2 3000.0 0.2
        nDMaterial PlateFiber 3 2
        uniaxialMaterial Steel01 4 40.0 20000.0 0.01
        nDMaterial $k 5 4 30
        section LayeredShell 1 5 3 0.03 5 0.001 3 0.06 5 0.001 3 0.03
    " 0.02
}
foreach k {PlateFromPlaneStressMaterial PlateFromPlaneStress} {
    plateCase $k [list [list nDMaterial $k] {section LayeredShell}] "
        nDMaterial J2Plasticity 2 20000.0 10000.0 20.0 30.0 5.0 100.0
        nDMaterial PlaneStress 6 2
        nDMaterial $k 3 6 8000.0
        section LayeredShell 1 3 3 0.03 3 0.04 3 0.03
    " 0.01
}
