source [file join $env(TREMVALE_TEST_LIB) check.tcl]
# Analysis pieces from extension libraries named after their type word: a system of equations
# (extSystem.so), a transient scheme (extScheme.so, Newmark gamma beta) and a static step
# (extStep.so, load control dlam); and loadPackage with the library's name as its function's. A type is loaded once: after its library file is gone, the
# same type word still works from the kept routine. A type no library gives is refused and leaves
# its slot empty.
logFile run.log
proc written {body} {
    set f [open run.log]; set before [string length [read $f]]; close $f
    catch {uplevel 1 $body}
    set f [open run.log]; set t [string range [read $f] $before end]; close $f
    return $t
}
foreach lib {extSystem extScheme extStep extPkg} {
    file copy -force [file join $env(TREMVALE_BINARY_DIR) builder-extensions $lib.so] $lib.so
}
# Two bars of E A / L = 100 in a chain, unit masses, a unit load at the free end: u3 = 2 / 100.
proc chain {} {
    wipe
    model basic -ndm 1 -ndf 1
    node 1 0.0; node 2 1.0 -mass 1.0; node 3 2.0 -mass 1.0
    fix 1 1
    uniaxialMaterial Elastic 1 100.0
    element truss 1 1 2 1.0 1
    element truss 2 2 3 1.0 1
    timeSeries Linear 1
    pattern Plain 1 1 { load 3 1.0 }
    constraints Plain; numberer Plain; test NormUnbalance 1e-12 10; algorithm Newton
}

# the system type, then the same type word once its library is gone
foreach pass {first cached} {
    chain
    system extSystem
    integrator LoadControl 1.0
    analysis Static
    checkEqual [analyze 1] 0 "$pass: a step on the library's system"
    checkClose [nodeDisp 3 1] 0.02 1e-14 "$pass: u3 = 2 P L / (E A)"
    file delete extSystem.so
}
chain
set said [written {system extNone}]
check {[string first "WARNING system extNone - no such system of equations" $said] >= 0} "an unknown system: $said"

# the transient scheme against the program's own Newmark: the same numbers, bit for bit
proc ramp {scheme} {
    chain
    system BandGeneral
    integrator {*}$scheme
    analysis Transient
    analyze 20 0.01
    return [list [nodeDisp 3 1] [nodeVel 2 1] [nodeAccel 3 1]]
}
set own [ramp {Newmark 0.5 0.25}]
checkEqual [ramp {Transient extScheme 0.5 0.25}] $own "the library's Newmark"
file delete extScheme.so
checkEqual [ramp {Transient extScheme 0.5 0.25}] $own "the kept routine, library gone"
chain
integrator Newmark 0.5 0.25
set said [written {integrator Transient extScheme 0.5}]
check {[string first "Transient Integrator Not Found" $said] >= 0} "the routine built nothing: $said"
set said [written {integrator Transient noSuchScheme}]
check {[string first "Transient Integrator Not Found" $said] >= 0} "no library: $said"
set said [written {analysis Transient}]
check {[string first "no Integrator specified" $said] >= 0} "the slot was emptied: $said"

# the static step
foreach pass {first cached} {
    chain
    integrator Static extStep 0.25
    analysis Static
    checkEqual [analyze 2] 0 "$pass: two steps of the library's load control"
    checkClose [getTime] 0.5 1e-15 "$pass: two increments of 0.25"
    checkClose [nodeDisp 3 1] 0.01 1e-14 "$pass: half the load"
    file delete extStep.so
}
set said [written {integrator Static noSuchStep 1.0}]
check {[string first "Static Integrator Not Found" $said] >= 0} "no static library: $said"

# loadPackage lib: the function named like the library, called with the command's words
model basic -ndm 1 -ndf 1
checkEqual [loadPackage extPkg] "" "loadPackage extPkg"
checkEqual $extPkgWords {loadPackage extPkg} "the package ran with the command's words"
set said [written {loadPackage extPkg extPkg more}]
check {[string first "Error: Could not find function: extPkg" $said] >= 0} "three arguments: $said"
