# "-mass" after the integration-rule words of forceBeamColumn / dispBeamColumn (the form
# `element forceBeamColumn tag i j transfTag Lobatto secTag nIP -mass rho`) gives the element its mass,
# in 2-D and 3-D: a cantilever with lumped mass rho L / 2 at the tip has omega^2 = (3 E I / L^3) / (rho L / 2),
# the same as the positional form and elasticBeamColumn give. A bad mass value is an error.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set L 144.0; set E 29000.0; set I 300.0; set A 20.0; set rho 0.01
set hand [expr {(3.0*$E*$I/$L**3)/($rho*$L/2.0)}]
foreach ndm {2 3} {
    foreach form {rule positional} {
        foreach ele {forceBeamColumn dispBeamColumn} {
            wipe
            if {$ndm == 2} {
                model basic -ndm 2 -ndf 3
                node 1 0 0; node 2 0 $L
                fix 1 1 1 1
                section Elastic 1 $E $A $I
                geomTransf Linear 1
                # axial dof fixed: only the sway mode carries mass
                fix 2 0 1 0
            } else {
                model basic -ndm 3 -ndf 6
                node 1 0 0 0; node 2 0 0 $L
                fix 1 1 1 1 1 1 1
                fix 2 0 1 1 1 0 1
                section Elastic 1 $E $A $I $I 11200.0 500.0
                geomTransf Linear 1 1 0 0
            }
            if {$form eq "rule"} {
                element $ele 1 1 2 1 Lobatto 1 5 -mass $rho
            } else {
                element $ele 1 1 2 5 1 1 -mass $rho
            }
            set lam [lindex [eigen -fullGenLapack 1] 0]
            checkClose $lam $hand 1e-6 "$ndm-D $ele, $form form: omega^2"
        }
    }
}
checkError {element forceBeamColumn 2 1 2 1 Lobatto 1 5 -mass heavy} "a bad mass value"
checkError {element forceBeamColumn 2 1 2 1 Lobatto 1 5 -mass} "-mass without its value"
checkError {element forceBeamColumn 2 1 2 1 Lobatto 1 5 -iter 0 1e-12} "-iter with no iterations"
checkEqual [string trim [getEleTags]] 1 "the refused elements were not added"
