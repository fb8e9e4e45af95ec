# Bad constituent-law commands: each writes its message, is a Tcl error, and adds nothing.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# command, a piece of the message it must write
set bad {
    {{uniaxialMaterial ConcreteZ01 10 -30.0} "Want: uniaxialMaterial ConcreteZ01 tag? fpc? epsc0?"}
    {{uniaxialMaterial ConcreteZ01 ten -30.0 -0.002} "WARNING invalid uniaxialMaterial ConcreteZ01 tag"}
    {{uniaxialMaterial ConcreteZ01 10 -30.0 x} "Invalid Args want: uniaxialMaterial ConcreteZ01 tag? fpc? epsc0?"}
    {{uniaxialMaterial ConcreteZ01 10 0.0 -0.002} "Invalid Args want: uniaxialMaterial ConcreteZ01"}
    {{uniaxialMaterial ConcreteL01Material 10 -30.0} "Want: uniaxialMaterial ConcreteL01 tag? fpc? epsc0?"}
    {{uniaxialMaterial ConcreteL01 10 -30.0 0.0} "Invalid Args want: uniaxialMaterial ConcreteL01 tag? fpc? epsc0?"}
    {{uniaxialMaterial SteelZ01 10 400.0 200000.0 30.0} "Invalid Args want: uniaxialMaterial SteelZ01 tag? fy? E0? fpc? rou? <ac?> <rc?>"}
    {{uniaxialMaterial SteelZ01 10 400.0 200000.0 30.0 0.01 1.9} "Invalid Args want: uniaxialMaterial SteelZ01"}
    {{uniaxialMaterial SteelZ01 x 400.0 200000.0 30.0 0.01} "WARNING invalid uniaxialMaterial SteelZ01 tag"}
    {{uniaxialMaterial SteelZ01 10 400.0 E 30.0 0.01} "Invalid Args want: uniaxialMaterial SteelZ01"}
    {{uniaxialMaterial SteelZ01 10 0.0 200000.0 30.0 0.01} "WARNING invalid fy - the yield stress must be positive\nuniaxialMaterial SteelZ01: 10"}
    {{uniaxialMaterial SteelZ01Material 10 400.0 -200000.0 30.0 0.01} "WARNING invalid E0 - the modulus must be positive"}
    {{uniaxialMaterial SteelZ01 10 400.0 200000.0 0.0 0.01} "WARNING invalid fpc - the concrete strength must not be 0"}
    {{uniaxialMaterial SteelZ01 10 400.0 200000.0 30.0 0.01 1.9 -10} "WARNING invalid rc - the reversal-curve parameter rc must be positive"}
    {{uniaxialMaterial TendonL01 10 1600.0 195000.0 1860.0 0.002} "Invalid Args want: uniaxialMaterial TendonL01 tag? fpy? Eps? fpu? rou? epsp? <ac?> <rc?>"}
    {{uniaxialMaterial TendonL01 10 1600.0 195000.0 1860.0 0.002 0.004 1.9} "Invalid Args want: uniaxialMaterial TendonL01"}
    {{uniaxialMaterial TendonL01 t 1600.0 195000.0 1860.0 0.002 0.004} "WARNING invalid uniaxialMaterial TendonL01 tag"}
    {{uniaxialMaterial TendonL01Material 10 1600.0 195000.0 0.0 0.002 0.004} "WARNING invalid fpu - the ultimate strength must be positive\nuniaxialMaterial TendonL01: 10"}
    {{uniaxialMaterial TendonL01 10 1600.0 195000.0 1860.0 0.002 inf} "WARNING invalid epsp - the prestrain must be a finite number"}
    {{uniaxialMaterial TendonL01 10 1600.0 195000.0 1860.0 0.002 0.004 0.0 10.0} "WARNING invalid ac - the reversal-curve parameter ac must be positive"}
}

foreach entry $bad {
    lassign $entry cmd text
    set f [open one_bad_constituent.tcl w]
    puts $f "model test"
    puts $f "set refused \[catch {$cmd}\]"
    puts $f "puts \"result \$refused \[catch {uniaxialTest 10}\]\""
    close $f
    set out [exec $env(TREMVALE) one_bad_constituent.tcl 2>@1]
    check {[string first $text $out] >= 0} "'$cmd' writes '$text': $out"
    check {[string first "result 1 1" $out] >= 0} "'$cmd' is a Tcl error and adds nothing: $out"
}
file delete one_bad_constituent.tcl
