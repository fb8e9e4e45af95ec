# Refused hysteretic material commands: the message on the error stream, a Tcl error, nothing
# added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
uniaxialMaterial Hysteretic 1 10 0.01 15 0.02 20 0.04 -10 -0.01 -15 -0.02 -20 -0.04 0.5 0.5 0.1 0.0 0.0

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
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 4 300.0 d strong beamtop}
        "WARNING invalid depth\nBarSlip: 10"}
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
    {{BarSlip 10 30.0 420.0 200000.0 600.0 2000.0 20.0 500.0 0 300.0 500.0 weak column}
        "Error: -- input backbone not unique, BarSlipMaterial::BarSlipMaterial\a"}
}

set f [open bad_cmds.tcl w]
puts $f "model test"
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
