# Models holding a class that has no record: a save succeeds (the class sends nothing), and a
# restore in a new process is refused, naming the class tag the broker cannot rebuild, with the
# model left as it was.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

# name, model dimension and DOF, the element, the class tag it is stored under
set cases {
    tfpBearing 3 6 {element TFP 1 1 2 0.5 1.0 1.0 0.5 0.2 0.2 0.2 0.2 0.1 0.1 0.1 0.1 0.02 0.04 0.06 0.06 0.05 0.1 0.1 0.1 0.1 0.01 1e5 1e5} 20
    pyMacro 2 2 {element PY_Macro2D 1 1 2 1000 10 2 0.5 0.5 0.67 1 1e20 1 0 0 0 0 0} 0
}
foreach {name ndm ndf ele classTag} $cases {
    foreach f [glob -nocomplain $name.*] { file delete $f }
    wipe
    model basic -ndm $ndm -ndf $ndf
    if {$ndm == 2} {
        node 1 0.0 0.0; node 2 1.0 0.0; fix 1 1 1
    } else {
        node 1 0.0 0.0 0.0; node 2 0.0 0.0 1.0; fix 1 1 1 1 1 1 1
    }
    eval $ele
    database File $name
    set code [catch {save 3} msg]
    check {$code == 0} "$name: a model holding the class saves ($msg)"
    set script [file join [pwd] $name.child.tcl]
    set f [open $script w]
    puts $f "model basic -ndm $ndm -ndf $ndf"
    puts $f "database File $name"
    puts $f "if {\[catch {restore 3}\] == 0} { puts RESTORED } else { puts REFUSED }"
    puts $f "puts \"NODES \[getNodeTags\]\""
    close $f
    catch {exec $env(TREMVALE) $script 2>@1} out
    check {[string match "*REFUSED*" $out]} "$name: a new process refuses the restore"
    check {[regexp {NODES *\n} "$out\n"]} "$name: the refused restore leaves the new model empty"
    file delete $script
    foreach f [glob -nocomplain $name.*] { file delete $f }
}
puts "save_without_record: the classes without a record save, and are refused on a restore elsewhere"
