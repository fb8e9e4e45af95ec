# Node recorder responses: dof order and node selection on a plane cantilever, step increments,
# velocities and accelerations of a transient run, reactions and eigenvectors of a spring chain.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}
proc lastRow {name} { lindex [readLines $name] end }

# --- cantilever of two beams, tip load (H, V) = (2, -3): columns follow the dof list, node by node
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 50 0; node 3 100 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
element elasticBeamColumn 2 2 3 10.0 1000.0 50.0 1
region 7 -node 2 3
timeSeries Linear 1
timeSeries Constant 2 -factor 0.5
pattern Plain 1 1 { load 3 2.0 -3.0 0.0 }
recorder Node -file order.out -time -node 2 3 -dof 3 1 disp
recorder Node -file range.out -nodeRange 3 2 -dof 3 1 disp
recorder Node -file region.out -region 7 -dof 3 1 disp
recorder Node -file incr.out -node 3 -dof 1 2 incrDisp
recorder Node -file series.out -timeSeries 2 -node 3 -dof 2 disp
recorder Node -xml order.xml -node 2 3 -dof 3 1 disp
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 0.5; algorithm Linear; analysis Static
analyze 2
set expected [list 1 [nodeDisp 2 3] [nodeDisp 2 1] [nodeDisp 3 3] [nodeDisp 3 1]]
set row [lastRow order.out]
checkEqual [llength $row] 5 "time + 2 nodes x 2 dofs"
foreach got $row want $expected { checkClose $got $want 1e-5 "column follows the dof list" }
checkEqual [lastRow range.out] [lrange [lastRow order.out] 1 end] "-nodeRange 3 2 is nodes 2 3"
checkEqual [lastRow region.out] [lrange [lastRow order.out] 1 end] "-region gives the region's nodes"
# linear model, equal load steps: every step increment is half the final displacement
foreach row [readLines incr.out] {
    checkClose [lindex $row 0] [expr {0.5 * [nodeDisp 3 1]}] 1e-5 "step increment dof 1"
    checkClose [lindex $row 1] [expr {0.5 * [nodeDisp 3 2]}] 1e-5 "step increment dof 2"
}
checkClose [lastRow series.out] [expr {[nodeDisp 3 2] + 0.5}] 1e-5 "series factor added to displacements"
remove recorders
checkEqual [exec xmllint --xpath {count(//NodeOutput)} order.xml] 2 "two NodeOutput elements"
checkEqual [exec xmllint --xpath {string(//NodeOutput[2]/@nodeTag)} order.xml] 3 "second node"
checkEqual [exec xmllint --xpath {string(//NodeOutput[1]/@coord1)} order.xml] 50 "coordinates"
set labels [exec xmllint --xpath {//NodeOutput[1]/ResponseType/text()} order.xml]
checkEqual [string map {"\n" " "} $labels] "D1 D2" "labels by position in the dof list"

# --- transient: recorded velocities and accelerations are those of the committed state
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
mass 2 2.0
uniaxialMaterial Elastic 1 800.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Constant 1
pattern Plain 1 1 { load 2 10.0 }
recorder Node -file d.out -time -node 2 -dof 1 disp
recorder Node -file v.out -time -node 2 -dof 1 vel
recorder Node -file a.out -time -node 2 -dof 1 accel
system BandGeneral; numberer Plain; constraints Plain
integrator Newmark 0.5 0.25; algorithm Linear; analysis Transient
for {set i 0} {$i < 20} {incr i} {
    analyze 1 0.01
    set t [getTime]
    foreach {file value} [list d.out [nodeDisp 2 1] v.out [nodeVel 2 1] a.out [nodeAccel 2 1]] {
        set row [lastRow $file]
        checkClose [lindex $row 0] $t 1e-9 "$file time"
        checkClose [lindex $row 1] $value 1e-5 "$file value at t=$t"
    }
}
# average acceleration: u_n+1 - u_n = dt/2 (v_n + v_n+1) and v_n+1 - v_n = dt/2 (a_n + a_n+1)
set d [readLines d.out]; set v [readLines v.out]; set a [readLines a.out]
for {set n 1} {$n < 20} {incr n} {
    set m [expr {$n - 1}]
    set du [expr {[lindex $d $n 1] - [lindex $d $m 1]}]
    checkClose $du [expr {0.005 * ([lindex $v $n 1] + [lindex $v $m 1])}] 1e-6 "recorded u and v agree, row $n"
    set dv [expr {[lindex $v $n 1] - [lindex $v $m 1]}]
    checkClose $dv [expr {0.005 * ([lindex $a $n 1] + [lindex $a $m 1])}] 1e-5 "recorded v and a agree, row $n"
}

# --- spring chain 1-2-3-4 (k = 1000, unit masses, node 1 fixed): reactions and eigenvectors.
# Mode r of the fixed-free chain of n = 3 masses: phi_j = sin(j (2r - 1) pi / 7), j = 1..3.
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 0; node 3 0; node 4 0
fix 1 1
mass 2 1.0; mass 3 1.0; mass 4 1.0
uniaxialMaterial Elastic 1 1000.0
element zeroLength 1 1 2 -mat 1 -dir 1
element zeroLength 2 2 3 -mat 1 -dir 1
element zeroLength 3 3 4 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 4 4.0 }
recorder Node -file react.out -node 1 -dof 1 reaction
recorder Node -file mode1.out -node 2 3 -dof 1 eigen1
recorder Node -file mode2.out -node 2 3 -dof 1 eigen2
recorder Node -file modes.out -node 2 3 -dof 1 eigen
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; algorithm Linear; analysis Static
analyze 1
checkClose [lastRow react.out] -4.0 1e-9 "support reaction"
# before any eigen analysis the mode columns hold 0 and the run goes on
checkEqual [lastRow mode1.out] "0 0" "no eigenvectors yet"
checkEqual [llength [readLines modes.out]] 0 "no modes, no rows"
eigen 2
record
set pi [expr {acos(-1)}]
set m1 [lastRow mode1.out]
checkClose [expr {[lindex $m1 1] / [lindex $m1 0]}] [expr {sin(2*$pi/7) / sin($pi/7)}] 1e-4 "mode 1 shape"
checkClose [lindex $m1 0] [nodeEigenvector 2 1 1] 1e-5 "mode 1 entry of node 2"
set m2 [lastRow mode2.out]
checkClose [expr {[lindex $m2 1] / [lindex $m2 0]}] [expr {sin(6*$pi/7) / sin(3*$pi/7)}] 1e-4 "mode 2 shape"
# "eigen": one row per mode
checkEqual [readLines modes.out] [list $m1 $m2] "all modes, one row each"
