# Keywords of the triple friction pendulum and the 3-D bearings are known and
# answer clearly that they are not available yet: a message and a Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set pending {
    {model basic -ndm 2 -ndf 3} {
        {element TFP 1 1 2 2.5 2.5 0.5 0.5 0.2 0.2 1.0 1.0 0 0 0 0 0.06 0.10 0.02 0.02 0.5 0.5 0.1 0.1 0.0 1000.0 1e-3 1e8}
        {element TFPbearing 1 1 2}
    }
    {model basic -ndm 3 -ndf 6} {
        {element elastomericBearing 1 1 2 1000.0 10.0 0.1 -P 1 -T 1 -My 1 -Mz 1}
        {element singleFPBearing 1 1 2 1 2.2 0.2 0.001 -P 1 -T 1 -My 1 -Mz 1}
        {element flatSliderBearing 1 1 2 1 0.001 -P 1 -T 1 -My 1 -Mz 1}
    }
}
foreach {modelCmd cmds} $pending {
    wipe
    eval $modelCmd
    foreach cmd $cmds {
        set f [open one_pending_cmd.tcl w]
        puts $f $modelCmd
        puts $f "uniaxialMaterial Elastic 1 1.0"
        puts $f "frictionModel Coulomb 1 0.05"
        puts $f "puts \[catch {$cmd}\]"
        close $f
        set out [exec $env(TREMVALE) one_pending_cmd.tcl 2>@1]
        check {[string first "not available yet" $out] >= 0} "'$cmd' says it is not available yet: $out"
        check {[string index [string trim $out] end] eq "1"} "'$cmd' is a Tcl error: $out"
    }
}
