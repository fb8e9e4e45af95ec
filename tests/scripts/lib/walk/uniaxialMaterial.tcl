# Walk cases of the uniaxial laws: each law (tag 1) in a zeroLength element beside an elastic
# spring (which keeps the tangent regular where the law's is zero), driven by displacement
# control through a cycle of amplitude 2a at its free end.
#   uniaxialCase keywords command ?a? ?option value ...?
# %K in the command stands for the keyword; the command may define the laws it wraps first (tags
# 2 and up). The option -refused {save reason ?class?} makes it a keyword that cannot travel: its
# save is refused naming the class as the law of element 1 (or as -says gives).
proc uniaxialModel {law} {
    return "
        node 1 0.0; node 2 0.0
        fix 1 1
        uniaxialMaterial Elastic 99 10.0
        $law
        element zeroLength 1 1 2 -mat 1 -dir 1
        element zeroLength 2 1 2 -mat 99 -dir 1
    "
}
set uniaxialLoads {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 }
}
set uniaxialAnalysis {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50 0
    algorithm Newton; integrator DisplacementControl 2 1 0.001; analysis Static
}
proc uniaxialCase {keywords command {a 0.004} args} {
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
    foreach k $keywords {
        set law [string map [list %K $k] $command]
        set common [list 1 1 [uniaxialModel $law] $::uniaxialLoads $::uniaxialAnalysis \
                        -step "integrator DisplacementControl 2 1 \[walkCycle $a\]; analyze 1" \
                        -row {eleResponse 1 force} {*}$options]
        if {$refused ne ""} {
            lassign $refused at reason class
            if {$class ne ""} {
                lappend common -says "*uniaxialMaterial 1 ($class) of element 1 (ZeroLength) cannot be saved*"
            }
            walkRefused uniaxialMaterial/$k$suffix [list [list uniaxialMaterial $k]] $reason $at {*}$common
        } else {
            walkCase uniaxialMaterial/$k$suffix [list [list uniaxialMaterial $k]] {*}$common
        }
    }
}
proc uniaxialShaken {keywords command args} {
    set suffix {}
    foreach {option value} $args { if {$option eq "-suffix"} { set suffix /$value } }
    foreach k $keywords {
        set law [string map [list %K $k] $command]
        walkCase uniaxialMaterial/$k$suffix [list [list uniaxialMaterial $k]] 1 1 \
            "[uniaxialModel $law]\n mass 2 1.0" {
            timeSeries Trig 1 0.0 10.0 0.1
            pattern Plain 1 1 { load 2 20.0 }
        } {
            constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-9 200 0
            algorithm Newton; integrator Newmark 0.5 0.25; analysis Transient
        } -step {analyze 1 0.01} -row {eleResponse 1 force}
    }
}
# keywords the parser refuses in this build: the command must fail
proc uniaxialUnbuilt {keywords command reason} {
    foreach k $keywords {
        walkUnbuilt uniaxialMaterial/$k [list [list uniaxialMaterial $k]] $reason 1 1 [string map [list %K $k] $command]
    }
}

# elastic and simple laws
uniaxialCase Elastic {uniaxialMaterial %K 1 3000.0}
uniaxialCase Elastic2 {uniaxialMaterial %K 1 3000.0 20.0}
uniaxialCase {ElasticBilin ElasticBilinear} {uniaxialMaterial %K 1 3000.0 300.0 0.004}
uniaxialCase ENT {uniaxialMaterial %K 1 3000.0}
uniaxialCase ElasticPP {uniaxialMaterial %K 1 3000.0 0.002}
uniaxialCase ElasticPPGap {uniaxialMaterial %K 1 3000.0 6.0 0.001}
uniaxialCase ElasticPPGap {uniaxialMaterial %K 1 3000.0 6.0 0.001 0.0 damage} 0.004 -suffix damage
uniaxialCase Hardening {uniaxialMaterial %K 1 3000.0 6.0 100.0 50.0}
uniaxialCase {Hardening2 Hardening02} {uniaxialMaterial %K 1 3000.0 6.0 100.0 50.0}
uniaxialCase UniaxialJ2Plasticity {uniaxialMaterial %K 1 3000.0 6.0 100.0 50.0}
uniaxialCase {ElasticMultiLinear} {uniaxialMaterial %K 1 -strain -1.0 -0.003 0.0 0.003 1.0 -stress -20.0 -9.0 0.0 9.0 20.0}
uniaxialCase Cable {uniaxialMaterial %K 1 5.0 3000.0 0.0 1.0}
uniaxialCase {ImpactMaterial Impact} {uniaxialMaterial %K 1 3000.0 300.0 -0.002 -0.003}
uniaxialCase Viscous {uniaxialMaterial %K 1 50.0 1.0}
# rate-dependent laws also under a transient load: a mass on the free end shaken by a sine (the
# Maxwell law's tangent is not the consistent one: Newton converges linearly)
uniaxialShaken {Maxwell MaxwellMaterial} {uniaxialMaterial %K 1 3000.0 50.0 1.0 1.0}
uniaxialShaken Viscous {uniaxialMaterial %K 1 50.0 0.6} -suffix shaken

# wrappers of other laws (tag 2 and up)
uniaxialCase {MinMaxMaterial MinMax} {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial %K 1 2 -min -0.007 -max 0.007
}
uniaxialCase {InitStrainMaterial InitStrain} {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial %K 1 2 0.001
}
uniaxialCase {InitStressMaterial InitStress} {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial %K 1 2 2.0
}
uniaxialCase Parallel {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial Elastic 3 100.0
    uniaxialMaterial %K 1 2 3
}
uniaxialCase Series {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial Elastic 3 30000.0
    uniaxialMaterial %K 1 2 3
}
uniaxialCase PathIndependent {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial %K 1 2
}
uniaxialCase Fatigue {
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial %K 1 2 -D_max 1.0 -e0 0.191 -m -0.458 -min -0.05 -max 0.05
}

# steels
uniaxialCase Steel01 {uniaxialMaterial %K 1 6.0 3000.0 0.02}
uniaxialCase Steel01 {uniaxialMaterial %K 1 6.0 3000.0 0.02 0.1 2.0 0.1 2.0} 0.004 -suffix isotropic
uniaxialCase {Steel2 Steel02} {uniaxialMaterial %K 1 6.0 3000.0 0.02 18.0 0.925 0.15}
uniaxialCase Steel03 {uniaxialMaterial %K 1 6.0 3000.0 0.02 20 0.925 0.15}
uniaxialCase SteelMP {uniaxialMaterial %K 1 6.0 3000.0 0.02}
uniaxialCase ReinforcingSteel {uniaxialMaterial %K 1 60.0 90.0 29000.0 1000.0 0.01 0.15} 0.006
uniaxialCase ReinforcingSteel {uniaxialMaterial %K 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 1 0.4 0.5 -CMFatigue 0.26 0.506 0.389} 0.006 -suffix buckling
uniaxialCase {Dodd_Restrepo DoddRestrepo Restrepo} {uniaxialMaterial %K 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0} 0.006 \
    -refused {save "Dodd_Restrepo has no record" Dodd_Restrepo}
uniaxialCase {Cast CastFuse} {uniaxialMaterial %K 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1} 0.02
uniaxialCase {SteelZ01Material SteelZ01} {uniaxialMaterial %K 1 400.0 200000.0 30.0 0.01} 0.004
uniaxialCase {TendonL01Material TendonL01} {uniaxialMaterial %K 1 1600.0 195000.0 1860.0 0.002 0.0} 0.01

# concretes
uniaxialCase Concrete01 {uniaxialMaterial %K 1 -30.0 -0.002 -6.0 -0.006} 0.002
uniaxialCase {Concrete2 Concrete02} {uniaxialMaterial %K 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 1500.0} 0.002
uniaxialCase Concrete04 {uniaxialMaterial %K 1 -30.0 -0.002 -0.006 25000.0 3.0 0.0002} 0.002
uniaxialCase Concrete06 {uniaxialMaterial %K 1 -30.0 -0.002 2.0 1.0 0.32 3.0 0.0001 0.4 0.08} 0.002
uniaxialCase Concrete07 {uniaxialMaterial %K 1 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0} 0.002
uniaxialCase Concrete01WithSITC {uniaxialMaterial %K 1 -30.0 -0.002 -25.0 -0.006 0.01} 0.002
uniaxialCase ECC01 {uniaxialMaterial %K 1 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5 0.5} 0.003
uniaxialCase SmoothPSConcrete {uniaxialMaterial %K 1 30.0 6.0 25000.0} 0.002
uniaxialCase {ConcretePlasticDamage PlasticDamage} {uniaxialMaterial %K 1 30000 0.1 10 3 -20 -30 0.1 0.9} 0.0003
uniaxialCase {ConcreteZ01Material ConcreteZ01} {uniaxialMaterial %K 1 -30.0 -0.002} 0.002
uniaxialCase {ConcreteL01Material ConcreteL01} {uniaxialMaterial %K 1 -30.0 -0.002} 0.002
uniaxialCase {ConfinedConcrete01 ConfinedConcrete} {uniaxialMaterial %K 1 S1 30 25000 -epscu 0.0123 -nu 0.0 300 10 100 400 200000 0.01 10 16} 0.002

# hysteretic laws
uniaxialCase Hysteretic {uniaxialMaterial %K 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0} 0.015
uniaxialCase BoucWen {uniaxialMaterial %K 1 0.1 1000 1 50 50 1 0 0 0 1e-12 30} 0.01 \
    -refused {save "BoucWenMaterial has no record" BoucWenMaterial}
uniaxialCase {TARNMaterial TARN} {uniaxialMaterial %K 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1} 0.5
uniaxialCase {BilinMaterial Bilin} {uniaxialMaterial %K 1 1000 0.01 0.01 10 -10 1.0 1.0 1.0 1.0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1} 0.02
uniaxialCase SelfCentering {uniaxialMaterial %K 1 1000.0 100.0 10.0 0.5 0.03 0.05 10.0} 0.02
uniaxialCase HyperbolicGapMaterial {uniaxialMaterial %K 1 1000 1000 0.7 -100 -0.01} 0.02
uniaxialCase pyZORV {uniaxialMaterial %K 1 1 100.0 0.01 0.3} 0.02
uniaxialCase PYZORV {uniaxialMaterial %K 1 1 100.0 0.01 0.3} 0.02
uniaxialCase LimitState {uniaxialMaterial %K 1 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0} 0.05
uniaxialCase Backbone {
    hystereticBackbone Trilinear 1 0.002 20 0.01 25 0.05 30
    uniaxialMaterial %K 1 1
} 0.008

# soil springs
uniaxialCase PySimple1 {uniaxialMaterial %K 1 1 100.0 0.01 0.0 10.0} 0.02
uniaxialCase PySimple2 {uniaxialMaterial %K 1 1 100.0 0.01 0.0 10.0} 0.02
uniaxialCase TzSimple1 {uniaxialMaterial %K 1 1 50.0 0.005} 0.01
uniaxialCase TzSimple2 {uniaxialMaterial %K 1 1 50.0 0.005} 0.01
uniaxialCase QzSimple1 {uniaxialMaterial %K 1 1 500.0 0.02 0.5} 0.03
uniaxialCase QzSimple2 {uniaxialMaterial %K 1 1 500.0 0.02 0.5} 0.03

# the library routines that are not part of the program
uniaxialUnbuilt {Hardening1 Hardening01} {uniaxialMaterial %K 1 3000.0 6.0 100.0 50.0} "its library routine is not part of the program"
uniaxialUnbuilt {Bond1 Bond01} {uniaxialMaterial %K 1 0.1 10 0.2 0.5 8 -0.1 -10 -0.2 -0.5 -8 0.1 0.4} "its library routine is not part of the program"
uniaxialUnbuilt {Bond2 Bond02} {uniaxialMaterial %K 1 0.1 10 0.2 0.5 8 -0.1 -10 -0.2 -0.5 -8 0.1 0.4 0.5 0.5} "its library routine is not part of the program"
uniaxialUnbuilt {Concrete1 concrete01} {uniaxialMaterial %K 1 -30.0 -0.002 -6.0 -0.006} "its library routine is not part of the program"
uniaxialUnbuilt concr2 {uniaxialMaterial %K 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 1500.0} "its library routine is not part of the program"
uniaxialUnbuilt {Concrete3 Concrete03} {uniaxialMaterial %K 1 -30.0 -0.002 -6.0 -0.006 0.1 3.0 0.0001 2.0 1.0 0.001} "its library routine is not part of the program"
uniaxialUnbuilt {Hysteretic1 Hysteretic01} {uniaxialMaterial %K 1 10 0.01 20 0.04 -10 -0.01 -20 -0.04 0.5 0.5 0.0 0.0} "its library routine is not part of the program"
uniaxialUnbuilt {Hysteretic2 Hysteretic02} {uniaxialMaterial %K 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.0 0.0} "its library routine is not part of the program"
uniaxialUnbuilt Steel1 {uniaxialMaterial %K 1 6.0 3000.0 0.02} "its library routine is not part of the program"
uniaxialUnbuilt steel2 {uniaxialMaterial %K 1 6.0 3000.0 0.02} "its library routine is not part of the program"
uniaxialUnbuilt {BiLinear Clough1 Clough2} {uniaxialMaterial %K 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16} "its routine is not part of the program"
uniaxialUnbuilt Pinch1 {uniaxialMaterial %K 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19} "its routine is not part of the program"

# laws that cannot travel
uniaxialCase Pinching4 {uniaxialMaterial %K 1 10 0.01 15 0.02 20 0.04 18 0.08 -10 -0.01 -15 -0.02 -20 -0.04 -18 -0.08 \
        0.5 0.25 0.05 0.5 0.25 0.05 1.0 0.2 0.3 0.2 0.9 0.5 0.5 2.0 2.0 0.5 1.0 0.0 1.0 1.0 0.9 10 energy} 0.015 \
    -refused {save "the four-point pinching laws have no record" Pinching4Material}
uniaxialCase ShearPanel {uniaxialMaterial %K 1 10 0.01 15 0.02 20 0.04 18 0.08 -10 -0.01 -15 -0.02 -20 -0.04 -18 -0.08 \
        0.5 0.25 0.05 0.5 0.25 0.05 1.0 0.2 0.3 0.2 0.9 0.5 0.5 2.0 2.0 0.5 1.0 0.0 1.0 1.0 0.9 10 12.0} 0.015 \
    -refused {save "the four-point pinching laws have no record" ShearPanelMaterial}
uniaxialCase BarSlip {uniaxialMaterial %K 1 4.0 60.0 29000.0 90.0 1000.0 1.0 20.0 4 10.0 12.0 strong beamtop} 0.01 \
    -refused {save "the four-point pinching laws have no record" BarSlipMaterial}
uniaxialCase {Bond_SP01 Bond} {uniaxialMaterial %K 1 60.0 0.02 90.0 0.5 0.4 0.8} 0.1 \
    -refused {save "Bond_SP01 has no record" Bond_SP01}
uniaxialCase {Bilinear} {uniaxialMaterial %K 1 100 1 -1 0 -0.1 1 -1 0 1 0 0 0} 0.02 \
    -refused {save "the snap-family laws have no record" Bilinear}
uniaxialCase {Clough clough CloughHenry} {uniaxialMaterial %K 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1} 0.1 \
    -refused {save "the snap-family laws have no record" Clough*}
uniaxialCase {Clough_Damage CloughDamage} {uniaxialMaterial %K 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 0} 0.1 \
    -refused {save "the snap-family laws have no record" CloughDamage}
uniaxialCase {Pinching pinching} {uniaxialMaterial %K 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0.5 0.5 0 0 0 0 1 1 1 1 0.5} 0.1 \
    -refused {save "the snap-family laws have no record" Pinching}
uniaxialCase {Pinching_Damage pinching_Damage PinchingDamage pinchingDamage} {uniaxialMaterial %K 1 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0.5 0.5 0.5 0 0 0 0} 0.1 \
    -refused {save "the snap-family laws have no record" PinchingDamage}
uniaxialCase PyLiq1 {
    timeSeries Constant 8 -factor 0.2
    uniaxialMaterial %K 1 1 100.0 0.01 0.0 0.0 10.0 -timeSeries 8
} 0.02 -refused {save "they read their pore-pressure ratio from the elements or the series of their domain, which a received spring does not have"} \
    -says "*uniaxialMaterial 1 (PyLiq1) of element 1 (ZeroLength) cannot be saved: it reads its pore-pressure ratio from timeSeries 8*"
uniaxialCase TzLiq1 {
    timeSeries Constant 8 -factor 0.2
    uniaxialMaterial %K 1 1 50.0 0.005 0.0 -timeSeries 8
} 0.01 -refused {save "they read their pore-pressure ratio from the elements or the series of their domain, which a received spring does not have"} \
    -says "*uniaxialMaterial 1 (TzLiq1) of element 1 (ZeroLength) cannot be saved: it reads its pore-pressure ratio from timeSeries 8*"
# a limit curve reads the drift of a column: a plane model, the law at the column's foot
walkRefused uniaxialMaterial/LimitState/curve {{uniaxialMaterial LimitState}} \
    "driven by a limit curve (its last words), as the curve has no record (the law without a curve travels)" save 2 3 {
    node 1 0.0 0.0; node 2 0.0 0.0; node 3 0.0 10.0
    fix 1 1 1 1; fix 3 1 1 1
    uniaxialMaterial Elastic 99 10.0
    geomTransf Linear 1
    element elasticBeamColumn 9 2 3 10.0 1000.0 100.0 1
    limitCurve ThreePoint 5 9 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 2 3 1 2
    uniaxialMaterial LimitState 1 60 0.02 90 0.1 100 0.3 -60 -0.02 -90 -0.1 -100 -0.3 1 1 0 0 0 5 2
    element zeroLength 1 1 2 -mat 1 99 99 -dir 1 2 6
} {
    timeSeries Linear 1
    pattern Plain 1 1 { load 2 1.0 0.0 0.0 }
} {
    constraints Plain; numberer Plain; system BandGeneral; test NormDispIncr 1e-12 50 0
    algorithm Newton; integrator DisplacementControl 2 1 0.001; analysis Static
} -step {integrator DisplacementControl 2 1 [walkCycle 0.05]; analyze 1} \
    -says "*uniaxialMaterial 1 (LimitStateMaterial) of element 1 (ZeroLength) cannot be saved: it is driven by limitCurve 5*"
