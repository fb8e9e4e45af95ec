# Refused steel and concrete commands: a message on the error stream, a Tcl error, and nothing
# added to the library.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model test
uniaxialMaterial Steel01 1 60.0 29000.0 0.02

set bad {
    {uniaxialMaterial Steel01 10 60.0 29000.0}
    {uniaxialMaterial Steel01 10 60.0 29000.0 0.02 0.1}
    {uniaxialMaterial Steel01 10 60.0 29000.0 0.02 0.1 1.0 0.1}
    {uniaxialMaterial Steel01 10 60.0 0.0 0.02}
    {uniaxialMaterial Steel01 10 sixty 29000.0 0.02}
    {uniaxialMaterial Steel01 ten 60.0 29000.0 0.02}
    {uniaxialMaterial Steel02 10 60.0 29000.0}
    {uniaxialMaterial Steel02 10 60.0 0.0 0.02}
    {uniaxialMaterial Steel02 10 60.0 29000.0 1.0}
    {uniaxialMaterial Steel02 10 60.0 29000.0 0.02 20 x 0.15}
    {uniaxialMaterial Steel2 10 60.0 29000.0 0.02 20 0.925 0.15 0 1 0 1 s}
    {uniaxialMaterial Concrete01 10 -30.0 -0.002 -25.0}
    {uniaxialMaterial Concrete01 10 -30.0 0.0 -25.0 -0.004}
    {uniaxialMaterial Concrete01 10 0.0 -0.002 -25.0 -0.004}
    {uniaxialMaterial Concrete01 10 -30.0 -0.002 -25.0 e}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 -6.0 -0.006 0.1 3.0}
    {uniaxialMaterial Concrete02 10 30.0 -0.002 -6.0 -0.006 0.1 3.0 3000.0}
    {uniaxialMaterial Concrete02 10 -30.0 0.002 -6.0 -0.006 0.1 3.0 3000.0}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 6.0 -0.006 0.1 3.0 3000.0}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 -6.0 0.006 0.1 3.0 3000.0}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 -6.0 -0.006 0.1 -3.0 3000.0}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 -6.0 -0.006 0.1 3.0 0.0}
    {uniaxialMaterial Concrete02 10 -30.0 -0.002 -6.0 -0.006 1.0 3.0 3000.0}
    {uniaxialMaterial Concrete2 10 -30.0 -0.002 -6.0 -0.006 0.1 3.0 Ets}
    {uniaxialMaterial Hardening 10 1000.0 10.0 100.0}
    {uniaxialMaterial Hardening 10 0.0 10.0 100.0 0.0}
    {uniaxialMaterial Hardening 10 1000.0 -10.0 100.0 0.0}
    {uniaxialMaterial Hardening 10 1000.0 10.0 100.0 0.0 -1.0}
    {uniaxialMaterial Hardening 10 1000.0 10.0 iso 0.0}
    {uniaxialMaterial UniaxialJ2Plasticity 10 1000.0 10.0 0.0}
    {uniaxialMaterial UniaxialJ2Plasticity 10 0.0 10.0 0.0 100.0}
    {uniaxialMaterial UniaxialJ2Plasticity 10 1000.0 10.0 0.0 x}
    {uniaxialMaterial Concrete04 10 -30.0 -0.002 -0.006}
    {uniaxialMaterial Concrete04 10 -30.0 -0.002 -0.006 25000.0 3.0}
    {uniaxialMaterial Concrete04 10 30.0 0.002 0.006 25000.0}
    {uniaxialMaterial Concrete04 10 -30.0 -0.002 -0.006 0.0}
    {uniaxialMaterial Concrete04 10 -30.0 -0.002 -0.006 25000.0 3.0 0.0}
    {uniaxialMaterial Concrete04 10 -30.0 -0.002 -0.006 25000.0 3.0 0.001 0.0}
    {uniaxialMaterial Steel03 10 60.0 29000.0 0.02 20 0.925}
    {uniaxialMaterial Steel03 10 60.0 29000.0 0.02 20 0.925 0.15 0.1 1.0}
    {uniaxialMaterial Steel03 10 60.0 0.0 0.02 20 0.925 0.15}
    {uniaxialMaterial Steel03 10 60.0 29000.0 0.02 R 0.925 0.15}
    {uniaxialMaterial Concrete06 10 -30.0 -0.002 2.0 1.0 0.32 3.0 0.0001 0.4}
    {uniaxialMaterial Concrete06 10 -30.0 -0.002 1.0 1.0 0.32 3.0 0.0001 0.4 0.08}
    {uniaxialMaterial Concrete06 10 -30.0 -0.002 2.0 1.0 0.32 3.0 0.0 0.4 0.08}
    {uniaxialMaterial Concrete06 10 -30.0 0.0 2.0 1.0 0.32 3.0 0.0001 0.4 0.08}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 1 0.4}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 0.15 -Buck 6}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuckle 6 1 0.4 0.5}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 0.15 -DMBuck 6 -0.9}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 0.15 -CMFatigue 0.26 0.5}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 0.0 1000.0 0.01 0.15}
    {uniaxialMaterial ReinforcingSteel 10 60.0 50.0 29000.0 1000.0 0.01 0.15}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.2 0.15}
    {uniaxialMaterial ReinforcingSteel 10 60.0 90.0 29000.0 1000.0 0.01 eult}
    {uniaxialMaterial ReinforcingSteel 1 60.0 90.0 29000.0 1000.0 0.01 0.15}
    {uniaxialMaterial Concrete01WithSITC 10 -30.0 -0.002 -25.0}
    {uniaxialMaterial Concrete01WithSITC 10 -30.0 0.0 -25.0 -0.004}
    {uniaxialMaterial Concrete01WithSITC 10 -30.0 -0.002 -25.0 -0.004 -0.03}
    {uniaxialMaterial Concrete01WithSITC 10 -30.0 -0.002 -25.0 -0.004 end}
    {uniaxialMaterial ECC01 10 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5}
    {uniaxialMaterial ECC01 10 3.0 0.0 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5 0.5}
    {uniaxialMaterial ECC01 10 3.0 0.0001 4.0 0.02 0.01 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5 0.5}
    {uniaxialMaterial ECC01 10 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.001 1.0 1.0 1.0 1.0 0.5 0.5}
    {uniaxialMaterial ECC01 10 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 a 1.0 0.5 0.5}
    {uniaxialMaterial Cast 10 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0}
    {uniaxialMaterial Cast 10 2 0.5 1.0 50.0 0.0 4.0 0.05 20 0.925 0.15 0 1 0 1}
    {uniaxialMaterial CastFuse 10 2 0.5 1.0 50.0 29000.0 L 0.05 20 0.925 0.15 0 1 0 1}
    {uniaxialMaterial Cast ten 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 6.0}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 6.0 30000.0 0.002 0.005 0.2 1.0}
    {uniaxialMaterial SmoothPSConcrete 10 -30.0 6.0 30000.0}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 0.0 30000.0}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 6.0 15000.0}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 6.0 30000.0 0.002 0.002}
    {uniaxialMaterial SmoothPSConcrete 10 30.0 6.0 30000.0 0.002 0.005 eta}
    {uniaxialMaterial Bond_SP01 10 65.0 0.02 97.5 0.5 0.4}
    {uniaxialMaterial Bond_SP01 10 65.0 0.02 97.5 0.5 0.4 0.8 0.5}
    {uniaxialMaterial Bond_SP01 10 65.0 0.0 97.5 0.5 0.4 0.8}
    {uniaxialMaterial Bond_SP01 10 65.0 0.02 97.5 0.01 0.4 0.8}
    {uniaxialMaterial Bond 10 65.0 0.02 97.5 0.5 0.0 0.8}
    {uniaxialMaterial Bond 10 65.0 0.02 97.5 0.5 0.4 R}
    {uniaxialMaterial SteelMP 10 60.0 29000.0}
    {uniaxialMaterial SteelMP 10 60.0 29000.0 0.02 20 18.5}
    {uniaxialMaterial SteelMP 10 60.0 0.0 0.02}
    {uniaxialMaterial SteelMP 10 60.0 29000.0 0.02 20 18.5 0.15 0.0 a2}
    {uniaxialMaterial Dodd_Restrepo 10 60.0 90.0 0.01 0.15 29000.0 0.05}
    {uniaxialMaterial Dodd_Restrepo 10 60.0 90.0 0.01 0.15 29000.0 0.05 80.0 1.0 1.0 1.0}
    {uniaxialMaterial Dodd_Restrepo 10 60.0 90.0 0.01 0.15 0.0 0.05 80.0}
    {uniaxialMaterial DoddRestrepo 10 60.0 90.0 0.01 0.15 29000.0 0.2 80.0}
    {uniaxialMaterial Restrepo 10 60.0 90.0 0.01 0.15 29000.0 0.05 fshi}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 10 100}
    {uniaxialMaterial ConfinedConcrete01 10 S9 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 0 -scott -varUB 300 10 100 400 200000 0.01 10 16}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 0 100 400 200000 0.01 10 16}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -stRatio 1.1}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -internal 8 100 400 200000 0.01 10}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -wrap 1 2}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -bogus}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -epscu 1e300 -nu 0.0 300 10 100 400 200000 0.01 10 16}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -epscu 1.5 -nu 0.0 300 10 100 400 200000 0.01 10 16}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -gamma 0.5 -nu 0.0 300 10 100 400 200000 0.01 10 16 -epscuLimit 1e300}
    {uniaxialMaterial ConfinedConcrete01 10 S1 30 25000 -scott -nu 0.0 300 10 100 1e300 200000 0.01 10 16}
    {uniaxialMaterial Concrete07 10 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3}
    {uniaxialMaterial Concrete07 10 30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0}
    {uniaxialMaterial Concrete07 10 -30.0 -0.002 0.0 3.0 0.0002 2.0 1.3 4.0}
    {uniaxialMaterial Concrete07 10 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 r}
}
foreach cmd $bad {
    checkError $cmd "refused: $cmd"
    checkError {uniaxialTest 10} "nothing added by: $cmd"
}
checkError {uniaxialMaterial Steel01 1 50.0 29000.0 0.02} "duplicate tag"
uniaxialTest 1
strainUniaxialTest 0.01
checkClose [stressUniaxialTest] 64.6 1e-9 "the first Steel01 with tag 1 is unchanged"

# The messages a user sees.
set f [open msgs.tcl w]
puts $f {
model test
catch {uniaxialMaterial Steel01 1 60.0 29000.0}
catch {uniaxialMaterial Steel01 2 60.0 29000.0 0.02 0.1}
catch {uniaxialMaterial Steel01 3 60.0 0.0 0.02}
catch {uniaxialMaterial Steel01 4 60.0 29000.0 bee}
catch {uniaxialMaterial Steel02 5 60.0 29000.0}
catch {uniaxialMaterial Steel02 6 60.0 29000.0 0.02 20 x 0.15}
catch {uniaxialMaterial Concrete01 7 -30.0 -0.002 -25.0}
catch {uniaxialMaterial Concrete01 8 -30.0 0.0 -25.0 -0.004}
catch {uniaxialMaterial Concrete02 9 -30.0 -0.002 -6.0 -0.006 0.1 3.0}
catch {uniaxialMaterial Concrete02 11 30.0 -0.002 -6.0 -0.006 0.1 3.0 3000.0}
catch {uniaxialMaterial Hardening 12 1000.0 10.0 100.0}
catch {uniaxialMaterial UniaxialJ2Plasticity 13 1000.0 10.0 0.0 x}
catch {uniaxialMaterial Concrete04 14 30.0 0.002 0.006 25000.0}
catch {uniaxialMaterial Concrete04 15 -30.0 -0.002 -0.006 25000.0 3.0}
catch {uniaxialMaterial Steel03 16 60.0 29000.0 0.02 20 0.925 0.15 0.1 1.0}
catch {uniaxialMaterial Concrete06 17 -30.0 -0.002 1.0 1.0 0.32 3.0 0.0001 0.4 0.08}
catch {uniaxialMaterial ReinforcingSteel 18 60.0 90.0 29000.0 1000.0 0.01}
catch {uniaxialMaterial ReinforcingSteel 19 60.0 90.0 29000.0 1000.0 0.01 0.15 -Buck 6}
catch {uniaxialMaterial ReinforcingSteel 20 60.0 90.0 29000.0 1000.0 0.01 0.15 -DMBuck 6 0.5}
catch {uniaxialMaterial ReinforcingSteel 21 60.0 90.0 29000.0 1000.0 0.01 0.15 -GABuck 6 x 0.4 0.5}
catch {uniaxialMaterial ECC01 22 3.0 0.0001 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5}
catch {uniaxialMaterial ECC01 23 3.0 x 4.0 0.02 0.05 -30.0 -0.002 -0.01 1.0 1.0 1.0 1.0 0.5 0.5}
catch {uniaxialMaterial Concrete01WithSITC 24 -30.0 -0.002 -25.0 -0.004 -0.03}
catch {uniaxialMaterial Cast 25 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0}
catch {uniaxialMaterial Cast x 2 0.5 1.0 50.0 29000.0 4.0 0.05 20 0.925 0.15 0 1 0 1}
catch {uniaxialMaterial SmoothPSConcrete 26 30.0 6.0}
catch {uniaxialMaterial SmoothPSConcrete 27 30.0 6.0 30000.0 0.002 0.002}
catch {uniaxialMaterial Bond_SP01 28 65.0 0.02 97.5 0.5 0.4 0.8 0.5}
catch {uniaxialMaterial Bond_SP01 29 65.0 0.02 97.5 0.5 0.4 R}
uniaxialMaterial Bond_SP01 30 65000.0 0.02 97500.0 0.5 0.4 0.8
catch {uniaxialMaterial SteelMP 31 60.0 29000.0 0.02 20 18.5}
catch {uniaxialMaterial Dodd_Restrepo 32 60.0 90.0 0.01 0.15 29000.0 0.05}
catch {uniaxialMaterial Dodd_Restrepo 33 60.0 90.0 0.01 0.15 0.0 0.05 80.0}
catch {uniaxialMaterial ConfinedConcrete01 34 S9 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16}
catch {uniaxialMaterial ConfinedConcrete01 35 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -wrap 1 2}
catch {uniaxialMaterial ConfinedConcrete01 36 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -internal 8 100 400 200000 0.01 10}
catch {uniaxialMaterial ConfinedConcrete01 37 S1 30 25000 -scott -varUB 300 10 100 400 200000 0.01 10 16 -bogus}
catch {uniaxialMaterial Concrete07 38 -30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3}
catch {uniaxialMaterial Concrete07 39 30.0 -0.002 25000.0 3.0 0.0002 2.0 1.3 4.0}
puts "script-done"
}
close $f
catch {exec $env(TREMVALE) msgs.tcl 2>@1} out
foreach text {
    "WARNING insufficient arguments\nInput command: uniaxialMaterial Steel01 1 60.0 29000.0 \nWant: uniaxialMaterial Steel01 tag? fy? E0? b? <a1? a2? a3? a4?>"
    "WARNING insufficient number of hardening parameters\nuniaxialMaterial Steel01: 2"
    "WARNING invalid E0\nuniaxialMaterial Steel01: 3"
    "WARNING invalid b\nuniaxialMaterial Steel01: 4"
    "WARNING invalid number of arguments\nInput command: uniaxialMaterial Steel02 5 60.0 29000.0 \nWant: uniaxialMaterial Steel02 tag? fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>"
    "WARNING invalid cR1\nInput command: uniaxialMaterial Steel02 6 "
    "Want: uniaxialMaterial Concrete01 tag? fpc? epsc0? fpcu? epscu?"
    "WARNING invalid epsc0\nConcrete01 material: 8"
    "Want: uniaxialMaterial Concrete02 tag? fpc? epsc0? fpcu? epscu? rat? ft? Ets?"
    "WARNING invalid fpc\nInput command: uniaxialMaterial Concrete02 11 30.0"
    "Want: uniaxialMaterial Hardening tag? E? sigmaY? H_iso? H_kin? <eta?>"
    "WARNING invalid Hiso\nuniaxialMaterial UniaxialJ2Plasticity: 13"
    "error: negative values required for concrete stress-strain model\nWARNING invalid fpc\nConcrete04 material: 14"
    "Want: uniaxialMaterial Concrete04 tag? fpc? epsc0? epscu? Ec0? <ft? etu? <beta?> >"
    "WARNING insufficient number of hardening parameters\nuniaxialMaterial Steel03: 16"
    "WARNING invalid r\nConcrete06 material: 17"
    "WARNING insufficient arguments\nWant: uniaxialMaterial ReinforcingSteel tag? fy? fu? Es? Esh? esh? eult? <-GABuck?> <-DMBuck?> <-CMFatigue?> <-MPCurveParams?> <-IsoHard?>"
    "WARNING did not recognize optional flag\nPossible Optional Flags: <-GABuck?> <-DMBuck?> <-CMFatigue?> <-MPCurveParams?> <-IsoHard?>"
    "WARNING alpha usually is between 0.75 and 1.0"
    "WARNING invalid beta\nuniaxialMaterial ReinforcingSteel: 21"
    "Want: uniaxialMaterial ECC01 TAG? SIGT0? EPST0? SIGT1? EPST1? EPST2? SIGC0? EPSC0? EPSC1? ALPHAT1? ALPHAT2? ALPHAC? ALPHACU? BETAT? BETAC"
    "WARNING invalid EPSTO\nECC01 material: 23"
    "WARNING invalid endStrainSITC\nConcrete01 material: 24"
    "Invalid Args want: uniaxialMaterial CastFuse tag? NLegs? bo? h? Fy? E? L? b? R0? cR1? cR2? a1? a2? a3? a4?"
    "WARNING invalid uniaxialMaterial  Cast Fuse tag"
    "Want: uniaxialMaterial SmoothPSConcrete tag? fc? fu? Ec? <eps0?> <epsu?> <eta?>"
    "WARNING invalid epsu\nuniaxialMaterial SmoothPSConcrete: 27"
    "WARNING insufficient number of Bond_SP01 parameters\nuniaxialMaterial Bond_SP01: 28"
    "WARNING invalid pinching factor (0.5<R<1.0?): R\nuniaxialMaterial Bond_SP01: 29"
    "WARNING: WARNING: For the Strain-Penetration Model: input values in ksi and in."
    "WARNING insufficient number of hardening parameters\nuniaxialMaterial SteelMP: 31"
    "WARNING wrong # args: uniaxialMaterial tag? Fy? Fsu? ESH? ESU? Youngs? ESHI? FSHI? <OmegaFac?>"
    "WARNING invalid E & ep"
    "WARNING invalid section type, should be:(S1-S3, S4a, S4b, S5, R, C)\nConfinedConcrete01 material: 34"
    "WARNING insufficient arguments with -wrap option"
    "WARNING Stirrups only valid for section types S2, S3, S4a, S4b, S5\nuniaxialMaterial ConfinedConcrete01: 36"
    "WARNING invalid argument(s) :-bogus"
    "WARNING: Insufficient arguements\nInput command: uniaxialMaterial Concrete07 38 "
    "WARNING: Invalid peak compression stress\nuniaxialMaterial Concrete07: 39"
    "script-done"
} {
    check {[string first $text $out] >= 0} "message '$text' in:\n$out"
}
