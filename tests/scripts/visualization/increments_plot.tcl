# Increments plotter on two springs in series: EA/L = 100 (node 1-2) and 50 (2-3), P = 10 at 3.
# Newton converges in one iteration: X = (u2, u3) = (10/100, 10/100 + 10/50) = (0.1, 0.3), and
# the unbalance left B is zero.
# Lower half: port (-1, 1, -1, 0) on 300x300 -> viewport (0, 0, 300, 150); window for X (two
# entries, range +-0.3): u in (-0.2, 2.2), v in (-0.36, 0.36): pixel x = 125 (i + 0.2),
# y = 150 (v + 0.36) / 0.72.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }

model basic -ndm 1 -ndf 1
node 1 0; node 2 1; node 3 2
fix 1 1
uniaxialMaterial Elastic 1 100
uniaxialMaterial Elastic 2 50
element truss 1 1 2 1.0 1
element truss 2 2 3 1.0 2
timeSeries Linear 1
pattern Plain 1 1 { load 3 10 }
recorder display Small 0 0 20 20 ;# saveImage -image needs a viewer
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; test NormUnbalance 1e-8 10; algorithm Newton; analysis Static
algorithmRecorder increments Inc 0 0 300 300 -file inc.out -display
analyze 1

set lines [split [string trim [readFile inc.out]] "\n"]
checkEqual [llength $lines] 1 "one iteration recorded"
lassign [lindex $lines 0] x1 x2 b1 b2
checkClose $x1 0.1 1e-9 "X(0) = u2"
checkClose $x2 0.3 1e-9 "X(1) = u3"
check {abs($b1) < 1e-10 && abs($b2) < 1e-10} "B left by the iteration is zero: $b1 $b2"

saveImage -image Inc -file inc
set img [bmpRead inc.BMP]
proc ix {i} { return [expr {125.0 * ($i + 0.2)}] }
proc iy {v} { return [expr {150.0 * ($v + 0.36) / 0.72}] }
foreach t {0.25 0.5 0.75} {
    set i [expr {1 + $t}]
    set v [expr {0.1 + 0.2 * $t}]
    check {[bmpNear $img [ix $i] [iy $v] {128 255 143}]} "X curve at equation [format %.2f $i]: [bmpPixel $img [expr {int([ix $i])}] [expr {int([iy $v])}]]"
}
check {[bmpNear $img [ix 1] [iy 0] {128 255 143}]} "X axis of the lower half"
check {[bmpWhiteAround $img [expr {int([ix 1.5])}] [expr {int([iy -0.2])}]]} "nothing below the X curve"

# Refusals.
logFile messages.log
checkError {algorithmRecorder increments Inc 0 0 300} "too few words"
check {[string first "WARNING recorder display windowTitle? xLoc yLoc pixelsX pixelsY " [readFile messages.log]] >= 0} "usage"

# The file holds the latest step only: the file starts again at each step's first iteration. A
# second step of the same load increment: X = (0.1, 0.3) again, the one line of that step.
checkEqual [analyze 1] 0 "a second step"
set lines [split [string trim [readFile inc.out]] "\n"]
checkEqual [llength $lines] 1 "the second step's iteration alone"
checkNumbers [lrange [lindex $lines 0] 0 1] {0.1 0.3} "the second step's X"

# All entries zero (a step of no load): the range is 0 and the halves draw nothing, no labels.
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 1; node 3 2
fix 1 1
uniaxialMaterial Elastic 1 100
element truss 1 1 2 1.0 1
element truss 2 2 3 1.0 1
timeSeries Constant 1 -factor 0.0
pattern Plain 1 1 { load 3 10 }
recorder display Small 0 0 20 20
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; test NormDispIncr 1e-8 10; algorithm Newton; analysis Static
algorithmRecorder increments Zero 0 0 100 100 -file zero.out -display
checkEqual [analyze 1] 0 "a step of no load"
checkNumbers [lindex [split [string trim [readFile zero.out]] "\n"] 0] {0 0 0 0} "X and B zero"
saveImage -image Zero -file zero
set img [bmpRead zero.BMP]
set blank 1
for {set x 0} {$x < 100} {incr x 3} { for {set y 0} {$y < 100} {incr y 3} {
    if {[bmpPixel $img $x $y] ne {255 255 255}} { set blank 0 }
} }
check {$blank} "all zero: nothing drawn, no label"

# One equation: no plot, the file still has its two numbers (X = 10 / 100, B = 0).
wipe
model basic -ndm 1 -ndf 1
node 1 0; node 2 1
fix 1 1
uniaxialMaterial Elastic 1 100
element truss 1 1 2 1.0 1
timeSeries Linear 1
pattern Plain 1 1 { load 2 10 }
system BandGeneral; numberer Plain; constraints Plain
integrator LoadControl 1.0; test NormUnbalance 1e-8 10; algorithm Newton; analysis Static
algorithmRecorder increments One 0 0 100 100 -file one.out -display
checkEqual [analyze 1] 0 "one equation"
set line [lindex [split [string trim [readFile one.out]] "\n"] 0]
checkEqual [llength $line] 2 "X and B of the one equation"
checkClose [lindex $line 0] 0.1 1e-12 "X = 10 / 100"
