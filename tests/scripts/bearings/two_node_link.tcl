# Two-node link of length 2 along x in a plane frame: axial 1e6, shear 100, rotation 50.
# With the shear point at mid-length, a unit lateral tip force gives u = 1/100 + ((1 - s) L)^2 / 50
# and theta = (1 - s) L / 50. With the tip rotation fixed and an axial compression of 10 the P-Delta
# options move N u between the shear (tangent 100 + N/L) and the end moments.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc link {elementArgs fixRotation axial} {
    wipe
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 2 0
    fix 1 1 1 1
    if {$fixRotation} { fix 2 0 0 1 }
    uniaxialMaterial Elastic 1 1e6
    uniaxialMaterial Elastic 2 100
    uniaxialMaterial Elastic 3 50
    eval element $elementArgs
    constraints Plain
    numberer Plain
    system BandGeneral
    test NormDispIncr 1e-14 20
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    if {$axial != 0.0} {
        pattern Plain 1 Linear "load 2 $axial 0 0"
        check {[analyze 1] == 0} "axial step"
        loadConst -time 0
    }
    pattern Plain 2 Linear {load 2 0 1 0}
    check {[analyze 1] == 0} "lateral step"
}

link {twoNodeLink 1 1 2 -mat 1 2 3 -dir 1 2 3} 0 0.0
checkClose [nodeDisp 2 2] 0.03 1e-10 "shear plus rotation flexibility"
checkClose [nodeDisp 2 3] 0.02 1e-10 "tip rotation"
checkClose [lindex [eleResponse 1 basicForce] 1] 1.0 1e-10 "basic shear"
checkClose [lindex [eleResponse 1 basicForce] 2] 1.0 1e-10 "basic moment V (1 - s) L"
set s [link {twoNodeLink 1 1 2 -mat 1 2 3 -dir 1 2 3 -shearDist 0.0} 0 0.0]
checkClose [nodeDisp 2 2] [expr {0.01 + 4.0 / 50.0}] 1e-10 "shear point at node I"

link {twoNodeLink 1 1 2 -mat 1 2 -dir 1 2} 1 -10.0
checkClose [nodeDisp 2 2] 0.01 1e-10 "no P-Delta"
link {twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0 0} 1 -10.0
checkClose [nodeDisp 2 2] [expr {1.0 / 95.0}] 1e-9 "P-Delta in the shear: 1 / (100 - N/L)"
link {twoNodeLink 1 1 2 -mat 1 2 -dir 1 2 -pDelta 0.5 0.5} 1 -10.0
checkClose [nodeDisp 2 2] 0.01 1e-10 "P-Delta in the end moments"
reactions
set f [eleForce 1]
checkClose [expr {abs([lindex $f 2])}] 1.05 1e-9 "end moment at node 1"
checkClose [expr {abs([lindex $f 5])}] 1.05 1e-9 "end moment at node 2"
checkClose [expr {abs([lindex $f 2] + [lindex $f 5])}] 2.1 1e-9 "statics V L + N u"

# mass: half at each end along the translations
link {twoNodeLink 1 1 2 -mat 1 2 3 -dir 1 2 3 -mass 2.0} 0 0.0
checkEqual [llength [eleResponse 1 basicDeformation]] 3 "three basic deformations"

# a 3-D link along x, zero length: identity orientation, springs in the global directions
wipe
model basic -ndm 3 -ndf 6
node 1 0 0 0
node 2 0 0 0
fix 1 1 1 1 1 1 1
fix 2 0 0 0 1 1 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 200
uniaxialMaterial Elastic 3 400
element twoNodeLink 1 1 2 -mat 1 2 3 -dir 1 2 3
pattern Plain 1 Linear {load 2 1 1 1 0 0 0}
constraints Plain; numberer Plain; system BandGeneral
test NormDispIncr 1e-14 20; algorithm Newton; integrator LoadControl 1; analysis Static
check {[analyze 1] == 0} "3-D step"
checkClose [nodeDisp 2 1] 0.01 1e-12 "3-D axial"
checkClose [nodeDisp 2 2] 0.005 1e-12 "3-D shear y"
checkClose [nodeDisp 2 3] 0.0025 1e-12 "3-D shear z"
