# Element, envelope, drift and pattern recorders against statics and closed forms.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc readLines {name} {
    set f [open $name r]; set text [read $f]; close $f
    split [string trimright $text "\n"] "\n"
}
proc lastRow {name} { lindex [readLines $name] end }
proc checkRow {row expected tol msg} {
    checkEqual [llength $row] [llength $expected] "$msg: columns"
    set i 0
    foreach got $row want $expected { checkClose $got $want $tol "$msg: column $i"; incr i }
}
proc staticRun {dLambda steps} {
    system BandGeneral; numberer Plain; constraints Plain
    integrator LoadControl $dLambda; algorithm Linear; analysis Static
    analyze $steps
}

# --- a truss (EA/L = 1000) from node 1 to node 2 and a spring (k = 1000) from node 3 (fixed, at the
# place of node 2) to node 2, P = 2 on node 2: each carries lambda; global end forces -lambda at the
# first node, +lambda at the second along x.
wipe
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 2 0; node 3 2 0
fix 1 1 1; fix 2 0 1; fix 3 1 1
uniaxialMaterial Elastic 1 2000.0
uniaxialMaterial Elastic 2 1000.0
element truss 1 1 2 1.0 1
element zeroLength 2 3 2 -mat 2 -dir 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 2.0 0.0 }
recorder Element -file tf.out -time -ele 1 force
recorder Element -file tb.out -time -ele 1 basicForce
recorder Element -file tl.out -ele 1 localForce
recorder Element -file zf.out -ele 2 force
recorder Element -file zb.out -ele 2 basicForce
recorder Element -file all.out -time -ele all basicForce
recorder Element -file range.out -eleRange 2 1 basicForce
recorder Element -file tx.out -xml -ele 1 2 basicForce
staticRun 0.1 10
set rows [readLines tf.out]
checkEqual [llength $rows] 10 "one row per step"
for {set i 1} {$i <= 10} {incr i} {
    set lambda [expr {0.1 * $i}]
    checkRow [lindex $rows [expr {$i - 1}]] [list $lambda [expr {-$lambda}] 0 $lambda 0] 1e-9 "truss force, step $i"
}
checkRow [lastRow tb.out] {1 1} 1e-9 "truss basic force N = lambda"
checkRow [lastRow tl.out] {1} 1e-9 "truss local force"
checkRow [lastRow zf.out] {-1 0 1 0} 1e-9 "spring global force"
checkRow [lastRow zb.out] {1} 1e-9 "spring basic force"
checkRow [lastRow all.out] {1 1 1} 1e-9 "every element, in element order"
checkEqual [lastRow range.out] [lrange [lastRow all.out] 1 end] "-eleRange 2 1 is elements 1 2"
remove recorders
check {[catch {exec xmllint --noout tx.out}] == 0} "element XML is well-formed"
checkEqual [exec xmllint --xpath {count(//ElementOutput)} tx.out] 2 "one ElementOutput per element"
checkEqual [exec xmllint --xpath {string(//ElementOutput[1]/@eleType)} tx.out] Truss "element type"
checkEqual [exec xmllint --xpath {string(//ElementOutput[2]/@eleTag)} tx.out] 2 "element tag"

# --- cantilever beam (L = 100, EI = 5e4), tip load -2: end forces from statics
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 100 0
fix 1 1 1 1
geomTransf Linear 1
element elasticBeamColumn 1 1 2 10.0 1000.0 50.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 0.0 -2.0 0.0 }
recorder Element -file bf.out -ele 1 force
recorder Element -file bl.out -ele 1 localForce
recorder Element -file bb.out -ele 1 basicForce
staticRun 1.0 1
checkRow [lastRow bf.out] {0 2 200 0 -2 0} 1e-6 "beam global end forces"
checkRow [lastRow bl.out] {0 2 200 0 -2 0} 1e-6 "beam local end forces"
checkRow [lastRow bb.out] {0 200 0} 1e-6 "beam basic forces (N, M_I, M_J)"
checkRow [lastRow bf.out] [eleForce 1] 1e-6 "recorded = eleForce"

# --- envelopes of a harmonic response: spring k = 1000, P = sin(2 pi t), 100 steps over a period:
# u = 1e-3 sin(2 pi t): min -1e-3 at t = 0.75, max 1e-3 at t = 0.25, |u| max 1e-3
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
uniaxialMaterial Elastic 1 1000.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Trig 1 0.0 10.0 1.0
pattern Plain 1 1 { load 2 1.0 }
recorder EnvelopeNode -file en.out -node 2 -dof 1 disp
recorder EnvelopeNode -file ent.out -time -node 2 -dof 1 disp
recorder NodeEnvelope -file env.out -dT 0.5 -node 2 -dof 1 disp
recorder EnvelopeElement -file ee.out -time -ele 1 force
recorder ElementEnvelope -file ee2.out -ele 1 force
recorder EnvelopeNode -xml en.xml -time -node 2 -dof 1 disp
staticRun 0.01 100
check {[file size en.out] == 0} "envelopes are written only when the recorder goes"
remove recorders
set rows [readLines en.out]
checkEqual [llength $rows] 3 "min, max, absmax"
checkClose [lindex $rows 0] -1e-3 1e-9 "minimum"
checkClose [lindex $rows 1] 1e-3 1e-9 "maximum"
checkClose [lindex $rows 2] 1e-3 1e-9 "absolute maximum"
set rows [readLines ent.out]
checkRow [lindex $rows 0] {0.75 -1e-3} 1e-9 "time of the minimum"
checkRow [lindex $rows 1] {0.25 1e-3} 1e-9 "time of the maximum"
check {abs([lindex $rows 2 0] - 0.25) < 1e-9 || abs([lindex $rows 2 0] - 0.75) < 1e-9} "time of the peak"
# sampled at 0.01 (next 0.51), 0.51 (next 1.01): u(0.01) = a sin(0.02 pi), u(0.51) = -u(0.01)
set a [expr {1e-3 * sin(0.02 * acos(-1))}]
checkRow [readLines env.out] [list [expr {-$a}] $a $a] 1e-9 "envelope of the sampled steps only"
# spring forces (-F, F), F = sin(2 pi t)
set rows [readLines ee.out]
checkRow [lindex $rows 0] {0.25 -1 0.75 -1} 1e-9 "element minima with their times"
checkRow [lindex $rows 1] {0.75 1 0.25 1} 1e-9 "element maxima with their times"
checkRow [join [readLines ee2.out]] {-1 -1 1 1 1 1} 1e-9 "element envelope"
check {[catch {exec xmllint --noout en.xml}] == 0} "envelope XML is well-formed"
checkEqual [exec xmllint --xpath {count(//NodeOutput/TimeOutput)} en.xml] 1 "time column described"

# --- shear building: storeys of h = 3 with one column each, floor rotations fixed, k = 12 EI / h^3.
# Floor loads F1 = 1 (level 1), F2 = 2 (level 2): storey shears V1 = 3, V2 = 2, drift_i = V_i / (k h).
wipe
model basic -ndm 2 -ndf 3
node 1 0 0; node 2 0 3; node 3 0 6
fix 1 1 1 1; fix 2 0 0 1; fix 3 0 0 1
set E 1000.0; set I 2.0; set h 3.0
set k [expr {12.0 * $E * $I / $h**3}]
geomTransf Linear 1
element elasticBeamColumn 1 1 2 100.0 $E $I 1
element elasticBeamColumn 2 2 3 100.0 $E $I 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 1.0 0 0; load 3 2.0 0 0 }
recorder Drift -file drift.out -time -iNode 1 2 -jNode 2 3 -dof 1 -perpDirn 2
recorder EnvelopeDrift -file edrift.out -iNode 1 2 -jNode 2 3 -dof 1 -perpDirn 2
recorder Drift -xml drift.xml -iNode 1 -jNode 3 -dof 1 -perpDirn 2
staticRun 0.5 2
set d1 [expr {3.0 / ($k * $h)}]; set d2 [expr {2.0 / ($k * $h)}]
checkRow [lastRow drift.out] [list 1 $d1 $d2] 1e-5 "storey drifts V/(k h)"
checkRow [lindex [readLines drift.out] 0] [list 0.5 [expr {$d1/2}] [expr {$d2/2}]] 1e-5 "half the load"
checkRow [lindex [readLines drift.out] 0] [list 0.5 [expr {([nodeDisp 2 1]/2) / 3}] [expr {(([nodeDisp 3 1] - [nodeDisp 2 1])/2) / 3}]] 1e-5 "drift from the displacements"
wipe
checkRow [join [readLines edrift.out]] [list [expr {$d1/2}] [expr {$d2/2}] $d1 $d2 $d1 $d2] 1e-5 "drift envelope"
check {[catch {exec xmllint --noout drift.xml}] == 0} "drift XML is well-formed"
checkEqual [exec xmllint --xpath {string(//DriftOutput/@lengthPerpDirn)} drift.xml] 6 "pair length"

# --- pattern recorder: "time factor " per line, 6 significant digits
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 0
fix 1 1
uniaxialMaterial Elastic 1 1000.0
element zeroLength 1 1 2 -mat 1 -dir 1
timeSeries Linear 1
pattern Plain 7 1 { load 2 1.0 }
recorder Pattern p.out -time 7
recorder Pattern q.out 7
staticRun 0.1 10
set lines [readLines p.out]
checkEqual [llength $lines] 10 "one line per step"
checkEqual [lindex $lines 0] "0.1 0.1 " "time and factor, each followed by a blank"
checkEqual [lindex $lines 9] "1 1 " "last line"
checkEqual [lindex [readLines q.out] 2] "0.3 " "factor only"
