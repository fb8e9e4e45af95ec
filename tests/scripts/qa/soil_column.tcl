# The soil column example (examples/soil_column.tcl): the gravity stresses of the elastic stage equal
# -rho g d and the K0 lateral stress at every element centre, the first shear period is 4H/Vs within
# the mesh error, and after the switch to the plastic stage the shaking runs through with the base
# shear stress below the simple-shear strength and beyond the elastic limit of the first surface.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples soil_column.tcl]]

checkEqual [llength $gravityRows] 10 "one gravity row per element"
foreach row $gravityRows {
    lassign $row d sv svHand sh shHand
    checkClose $sv $svHand 1e-9 "sigma_v at depth $d"
    checkClose $sh $shHand 1e-9 "sigma_h at depth $d"
}
check {abs($T1/$T1hand - 1.0) < 0.005} "T1 $T1 against 4H/Vs $T1hand"
check {$T1 > $T1hand} "lumped mass lengthens the period"
checkEqual $completedSteps 600 "every step of the shaking converges"
check {$peakTau < $strength} "peak base shear $peakTau below the strength $strength"
check {$peakTau > $strength/15.0} "the shaking reaches the plastic range ($peakTau)"
check {$peakU > 0.0} "the surface moves"
