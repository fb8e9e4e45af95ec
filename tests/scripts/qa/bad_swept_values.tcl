# Values the laws' formulas have no meaning for - found by the keyword walk's one-number sweep
# (tests/scripts/lib/walk_sweep.tcl), where each formed a NaN from finite numbers - are refused by
# their command with the reason, and the tag stays free. Each row runs in a child with invalid
# operations trapped, so a NaN formed on the way fails the row even where the refusal comes out.
# The inputs that stay meaningful run there too, to their end and without a NaN.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) trapped_run.tcl]

set plane {model basic -ndm 2 -ndf 3}
set line {model basic -ndm 1 -ndf 1}
set solid {model basic -ndm 3 -ndf 3}
set panelConstituents {model basic -ndm 2 -ndf 2
    uniaxialMaterial SteelZ01 11 400.0 200000.0 30.0 0.01
    uniaxialMaterial SteelZ01 12 400.0 200000.0 30.0 0.01
    uniaxialMaterial ConcreteZ01 13 -30.0 -0.002
    uniaxialMaterial ConcreteZ01 14 -30.0 -0.002}
set ysPieces {model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 0 100; fix 1 1 1 1
    plasticMaterial multiLinearKp 1 0 1 50000 50000
    ysEvolutionModel null 1 1 1
    yieldSurface_BC Orbison2D 1 100 500 1
    cyclicModel linear 1}
set fourPoint {10 0.01 15 0.02 20 0.04 18 0.08 -10 -0.01 -15 -0.02 -20 -0.04 -18 -0.08 0.5 0.25 0.05 0.5 0.25 0.05}
set fourPointDamage {1.0 0.2 0.3 0.2 0.9 0.5 0.5 2.0 2.0 0.5 1.0 0.0 1.0 1.0 0.9 10}

# name, frame, refused command, a substring of its refusal
set refused [list \
    steel01Fy0 $line {uniaxialMaterial Steel01 1 0.0 3000.0 0.02} "WARNING invalid fy - the yield stress must be positive" \
    steel01FyNegative $line {uniaxialMaterial Steel01 1 -50.0 3000.0 0.02} "WARNING invalid fy - the yield stress must be positive" \
    steel01E0Negative $line {uniaxialMaterial Steel01 1 6.0 -1.0 0.02} "WARNING invalid E0 - the modulus must be positive" \
    steel01A2 $line {uniaxialMaterial Steel01 1 6.0 3000.0 0.02 0.1 -1.0 0.1 2.0} "WARNING invalid a2 - the strain range" \
    steel01A4 $line {uniaxialMaterial Steel01 1 6.0 3000.0 0.02 0.1 2.0 0.1 -1.0} "WARNING invalid a4 - the strain range" \
    steel02Fy0 $line {uniaxialMaterial Steel02 1 -0.0 3000.0 0.02} "WARNING invalid fy - the yield stress must be positive" \
    steel02E $line {uniaxialMaterial Steel02 1 6.0 -1.0 0.02} "WARNING invalid E - the modulus must be positive" \
    steel02R0 $line {uniaxialMaterial Steel02 1 6.0 3000.0 0.02 0.0 0.925 0.15} "WARNING invalid R0 - the transition curvature" \
    steel02CR2 $line {uniaxialMaterial Steel02 1 6.0 3000.0 0.02 18.0 0.925 0.0} "WARNING invalid cR2 - the curvature's strain constant" \
    steel02A2 $line {uniaxialMaterial Steel02 1 6.0 3000.0 0.02 18.0 0.925 0.15 0.0 0.0 0.0 1.0} "WARNING invalid a2 - the strain range" \
    steel03Fy0 $line {uniaxialMaterial Steel03 1 0.0 3000.0 0.02 20 0.925 0.15} "WARNING invalid fy - the yield stress must be positive" \
    steel03R $line {uniaxialMaterial Steel03 1 6.0 3000.0 0.02 -0.0 0.925 0.15} "WARNING invalid r - the transition curvature" \
    steel03CR2 $line {uniaxialMaterial Steel03 1 6.0 3000.0 0.02 20 0.925 0.0} "WARNING invalid cR2 - the curvature's strain constant" \
    castSubnormalFy $line {uniaxialMaterial Cast 1 2 0.5 1.0 5e-324 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1} "WARNING invalid Fy - the yield displacement Py/K0 is no normal number" \
    castR0 $line {uniaxialMaterial Cast 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 -0.0 0.925 0.15 0 1 0 1} "WARNING invalid R0" \
    castCR2 $line {uniaxialMaterial Cast 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.0 0 1 0 1} "WARNING invalid cR2" \
    castA2 $line {uniaxialMaterial Cast 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 -1 0 1} "WARNING invalid a2" \
    castA4 $line {uniaxialMaterial Cast 1 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 -1e300} "WARNING invalid a4" \
    concrete02Rat $line {uniaxialMaterial Concrete02 1 -30.0 -0.002 -6.0 -0.006 0.0 3.0 1500.0} "WARNING invalid rat - at 0 the unloading line from the crushing point is flat" \
    steelMPCurvature $line {uniaxialMaterial SteelMP 1 6.0 3000.0 0.02 -0.0 18.5 0.15 0.0 0.0} "WARNING invalid r - the transition curvature must be positive" \
    steelMPConstant $line {uniaxialMaterial SteelMP 1 6.0 3000.0 0.02 20.0 18.5 0.0 0.0 0.0} "WARNING invalid CR2 - the curvature's strain constant must be positive" \
    reinforcingEs $line {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 1e150 1000.0 0.01 0.15} "WARNING invalid Es - the yield strain fy/Es must be at least the precision of a double" \
    pyZorvPult $line {uniaxialMaterial pyZORV 1 1 5e-324 0.01 0.3} "WARNING invalid pult - pult and y50 must be normal numbers" \
    elTawilBalance "$plane; ysEvolutionModel null 1 1 1" {yieldSurface_BC ElTawil2DUnSym 1 100 50 -1 50 500 -500 1} "xPosBal and xNegBal must lie within a factor of 100 of each other" \
    maxwellLength $line {uniaxialMaterial Maxwell 1 3000.0 50.0 0.5 -1.0} "WARNING invalid Length - the length must not be negative" \
    concrete04Ec0 $line {uniaxialMaterial Concrete04 1 -30.0 -0.002 -0.006 1e150 3.0 0.0002} "WARNING invalid Ec0 - the exponent n = Ec0/(Ec0 - fpc/epsc0) rounds to 1" \
    concrete04Epsc0 $line {uniaxialMaterial Concrete04 1 -30.0 -1e300 -0.006 25000.0} "WARNING invalid Ec0 - the exponent n" \
    concrete07Ec $line {uniaxialMaterial Concrete07 1 -30.0 -0.002 1e150 3.0 0.0002 2.0 1.3 4.0} "WARNING invalid Ec - the compressive ratio n = Ec epsc0/fpc must be below 1/eps" \
    concrete07Epsc0 $line {uniaxialMaterial Concrete07 1 -30.0 -1e150 25000.0 3.0 0.0002 2.0 1.3 4.0} "WARNING invalid Ec - the compressive ratio" \
    confinedEpscu $line {uniaxialMaterial ConfinedConcrete01 1 S1 30 25000 -epscu 1e-310 -nu 0.0 300 10 100 400 200000 0.01 10 16} "WARNING invalid epscu - the ultimate strain must be at least 0.00045" \
    hystereticBeta $line {uniaxialMaterial Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 1e150} "WARNING invalid beta - the unloading factor" \
    hyperbolicGapKur $line {uniaxialMaterial HyperbolicGapMaterial 1 1000 0 0.7 -100 -0.01} "WARNING invalid Kur - the unloading-reloading stiffness must be positive" \
    pyZorvCd $line {uniaxialMaterial pyZORV 1 1 100.0 0.01 -1e300} "WARNING invalid Cd - the drag ratio must not be negative" \
    pinching4Stress1p $line "uniaxialMaterial Pinching4 1 [lreplace $fourPoint 0 0 0] $fourPointDamage energy" "WARNING invalid stress1p - the first point's stress must have the sign of its side" \
    pinching4Stress1n $line "uniaxialMaterial Pinching4 1 [lreplace $fourPoint 8 8 -0.0] $fourPointDamage energy" "WARNING invalid stress1n" \
    shearPanelDamage $line "uniaxialMaterial ShearPanel 1 $fourPoint [lreplace $fourPointDamage 9 9 -1] 12.0" "WARNING invalid gammaDLimit - the deformation damage limit must not be negative" \
    barSlipFu $line {uniaxialMaterial BarSlip 1 4.0 60.0 29000.0 0.0 1000.0 1.0 20.0 4 10.0 12.0 strong beamtop} "WARNING invalid fu 0: the ultimate strength must exceed fy" \
    pinchingCap $line {uniaxialMaterial Pinching 1 100 10 -10 0.05 0.2 0.0 0.5 -0.5 0.5 0.5 0 0 0 0 1 1 1 1 0.5} "CapSlope must be < 0" \
    fatigueE0 "$line; uniaxialMaterial Steel01 2 6.0 3000.0 0.05" {uniaxialMaterial Fatigue 1 2 -e0 -1e300} "WARNING invalid -E0 - the strain of one cycle to failure must be positive" \
    fatigueM0 "$line; uniaxialMaterial Steel01 2 6.0 3000.0 0.05" {uniaxialMaterial Fatigue 1 2 -m 0} "WARNING invalid -m - the exponent 1/m of the life needs m other than 0" \
    reinforcingCf $line {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -CMFatigue -1e300 0.506 0.389} "WARNING invalid Cf - the fatigue ductility coefficient must be positive" \
    reinforcingCd $line {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -CMFatigue 0.26 0.506 -1} "WARNING invalid Cd - the strength degradation coefficient must not be negative" \
    reinforcingGama $line {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 1 0.4 -1} "WARNING invalid gama - the buckled stress factor must not be negative" \
    tarnBeta $line {uniaxialMaterial TARN 1 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 -1} "WARNING invalid beta - the reloading target's ratio" \
    steelZ01E0 $line {uniaxialMaterial SteelZ01 1 400.0 1e300 30.0 0.01} "WARNING invalid E0 - the yield strain fy/E0 must be at least the precision of a double" \
    tendonEps $line {uniaxialMaterial TendonL01 1 1600.0 1e150 1860.0 0.002 0.0} "WARNING invalid Eps - the yield strain fpy/Eps" \
    tendonFpy $line {uniaxialMaterial TendonL01 1 -1 195000.0 1860.0 0.002 0.0} "WARNING invalid fpy - the yield stress must be positive" \
    tendonFpyFar $line {uniaxialMaterial TendonL01 1 -1e150 195000.0 1860.0 0.002 0.0} "WARNING invalid fpy - the yield stress must be positive" \
    tendonPrestrain $line {uniaxialMaterial TendonL01 1 1600.0 195000.0 1860.0 0.002 -1} "WARNING invalid epsp - the prestrain must not be negative" \
    panelFy $panelConstituents "nDMaterial ReinforcedConcretePlaneStress 1 0.0 11 12 13 14 0.0 1.5707963267949 0.01 0.01 30.0 -0.0 200000.0 0.002" "WARNING invalid fy - the bars' yield stress must be positive" \
    panelRatio $panelConstituents "nDMaterial FAReinforcedConcretePlaneStress 1 0.0 11 12 13 14 0.0 1.5707963267949 -1e150 0.01 30.0 400.0 200000.0 0.002" "WARNING invalid rou - a steel ratio must not be negative" \
    panelE0 $panelConstituents "nDMaterial RAFourSteelRCPlaneStress 1 0.0 11 12 11 12 13 14 0.0 1.5707963267949 0.0 1.5707963267949 0.01 0.01 0.0 0.0 30.0 400.0 0.0 0.002" "WARNING invalid E0 - the bars' modulus must be positive" \
    manderFc $line {hystereticBackbone Mander 1 0 0.002 25000} "Ec / (Ec - fpc / epsc) must exceed 1" \
    manderEc $line {hystereticBackbone Mander 1 30 0.002 1e150} "Ec / (Ec - fpc / epsc) must exceed 1" \
    stiffClayAs $line {hystereticBackbone ReeseStiffClayBelowWS 1 1e5 0.01 -1 100} "y50 and As must be positive" \
    mehannyAlpha $line {damageModel Mehanny 7 1e150 1 1 0.05 0.05} "WARNING invalid Alpha - the capacities ultimateDisp^Alpha must be normal numbers" \
    mehannyGamma $line {damageModel Mehanny 7 1 1 -1 0.05 0.05} "WARNING invalid Gamma - the power of the partial indices must be positive" \
    mehannyUltimate $line {damageModel Mehanny 7 1 1 1 -1e150 0.05} "WARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive" \
    kratzigSubnormal $line {damageModel Kratzig 7 1e-310 0.04} "WARNING invalid ultimateDisp - the ultimate displacements must be normal numbers" \
    normalizedPeakZero $line {damageModel NormalizedPeak 7 0.0 -0.04 deformation} "WARNING invalid maxValue - maxValue and minValue must be normal numbers" \
    manzariMc $solid {nDMaterial ManzariDafalias 1 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 0.0 1.0 1.4 3.1 4.4 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0} "Mc must be positive" \
    manzariKdc $solid {nDMaterial ManzariDafalias 1 8.0e4 0 0.2 0.5 100.0 0.7 5000.0 0.01 0.89 1.25 1.0 1.4 3.1 -0.0 0.8 0.02 100.0 0.01 4.0 600.0 0.8 2.0} "kdc must be positive" \
    pimyModulus $solid {nDMaterial PressureIndependMultiYield 1 2 0.0 1e150 3000.0 10.0 0.05 0.0 100.0 0.0 5} "WARNING invalid refShearModul - the strength's strain tau_max/G is below the precision of a double" \
    clayModulus $solid {nDMaterial MultiYieldSurfaceClay 1 2 0.0 1e150 2.0e5 30.0 0.1 0 100 0 20} "WARNING invalid refShearModul - the strength's strain tau_max/G" \
    clayNest $solid {nDMaterial MultiYieldSurfaceClay 1 2 0.0 1.0e5 2.0e5 30.0 0.1 0 100 0 1e150} "WARNING invalid numberOfSurfaces - a nest of 2147483647 surfaces is more than a material can hold" \
    pdmyAngle $solid {nDMaterial PressureDependMultiYield 1 3 0.0 1.0e4 3.0e4 30.0 0.1 100.0 0.5 5e-324 0.1 0.3 0.0 0.0 0.0 0.0} "WARNING invalid phaseTransformAng - the stress ratio of a subnormal angle" \
    camClayOcr $solid {nDMaterial BoundingCamClay 1 2.0 1.0 1.0e4 1e150 1000.0 0.0 0.2 0.0 1.0} "OCR must be at most 1/eps" \
    cyclicPlasticityG $solid {nDMaterial MultiaxialCyclicPlasticity 1 0.0 1000.0 -1 10.0 300.0 2000.0 1.0 0.5 0.5} "WARNING invalid G - the moduli must not be negative" \
    isolatorHeight $plane {section Iso2spring 1 1e-10 100.0 1.0 10.0 1000.0 0.0 100.0} "WARNING invalid hb - the bearing height must be positive" \
    isolatorEuler $plane {section Iso2spring 1 1e-10 100.0 1.0 10.0 1000.0 1.0 -0.0} "WARNING invalid Pe - the Euler buckling load must be positive" \
    isolatorSoftening $plane {section Iso2spring 1 1e-10 100.0 1.0 -1e300 1000.0 1.0 100.0} "WARNING invalid k2 - the softening k2 is so steep" \
    bidirectionalYield $plane {section Bidirectional 1 100.0 -1e300 10.0 5.0} "WARNING invalid sigY - the yield force must not be negative" \
    fiberTorsion {model basic -ndm 3 -ndf 6; uniaxialMaterial Elastic 1 1000.0} {section Fiber 1 -GJ -0.0 { patch rect 1 4 4 -5.0 -5.0 5.0 5.0 }} "WARNING invalid GJ - the torsional stiffness must be positive" \
    ysSectionModulus "$plane; plasticMaterial multiLinearKp 5 0 1 5000 5000; ysEvolutionModel isotropic2D01 5 0.1 5 5; yieldSurface_BC Orbison2D 1 100 500 5" {section YS_Section2D02 1 1e150 10.0 50.0 0.05 1} "WARNING invalid E - the yield deformations cap/(E A) and cap/(E Iz)" \
    quadraticCyclic $plane {cyclicModel quadratic 1 0.5 1e300} "WARNING invalid elasticUnloadRatio - the ratio must lie in \[0, 1\]" \
    tubularJointE {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 1} {element elasticTubularJoint 1 1 2 0.5 90 0.0 1.0 0.025 0} "WARNING invalid E - the modulus must be positive" \
    tubularJointAngle {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 1} {element elasticTubularJoint 1 1 2 0.5 -1 2e8 1.0 0.025 0} "WARNING invalid brace_angle" \
    tubularJointChord {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 1} {element elasticTubularJoint 1 1 2 0.5 90 2e8 1.0 -1 0} "WARNING invalid chord diameter or thickness" \
    pyMacroStiffness {model basic -ndm 2 -ndf 2; node 1 0 0; node 2 1 0} {element pyMacro2D 1 1 2 -1 10.0 2.0 0.5 0.5 0.67 1.0 1e20 1.0 0.0 0.0 0 0 0} "stiffness K must be positive" \
    pyMacroEnergy {model basic -ndm 2 -ndf 2; node 1 0 0; node 2 1 0} {element pyMacro2D 1 1 2 1000.0 10.0 2.0 0.5 0.5 0.67 1.0 -1e150 1.0 0.0 0.0 0 0 0} "energyScale must be positive" \
    tfpFriction {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 0} {element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 -1 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8} "the friction coefficient mu2 must not be negative" \
    tfpRate {model basic -ndm 2 -ndf 3; node 1 0 0; node 2 0 0} {element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 -1e150 1e-3 1e8} "a must not be negative" \
    ysBeamInertia $ysPieces {element inelastic2dYS03 1 1 2 100 100 1000 5000 0.0 1 1 1} "WARNING invalid I - the moments of inertia of both segments must be positive" \
    ysBeamResidual $ysPieces {element inelastic2dYS02 1 1 2 100 1000 5000 1 1 1 0.01 1.0 -1} "WARNING invalid rfalgo - the residual factor's floor must not be negative"]

set failures {}
set rows 0
foreach {name frame command reason} $refused {
    incr rows
    if {[catch {
        set out [trappedRun $name [string map [list @FRAME@ $frame @COMMAND@ [list $command]] {
            @FRAME@
            logFile said.log
            set why [checkError {eval @COMMAND@} "refused"]
            logFile said2.log
            set f [open said.log]; set said [read $f]; close $f
            puts "REASON [string map {\n { }} "$why $said"]"
        }]]
        check {[regexp {REASON ([^\n]*)} $out -> why] && [string first $reason $why] >= 0} \
            "refused with '$reason'; got:\n$out"
    } failure]} {
        lappend failures "$name: $failure"
    }
}

# Taken and meaningful: they run to their end without a NaN.
proc taken {name script} {
    if {[catch {trappedRun $name $script} failure]} { lappend ::failures "$name: $failure" }
}
# a steep Coffin-Manson exponent bounds no range: the fatigue law follows its bar
taken steepFatigue {
    model test 1
    uniaxialMaterial Steel01 2 6.0 3000.0 0.05
    uniaxialMaterial Fatigue 1 2 -m -1e300 -min -0.05 -max 0.05
    uniaxialMaterial Fatigue 3 2 -m -0.458 -min -0.05 -max 0.05
    foreach tag {1 3} {
        uniaxialTest $tag
        set s($tag) {}
        foreach e {0.001 0.003 -0.002 0.004 -0.004} { strainUniaxialTest $e; lappend s($tag) [stressUniaxialTest] }
    }
    checkEqual [lrange $s(1) 0 1] [lrange $s(3) 0 1] "the same bar before the first reversal"
    foreach v $s(1) { check {abs($v) <= 6.0 * 1.5} "a finite stress of the bar: $v" }
}
# a tendon squeezed past g = -1 (strain -0.0088) and stretched again: the reloading branch searches
# the envelope from the compressed side, where the envelope is odd in the strain; at 0.02 the
# tendon is back on its tensile envelope
taken squeezedTendon {
    model test 1
    uniaxialMaterial TendonL01 1 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialMaterial TendonL01 2 1600.0 195000.0 1860.0 0.002 0.0
    uniaxialTest 2
    strainUniaxialTest 0.02
    set monotonic [stressUniaxialTest]
    uniaxialTest 1
    foreach e {-0.002 -0.02 0.01 0.02} {
        strainUniaxialTest $e
        set s [stressUniaxialTest]
        check {abs($s) < 1860.0} "a finite stress of the tendon at $e: $s"
    }
    checkClose $s $monotonic [expr {1e-12 * $monotonic}] "back on the tensile envelope at 0.02"
}
check {[llength $failures] == 0} "[llength $failures] of [expr {$rows + 2}] rows failed:\n[join $failures \n\n]"
puts "swept values: $rows refused, 2 taken"
