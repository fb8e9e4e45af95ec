# plasticMaterial forms and their refusals: the message on the error stream, a Tcl error, nothing
# added, and the run goes on.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

model basic -ndm 2 -ndf 3
plasticMaterial multiLinearKp 1 0 1 12500 12500
plasticMaterial exponReducing 2 10 100 0.7
plasticMaterial exponReducing 3 10 100 0.2 7
plasticMaterial null 4
# two points (0, 10) and (0.01, 5); the odd word 9 is ignored
plasticMaterial multiLinearKp 5 0 0.01 10 5 9

set bad {
    {{plasticMaterial}
        "WARNING insufficient number of plasticMaterial arguments\n"}
    {{plasticMaterial quadrReducing 7 1 2}
        "Unknown PlasticMaterial: \nValid types: null, multiLinearKp, quadrReducing, exponReducing \n"}
    {{plasticMaterial multiLinearKp 7 0 0.01 10}
        "WARNING invalid uniaxialMaterial MultilinearUniaxial tag\nMinimum of 2 points are required\n"}
    {{plasticMaterial multiLinearKp t 0 0.01 10 5}
        "WARNING invalid uniaxialMaterial MultilinearUniaxial tag\n"}
    {{plasticMaterial multiLinearKp 7 0 0.01 x 5}
        "WARNING invalid input, data 0.01\nMultilinearUniaxial material: 7\n"}
    {{plasticMaterial multiLinearKp 7 0 -0.01 10 5}
        "WARNING invalid plasticMaterial multiLinearKp 7 - sumPlasDefo < 0\n"}
    {{plasticMaterial exponReducing 7 10}
        "TclExponReducingCommand - argc != 5 \n"}
    {{plasticMaterial exponReducing x 10 100}
        "WARNING invalid  PlaticHardening exponReducing tag\n"}
    {{plasticMaterial exponReducing 7 10 a}
        "WARNING invalid double PlaticHardening exponReducing\n"}
    {{plasticMaterial exponReducing 7 10 100 r}
        "WARNING invalid double PlaticHardening exponReducing\n"}
    {{plasticMaterial null}
        "WARNING insufficient arguments\nInput command: plasticMaterial null \nWant: plasticMaterial null tag?\n"}
    {{plasticMaterial null q}
        "WARNING invalid  PlaticHardening quadrReducing tag\n"}
    {{plasticMaterial null 1}
        "WARNING plasticMaterial null 1: a plastic material with tag 1 already exists"}
}

set f [open bad_plastic_cmds.tcl w]
puts $f "model basic -ndm 2 -ndf 3"
puts $f "plasticMaterial multiLinearKp 1 0 1 12500 12500"
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f
# nothing was added under tag 7: it is still free
plasticMaterial null 7

set out [exec $env(TREMVALE) bad_plastic_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
