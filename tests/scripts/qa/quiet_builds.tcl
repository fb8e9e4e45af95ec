# A model that builds and runs writes nothing: the element and material types say nothing when
# they are first used (no banner of the type), nor does a solver's ordering. Each case runs its
# body with the error stream copied to a file and wants the file empty.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc writtenBy {body} {
    logFile quiet.log
    set failed [catch {uplevel #0 $body} why]
    logFile rest.log
    set f [open quiet.log r]; set text [read $f]; close $f
    if {$failed} { error "the case failed: $why\n$text" }
    return $text
}

set plane {
    wipe; model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    nDMaterial ElasticIsotropic 1 1000.0 0.25
}
set planeUP {
    wipe; model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 1.0 0.0; node 3 1.0 1.0; node 4 0.0 1.0
    nDMaterial ElasticIsotropic 1 1000.0 0.25
}
set solid {
    wipe; model basic -ndm 3 -ndf 3
    node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0
    node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1
    nDMaterial ElasticIsotropic 1 1000.0 0.25
}
set solidUP [string map {"-ndf 3" "-ndf 4"} $solid]
set testUniaxial {wipe; model testUniaxial}
set frame {
    wipe; model basic -ndm 2 -ndf 2
    node 1 0.0 0.0; node 2 1.0 0.0
}
set beam {
    wipe; model basic -ndm 2 -ndf 3
    node 1 0.0 0.0; node 2 0.0 144.0
    geomTransf Linear 1
}
set planeSegment {
    wipe; model basic -ndm 2 -ndf 2
    node 3 1.0 1.0; node 4 0.0 1.0; node 10 0.5 1.0
}
set space {
    wipe; model basic -ndm 3 -ndf 6
    node 1 0.0 0.0 0.0; node 2 0.0 0.0 0.0
}
set panels {
    wipe; model basic -ndm 2 -ndf 2
    uniaxialMaterial SteelZ01 21 60.0 29000.0 -4.0 0.02
    uniaxialMaterial ConcreteZ01 23 -4.0 -0.002
    uniaxialMaterial TendonL01 25 230.0 28000.0 270.0 0.005 0.005
    uniaxialMaterial ConcreteL01 26 -4.0 -0.002
}

foreach {name setup body} [list \
    Tri31 $plane {element Tri31 1 1 2 3 0.1 PlaneStress 1} \
    SSPquad $plane {element SSPquad 1 1 2 3 4 1 PlaneStrain 1.0} \
    SSPquadUP $planeUP {element SSPquadUP 1 1 2 3 4 1 1.0 2.2e6 1.0 1.0e-4 1.0e-4 0.6 1.0e-4} \
    SSPbrick $solid {element SSPbrick 1 1 2 3 4 5 6 7 8 1} \
    SSPbrickUP $solidUP {element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2e6 1.0 1.0e-4 1.0e-4 1.0e-4 0.6 1.0e-4} \
    SurfaceLoad $solid {element SurfaceLoad 1 5 6 7 8 10.0} \
    Maxwell $testUniaxial {uniaxialMaterial Maxwell 20 100.0 10.0 0.5 1.0} \
    CastFuse $testUniaxial {uniaxialMaterial CastFuse 16 2 5.0 2.0 50.0 29000.0 6.0 0.5 20.0 0.925 0.15 0.0 1.0 0.0 1.0} \
    TARN $testUniaxial {uniaxialMaterial TARN 17 10.0 5.0 0.01 1.0 0.5 -0.1 0.5 0.2 0.5 0.5} \
    pyZORV $testUniaxial {uniaxialMaterial pyZORV 18 1 10.0 0.01 0.1} \
    DruckerPrager $solid {nDMaterial DruckerPrager 18 1.0e4 5.0e3 10.0 0.2 0.2 0.0 0.0 0.0 0.0 0.0 0.0 1.8 101.0} \
    BoundingCamClay $solid {nDMaterial BoundingCamClay 19 1.8 1.0 1.0e4 1.5 100.0 0.5 0.2 1.0 1.0} \
    ManzariDafalias $solid {nDMaterial ManzariDafalias 20 125.0 0.0 0.05 0.5 100.0 0.704 7.05 0.968 1.25 1.25 1.1 1.1 3.5 3.5 0.934 0.019 100.0 0.01 4.0 600.0 0.8 1.42} \
    ContactMaterial3D $testUniaxial {nDMaterial ContactMaterial3D 2 0.3 1000.0 0.0 0.0} \
    Dodd_Restrepo $testUniaxial {uniaxialMaterial Dodd_Restrepo 15 60.0 90.0 0.01 0.1 29000.0 0.02 75.0 1.0} \
    ConfinedConcrete01 $testUniaxial {uniaxialMaterial ConfinedConcrete01 16 R -4.0 3600.0 -scott -nu 0.2 12.0 10.0 0.375 4.0 60.0 29000.0 0.1 0.3 0.75} \
    Bilin $testUniaxial {uniaxialMaterial Bilin 15 1000.0 0.01 0.01 100.0 -100.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 0.02 0.02 0.1 0.1 0.3 0.3 0.4 0.4 1.0 1.0} \
    ModElasticBeam2d $beam {element ModElasticBeam2d 1 1 2 20.0 29000.0 1400.0 1.0 1.0 1.0 1 -rho 0.01} \
    PY_Macro2D $frame {element PY_Macro2D 1 1 2 100.0 1.0 1.0 0.5 0.5 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0} \
    TFP $space {element TFP 1 1 2 16.0 84.0 84.0 16.0 10.0 30.0 30.0 10.0 5.0 12.0 12.0 5.0 0.02 0.1 0.1 0.02 1.0 4.0 4.0 1.0 8.0 100.0 1.0e4 1.0e6} \
    zeroLengthInterface2D $planeSegment {element zeroLengthInterface2D 1 -sNdNum 1 -mNdNum 2 -dof 2 2 -Nodes 10 4 3 1.0e6 1.0e6 30.0} \
    zeroLengthContactNTS2D $planeSegment {element zeroLengthContactNTS2D 1 -sNdNum 1 -mNdNum 2 -Nodes 10 4 3 1.0e6 1.0e6 30.0} \
    ReinforcedConcretePlaneStress $panels \
        {nDMaterial ReinforcedConcretePlaneStress 16 0.0 21 21 23 23 0.0 1.5708 0.02 0.02 -4.0 60.0 29000.0 -0.002} \
    PrestressedConcretePlaneStress $panels \
        {nDMaterial PrestressedConcretePlaneStress 30 0.0 25 21 26 26 0.0 1.5708 0.005 0.02 0.005 -4.0 230.0 60.0 29000.0 -0.002} \
] {
    eval $setup
    checkEqual [writtenBy $body] "" "$name builds without a word"
}

# A sparse symmetric solve with the nested-dissection ordering (SparseSYM 2) on a cantilever of 50
# beams, recording every node: neither the ordering nor the recorder says anything of its work. Tip deflection P L^3 / (3 E I), L = 500.
wipe
model basic -ndm 2 -ndf 3
geomTransf Linear 1
node 0 0.0 0.0; fix 0 1 1 1
for {set i 1} {$i <= 50} {incr i} {
    node $i [expr {$i * 10.0}] 0.0
    element elasticBeamColumn $i [expr {$i - 1}] $i 10.0 1000.0 50.0 1
}
timeSeries Linear 1; pattern Plain 1 1 { load 50 0.0 1.0 0.0 }
constraints Plain; numberer Plain; system SparseSYM 2; test NormDispIncr 1e-10 10; algorithm Linear
integrator LoadControl 1.0; analysis Static
recorder Node -file every_node.out -dof 2 disp  ;# no -node: every node of the model
checkEqual [writtenBy {analyze 1}] "" "the nested-dissection solve, and a recorder of every node, without a word"
# the chain's condition (about n^4) leaves some ten digits
checkClose [nodeDisp 50 2] [expr {500.0**3 / (3.0 * 1000.0 * 50.0)}] 1e-8 "tip deflection"

puts "quiet_builds: the types build and a sparse solve runs without a word"
