# Refused elastomericBearing commands: the message, a Tcl error, nothing added.
source [file join $env(TREMVALE_TEST_LIB) check.tcl]

set setup {
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 2 0 0
    uniaxialMaterial Elastic 1 1e8
    uniaxialMaterial Elastic 2 1e6
}
eval $setup

set bad {
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -P 2 -orient 0 1 0 -1 0 0}
        "WARNING wrong number of materials\ngot 1 materials, but want 2 materials\nelastomericBearing element: 1\n"}
    {{element elastomericBearing 1 1 2 1000 f 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING invalid fy\nelastomericBearing element: 1\n"}
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -Mz 2}
        "ElastomericBearing2d::setUp() - element: 1\nincorrect dimension of orientation vectors\nWARNING could not add element to the domain\nelastomericBearing element: 1\n"}
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -Mz 2 -orient 1 0 0 2 0 0}
        "ElastomericBearing2d::setUp() - element: 1\ninvalid orientation vectors\n"}
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 -mass 1}
        "WARNING insufficient arguments after -orient flag\nelastomericBearing element: 1\n"}
    {{element elastomericBearing 1 1 3 1000 10 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 0}
        "WARNING element elastomericBearing 1: no node with tag 3 exists"}
    {{element elastomericBearing 1 1 2 1000 10 0.1 -P 1}
        "WARNING insufficient arguments\nInput command: element elastomericBearing 1 1 2 1000 10 0.1 -P 1 \nWant: elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -Mz matTag <-orient x1 x2 x3 y1 y2 y3> <-shearDist sDratio> <-mass m>\n"}
}

set f [open bad_elastomeric_cmds.tcl w]
puts $f $setup
foreach row $bad {
    lassign $row cmd text
    checkError $cmd "refused: $cmd"
    puts $f "catch {$cmd}"
    puts $f "puts \"<<end>>\""
}
close $f

set out [exec $env(TREMVALE) bad_elastomeric_cmds.tcl 2>@1]
set sections [split [string map {"<<end>>" \x01} $out] \x01]
set i 0
foreach row $bad {
    lassign $row cmd text
    set section [lindex $sections $i]
    check {[string first [subst -nocommands -novariables $text] $section] >= 0} \
        "message of '$cmd': expected '$text' in '$section'"
    incr i
}
element elastomericBearing 1 1 2 1000 10 0.1 -P 1 -Mz 2 -orient 0 1 0 -1 0 0
