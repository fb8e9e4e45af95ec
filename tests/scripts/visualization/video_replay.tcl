# Replaying hand-written drawing logs with `video` and `play`.
# View of every frame: vrp 0, vpn (0, 0, 1), vuv (0, 1, 0), cop (0, 0, 10), window +-1 on a
# 100x100 window: pixel x = 50 x + 50, y = 50 y + 50.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]
source [file join $env(TREMVALE_TEST_LIB) bmp.tcl]

proc writeFile {name text} {
    set f [open $name w]; puts -nonewline $f $text; close $f
}
set view "StartImage\nVRP 0 0 0 \nVPN 0 0 1 \nVUV 0 1 0 \nCOP 0 0 10 \nPROJECTIONMODE parallel\nVPWINDOW -1 1 -1 1 \nPLANES 1 -1\nPORTWINDOW -1 1 -1 1 \n"
# A red vertical line at x = -1.5 in each of two frames.
set line "Line\n-1.5 -0.5 0 1 0 0 \n-1.5 0.5 0 1 0 0 \n"
writeFile two.log "Two frames\n0 0 100 100\n${view}${line}DoneImage\n${view}${line}DoneImage\n"
writeFile off.txt "1 0 0\n2 0 0\n"
writeFile points.log "Points\n0 0 100 100\n${view}Point\n0 0 0 1 0 0 \nDoneImage\n${view}Point\n0.5 0 0 1 0 0 \nDoneImage\n"

# saveImage -image needs a viewer to exist.
model basic -ndm 2 -ndf 2
node 1 0 0; node 2 1 0
recorder display Small 0 0 20 20

# Offsets 1 and 2 along x: the last frame's line sits at x = 0.5 (pixel 75); the first frame's
# (x = -0.5, pixel 25) was cleared.
video -window Replay -file two.log -offset off.txt
play
saveImage -image Replay -file two
set img [bmpRead two.BMP]
checkEqual [dict get $img width] 100 "window size from the log header"
check {[bmpNear $img 75 50 {255 0 0}]} "second frame's line at x = 0.5: [bmpPixel $img 75 50]"
check {[bmpWhiteAround $img 25 50]} "first frame's line cleared"
check {[bmpWhiteAround $img 50 50]} "no line at the unshifted place +1"

# Points are not replayed: blank frames.
video -window Dots -file points.log
play
saveImage -image Dots -file dots
set img [bmpRead dots.BMP]
foreach {x y} {50 50 75 50} { check {[bmpWhiteAround $img $x $y]} "no point replayed at ($x, $y)" }

# The second video closed the first window: its title is gone from the registry.
logFile messages.log
set said [checkError {saveImage -image Replay -file gone} "the first player's window is gone"]
check {![file exists gone.BMP]} "nothing saved for a closed window"

# Refusals: the usage, an unknown option, a missing log, a missing -file.
proc readFile {name} { set f [open $name r]; set t [read $f]; close $f; return $t }
foreach {cmd message} {
    {video -window W}                          "WARNING want - video -window windowTitle? -file fileName?\n"
    {video -window W -size 3}                  "WARNING unknown -size want - video -window windowTitle? -file fileName?\n"
    {video -window W -file no_such.log}        "WARNING TclVideoPlayer::TclVideoPlayer() - could not open file no_such.log\n"
    {video -window W -image x}                 "WARNING video - both -window and -file are needed"
} {
    set before [string length [readFile messages.log]]
    checkError $cmd "'$cmd' fails"
    set said [string range [readFile messages.log] $before end]
    check {[string first $message $said] >= 0} "message of '$cmd': '$message' not in '$said'"
}
# The refused video left no player: play does nothing and succeeds.
checkEqual [catch play] 0 "play without a player"

# A log deleted after the player was made: play reports it and fails.
writeFile later.log "Later\n0 0 50 50\n${view}${line}DoneImage\n"
video -window Later -file later.log
file delete later.log
set before [string length [readFile messages.log]]
checkError play "play of a vanished log"
check {[string first "WARNING TclVideoPlayer::play() - could not open file later.log" [string range [readFile messages.log] $before end]] >= 0} "play's message"
wipe
checkEqual [catch play] 0 "wipe deleted the player"
