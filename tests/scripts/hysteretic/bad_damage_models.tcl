# Refused damageModel commands and snap materials with missing damage models: the message on the
# error stream, a Tcl error, nothing added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
damageModel ParkAng 1 0.1 0.1 1.0
uniaxialMaterial Elastic 2 1000

# command, text its message must hold
set bad {
    {{damageModel ParkAng}
        "WARNING insufficient number of damage model arguments\nWant: damageModel type? tag? <specific material args>\n"}
    {{damageModel parkAng 7 0.1 0.1 1.0}
        "WARNING the damage model specified does not exist parkAng\n"}
    {{damageModel Mehanny 7 1 1 1 0.05 0.05 0.001 0.01 1.0}
        "WARNING invalid number of arguments\nInput command: damageModel Mehanny 7 1 1 1 0.05 0.05 0.001 0.01 1.0 \nWant: damageModel Mehanny tag? Alpha? Beta? Gamma? ultimatePosDisp? ultimateNegDisp? AbsTol? RelTol?\n"}
    {{damageModel Kratzig 7 0.05}
        "WARNING invalid number of arguments\nInput command: damageModel Kratzig 7 0.05 \nWant: damageModel Kratzig tag? ultimatePosDisp? ultimateNegDisp?\n"}
    {{damageModel Mehanny x 1 1 1 0.05 0.05}
        "WARNING invalid tag\nDamage model Mehanny \n"}
    {{damageModel Mehanny 7 a 1 1 0.05 0.05}
        "WARNING invalid Alpha\nDamage model Mehanny : 7\n"}
    {{damageModel Mehanny 7 1 1 1 0.05 0.05 0.001 r}
        "WARNING invalid RelTol\nDamage Mehanny : 7\n"}
    {{damageModel Mehanny 7 1 1 0 0.05 0.05}
        "WARNING invalid Gamma - the power of the partial indices must be positive"}
    {{damageModel Mehanny 7 1 1 1 0.0 0.05}
        "WARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive\n"}
    {{damageModel Mehanny 7 -1 1 1 0.05 0.05}
        "WARNING invalid Alpha - the powers of the excursions must not be negative\n"}
    {{damageModel Mehanny 7 1 -1e150 1 0.05 0.05}
        "WARNING invalid Beta - the powers of the excursions must not be negative\n"}
    {{damageModel Kratzig 7 u 0.04}
        "WARNING invalid ultimatePosDisp\nDamage Kratzig : 7\n"}
    {{damageModel Kratzig 7 0.0 0.04}
        "Kratzig::Kratzig : Incorrect arguments for the damage model\nWARNING invalid ultimatePosDisp - the ultimate value of the positive side must be positive\n"}
    {{damageModel NormalizedPeak 7 m -0.04 force}
        "WARNING invalid maxVal\nDamage model NormalizedPeak : 7\n"}
    {{damageModel NormalizedPeak 7 0.05 m force}
        "Damage NormalizedPeak : 7\n"}
    {{damageModel NormalizedPeak 7 0.05 -0.04 FORCE}
        "NormalizedPeak::NormalizedPeak : The damage type specified is not supported"}
    {{damageModel NormalizedPeak 7 -0.05 -0.04 force}
        "NormalizedPeak::NormalizedPeak : Incorrect arguments for the damage model\nWARNING invalid maxValue - maxValue must not be negative"}
    {{damageModel NormalizedPeak 7 0.05 0.04 force}
        "NormalizedPeak::NormalizedPeak : Incorrect arguments for the damage model\nWARNING invalid minValue - minValue must not be positive"}
    {{damageModel HystereticEnergy 7 e 1}
        "WARNING invalid Total energy\nDamage model HystereticEnergy : 7\n"}
    {{damageModel HystereticEnergy 7 100 c}
        "WARNING invalid Constant exponent\nDamage HystereticEnergy : 7\n"}
    {{damageModel HystereticEnergy 7 0 1}
        "WARNING invalid Etotal - the total energy must be positive"}
    {{damageModel HystereticEnergy 7 100 -1}
        "WARNING invalid Cpower - the exponent of the energy share must be positive"}
    {{damageModel ParkAng x 0.1 0.1 1.0}
        "WARNING invalid tag\n"}
    {{damageModel ParkAng 7 0.1 b 1.0}
        "WARNING invalid beta\nDamage ParkAng : 7\n"}
    {{damageModel ParkAng 7 0.1 0.1 0.0}
        "WARNING invalid sigmaY - the yield force must be positive (the energy term divides by it)\n"}
    {{damageModel ParkAng 7 0.0 0.1 1.0}
        "WARNING ParkAng: the ultimate deformation deltaU must be positive (the index divides by it): 0\n"}
    {{damageModel ParkAng 7 -0.1 0.1 1.0}
        "WARNING ParkAng: the ultimate deformation deltaU must be positive (the index divides by it): -0.1\n"}
    {{damageModel ParkAng 1 0.2 0.1 1.0}
        "WARNING damageModel ParkAng 1: a damage model with tag 1 already exists"}
    {{uniaxialMaterial CloughDamage 7 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0 0 0 9}
        "WARNING uniaxialMaterial CloughDamage 7: no damage model with tag 9 exists"}
    {{uniaxialMaterial CloughDamage 7 100 10 -10 0.05 0.2 0.1 0.5 -0.5 1 0 0 0}
        "Error: CloughDamage::CloughDamage  : CapSlope must be < 0\n"}
    {{uniaxialMaterial Clough 7 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 -1 0 0 0 1 1 1 1}
        "Error: Clough::Clough  : All gamma values must be >= 0\n"}
    {{uniaxialMaterial CloughHenry 7 100 10 -10 0.9 0.2 -0.1 0.5 -0.5 0 0 0 0 1 1 1 1}
        "Error: CloughHenry::CloughHenry  : alpha must be < 0.8 and > -0.8\n"}
    {{uniaxialMaterial Bilinear 7 100 -1 -1 0 -0.1 1 -1 0 1 1 0 0}
        "Error: Bilinear::Bilinear  : Incorrect yield stresse \n\a"}
    {{uniaxialMaterial Bilinear 7 100 1 -1 0 -0.1 0.005 -1 0 1 1 0 0}
        "Error: Bilinear::Bilinear  : Capping brach must be located outside the yield criteria\n\aError: Bilinear::Bilinear  : Error: check the input values\n"}
    {{uniaxialMaterial Bilinear 7 100 1 -1 0 -0.1 1 -1 0 1 0 5 0}
        "WARNING uniaxialMaterial Bilinear 7: no damage model with tag 5 exists"}
    {{uniaxialMaterial PinchingDamage 7 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0.5 0.5 1.5 1 0 0 0}
        "Error: PinchingDamage::PinchingDamage  : kappad (dev. point)must be > 0 and <= 1\n"}
    {{uniaxialMaterial pinching 7 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 0.5 0.5 0.5 0 -1 0 0 1 1 1 1}
        "Error: Pinching::Pinching  : All gamma values must be >= 0\n"}
    {{uniaxialMaterial Fatigue 7}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Fatigue 7 \nWant: uniaxialMaterial Fatigue tag? matTag? <-D_max dmax?> <-e0 e0?> <-m m?>\n <-min min?> <-max max?>\n"}
    {{uniaxialMaterial Fatigue 7 x}
        "WARNING invalid component tag\nuniaxialMaterial Fatigue: 7\n"}
    {{uniaxialMaterial Fatigue 7 5}
        "WARNING uniaxialMaterial Fatigue 7: no uniaxial material with tag 5 exists"}
    {{uniaxialMaterial Fatigue 7 2 -E0}
        "WARNING invalid -E0uniaxialMaterial Fatigue: 7\n"}
    {{uniaxialMaterial Fatigue 7 2 -min x}
        "WARNING invalid -min uniaxialMaterial Fatigue: 7\n"}
    {{uniaxialMaterial BoucWen 7 0.1 1000 1 50 50 1 0 0}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial BoucWen 7 0.1 1000 1 50 50 1 0 0 \nWant: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?\n beta? Ao? deltaA? deltaNu? deltaEta?\n"}
    {{uniaxialMaterial BoucWen 7 a 1000 1 50 50 1 0 0 0}
        "WARNING invalid alpha\nuniaxialMaterial BoucWen: 7\n"}
    {{uniaxialMaterial BoucWen 7 0.1 1000 1 50 50 1 0 0 0 1e-8 many}
        "WARNING invalid maxNumIter\n"}
    {{uniaxialMaterial Backbone 7 3}
        "WARNING uniaxialMaterial Backbone 7: no hysteretic backbone with tag 3 exists"}
    {{uniaxialMaterial Backbone 7}
        "WARNING insufficient arguments\nInput command: uniaxialMaterial Backbone 7 \nWant: uniaxialMaterial Backbone tag? bbTag?\n"}
    {{uniaxialMaterial Backbone x 3}
        "WARNING invalid tag\nBackbone material: "}
    {{uniaxialMaterial Backbone 7 b}
        "WARNING invalid bTag\nBackbone material: 7\n"}
}

set f [open bad_damage_cmds.tcl w]
puts $f "model test"
puts $f "damageModel ParkAng 1 0.1 0.1 1.0"
puts $f "uniaxialMaterial Elastic 2 1000"
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
# nothing was added under tag 7
checkError {uniaxialTest 7} "no material 7"
checkError {uniaxialMaterial CloughDamage 8 100 10 -10 0.05 0.2 -0.1 0.5 -0.5 7 0 0 0} "no damage model 7"

set out [exec $env(TREMVALE) bad_damage_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}

# A cap-envelope flag without a whole part (beyond the int range, infinite) leaves the envelope
# off: the Bilinear material is built and answers elastically.
set tag 20
foreach flag {1e300 -1e300 inf 2147483648} {
    uniaxialMaterial Bilinear $tag 100 1 -1 0 -0.1 1 -1 $flag 1 0 0 0
    uniaxialTest $tag
    strainUniaxialTest 0.001
    checkClose [stressUniaxialTest] 0.1 1e-12 "Bilinear with cap-envelope flag $flag"
    incr tag
}
