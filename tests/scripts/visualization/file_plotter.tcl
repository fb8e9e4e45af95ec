# File plotter: rows (0, 0), (1, 2), (2, 1) with -columns 1 2. The box holds the origin:
# x, y in [0, 2], widened by 2/8: window (-0.25, 2.25) both ways; on 200x200 the pixel is
# (80 x + 20, 80 y + 20). Segments black: midpoints (0.5, 1) -> (60, 100), (1.5, 1.5) -> (140, 140).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
proc writeFile {name text} { set f [open $name w]; puts -nonewline $f $text; close $f }
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
logFile messages.log

model basic -ndm 1 -ndf 1
node 1 0
# a plotter brings no commands: saveImage comes with the first model viewer
set early [recorder plot d.out Early 0 0 20 20 -columns 1 2]
check {[info commands saveImage] eq {}} "no saveImage before a viewer"
remove recorder $early
recorder display Small 0 0 20 20 ;# saveImage -image needs a viewer

writeFile d.out "0 0\n1 2\n2 1\n"
recorder plot d.out Plot 0 0 200 200 -columns 1 2
record
saveImage -image Plot -file plot
set img [bmpRead plot.BMP]
foreach {x y} {60 100 140 140} {
    check {[bmpNear $img $x $y {0 0 0}]} "segment midpoint ($x, $y) black: [bmpPixel $img $x $y]"
}
# the axes through the origin: x axis y = 0 -> row 20, y axis x = 0 -> column 20
check {[bmpNear $img 100 20 {0 0 0}]} "x axis"
check {[bmpNear $img 20 100 {0 0 0}]} "y axis"
check {[bmpWhiteAround $img 60 160]} "nothing above the curve at x = 0.5"
# The axis labels: "2.00e+00" from the end of each axis, none at the 0 minima. The y label
# starts at (20, 180) clear of everything; the x label starts at the x axis end (180, 20).
# Its four '0's are one bitmap, different from '2', '.', 'e' and '+'.
set miss [bmpTextMismatch $img 20 180 "2.00e+00"]
check {$miss eq ""} "y axis label drawn: $miss"
check {[bmpWhiteAround $img 20 196]} "nothing above the y label"
# The x label is cut at the image edge: its '.' is the y label's, its '2' too above the axis.
checkEqual [bmpCell $img 188 20] [bmpCell $img 28 180] "x axis label: its '.'"
checkEqual [bmpBlock $img 180 21 187 30] [bmpBlock $img 20 181 27 190] "x axis label: its '2' above the baseline"

# A line appended: (4, 0). Box x [0, 4], y [0, 2]: window x (-0.5, 4.5), y (-0.25, 2.25):
# pixel (40 x + 20, 80 y + 20); the new segment (2, 1)-(4, 0) has its midpoint (3, 0.5) at (140, 60).
writeFile d.out "0 0\n1 2\n2 1\n4 0\n"
record
saveImage -image Plot -file plot2
set img [bmpRead plot2.BMP]
check {[bmpNear $img 140 60 {0 0 0}]} "new segment at (140, 60): [bmpPixel $img 140 60]"
check {[bmpNear $img 40 100 {0 0 0}]} "first segment redrawn in the new window at (40, 100)"

# Two files of 10 and 11 lines: message, nothing drawn.
set a ""; set b ""
for {set i 0} {$i < 10} {incr i} { append a "$i\n"; append b "[expr {$i * $i}]\n" }
append b "100\n"
writeFile x.out $a
writeFile y.out $b
recorder plotDifferent x.out y.out Two 0 0 100 100 -columns 1 1
set before [string length [readFile messages.log]]
record
check {[string first "FilePLotter::plotFile() - two files have different line counts" [string range [readFile messages.log] $before end]] >= 0} "different line counts reported"
saveImage -image Two -file two
set img [bmpRead two.BMP]
set blank 1
for {set x 0} {$x < 100} {incr x 7} { for {set y 0} {$y < 100} {incr y 7} {
    if {[bmpPixel $img $x $y] ne {255 255 255}} { set blank 0 }
} }
check {$blank} "nothing drawn for files of different lengths"

# A column beyond the file's columns is reported and draws nothing.
recorder plot d.out Wide 0 0 50 50 -columns 1 3
set before [string length [readFile messages.log]]
record
check {[string first "FilePlotter::plotFile() - column 3 beyond the 2 columns of d.out" [string range [readFile messages.log] $before end]] >= 0} "column beyond the file"

# Points all left of the origin: the box starts at the origin, so xMax stays 0. Rows (-2, 0) and
# (-1, 1): box x [-2, 0], y [0, 1], widened by an eighth: window x (-2.25, 0.25), y (-0.125,
# 1.125); on 200 x 200 the pixel is (80 (x + 2.25), 160 (y + 0.125)): the segment's midpoint
# (-1.5, 0.5) at (60, 100), the y axis (x = 0) at column 180.
writeFile neg.out "-2 0\n-1 1\n"
recorder plot neg.out Neg 0 0 200 200 -columns 1 2
record
saveImage -image Neg -file neg
set img [bmpRead neg.BMP]
check {[bmpNear $img 60 100 {0 0 0}]} "the segment's midpoint at (60, 100): [bmpPixel $img 60 100]"
check {[bmpNear $img 180 100 {0 0 0}]} "the y axis at x = 0, column 180: [bmpPixel $img 180 100]"
