# zeroLengthND: an elastic plane-stress material joins two coincident nodes. E 1000, nu 0.25:
# D = [[1066.667 266.667 0] [266.667 1066.667 0] [0 0 400]]; the strains are the relative
# displacements along local x, y and (shear) z. With the local axes turned by atan(0.6/0.8) a global
# x load (1,0,0) has local components (0.8, -0.6): strain (0.00095, -0.0008), global (0.00124, -0.00007).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc build {orient {uniaxial {}} {x2 0}} {
    wipe
    model basic -ndm 3 -ndf 6
    node 1 0 0 0; node 2 $x2 0 0
    fix 1 1 1 1 1 1 1; fix 2 0 0 0 1 1 1
    nDMaterial ElasticIsotropic 1 1000 0.25
    nDMaterial PlaneStress 2 1
    uniaxialMaterial Elastic 3 50.0
    eval element zeroLengthND 1 1 2 2 $uniaxial $orient
}
proc solve {load} {
    timeSeries Linear 1
    pattern Plain 1 1 "load 2 $load 0 0 0"
    system BandGeneral; numberer Plain; constraints Plain
    test NormDispIncr 1e-14 10; algorithm Newton
    integrator LoadControl 1.0; analysis Static
    return [analyze 1]
}
# {orient load displacements deformation basicForce}
foreach {orient load disp defo basic} {
    {} {1 0 0} {0.001 -0.00025 0} {0.001 -0.00025 0} {1 0 0}
    {} {0 0 1} {0 0 0.0025} {0 0 0.0025} {0 0 1}
    {-orient 0.8 0.6 0 -0.6 0.8 0} {1 0 0} {0.00124 -0.00007 0} {0.00095 -0.0008 0} {0.8 -0.6 0}
} {
    build $orient
    checkEqual [solve $load] 0 "$orient $load: solved"
    foreach d {1 2 3} want $disp { checkClose [nodeDisp 2 $d] $want 1e-14 "$orient $load: node 2 dof $d" }
    foreach v [eleResponse 1 deformation] want $defo { checkClose $v $want 1e-14 "$orient $load: deformation" }
    foreach v [eleResponse 1 basicForce] want $basic { checkClose $v $want 1e-12 "$orient $load: basic force" }
    set f [eleForce 1]
    checkEqual [llength $f] 12 "$orient $load: twelve force entries"
    foreach i {0 1 2} { checkClose [lindex $f [expr {$i + 6}]] [lindex $load $i] 1e-12 "$orient $load: node 2 force" }
}

# Plane frame (3 DOFs a node): the relative x, y displacements strain the material.
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 0
fix 1 1 1 1; fix 2 0 0 1
nDMaterial ElasticIsotropic 1 1000 0.25
nDMaterial PlaneStrain 4 1
element zeroLengthND 1 1 2 4
timeSeries Linear 1
pattern Plain 1 1 { load 2 1 0 0 }
system BandGeneral; numberer Plain; constraints Plain
test NormDispIncr 1e-14 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
checkEqual [analyze 1] 0 "plane: solved"
# plane strain: D11 = E(1-nu)/((1+nu)(1-2nu)) = 1200, D12 = 400: u = D^-1 (1,0)
checkClose [nodeDisp 2 1] [expr {1200.0 / (1200.0 * 1200.0 - 400.0 * 400.0)}] 1e-14 "plane: u_x"
checkClose [nodeDisp 2 2] [expr {-400.0 / (1200.0 * 1200.0 - 400.0 * 400.0)}] 1e-14 "plane: u_y"

# Only reported, and built: a seventh word that names no uniaxial material ("proceeding without"),
# and nodes apart beyond the tolerance (the material acts between them as if they coincided). Both
# give the answers of the coincident element without a spring along local z.
proc logged {body} {
    logFile [file join [pwd] warned.log]
    uplevel 1 $body
    logFile [file join [pwd] rest.log]
    set f [open warned.log]; set text [read $f]; close $f
    return $text
}
foreach {uniaxial x2 warning} {
    8 0 "WARNING element zeroLengthND 1: uniaxial material 8 not found in model, proceeding without*\n"
    {} 1 "*ZeroLengthND::setDomain -- Element has L=, which is greater than the tolerance\n"
} {
    set said [logged { build {} $uniaxial $x2 }]
    check {[string match $warning $said] && [regexp -all {proceeding|tolerance} $said] == 1} "uniaxial '$uniaxial', x2 $x2: warned once, in one line: $said"
    checkEqual [string trim [getEleTags]] 1 "uniaxial '$uniaxial', node 2 at x $x2: built"
    checkEqual [solve {1 0 0}] 0 "uniaxial '$uniaxial', node 2 at x $x2: solved"
    foreach d {1 2 3} want {0.001 -0.00025 0} { checkClose [nodeDisp 2 $d] $want 1e-14 "uniaxial '$uniaxial', x2 $x2: dof $d" }
    checkEqual [llength [eleResponse 1 basicForce]] 3 "uniaxial '$uniaxial', x2 $x2: the ND law's three forces alone"
}
