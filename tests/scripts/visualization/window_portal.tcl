# The drawing tests in a real X window: an Xvfb server of our own (-displayfd picks a free
# display; the caller's display is never used) and the window backend forced. The portal and the
# node-tag scripts run there with all their checks, and every image they save must equal, byte
# for byte, the one the same script saves off-screen. Skipped (status 77) only when Xvfb is not
# installed or does not start.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

proc skip {why} {
    puts "SKIPPED: $why"
    exit 77
}

set xvfb [auto_execok Xvfb]
if {$xvfb eq ""} { skip "Xvfb is not installed (scripts/setup-deps.sh adds package xvfb)" }
if {[catch {open "|$xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp -noreset 2>xvfb.log" r} server]} {
    skip "Xvfb does not start: $server"
}
fconfigure $server -blocking 0
set number ""
# the display number, polled every 50 ms for up to 120 s: a busy machine may be slow to start the
# server, which must not turn the test into a skip
for {set waited 0} {$waited < 2400 && $number eq ""} {incr waited} {
    gets $server line
    if {[string is integer -strict [string trim $line]]} { set number [string trim $line] }
    if {$number eq ""} {
        if {[eof $server]} break
        after 50
    }
}
proc stopServer {} {
    global server
    catch {exec kill [pid $server]}
    # a blocking close waits for the server to end
    catch {fconfigure $server -blocking 1}
    catch {close $server}
}
if {$number eq ""} {
    stopServer
    set f [open xvfb.log r]; set log [read $f]; close $f
    skip "Xvfb gave no display number within 120 s: $log"
}

# Runs a test script in directory `dir` with the given backend; its exit status must be 0.
proc runIn {dir backend script} {
    global env number
    file mkdir $dir
    set env(TREMVALE_RENDER) $backend
    if {$backend eq "window"} { set env(DISPLAY) ":$number" } else { unset -nocomplain env(DISPLAY) }
    set here [pwd]
    cd $dir
    set failed [catch {exec $env(TREMVALE) $script 2>@1} out]
    cd $here
    if {$failed} { return "$script ($backend): $out" }
    return ""
}

# Every check runs inside the catch, so a failure still stops the server.
if {[catch {
    proc bytes {name} { set f [open $name rb]; set d [read $f]; close $f; return $d }

    set here [file dirname [file normalize [info script]]]
    set problems {}
    foreach script {portal_display.tcl node_tags.tcl} {
        set name [file rootname $script]
        foreach backend {window offscreen} {
            set why [runIn $name-$backend $backend [file join $here $script]]
            if {$why ne ""} { lappend problems $why }
        }
    }
    check {[llength $problems] == 0} "scripts in the window: [join $problems \n]"

    # auto picks the window when DISPLAY names the server, the off-screen buffer without it: the
    # child reports which library its drawing loaded.
    file mkdir auto
    set f [open auto/which.tcl w]
    puts $f {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 4 3
        recorder display A 0 0 100 100
        set f [open /proc/self/maps r]; set maps [read $f]; close $f
        puts "libGL [regexp {/libGL\.so} $maps] libOSMesa [regexp {/libOSMesa\.so} $maps]"
    }
    close $f
    foreach {display want} [list ":$number" "libGL 1 libOSMesa 0" "" "libGL 0 libOSMesa 1"] {
        set env(TREMVALE_RENDER) auto
        if {$display eq ""} { unset -nocomplain env(DISPLAY) } else { set env(DISPLAY) $display }
        cd auto
        set failed [catch {exec $env(TREMVALE) which.tcl 2>@1} out]
        cd ..
        check {!$failed && [string first $want $out] >= 0} "auto with DISPLAY '$display' loads $want: $out"
    }

    # The display lost in the middle of a run: the server ends after the first picture. Xlib's
    # exiting handlers are replaced, so the script runs to its end; the viewer keeps drawing into
    # its buffer (the same picture is saved again); the loss is said at most once (when the
    # connection is seen to fail, which may come after the server's end), and a new window is
    # either refused with a Tcl error or opened before the failure shows.
    file mkdir lost
    set f [open lost/lost.tcl w]
    puts $f {
        model basic -ndm 2 -ndf 3
        node 1 0 0; node 2 4 3
        recorder display A 0 0 200 100 -wipe
        vup 0 1 0; vpn 0 0 1
        display 1 -1 1.0
        saveImage -file before
        puts "drawn"; flush stdout
        while {![file exists go]} { after 20 }
        puts "redraw: [catch {display 1 -1 1.0}]"
        saveImage -file after
        puts "new window: [catch {recorder display B 0 0 100 100}]"
        puts "done"
    }
    close $f
    set env(TREMVALE_RENDER) window
    set env(DISPLAY) ":$number"
    cd lost
    set child [open "|[list $env(TREMVALE) lost.tcl] 2>@1" r]
    set out ""
    while {[gets $child line] >= 0} {
        append out $line\n
        if {$line eq "drawn"} break
    }
    stopServer
    after 500
    close [open go w]
    append out [read $child]
    set failed [catch {close $child} why]
    cd ..
    check {[string first "drawn" $out] >= 0} "lost display: the first picture: $out"
    check {[regexp -all {the X display was lost; windows are no longer updated} $out] <= 1} \
        "lost display: said at most once: $out"
    check {[regexp {new window: [01]} $out]} "lost display: the new window answered: $out"
    foreach line {"redraw: 0" "done"} {
        check {[string first $line $out] >= 0} "lost display: '$line' in: $out"
    }
    check {!$failed} "lost display: the script ends normally: $why"
    check {[bytes lost/before.BMP] eq [bytes lost/after.BMP]} "lost display: the buffer still draws"
} err]} {
    stopServer
    error $err
}

set compared 0
foreach name {portal_display node_tags} {
    set images [glob -nocomplain -directory $name-offscreen *.BMP]
    check {[llength $images] > 0} "$name saved images off-screen"
    foreach off $images {
        set win [file join $name-window [file tail $off]]
        check {[file exists $win]} "$win saved in the window"
        check {[bytes $win] eq [bytes $off]} "$win equals its off-screen image"
        incr compared
    }
}
puts "$compared window images equal their off-screen ones"
