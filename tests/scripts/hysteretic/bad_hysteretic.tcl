# Refused hysteretic material commands: the message on the error stream, a Tcl error, nothing
# added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
uniaxialMaterial Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0
limitCurve ThreePoint 1 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1 2

# command, text its message must hold
set bad {
    {{Hysteretic 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Hysteretic 10"}
    {{Hysteretic 10 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0 0.0 0.0}
        "Want: uniaxialMaterial Hysteretic tag? mom1p? rot1p? mom2p? rot2p? <mom3p? rot3p?> \nmom1n? rot1n?"}
    {{Hysteretic ten 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0}
        "WARNING invalid uniaxialMaterial Hysteretic tag"}
    {{Hysteretic 10 10 0.01 15 0.02 20 x -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid rot3p\nHysteretic material: 10"}
    {{Hysteretic 10 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0 b}
        "WARNING invalid beta\nHysteretic material: 10"}
    {{Hysteretic 10 10 0.01 15 0.02 -10 -0.01 -15 -0.02 px 0.5 0.1 0.0}
        "WARNING invalid pinchX\nHysteretic material: 10"}
    {{Hysteretic 10 10 0.01 15 0.02 20 0.015 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n"}
    {{Hysteretic 10 10 0.01 15 0.005 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0}
        "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n"}
    {{Hysteretic 10 10 0.01 15 0.02 -10 0.01 -15 -0.02 0.5 0.5 0.1 0.0}
        "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n"}
    {{Hysteretic 10 -10 0.01 -15 0.02 -20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid EmaxPos\nHysteretic material: 10"}
    {{Hysteretic 10 10 0.01 15 0.02 20 0.04 10 -0.01 15 -0.02 20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid EmaxNeg\nHysteretic material: 10"}
    {{Hysteretic 10 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0 -0.5}
        "WARNING invalid beta\nHysteretic material: 10"}
    {{Hysteretic 10 1 0.01 -100 0.02 -100 0.04 -1 -0.01 100 -0.02 100 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid energyA\nHysteretic material: 10"}
    {{SelfCentering 10 1000.0 100.0 10.0}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial SelfCentering 10 1000.0 100.0 10.0 \nWant: uniaxialMaterial SelfCentering tag? k1? k2? ActF? beta? <SlipDef? BearDef? rBear?>"}
    {{SelfCentering 10 1000.0 100.0 10.0 0.5 0.03 0.05}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial SelfCentering 10"}
    {{SelfCentering ten 1000.0 100.0 10.0 0.5}
        "WARNING invalid uniaxialMaterial SelfCentering tag"}
    {{SelfCentering 10 1000.0 100.0 10.0 b}
        "WARNING invalid beta\nuniaxialMaterial SelfCentering: 10"}
    {{SelfCentering 10 1000.0 100.0 10.0 0.5 0.03 0.05 r}
        "WARNING invalid rBear\nuniaxialMaterial SelfCentering: 10"}
    {{SelfCentering 10 0.0 100.0 10.0 0.5}
        "WARNING invalid k1\nuniaxialMaterial SelfCentering: 10"}
    {{TARN ten 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1}
        "WARNING invalid uniaxialMaterial TARNMaterial tag\n"}
    {{TARN 10 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8}
        "Invalid Args want: uniaxialMaterial TARN tag? F0? FI? dU? S0?\n    R1? R2? R3? R4? alpha? beta?\n"}
    {{TARNMaterial 10 5.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 a 1.1}
        "Invalid Args want: uniaxialMaterial TARN tag? F0? FI? dU? S0?\n"}
    {{TARN 10 0.0 0.5 2.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1}
        "WARNING invalid F0\nuniaxialMaterial TARN: 10"}
    {{TARN 10 5.0 0.5 0.0 3.0 0.05 -0.05 1.2 0.01 0.8 1.1}
        "WARNING invalid dU\nuniaxialMaterial TARN: 10"}
    {{TARN 10 5.0 0.5 2.0 -3.0 0.05 -0.05 1.2 0.01 0.8 1.1}
        "WARNING invalid S0\nuniaxialMaterial TARN: 10"}
    {{TARN 10 5.0 0.5 2.0 3.0 0.05 0.0 1.2 0.01 0.8 1.1}
        "WARNING invalid R2\nuniaxialMaterial TARN: 10"}
    {{TARN 10 5.0 0.5 2.0 3.0 0.05 -0.05 0.01 0.01 0.8 1.1}
        "WARNING invalid R3\nuniaxialMaterial TARN: 10"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Pinching4 10"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy 1}
        "\ngammaDLimit? gammaF1? gammaF2? gammaF3? gammaF4? gammaFLimit? gammaE? CycleOrEnergyDamage? "}
    {{Pinching4 ten 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy}
        "WARNING invalid uniaxialMaterial Pinching4 tag"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 Energie}
        "WARNING invalid type of damage calculation specified\nPinching4 material: 10"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 k 0 0 0 0 0 0.5 0 1 0 0.9 10 cycle}
        "WARNING invalid gammaKLimit\nPinching4 material: 10"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 1.0 0 0 0 0 0 0.5 0 1 0 0.9 10 cycle}
        "WARNING invalid gammaKLimit\nPinching4 material: 10"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 -0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 cycle}
        "ERROR: -- input backbone is not unique (one-to-one) , Pinching4Material::Pinching4Material\a"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 -10 -0.001 -15 0.005 -18 -0.01 -5 -0.05 0.5 0.25 0.05
      0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy}
        "ERROR: -- input backbone is not unique (one-to-one) , Pinching4Material::Pinching4Material\a"}
    {{Pinching4 10 10 0.001 15 0.005 18 0.01 5 0.05 -10 -0.001 -15 -0.005 -18 -0.01 -5 -0.05 0.5 0.25 0.05
      0.5 r 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 energy}
        "WARNING invalid rForceN\nPinching4 material: 10"}
    {{ShearPanel 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10}
        "\ngammaDLimit? gammaF1? gammaF2? gammaF3? gammaF4? gammaFLimit? gammaE? YieldStress? "}
    {{ShearPanel ten 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 12.5}
        "WARNING invalid uniaxialMaterial ShearPanel tag"}
    {{ShearPanel 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 yield}
        "WARNING invalid yield stress\nShearPanel material: 10"}
    {{ShearPanel 10 10 0.001 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 2 0 0 0 0 0 0.5 0 1 0 0.9 10 12.5}
        "WARNING invalid gammaKLimit\nShearPanel material: 10"}
    {{ShearPanel 10 10 0.0 15 0.005 18 0.01 5 0.05 0.5 0.25 0.05 0 0 0 0 0 0 0 0 0 0 0.5 0 1 0 0.9 10 12.5}
        "ERROR: -- input backbone is not unique (one-to-one) , ShearPanelMaterial::ShearPanelMaterial\a"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop damage1}
        "Want: uniaxialMaterial BarSlip tag? fc? fy? Es? fu? Eh? db? ld? nb? width? depth? bsflag? type? <damage? unit?>"}
    {{BarSlip ten 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid tag\nBarSlip: ten"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4.5 300.0 500.0 strong beamtop}
        "WARNING invalid nbars\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 0 300.0 500.0 strong beamtop}
        "WARNING invalid nbars 0: the number of bars must be at least 1\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 d strong beamtop}
        "WARNING invalid depth\nBarSlip: 10"}
    {{BarSlip 10 30.0 0.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid fy 0: the slip envelope divides by it\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 0.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid Es 0: the slip envelope divides by it\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 0.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid Eh 0: the slip envelope divides by it\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 0.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid db 0: the slip envelope divides by it\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 0.0 strong beamtop}
        "WARNING invalid depth 0: the slip envelope divides by it\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 420.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING invalid fu 420: equal to fy, it leaves the bar no post-yield stiffness\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 STRONG beamtop}
        "WARNING invalid bond strength specified\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong top}
        "WARNING invalid location of bar specified\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop damage3 mpa}
        "WARNING invalid damage specified\nBarSlip: 10"}
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop damage1 MPA}
        "WARNING invalid unit specified\nBarSlip: 10"}
    {{BarSlip 10 -30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 strong beamtop}
        "WARNING : BAR-SLIP -- fc should be positive entry\n"}
    {{BarSlip 10 30.0 420.0 -200000.0 600.0 2000.0 20.0 500.0 4 300.0 500.0 weak column}
        "Error: -- input backbone not unique, BarSlipMaterial::BarSlipMaterial\a"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 1}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial LimitState 10 "}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 1 2 0 0}
        "\nmom1n? rot1n? mom2n? rot2n? mom3n? rot3n? pinchX? pinchY? damfc1? damfc2? beta? \n<curveTag? curveType? degrade?>"}
    {{LimitState ten 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid uniaxialMaterial LimitState tag\n"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 d2}
        "WARNING invalid damfc2\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 9 2}
        "WARNING uniaxialMaterial LimitState 10: no limit curve with tag 9 exists"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 c 2}
        "WARNING invalid tag for LimitCurve (curveTag)\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 1 two}
        "WARNING invalid curveType\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 1 2 yes}
        "WARNING invalid degrade option\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.02 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "LimitStateMaterial::LimitStateMaterial -- input backbone is not unique (one-to-one)\n"}
    {{LimitState 10 -10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid E1p\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0}
        "WARNING invalid E1n\nLimitState material: 10"}
    {{LimitState 10 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 -1.0}
        "WARNING invalid beta\nLimitState material: 10"}
    {{Bilin ten 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid uniaxialMaterial  Bilin tag\n"}
    {{Bilin 10 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1}
        "Invalid Args want: uniaxialMaterial Bilin tag? Ke? As? AsNeg? My_pos? My_neg? LamdaS? LamdaK?  LamdaA? LamdaD? Cs? Ck? Ca? Cd? Thetap_pos? Thetap_neg? Thetapc_pos? Thetapc_neg?K? KNeg? Thetau_pos? Thetau_neg? PDPlus?  PDNeg\n"}
    {{BilinMaterial 10 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 x}
        "Invalid Args want: uniaxialMaterial Bilin tag?"}
    {{Bilin 10 0 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid Ke\nuniaxialMaterial Bilin: 10"}
    {{Bilin 10 1000 0.01 0.01 0 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid My_pos\nuniaxialMaterial Bilin: 10"}
    {{Bilin 10 1000 0.01 0.01 10 10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid My_neg\nuniaxialMaterial Bilin: 10"}
    {{Bilin 10 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.0 0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid Thetapc_pos\nuniaxialMaterial Bilin: 10"}
    {{Bilin 10 1000 0.01 0.01 10 -10 0 0 0 0 1 1 1 1 0.03 0.03 0.1 -0.1 0.4 0.4 0.2 0.2 1 1}
        "WARNING invalid Thetapc_neg\nuniaxialMaterial Bilin: 10"}
    {{Bilinear 10 1 2 3 4 5 6 7 8 9 0 0}
        "WARNING insufficient arguments\nWant: uniaxialMaterial Bilinear tag? ...\n"}
    {{Clough 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Clough 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 \nWant: uniaxialMaterial Clough tag? 17 args\n"}
    {{CloughDamage 10 1 2 3 4 5 6 7 x 0 0 0 0}
        "WARNING invalid input, data 10\nInput command: uniaxialMaterial CloughDamage 10"}
    {{PinchingDamage 10 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 3.7 0 0 0}
        "WARNING uniaxialMaterial PinchingDamage 10: no damage model with tag 3 exists"}
    {{Pinching 10 1 2}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Pinching 10 1 2 \nWant: uniaxialMaterial Pinching tag? ...\n"}
    {{PinchingDamage 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial PinchingDamage 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 \nWant: uniaxialMaterial Pinching tag? ...\n"}
    {{CloughDamage 10 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 9}
        "WARNING uniaxialMaterial CloughDamage 10: no damage model with tag 9 exists"}
    {{Bilinear 10 100 10 -10 0.05 -0.1 0.5 -0.5 0 0.2 0 9 0}
        "WARNING uniaxialMaterial Bilinear 10: no damage model with tag 9 exists"}
    {{Pinching 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19}
        "Error: Pinching::Pinching  : CapSlope must be < 0\n"}
    {{LimitState ten 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0}
        "WARNING invalid uniaxialMaterial tag\nInput command: uniaxialMaterial LimitState ten"}
    {{BoucWen 10 0.1 1000 1 0.5 0.5 1 0 0}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial BoucWen 10 0.1 1000 1 0.5 0.5 1 0 0 \nWant: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?\n beta? Ao? deltaA? deltaNu? deltaEta?\n"}
    {{BoucWen ten 0.1 1000 1 0.5 0.5 1 0 0 0}
        "WARNING invalid uniaxialMaterial BoucWen tag\n"}
    {{BoucWen 10 0.1 1000 1 0.5 0.5 A 0 0 0}
        "WARNING invalid Ao\nuniaxialMaterial BoucWen: 10\n"}
    {{BoucWen 10 0.1 1000 1 0.5 0.5 1 0 0 eta}
        "WARNING invalid deltaEta\nuniaxialMaterial BoucWen: 10\n"}
    {{BoucWen 10 0.1 1000 1 0.5 0.5 1 0 0 0 tol}
        "WARNING invalid tolerance\nuniaxialMaterial BoucWen: 1e-08\n"}
    {{BoucWen 10 0.1 1000 1 0.5 0.5 1 0 0 0 1e-6 2.5}
        "WARNING invalid maxNumIter\nuniaxialMaterial BoucWen: 20\n"}
    {{HyperbolicGapMaterial 10 100.0 50.0 0.7 -50.0}
        "WARNING insufficient number of arguments\n"}
    {{HyperbolicGapMaterial ten 100.0 50.0 0.7 -50.0 -0.01}
        "WARNING invalid uniaxialMaterial tag\n"}
    {{HyperbolicGapMaterial 10 100.0 50.0 0.7 -50.0 g}
        "WARNING invalid gap\n"}
    {{HyperbolicGapMaterial 10 100.0 50.0 0.7 -50.0 0.01}
        "HyperbolicGapMaterial::HyperbolicGapMaterial -- Initial gap size must be negative for compression-only material\n"}
    {{HyperbolicGapMaterial 10 100.0 50.0 0.7 50.0 -0.01}
        "HyperbolicGapMaterial::HyperbolicGapMaterial -- Fult must be negative for compression-only material\n"}
    {{HyperbolicGapMaterial 10 0.0 50.0 0.7 0.0 -0.01}
        "HyperbolicGapMaterial::HyperbolicGapMaterial -- Kmax and Fult are zero\n"}
}

set f [open bad_cmds.tcl w]
puts $f "model test"
puts $f "limitCurve ThreePoint 1 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1 2"
foreach row $bad {
    lassign $row cmd text
    checkError [linsert $cmd 0 uniaxialMaterial] "refused: $cmd"
    checkError {uniaxialTest 10} "nothing added by: $cmd"
    puts $f "catch {[linsert $cmd 0 uniaxialMaterial]}"
    puts $f "puts \"<<end>>\""
}
close $f
checkError {uniaxialMaterial Hysteretic 1 10 0.01 15 0.02 -10 -0.01 -15 -0.02 0.5 0.5 0.1 0.0} "taken tag"
uniaxialTest 1
strainUniaxialTest 0.04
checkClose [stressUniaxialTest] 20.0 1e-12 "the first material with tag 1 is unchanged"

# Each command's message, in its own section of the output of a separate run.
set out [exec $env(TREMVALE) bad_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}

# Refused limitCurve commands: the message, a Tcl error, and no curve 7 to find afterwards.
set badCurves {
    {{limitCurve Axial 7 1 50.0 -20.0}
        "WARNING insufficient number of limit curve arguments\nWant: limitCurve type? tag? <specific curve args>"}
    {{limitCurve axial 7 1 50.0 -20.0 5.0 2 2}
        "WARNING unknown type of limitCurve: axial\nValid types: Axial, ThreePoint, Shear"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 2 2 1 3}
        "WARNING invalid number of arguments\nWant: limitCurve Axial tag? eleTag? Fsw? Kdeg? Fres? defType? forType?\n<ndI? ndJ? dof? perpDirn? delta? eleRemove?>"}
    {{limitCurve Axial x 1 50.0 -20.0 5.0 2 2}
        "WARNING invalid Axial LimitCurve tag\n"}
    {{limitCurve Axial 7 e 50.0 -20.0 5.0 2 2}
        "WARNING invalid element tag for associated beam-column element (eleTag)\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 0.0 5.0 1 2}
        "WARNING invalid degrading slope Kdeg\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 20.0 5.0 1 2}
        "WARNING invalid degrading slope Kdeg\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 3 2}
        "WARNING invalid deformation type defType\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 1 3}
        "WARNING invalid force type forType\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 2 2}
        "WARNING invalid node I\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 2 2 1 3 1 2 d}
        "WARNING invalid shift in drift surface (delta)\nLimitCurve Axial: 7"}
    {{limitCurve Axial 7 1 50.0 -20.0 5.0 2 2 1 3 1 2 0.0 r}
        "WARNING invalid element removal option\nLimitCurve Axial: 7"}
    {{limitCurve ThreePoint 7 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2}
        "WARNING insufficient arguments\nWant: limitCurve ThreePoint tag? eleTag? x1? y1? x2? y2? x3? y3?Kdeg? Fres? defType? forType?\n<ndI? ndJ? dof? perpDirn?>"}
    {{limitCurve ThreePoint 7 1 0.0 100.0 x2 80.0 0.05 10.0 -12.0 10.0 1 0}
        "WARNING invalid x2\nlimitCurve ThreePoint: 7"}
    {{limitCurve ThreePoint 7 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1}
        "WARNING invalid direction for column length\nLimitCurve ThreePoint: 7"}
    {{limitCurve Shear 7 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 2}
        "WARNING insufficient arguments\nWant: limitCurve Shear tag? eleTag? rho? fc? b? h? d? Fsw? Kdeg? Fres? defType? forType?\n<ndI? ndJ? dof? perpDirn? delta?>"}
    {{limitCurve Shear 7 1 0.002 fc 12.0 12.0 10.5 50.0 300.0 10.0 2 1 1 3 1 2}
        "WARNING invalid concrete strength\nlimitCurve Shear: 7"}
    {{limitCurve Shear 7 1 0.002 4000.0 12.0 12.0 10.5 50.0 300.0 10.0 1 1}
        "WARNING invalid degrading slope Kdeg\nLimitCurve Shear: 7"}
    {{limitCurve ThreePoint 1 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 1 0}
        "WARNING limitCurve ThreePoint 1: a limit curve with tag 1 already exists"}
}
set f [open bad_curves.tcl w]
puts $f "model test"
puts $f "limitCurve ThreePoint 1 1 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1 2"
set ls {LimitState 30 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0 7 2}
foreach row $badCurves {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    checkError [linsert $ls 0 uniaxialMaterial] "no curve 7 after: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
set out [exec $env(TREMVALE) bad_curves.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $badCurves {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
check {[string first "WARNING could not add limitCurve to the domain" [lindex $sections end-1]] < 0} \
    "the duplicate is said in one line"

# A limit-state material whose curve watches an element that is not there fails its first commit
# with the curve's message, and the run goes on.
set f [open missing_element.tcl w]
puts $f {
model test 1
limitCurve ThreePoint 3 9 0.0 100.0 0.02 80.0 0.05 10.0 -12.0 10.0 2 0 1 3 1 2
uniaxialMaterial LimitState 20 60 0.2 90 1.0 100 3.0 -60 -0.2 -90 -1.0 -100 -3.0 1 1 0 0 0 3 2
uniaxialTest 20
puts "caught [catch {strainUniaxialTest 0.1}]"
puts "script-done"
}
close $f
set out [exec $env(TREMVALE) missing_element.tcl 2>@1]
check {[string first "WARNING limitCurve 3 - element 9 not found" $out] >= 0} "curve message in:\n$out"
check {[string first "caught 1" $out] >= 0 && [string first "script-done" $out] >= 0} "commit fails, run goes on:\n$out"

# A non-integer tag reaches the snap family's tag check before the limit-state parser's.
set i [lsearch -glob $bad "{LimitState ten *"]
set section [lindex [split [string map {"<<end>>" \x01} [exec $env(TREMVALE) bad_cmds.tcl 2>@1]] \x01] $i]
check {[string first "WARNING invalid uniaxialMaterial tag" $section] <
       [string first "WARNING invalid uniaxialMaterial LimitState tag" $section]} "tag messages in order: $section"
