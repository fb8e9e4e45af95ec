# 3-D one-bay steel frame (examples/steel_frame_3d.tcl): fiber forceBeamColumn columns, rigid diaphragm
# with Transformation constraints; periods against the rigid-floor hand values, bidirectional
# UniformExcitation equilibrium and recorder files, Corotational pushover against the plastic mechanism.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
set example [file normalize [file join $env(TREMVALE_TEST_LIB) .. .. .. examples steel_frame_3d.tcl]]
source $example

proc readRows {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}

# periods: X and Y equal (square plan, square tube), within 1 % of 2 pi sqrt(m / 4 k) (the beams are
# 3500 times stiffer than the columns, the columns' axial shortening adds ~0.2 %); torsion within 1 %
lassign $periods T1 T2 T3
# the two sway periods agree to the fiber grid (flanges and webs are cut differently: I_y, I_z differ ~1e-4)
checkClose $T1 $T2 1e-4 "the two sway periods are equal"
check {abs($T1/$Thand - 1.0) < 0.01} "sway period $T1 vs hand $Thand"
check {abs($T3/$Ttors - 1.0) < 0.01} "torsion period $T3 vs hand $Ttors"
check {$T1 > $Thand} "flexible beams and axial shortening only lengthen the period"

# earthquake: reactions balance m a_abs to round-off; both directions move; just past yield in X
check {$eqErr < 1e-8} "sum of base reactions = m a_abs ($eqErr kip)"
check {$peakUx > 1.0 && $peakUx < 2.5} "peak ux $peakUx in"
check {$peakUy > 0.5 && $peakUy < 2.0} "peak uy $peakUy in"
set floor [readRows floor.out]
checkEqual [llength $floor] 400 "floor.out: one row per step"
set last [lindex $floor end]
checkEqual [llength $last] 4 "floor.out: time + 3 dofs"
checkClose [lindex $last 0] 4.0 1e-9 "floor.out: last time"
set col [readRows col1.out]
checkEqual [llength $col] 400 "col1.out: one row per step"
checkEqual [llength [lindex $col 0]] 13 "col1.out: time + 12 global end forces"
# column 1 in every row: shears at the two ends balance, and with no moment load M_i + M_j = V h
# in each plane (global My pairs with Fx, Mx with Fy); the file holds 6 significant digits, so the
# residuals are measured against the size of the end moments
set worst 0.0; set Mmax 0.0
foreach row $col {
    lassign [lrange $row 1 end] Fx1 Fy1 Fz1 Mx1 My1 Mz1 Fx2 Fy2 Fz2 Mx2 My2 Mz2
    set worst [expr {max($worst, abs($Fx1 + $Fx2), abs($Fy1 + $Fy2))}]
    set worst [expr {max($worst, abs($My1 + $My2 + $Fx2*$h), abs($Mx1 + $Mx2 - $Fy2*$h))}]
    set Mmax [expr {max($Mmax, abs($My1), abs($Mx1))}]
}
check {$Mmax > 1000.0} "column 1 carries its share of the sway ($Mmax kip-in)"
check {$worst < 1e-5*$Mmax} "column 1 end forces in equilibrium ($worst kip-in)"
set envRows [readRows floorenv.out]
checkEqual [llength $envRows] 3 "floorenv.out: min, max, absmax"
checkClose [lindex $envRows 2 0] $peakUx 1e-5 "envelope absmax ux = peak from nodeDisp"
checkClose [lindex $envRows 2 1] $peakUy 1e-5 "envelope absmax uy = peak from nodeDisp"

# pushover: initial stiffness K within 1 %, the mechanism V_p = 8 M_p / h reached (hardening Steel02,
# b = 0.01: the last point within 10 % above V_p), a flat end (tangent below 5 % of K)
lassign [lindex $curve 0] u1 V1
check {abs($V1/$u1/$K - 1.0) < 0.01} "initial stiffness [expr {$V1/$u1}] vs 4 k = $K"
check {$peakV > $Vp && $peakV < 1.10*$Vp} "peak base shear $peakV vs mechanism $Vp"
lassign [lindex $curve end-1] ua Va
lassign [lindex $curve end] ub Vb
check {($Vb - $Va)/($ub - $ua) < 0.05*$K} "mechanism: end tangent [expr {($Vb-$Va)/($ub-$ua)}]"
check {$pushEqErr < 1e-6} "pushover: reactions balance the load ($pushEqErr)"
checkEqual [llength [readRows push.out]] 100 "push.out: one row per step"

# gravity on the floor beams and the P-Delta column transformation: the reactions carry the beam loads
# (4 w L), each column takes a quarter, and the sway frequency drops by the geometric stiffness
# sum P / h: omega^2 (PDelta, under P) = omega^2 (Linear) - 4 P / (h m), to the fiber-grid round-off
proc gravitySway {transf w} {
    global buildFrame
    wipe
    uplevel #0 [list set colTransf $transf]
    uplevel #0 $buildFrame
    pattern Plain 1 Linear {
        eleLoad -ele 11 12 13 14 -type -beamUniform 0.0 [expr {-$w}]
    }
    constraints Transformation
    numberer RCM
    system BandGeneral
    test NormDispIncr 1.0e-12 10
    algorithm Newton
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "gravity step ($transf)"
    reactions
    set Rz {}
    foreach n {1 2 3 4} { lappend Rz [nodeReaction $n 3] }
    loadConst -time 0.0
    wipeAnalysis
    constraints Transformation
    set w2 [lindex [eigen -fullGenLapack 3] 0]
    list $Rz $w2
}
set w 0.1
lassign [gravitySway Linear $w] RzLin w2Lin
lassign [gravitySway PDelta $w] RzPD w2PD
foreach R $RzPD { checkClose $R [expr {$w*$L}] 1e-9 "a quarter of the beam loads on each column" }
set P [expr {$w*$L}]
set drop [expr {4.0*$P/($h*$m)}]
check {abs(($w2Lin - $w2PD)/$drop - 1.0) < 0.01} \
    "P-Delta frequency drop [expr {$w2Lin - $w2PD}] vs 4 P / (h m) = $drop"

# the floor has three degrees of freedom with mass: ARPACK (the default eigen solver) cannot find two
# or three modes (its Lanczos basis needs 4 or 6 vectors in a space of dimension 3). `eigen 3` must
# fail as a Tcl error that says so and names the way out; the dense solver then gives the periods.
set f [open arpack.tcl w]
puts $f "set colTransf Linear\n$buildFrame\nconstraints Transformation"
puts $f {puts "ONE [eigen 1]"; if {[catch {eigen 3}]} { puts CAUGHT }; wipeAnalysis; puts "FULL [eigen -fullGenLapack 3]"}
close $f
catch {exec $env(TREMVALE) arpack.tcl 2>@1} out
check {[string match "*CAUGHT*" $out]} "eigen 3 with ARPACK is a Tcl error"
check {[string match "*ARPACK needs at least 6 degrees of freedom with mass for 3 modes*-fullGenLapack*" $out]} \
    "the failure names the cause and the dense solver"
regexp {ONE (\S+)} $out -> lam1
regexp {FULL (\S+)} $out -> lamFull
checkClose $lam1 $lamFull 1e-6 "ARPACK's one mode = the dense solver's first"

# the plan and the tube are square: the pushover in Y reaches the X value (to the fiber grid) and
# the floor neither moves in X nor twists
wipe
set colTransf Corotational
eval $buildFrame
pattern Plain 3 Linear { load 9 0.0 1.0 0.0 0.0 0.0 0.0 }
constraints Transformation; numberer RCM; system BandGeneral
test NormDispIncr 1.0e-8 30; algorithm Newton
integrator DisplacementControl 9 2 $du
analysis Static
checkEqual [analyze $nPush] 0 "pushover in Y"
checkClose [getLoadFactor 3] [lindex $curve end 1] 1e-4 "base shear at 3 % drift, Y vs X"
check {abs([nodeDisp 9 1]) < 1e-9 && abs([nodeDisp 9 6]) < 1e-12} "no X motion or twist in the Y pushover"
