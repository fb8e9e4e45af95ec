# Without the font file, pictures carry no text: one warning for the whole process, tags and
# labels skipped, everything else drawn as usual. A bar from (0, 0) to (4, 3) in the portal's
# view: pixel (80 x + 40, 60 y + 60), its midpoint (2, 1.5) at (200, 150).
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
proc bytes {name} { set f [open $name rb]; set d [read $f]; close $f; return $d }
logFile messages.log
set env(TREMVALE_FONT) [file join [pwd] no-such-dir NoSuchFont.ttf]

model basic -ndm 2 -ndf 2
node 1 0 0
node 2 4 3
uniaxialMaterial Elastic 1 1000.0
element truss 1 1 2 1.0 1

set failed [catch {recorder display Bar 0 0 400 300 -wipe} msg]
check {!$failed} "the viewer is built: $msg"
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10
display 1 -1 1.0
saveImage -file tags
display 1 0 1.0
saveImage -file plain
check {[bytes tags.BMP] eq [bytes plain.BMP]} "node tags skipped, the rest of the picture unchanged"
set img [bmpRead tags.BMP]
check {[bmpNear $img 200 150 {128 255 143}]} "the bar is drawn (unstressed: entry 31): [bmpPixel $img 200 150]"
check {[bmpWhiteAround $img 44 66]} "no tag at node 1"

# A second viewer and a plot label: no further warning, no text.
recorder display Bar2 0 0 200 200 -wipe
vup 0 1 0
vpn 0 0 1
prp 2 1.5 10
display 1 -1 1.0
set f [open d.out w]; puts -nonewline $f "0 0\n1 2\n2 1\n"; close $f
recorder plot d.out Plot 0 0 200 200 -columns 1 2
record
saveImage -image Plot -file plot
set img [bmpRead plot.BMP]
check {[bmpNear $img 60 100 {0 0 0}]} "the curve is drawn"
checkEqual [bmpBlock $img 20 181 83 190] [string repeat "[string repeat . 64]\n" 10] "no axis label"

set log [readFile messages.log]
set want "WARNING BitmapFont - cannot read the font file $env(TREMVALE_FONT): pictures carry no text"
check {[string first $want $log] >= 0} "the warning names the file: $log"
checkEqual [regexp -all {WARNING BitmapFont} $log] 1 "one warning for the process"
