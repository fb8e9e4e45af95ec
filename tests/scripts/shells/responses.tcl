# Shell responses on a cantilever strip of two ShellMITC4 elements over a
# three-layer LayeredShell: element forces balance the tip loads, the recorder labels, the section
# and layer responses through "material k ...", the stresses against beam theory, print formats.
#   strip 2 x 1, h = 0.3 in three layers of 0.1, E = 3000, nu = 0: a tip moment M = 1 per unit width
#   (couples of -0.5 about y at the two tip nodes) bends it uniformly: m11 = -1 in the sections' sign
#   (m = -D theta), the outer layers carry -+ E z theta11 with theta11 = 1 / (E I_layered),
#   I_layered = 2 (0.1 x 0.1^2) + 0 = 0.002 (each layer's own bending left out: one point per layer).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model BasicBuilder -ndm 3 -ndf 6
nDMaterial ElasticIsotropic 1 3000 0.0
section LayeredShell 1 3 1 0.1 1 0.1 1 0.1
node 1 0 0 0; node 2 1 0 0; node 3 2 0 0; node 4 0 1 0; node 5 1 1 0; node 6 2 1 0
element ShellMITC4 1 1 2 5 4 1
element ShellMITC4 2 2 3 6 5 1
fix 1 1 1 1 1 1 1; fix 4 1 1 1 1 1 1
foreach n {2 3 5 6} { fix $n 0 1 0 1 0 1 }
recorder Element -xml shell_forces.xml -ele 1 forces
recorder Element -file shell_layer.out -ele 2 material 3 fiber 1 stress
pattern Plain 1 Linear { load 3 0 0 0 0 -0.5 0; load 6 0 0 0 0 -0.5 0 }
constraints Transformation; numberer RCM; system UmfPack; test NormDispIncr 1e-12 10; algorithm Newton
integrator LoadControl 1.0; analysis Static
check {[analyze 1] == 0} "the strip bends"

# element 2's forces at its tip nodes balance the applied couples
set f [eleResponse 2 forces]
checkEqual [llength $f] 24 "ShellMITC4 forces: 24 values"
checkClose [lindex $f [expr {6*1 + 4}]] -0.5 1e-9 "element 2 tip node 3 ry force"
checkClose [lindex $f [expr {6*2 + 4}]] -0.5 1e-9 "element 2 tip node 6 ry force"
set s [eleResponse 1 stresses]
checkEqual [llength $s] 32 "ShellMITC4 stresses: 32 values"
for {set i 0} {$i < 4} {incr i} {
    checkClose [lindex $s [expr {8*$i + 3}]] -1.0 1e-9 "m11 at point [expr {$i + 1}]"
    checkClose [lindex $s [expr {8*$i + 0}]] 0.0 1e-9 "no membrane force at point [expr {$i + 1}]"
}
# section response through the element and a layer's stress through the section
set sec [eleResponse 1 material 2 forces]
checkEqual [llength $sec] 8 "section forces of point 2"
checkClose [lindex $sec 3] -1.0 1e-9 "section m11 of point 2"
set top [eleResponse 1 material 2 fiber 3 stress]
set bottom [eleResponse 1 material 2 fiber 1 stress]
checkEqual [llength $top] 5 "plate-fiber stress of the top layer"
# m11 = sum z t s = -1 with s = -z theta11 E: theta11 = 1 / (E I), the top layer (z = 0.1) in
# compression -50, the bottom one in tension
set theta [expr {1.0/(3000.0*0.002)}]
checkClose [lindex $top 0] [expr {-0.1*3000.0*$theta}] 1e-9 "top layer stress"
checkClose [lindex $bottom 0] [expr {0.1*3000.0*$theta}] 1e-9 "bottom layer stress"
foreach words {{material 5 forces} {material 2 fiber 4 stress} {material}} {
    check {[catch {eleResponse 1 {*}$words} r] || $r eq ""} "no response for 'eleResponse 1 $words'"
}
remove recorders
set fh [open shell_forces.xml]; set xml [read $fh]; close $fh
set names {}
foreach {all name} [regexp -all -inline {<ResponseType>([^<]*)</ResponseType>} $xml] { lappend names $name }
checkEqual [llength $names] 24 "24 force labels"
checkEqual [lrange $names 0 1] {P1 P2} "force labels P1 ..."
check {[string first {eleType="ShellMITC4"} $xml] >= 0} "element output type"
set fh [open shell_layer.out]; set line [string trim [gets $fh]]; close $fh
checkEqual [llength $line] 5 "the layer recorder writes the five plate-fiber stresses"

# print formats run without failing
print -ele 1 2
