
model test 1
uniaxialMaterial Dodd_Restrepo 1 60.0 90.0 0.01 0.15 29000.0 0.05 80.0
uniaxialTest 1
strainUniaxialTest 0.2
puts "stress [stressUniaxialTest] tangent [tangUniaxialTest]"
strainUniaxialTest 0.1
puts "after [stressUniaxialTest]"

