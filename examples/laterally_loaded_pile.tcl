# Laterally loaded pile in soft clay on p-y springs written by PySimple1Gen.
#
#   H -> 1          pile nodes 1..11 at y = 0, -1, ..., -10 (elasticBeamColumn, EI as given)
#        |--[]-- 101  p-y springs 201..211 (zeroLength, dir 1) from the fixed free ends 101..111
#        |--[]-- 102  to the pile nodes; tip held vertically
#       ...
#       11
#
# Soil: one clay layer from 0 to -10, gamma 10, cu 50, e50 0.01, b = 1, drag 0.3. PySimple1Gen
# integrates Matlock's pult = Np cu b (Np = 3 + sigma/cu + 0.5 z/b <= 9) over each node's
# tributary length: 76.25, 185, 220, ..., 430, 450, 225; y50 = 2.5 b e50 = 0.025.
#
# First a stiff pile (EI 1e14) under H = 1: the head moves u = H S2/(S0 S2 - S1^2) with
# S_n = sum k_i d_i^n and k_i = 0.987745 pult_i/0.025 the springs' initial stiffnesses; then a
# flexible pile (EI 2e5) pushed to H = 400 in 20 steps.
#
# Expected output:
#   stiff pile, H = 1: head displacement (model) 4.3618e-05   hand 4.3618e-05
#   flexible pile: H 20 ... 400 with the head displacement growing faster than H as the
#   springs near the head approach their capacity

set dir [file join [pwd] pile_example_files]
file mkdir $dir
proc writeFile {name text} {
    set f [open $name w]
    puts -nonewline $f $text
    close $f
}
writeFile [file join $dir soil.txt] "py1 0 -10 10 10 1 1 50 50 0.01 0.01 0.3 0.3\n"
set nodes ""; set springs ""; set piles ""
for {set i 1} {$i <= 11} {incr i} {
    append nodes "node $i 0.0 [expr {-($i - 1)}]\nnode [expr {100 + $i}] 0.0 [expr {-($i - 1)}]\n"
    append springs "element zeroLength [expr {200 + $i}] [expr {100 + $i}] $i -mat [expr {200 + $i}] -dir 1\n"
    if {$i < 11} { append piles "element elasticBeamColumn $i $i [expr {$i + 1}] 1.0 \$E 1.0 1\n" }
}
writeFile [file join $dir nodes.txt] $nodes
writeFile [file join $dir springs.txt] $springs
writeFile [file join $dir piles.txt] $piles

model basic -ndm 2 -ndf 3
PySimple1Gen [file join $dir soil.txt] [file join $dir nodes.txt] [file join $dir springs.txt] \
    [file join $dir piles.txt] [file join $dir materials.tcl]

proc buildPile {E} {
    global dir
    wipe
    model basic -ndm 2 -ndf 3
    source [file join $dir nodes.txt]
    for {set i 101} {$i <= 111} {incr i} { fix $i 1 1 1 }
    fix 11 0 1 0
    geomTransf Linear 1
    source [file join $dir piles.txt]
    source [file join $dir materials.tcl]
    source [file join $dir springs.txt]
    timeSeries Linear 1
    pattern Plain 1 1 { load 1 1.0 0.0 0.0 }
    system BandGeneral; numberer RCM; constraints Plain
    test NormDispIncr 1e-12 50; algorithm Newton
}

# stiff pile against the hand value
buildPile 1e14
integrator LoadControl 1.0; analysis Static
analyze 1
set pults {76.25 185 220 255 290 325 360 395 430 450 225}
set S0 0.0; set S1 0.0; set S2 0.0; set d 0
foreach p $pults {
    set k [expr {0.987745 * $p / 0.025}]
    set S0 [expr {$S0 + $k}]; set S1 [expr {$S1 + $k * $d}]; set S2 [expr {$S2 + $k * $d * $d}]
    incr d
}
puts [format "stiff pile, H = 1: head displacement (model) %.5g   hand %.5g" [nodeDisp 1 1] \
    [expr {$S2 / ($S0 * $S2 - $S1 * $S1)}]]

# flexible pile pushover
buildPile 2e5
integrator LoadControl 20.0; analysis Static
puts "flexible pile:    H      head displacement"
for {set step 1} {$step <= 20} {incr step} {
    if {[analyze 1] != 0} { puts "step $step did not converge"; break }
    puts [format "              %5.0f   %.6f" [expr {20.0 * $step}] [nodeDisp 1 1]]
}
file delete -force $dir
