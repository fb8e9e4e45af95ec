# cyclicModel forms and their refusals: the message on the error stream, a Tcl error, nothing
# added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
cyclicModel linear 1
cyclicModel bilinear 2 0.5
cyclicModel quadratic 3 0.5 0.5

set bad {
    {{cyclicModel}
        "WARNING insufficient number of cyclicModel arguments\n"}
    {{cyclicModel Linear 7}
        "WARNING unknown cyclicModel type: Linear\nValid types: linear, bilinear, quadratic\n"}
    {{cyclicModel linear}
        "WARNING insufficient arguments\nInput command: cyclicModel linear \nWant: cyclicModel linear tag?\n"}
    {{cyclicModel bilinear 7}
        "Want: cyclicModel bilinear tag? weight?\n"}
    {{cyclicModel quadratic 7 0.5}
        "Want: cyclicModel quadratic tag? weight? elasticUnloadRatio?\n"}
    {{cyclicModel linear x}
        "WARNING invalid CyclicModel tag\n"}
    {{cyclicModel bilinear 7 w}
        "WARNING invalid arg[3]\n"}
    {{cyclicModel quadratic 7 0.5 r}
        "WARNING invalid arg[4]\n"}
    {{cyclicModel linear 1}
        "WARNING cyclicModel linear 1: a cyclic model with tag 1 already exists"}
    {{cyclicModel linear 2}
        "WARNING cyclicModel linear 2: a cyclic model with tag 2 already exists"}
}

set f [open bad_cyclic_cmds.tcl w]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "cyclicModel linear 1"
puts $f "cyclicModel bilinear 2 0.5"
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
# nothing was added under tag 7
cyclicModel linear 7

set out [exec $env(TREMVALE) bad_cyclic_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
