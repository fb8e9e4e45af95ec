# No backend: the window forced where no display exists (and an unknown backend word). Each
# viewer and plotter refuses with the reason, as a Tcl error the script catches, and the script
# goes on to its end. The backend is chosen once per process, so the cases run as children.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set f [open child.tcl w]
puts $f {
    model basic -ndm 2 -ndf 3
    node 1 0 0; node 2 1 0
    puts "first: [catch {recorder display A 0 0 100 100} r]"
    puts "second: [catch {recorder display B 0 0 100 100} r]"
    puts "plot: [catch {recorder plot none.out P 0 0 100 100 -columns 1 2} r]"
    puts "goes on"
}
close $f

foreach {render reason} {
    window "no X window with GLX: DISPLAY is not set"
    paint "TREMVALE_RENDER is paint, want window, offscreen or auto"
} {
    set env(TREMVALE_RENDER) $render
    unset -nocomplain env(DISPLAY)
    set failed [catch {exec $env(TREMVALE) child.tcl 2>@1} out]
    check {!$failed} "$render: the script ends normally: $out"
    foreach line {"first: 1" "second: 1" "goes on"} {
        check {[string first $line $out] >= 0} "$render: '$line' in: $out"
    }
    set message "OpenGlDevice::openWindow() - no drawing backend: $reason"
    check {[string first $message $out] >= 0} "$render: the reason is given: $out"
}
